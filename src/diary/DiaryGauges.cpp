#include "diary/DiaryGauges.h"

#include "core/Numbers.h"
#include "diary/DiaryTotals.h"
#include "document/Session.h"
#include "widgets/GaugeBar.h"
#include "widgets/NumberField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QLabel* excessLabel(const QString& name, const QString& hint, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setToolTip(hint);
    label->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    return label;
}

} // namespace

DiaryGauges::DiaryGauges(Session& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);

    m_subtotals = new QCheckBox(tr("Показывать промежуточные итоги"), this);
    m_subtotals->setObjectName(QStringLiteral("subtotalsCheck"));
    connect(m_subtotals, &QCheckBox::toggled, this, [this](bool on) {
        m_session.profile().settings.showSubtotals = on;
        emit layoutChanged();
    });
    m_mealGap = NewNumberBox(QStringLiteral("mealGapField"), this, Ranges::DayMinutes,
        { "60", "45", "30", "15", "5", "1" }, QStringLiteral("60"), KeyFilterKind::Whole);
    m_mealGap->setToolTip(tr("в минутах"));
    connect(m_mealGap, &QComboBox::editTextChanged, this, [this](const QString& text) {
        m_session.profile().settings.mealGap = text;
        emit layoutChanged();
    });
    auto* balance = new QPushButton(tr("БЖУ"), this);
    balance->setObjectName(QStringLiteral("balanceButton"));
    balance->setToolTip(tr("Сбалансированность питания (установить свою норму БЖУ)"));
    connect(balance, &QPushButton::clicked, this, &DiaryGauges::ownNormDialogRequested);
    auto* print = new QPushButton(tr("Печать"), this);
    print->setObjectName(QStringLiteral("printDiaryButton"));
    connect(print, &QPushButton::clicked, this, &DiaryGauges::printRequested);
    m_breadUnitLabel = new QLabel(this);
    m_breadUnitLabel->setObjectName(QStringLiteral("breadUnitLabel"));

    auto* settingsRow = new QHBoxLayout;
    settingsRow->addWidget(m_subtotals);
    settingsRow->addSpacing(12);
    settingsRow->addWidget(new QLabel(tr("Новый прием при разнице (мин)"), this));
    settingsRow->addWidget(m_mealGap);
    settingsRow->addStretch(1);
    settingsRow->addWidget(m_breadUnitLabel);
    settingsRow->addWidget(balance);
    settingsRow->addWidget(print);
    grid->addLayout(settingsRow, 0, 0, 1, 4);

    const auto nutrient = [this, grid](int column, const QString& caption, const QString& name) {
        Nutrient added;
        added.value = new QLabel(this);
        added.value->setObjectName(name + QStringLiteral("Value"));
        added.gauge = new GaugeBar(this);
        added.gauge->setObjectName(name + QStringLiteral("Gauge"));
        added.excess
            = excessLabel(name + QStringLiteral("Excess"), tr("Превышение установленной нормы"), this);
        added.excess->hide();
        grid->addWidget(new QLabel(caption, this), 1, column);
        grid->addWidget(added.value, 2, column);
        grid->addWidget(added.gauge, 3, column);
        grid->addWidget(added.excess, 4, column);
        return added;
    };
    m_proteins = nutrient(0, tr("Белки"), QStringLiteral("proteins"));
    m_fats = nutrient(1, tr("Жиры"), QStringLiteral("fats"));
    m_carbs = nutrient(2, tr("Углеводы"), QStringLiteral("carbs"));

    m_kcalLabel = new QLabel(tr("0 ккал"), this);
    m_kcalLabel->setObjectName(QStringLiteral("kcalLabel"));
    m_kcalLabel->setStyleSheet(QStringLiteral("font-weight: bold;"));
    grid->addWidget(m_kcalLabel, 2, 3);
    m_kcalGauge = new GaugeBar(this);
    m_kcalGauge->setObjectName(QStringLiteral("kcalGauge"));
    grid->addWidget(m_kcalGauge, 3, 3);
    m_kcalExcess = excessLabel(QStringLiteral("kcalExcess"), tr("Превышение лимита"), this);
    grid->addWidget(m_kcalExcess, 4, 3);
    for (int column = 0; column < 4; ++column)
        grid->setColumnStretch(column, 1);
}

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
    if (totals.mealGap != m_session.profile().settings.mealGap) {
        m_session.profile().settings.mealGap = totals.mealGap;
        QSignalBlocker quiet(m_mealGap);
        m_mealGap->setEditText(totals.mealGap);
    }
}

void DiaryGauges::showNorms()
{
    const Norms& norms = m_session.norms().values();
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
    QSignalBlocker quietSubtotals(m_subtotals);
    QSignalBlocker quietGap(m_mealGap);
    m_subtotals->setChecked(m_session.profile().settings.showSubtotals);
    m_mealGap->setEditText(m_session.profile().settings.mealGap);
}
