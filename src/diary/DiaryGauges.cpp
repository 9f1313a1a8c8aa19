/*
 * Builds the strip below the diary grid and keeps it in step with the profile settings and the
 * session's totals and norms. The constructor puts a settings row on grid row 0. Below it, each of
 * the three nutrient columns holds a caption, value, gauge and excess mark on rows 1 to 4, and a
 * kcal column sits at column 3. Toggling the subtotals box or editing the meal gap writes the
 * profile settings and emits layoutChanged. showTotals pushes a DiaryTotals into the gauges and
 * labels, and showNorms sets the gauge limits from the session's norms. applySettings copies the
 * settings back into the controls with their signals blocked, so no rebuild is asked for.
 */
#include "diary/DiaryGauges.h"

#include "core/Numbers.h"
#include "diary/DiaryTotals.h"
#include "document/Session.h"
#include "widgets/GaugeBar.h"
#include "widgets/LanguageFollower.h"
#include "widgets/NumberField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Makes a label that carries the dynamic property excess set to true, which a style sheet can
// select on; the caller decides when it is shown.
QLabel* excessLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setProperty("excess", true);
    return label;
}

} // namespace

DiaryGauges::DiaryGauges(Session& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);

    m_subtotals = new QCheckBox(this);
    m_subtotals->setObjectName(QStringLiteral("subtotalsCheck"));
    // The choice is stored in the profile before layoutChanged is emitted, so whoever rebuilds on
    // that signal already reads the new value.
    connect(m_subtotals, &QCheckBox::toggled, this, [this](bool on) {
        m_session.profile().settings.showSubtotals = on;
        emit layoutChanged();
    });
    // An editable combo whose arguments give its range (Ranges::DayMinutes), the preset gaps from
    // 60 down to 1, the starting text 60 and whole-number key filtering.
    m_mealGap = NewNumberBox(QStringLiteral("mealGapField"), this, Ranges::DayMinutes,
        { "60", "45", "30", "15", "5", "1" }, QStringLiteral("60"), KeyFilterKind::Whole);
    // editTextChanged fires on each keystroke, so the setting follows the text as it is typed,
    // partial or empty text included, and every change asks for a rebuild.
    connect(m_mealGap, &QComboBox::editTextChanged, this, [this](const QString& text) {
        m_session.profile().settings.mealGap = text;
        emit layoutChanged();
    });
    m_balance = new QPushButton(this);
    m_balance->setObjectName(QStringLiteral("balanceButton"));
    connect(m_balance, &QPushButton::clicked, this, &DiaryGauges::ownNormDialogRequested);
    m_print = new QPushButton(this);
    m_print->setObjectName(QStringLiteral("printDiaryButton"));
    connect(m_print, &QPushButton::clicked, this, &DiaryGauges::printRequested);
    m_breadUnitLabel = new QLabel(this);
    m_breadUnitLabel->setObjectName(QStringLiteral("breadUnitLabel"));

    auto* settingsRow = new QHBoxLayout;
    settingsRow->addWidget(m_subtotals);
    settingsRow->addSpacing(12);
    m_mealGapCaption = new QLabel(this);
    settingsRow->addWidget(m_mealGapCaption);
    settingsRow->addWidget(m_mealGap);
    settingsRow->addStretch(1);
    settingsRow->addWidget(m_breadUnitLabel);
    settingsRow->addWidget(m_balance);
    settingsRow->addWidget(m_print);
    grid->addLayout(settingsRow, 0, 0, 1, 4);

    // Builds one nutrient column: caption on row 1, value on row 2, gauge on row 3 and the hidden
    // excess mark on row 4. Object names are the given name plus a suffix, so proteins gives
    // proteinsValue, proteinsGauge and proteinsExcess. Captions are appended to m_captions in call
    // order, and retranslate depends on that order.
    const auto nutrient = [this, grid](int column, const QString& name) {
        Nutrient added;
        added.value = new QLabel(this);
        added.value->setObjectName(name + QStringLiteral("Value"));
        added.gauge = new GaugeBar(this);
        added.gauge->setObjectName(name + QStringLiteral("Gauge"));
        added.excess = excessLabel(name + QStringLiteral("Excess"), this);
        added.excess->hide();
        m_captions.append(new QLabel(this));
        grid->addWidget(m_captions.last(), 1, column);
        grid->addWidget(added.value, 2, column);
        grid->addWidget(added.gauge, 3, column);
        grid->addWidget(added.excess, 4, column);
        return added;
    };
    // Columns 0, 1 and 2 must keep the order proteins, fats, carbs, because retranslate sets the
    // caption texts in that same order.
    m_proteins = nutrient(0, QStringLiteral("proteins"));
    m_fats = nutrient(1, QStringLiteral("fats"));
    m_carbs = nutrient(2, QStringLiteral("carbs"));

    // Unlike the nutrient columns, the kcal column gets no caption, and its excess label is not
    // hidden here; showTotals only sets its text.
    m_kcalLabel = new QLabel(this);
    m_kcalLabel->setObjectName(QStringLiteral("kcalLabel"));
    grid->addWidget(m_kcalLabel, 2, 3);
    m_kcalGauge = new GaugeBar(this);
    m_kcalGauge->setObjectName(QStringLiteral("kcalGauge"));
    grid->addWidget(m_kcalGauge, 3, 3);
    m_kcalExcess = excessLabel(QStringLiteral("kcalExcess"), this);
    grid->addWidget(m_kcalExcess, 4, 3);
    // Equal stretch on all four columns gives the gauges the same width.
    for (int column = 0; column < 4; ++column)
        grid->setColumnStretch(column, 1);
    // retranslate is tied to language changes through FollowLanguage.
    FollowLanguage(this, [this] { retranslate(); });
}

void DiaryGauges::retranslate()
{
    m_subtotals->setText(tr("Показывать промежуточные итоги"));
    m_mealGapCaption->setText(tr("Новый прием при разнице (мин)"));
    m_mealGap->setToolTip(tr("в минутах"));
    m_balance->setText(tr("БЖУ"));
    m_balance->setToolTip(tr("Сбалансированность питания (установить свою норму БЖУ)"));
    m_print->setText(tr("Печать"));
    // The texts map onto m_captions by position, which is the creation order proteins, fats,
    // carbs.
    SetTexts(m_captions, { tr("Белки"), tr("Жиры"), tr("Углеводы") });
    for (const Nutrient* nutrient : { &m_proteins, &m_fats, &m_carbs })
        nutrient->excess->setToolTip(tr("Превышение установленной нормы"));
    m_kcalExcess->setToolTip(tr("Превышение лимита"));
}

// Copies one reading into a nutrient column. An empty excess text hides the mark and any other
// text shows it, so the mark appears only while the reading reports an excess.
void DiaryGauges::show(const GaugeReading& reading, const Nutrient& nutrient)
{
    nutrient.gauge->showValue(reading.value, reading.suffix);
    nutrient.value->setText(reading.label);
    nutrient.excess->setText(reading.excess);
    nutrient.excess->setVisible(!reading.excess.isEmpty());
}

void DiaryGauges::showTotals(const DiaryTotals& totals)
{
    show(totals.proteinsGauge, m_proteins);
    show(totals.fatsGauge, m_fats);
    show(totals.carbsGauge, m_carbs);
    m_kcalGauge->showValue(totals.kcalGauge.value, totals.kcalGauge.suffix);
    m_kcalLabel->setText(totals.kcalGauge.label);
    m_kcalExcess->setText(totals.kcalGauge.excess);
    m_breadUnitLabel->setText(totals.breadUnitLabel);
    // The totals can carry a meal gap that differs from the profile's. The profile takes it, and
    // the combo shows it with its signals blocked, so editTextChanged neither writes it back nor
    // emits layoutChanged and starts another recompute.
    if (totals.mealGap != m_session.profile().settings.mealGap) {
        m_session.profile().settings.mealGap = totals.mealGap;
        QSignalBlocker quiet(m_mealGap);
        m_mealGap->setEditText(totals.mealGap);
    }
}

void DiaryGauges::showNorms()
{
    const Norms& norms = m_session.norms().values();
    // The kcal limit is used as stored, while each nutrient norm is first turned into a whole
    // number by RoundHalfEvenToInt. That number is used for both the limit and its hint text.
    m_kcalGauge->setLimit(norms.calorieGaugeMaximum, tr("Лимит: %1").arg(norms.calorieGaugeMaximum));
    const auto limit = [this](GaugeBar* gauge, double norm) {
        const int rounded = RoundHalfEvenToInt(norm);
        gauge->setLimit(rounded, tr("Норма: %1").arg(rounded));
    };
    limit(m_proteins.gauge, norms.proteins);
    limit(m_fats.gauge, norms.fats);
    limit(m_carbs.gauge, norms.carbs);
}

void DiaryGauges::applySettings()
{
    // Both blockers live until the function returns. Setting the controls from the profile
    // therefore neither writes the profile back nor emits layoutChanged; DiaryTab::applySettings
    // recomputes on its own afterwards.
    QSignalBlocker quietSubtotals(m_subtotals);
    QSignalBlocker quietGap(m_mealGap);
    m_subtotals->setChecked(m_session.profile().settings.showSubtotals);
    m_mealGap->setEditText(m_session.profile().settings.mealGap);
}
