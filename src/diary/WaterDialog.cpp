#include "diary/WaterDialog.h"

#include "core/Numbers.h"
#include "core/Prompts.h"
#include "widgets/GaugeBar.h"
#include "widgets/NumberField.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString WaterHint(int waterToday, int maximum)
{
    return QStringLiteral("Вода: %1 мл.\nЛимит: %2").arg(waterToday).arg(maximum);
}

WaterDialog::WaterDialog(int& waterToday, int maximum, Prompts& prompts, QWidget* parent)
    : QDialog(parent)
    , m_water(waterToday)
    , m_prompts(prompts)
{
    setObjectName(QStringLiteral("waterDialog"));
    setWindowTitle(QStringLiteral("Выпить воды"));
    auto* layout = new QGridLayout(this);

    auto* advice = new QLabel(
        QStringLiteral("Не забывайте пить достаточно чистой воды, за 15 минут до еды и не раньше "
                       "1-2 часов после. Только насыщенные водой клетки могут растворять жиры. "
                       "1,5-2 литра в день."),
        this);
    advice->setWordWrap(true);
    layout->addWidget(advice, 0, 0, 1, 2);

    int row = 1;
    const auto addButton = [&](const QString& text, const QString& name, int millilitres) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, [this, millilitres] { drink(millilitres); });
        layout->addWidget(button, row++, 0, 1, 2);
    };
    addButton(QStringLiteral("Выпить стакан (200 мл)"), QStringLiteral("glassButton"), 200);
    addButton(QStringLiteral("Выпить полстакана (100 мл)"), QStringLiteral("halfGlassButton"), 100);
    addButton(QStringLiteral("Выпить четверть стакана (50 мл)"), QStringLiteral("quarterGlassButton"), 50);

    auto* free = new QPushButton(QStringLiteral("Произвольное количество"), this);
    free->setObjectName(QStringLiteral("freeAmountButton"));
    connect(free, &QPushButton::clicked, this, &WaterDialog::drinkFreeAmount);
    // Enter in the amount field presses this button and no other, also after a refused amount.
    free->setDefault(true);
    m_amount = NewNumberField(QStringLiteral("freeAmount"), this, Ranges::WaterChange,
        KeyFilterKind::SignedWhole, QStringLiteral("0"));
    m_amount->setMaximumWidth(QWIDGETSIZE_MAX);
    m_amount->setToolTip(QStringLiteral("Чтобы уменьшить введите отрицательное значение"));
    layout->addWidget(free, row, 0);
    layout->addWidget(m_amount, row++, 1);

    auto* reset = new QPushButton(QStringLiteral("Обнулить"), this);
    reset->setObjectName(QStringLiteral("resetWaterButton"));
    QFont bold = reset->font();
    bold.setBold(true);
    reset->setFont(bold);
    connect(reset, &QPushButton::clicked, this, [this] { drink(-m_water); });
    layout->addWidget(reset, row++, 0, 1, 2);

    auto* note = new QLabel(
        QStringLiteral("Расчет нормы воды учитывает воду, которая идет из продуктов и напитков (40% "
                       "жидкостей), в статистике отображается только вода, которую Вы добавляете "
                       "посредством счетчика воды. "),
        this);
    note->setWordWrap(true);
    layout->addWidget(note, row++, 0, 1, 2);

    auto* status = new QLabel(WaterHint(m_water, maximum), this);
    status->setObjectName(QStringLiteral("waterStatus"));
    status->setFont(bold);
    status->setFrameShape(QFrame::StyledPanel);
    status->installEventFilter(this);
    layout->addWidget(status, row++, 0, 1, 2);

    auto* gauge = new GaugeBar(this, Qt::Vertical);
    gauge->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: rgb(23, 176, 208); }"));
    gauge->setLimit(maximum, WaterHint(m_water, maximum));
    gauge->showValue(m_water);
    layout->addWidget(gauge, 0, 2, row, 1);
    setMinimumWidth(420);
}

void WaterDialog::drink(int millilitres)
{
    m_water = SaturatedSum(m_water, millilitres);
    accept();
}

void WaterDialog::drinkFreeAmount()
{
    const IntegerResult amount = ParseInteger(m_amount->text());
    if (!amount.ok) {
        m_prompts.message(amount.error);
        return;
    }
    drink(amount.value);
}

bool WaterDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->objectName() == QLatin1String("waterStatus"))
        reject();
    return QDialog::eventFilter(watched, event);
}
