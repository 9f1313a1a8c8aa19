/*
 * A dialog that changes the day's water count through a reference to the caller's int. Each amount
 * button adds its millilitres to that int and accepts at once, so at most one change happens per
 * opening. The caller reads the new total from the same int once the dialog is accepted. A click
 * on the status label rejects and leaves the count as it was. The status text and gauge show the
 * count and limit as they stood when the texts were set.
 */
#include "diary/WaterDialog.h"

#include "core/Numbers.h"
#include "core/Prompts.h"
#include "widgets/GaugeBar.h"
#include "widgets/LanguageFollower.h"
#include "widgets/NumberField.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// For 1200 and 2000 this gives the water line "1200 мл." and the limit line "2000", separated by a
// newline. The status label and the gauge both use it.
QString WaterHint(int waterToday, int maximum)
{
    return WaterDialog::tr("Вода: %1 мл.\nЛимит: %2").arg(waterToday).arg(maximum);
}

// m_water refers to the caller's int, so that int must live at least as long as the dialog.
WaterDialog::WaterDialog(int& waterToday, int maximum, Prompts& prompts, QWidget* parent)
    : QDialog(parent)
    , m_water(waterToday)
    , m_prompts(prompts)
    , m_maximum(maximum)
{
    setObjectName(QStringLiteral("waterDialog"));
    auto* layout = new QGridLayout(this);

    m_advice = new QLabel(this);
    m_advice->setWordWrap(true);
    layout->addWidget(m_advice, 0, 0, 1, 2);

    int row = 1;
    // row is captured by reference, so each call places its button on the next row, spanning both
    // columns.
    const auto addButton = [&](const QString& name, int millilitres) {
        auto* button = new QPushButton(this);
        button->setObjectName(name);
        // Each button captures its own amount by value.
        connect(button, &QPushButton::clicked, this, [this, millilitres] { drink(millilitres); });
        layout->addWidget(button, row++, 0, 1, 2);
        return button;
    };
    m_glass = addButton(QStringLiteral("glassButton"), 200);
    m_halfGlass = addButton(QStringLiteral("halfGlassButton"), 100);
    m_quarterGlass = addButton(QStringLiteral("quarterGlassButton"), 50);

    m_free = new QPushButton(this);
    m_free->setObjectName(QStringLiteral("freeAmountButton"));
    connect(m_free, &QPushButton::clicked, this, &WaterDialog::drinkFreeAmount);
    // Enter in the amount field presses this button and no other, also after a refused amount.
    m_free->setDefault(true);
    // The field accepts signed whole numbers within Ranges::WaterChange and starts at "0", so
    // negative entries lower the count.
    m_amount = NewNumberField(QStringLiteral("freeAmount"), this, Ranges::WaterChange,
        KeyFilterKind::SignedWhole, QStringLiteral("0"));
    // Lifting the width cap lets the field fill column 1 beside its button.
    m_amount->setMaximumWidth(QWIDGETSIZE_MAX);
    layout->addWidget(m_free, row, 0);
    layout->addWidget(m_amount, row++, 1);

    m_reset = new QPushButton(this);
    m_reset->setObjectName(QStringLiteral("resetWaterButton"));
    // m_water is read at click time, so adding its negation brings the count to 0.
    connect(m_reset, &QPushButton::clicked, this, [this] { drink(-m_water); });
    layout->addWidget(m_reset, row++, 0, 1, 2);

    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    layout->addWidget(m_note, row++, 0, 1, 2);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("waterStatus"));
    m_status->setFrameShape(QFrame::StyledPanel);
    // The event filter is installed on the status label only; eventFilter turns a press on it into
    // reject().
    m_status->installEventFilter(this);
    layout->addWidget(m_status, row++, 0, 1, 2);

    m_gauge = new GaugeBar(this, Qt::Vertical);
    m_gauge->setObjectName(QStringLiteral("waterDialogGauge"));
    m_gauge->setProperty("water", true);
    m_gauge->showValue(m_water);
    // At this point row counts all rows above, so the gauge spans the full height in column 2.
    layout->addWidget(m_gauge, 0, 2, row, 1);
    setMinimumWidth(420);
    FollowLanguage(this, [this] { retranslate(); });
}

void WaterDialog::retranslate()
{
    setWindowTitle(tr("Выпить воды"));
    m_advice->setText(tr("Не забывайте пить достаточно чистой воды, за 15 минут до еды и не раньше "
                         "1-2 часов после. Только насыщенные водой клетки могут растворять жиры. "
                         "1,5-2 литра в день."));
    m_glass->setText(tr("Выпить стакан (200 мл)"));
    m_halfGlass->setText(tr("Выпить полстакана (100 мл)"));
    m_quarterGlass->setText(tr("Выпить четверть стакана (50 мл)"));
    m_free->setText(tr("Произвольное количество"));
    m_amount->setToolTip(tr("Чтобы уменьшить введите отрицательное значение"));
    m_reset->setText(tr("Обнулить"));
    m_note->setText(tr("Расчет нормы воды учитывает воду, которая идет из продуктов и напитков (40% "
                       "жидкостей), в статистике отображается только вода, которую Вы добавляете "
                       "посредством счетчика воды. "));
    // Every change accepts and closes the dialog, so these texts never need to show a changed
    // count.
    m_status->setText(WaterHint(m_water, m_maximum));
    m_gauge->setLimit(m_maximum, WaterHint(m_water, m_maximum));
}

void WaterDialog::drink(int millilitres)
{
    // The sum goes through SaturatedSum rather than a plain addition, and the dialog closes right
    // after.
    m_water = SaturatedSum(m_water, millilitres);
    accept();
}

void WaterDialog::drinkFreeAmount()
{
    const IntegerResult amount = ParseInteger(m_amount->text());
    if (!amount.ok) {
        // On a bad entry the dialog stays open with the typed text, so the user can correct it.
        m_prompts.message(amount.error);
        return;
    }
    drink(amount.value);
}

bool WaterDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The label is recognised by its object name. The event is then passed on to the base filter
    // either way.
    if (event->type() == QEvent::MouseButtonPress && watched->objectName() == QLatin1String("waterStatus"))
        reject();
    return QDialog::eventFilter(watched, event);
}
