#include "norms/ProfileTab.h"

#include "core/Numbers.h"
#include "core/Prompts.h"
#include "core/Session.h"
#include "norms/NormsCalculator.h"
#include "norms/OwnNormDialog.h"
#include "widgets/KeyFilterBinder.h"
#include "widgets/NumberField.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* resultText(const QString& objectName, QWidget* parent)
{
    auto* text = new QLabel(parent);
    text->setObjectName(objectName);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return text;
}

QComboBox* list(const QString& objectName, const QStringList& items, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->addItems(items);
    box->setCurrentIndex(-1);
    KeyFilterBinder::attach(box, KeyFilterKind::NoTyping);
    return box;
}

void setQuietly(QLineEdit* field, const QString& text)
{
    if (field->text() == text)
        return;
    const QSignalBlocker block(field);
    field->setText(text);
}

void selectQuietly(QComboBox* box, int index)
{
    const QSignalBlocker block(box);
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

} // namespace

ProfileTab::ProfileTab(Session& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("profileTab"));
    m_dialog = new OwnNormDialog(session, this);
    buildLayout();
    fillThemes();
    fillFromSettings();

    connect(m_dialog, &OwnNormDialog::ownNormChosen, this, &ProfileTab::setOwnNorm);
    connect(m_dialog, &OwnNormDialog::standardNormChosen, this, &ProfileTab::setStandardNorm);
    connect(m_dialog, &OwnNormDialog::ratioSplit, this, [this](const OwnNorm::Split& split) {
        if (m_session.settings.ownNormInUse)
            return;
        showNorms(split.proteins, split.fats, split.carbs);
        publish();
    });

    connect(&m_session, &Session::weightChanged, this, &ProfileTab::weightFollowed);
    connect(&m_session, &Session::dayLoaded, this, [this] {
        if (m_weight->text() != m_session.settings.weight)
            weightFollowed();
    });
    connect(&m_session, &Session::normsRecomputeRequested, this, &ProfileTab::compute);
    connect(&m_session, &Session::ownNormDialogRequested, this, &ProfileTab::openOwnNormDialog);
    connect(&m_session, &Session::settingsApplied, this, &ProfileTab::fillFromSettings);
    connect(&m_session, &Session::profileOpened, this, &ProfileTab::fillFromSettings);
    connect(&m_session, &Session::profileCleared, this, [this] {
        fillFromSettings();
        for (QLabel* text : { m_bmi, m_need, m_advice, m_water, m_bodyFat })
            text->clear();
        emit goalStatusChanged(QString());
    });
    // The actions of the settings file's lines, run as each line is read.
    connect(&m_session, &Session::sexChanged, this, [this] { sexChosen(m_session.settings.sex); });
    connect(&m_session, &Session::calorieLimitChanged, this, [this] {
        setQuietly(m_calorieLimit, m_session.settings.calorieLimit);
        calorieLimitChanged();
    });
    // A stored "off" keeps the stored ratio; the computation splits by it.
    connect(&m_session, &Session::ownNormReset, m_dialog, &OwnNormDialog::showRatio);
}

void ProfileTab::buildLayout()
{
    ProfileSettings& s = m_session.settings;

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("nameField"));
    KeyFilterBinder::attach(m_name, KeyFilterKind::StoredText);
    connect(m_name, &QLineEdit::textChanged, this, [&s](const QString& text) { s.name = text; });

    m_sex = list(QStringLiteral("sexList"), { QStringLiteral("Мужчина"), QStringLiteral("Женщина") }, this);
    connect(m_sex, &QComboBox::currentIndexChanged, this, &ProfileTab::sexChosen);

    m_age = NewNumberField(QStringLiteral("ageField"), this, Ranges::Age);
    m_height = NewNumberField(QStringLiteral("heightField"), this, Ranges::Height);
    m_waist = NewNumberField(QStringLiteral("waistField"), this, Ranges::Girth);
    m_neck = NewNumberField(QStringLiteral("neckField"), this, Ranges::Girth);
    m_hips = NewNumberField(QStringLiteral("hipsField"), this, Ranges::Girth);
    const std::pair<QLineEdit*, QString*> computed[] = { { m_age, &s.age }, { m_height, &s.height },
        { m_waist, &s.waist }, { m_neck, &s.neck }, { m_hips, &s.hips } };
    for (const auto& [field, value] : computed) {
        QString* target = value;
        connect(field, &QLineEdit::textChanged, this, [this, target](const QString& text) {
            *target = text;
            compute();
        });
    }

    m_weight = NewNumberField(QStringLiteral("weightField"), this, Ranges::BodyWeight);
    connect(m_weight, &QLineEdit::textChanged, &m_session, &Session::setWeight);

    m_activity = list(QStringLiteral("activityList"),
        { QStringLiteral("Без учета физической нагрузки"),
            QStringLiteral("Сидячий образ жизни (без физической активности)"),
            QStringLiteral("Легкая нагрузка (спорт 2-3 дня в неделю)"),
            QStringLiteral("Умеренная нагрузка (спорт 4-5 дней в неделю)"),
            QStringLiteral("Тяжелая нагрузка (спорт 6-7 дней в неделю)"),
            QStringLiteral("Экстра нагрузка (тренировки 2 раза в день)") },
        this);
    // Before a choice the list reads as its first item, which is also how it computes.
    m_activity->setPlaceholderText(m_activity->itemText(0));
    connect(m_activity, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_session.settings.activity = index;
        compute();
    });

    auto* goals = new QButtonGroup(this);
    const QStringList goalTexts = { QStringLiteral("Я хочу снизить вес"),
        QStringLiteral("Мой вес меня устраивает"), QStringLiteral("Я хочу набрать вес") };
    const QStringList goalNames
        = { QStringLiteral("goalLose"), QStringLiteral("goalKeep"), QStringLiteral("goalGain") };
    for (int g = 0; g < 3; ++g) {
        m_goals[g] = new QRadioButton(goalTexts.at(g), this);
        m_goals[g]->setObjectName(goalNames.at(g));
        goals->addButton(m_goals[g], g);
    }
    connect(goals, &QButtonGroup::idClicked, this, [this](int goal) {
        m_session.settings.goal = goal;
        compute();
    });
    m_goalWeight = NewNumberField(QStringLiteral("goalWeightField"), this, Ranges::BodyWeight);
    connect(m_goalWeight, &QLineEdit::textChanged, this, &ProfileTab::goalWeightChanged);

    m_calorieLimit = NewNumberField(QStringLiteral("calorieLimitField"), this, Ranges::Kcal);
    m_calorieLimit->installEventFilter(this);
    connect(m_calorieLimit, &QLineEdit::textChanged, this, &ProfileTab::calorieLimitChanged);
    connect(m_calorieLimit, &QLineEdit::textEdited, this, &ProfileTab::calorieLimitEdited);
    m_waterLimit = NewNumberField(QStringLiteral("waterLimitField"), this, Ranges::Millilitres);
    connect(m_waterLimit, &QLineEdit::textChanged, this, &ProfileTab::waterLimitChanged);
    connect(m_waterLimit, &QLineEdit::textEdited, this, &ProfileTab::waterLimitEdited);

    m_theme = new QComboBox(this);
    m_theme->setObjectName(QStringLiteral("themeList"));
    connect(m_theme, &QComboBox::currentIndexChanged, this, [this] {
        m_session.settings.theme = m_theme->currentText();
        emit m_session.themeRequested(m_session.settings.theme);
    });

    auto* data = new QGroupBox(this);
    auto* form = new QGridLayout(data);
    int row = 0;
    const auto addRow = [&](const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, data);
        form->addWidget(label, row, 0);
        form->addWidget(field, row, 1);
        ++row;
        return label;
    };
    addRow(QStringLiteral("Имя"), m_name);
    addRow(QStringLiteral("Пол"), m_sex);
    addRow(QStringLiteral("Возраст"), m_age);
    addRow(QStringLiteral("Рост (см)"), m_height);
    addRow(QStringLiteral("Вес (кг)"), m_weight);
    addRow(QStringLiteral("Активность"), m_activity);
    auto* goalBox = new QVBoxLayout;
    for (QRadioButton* goal : m_goals)
        goalBox->addWidget(goal);
    auto* goalWeightRow = new QHBoxLayout;
    goalWeightRow->addWidget(m_goalWeight);
    goalWeightRow->addWidget(new QLabel(QStringLiteral("кг"), data));
    goalWeightRow->addStretch(1);
    goalBox->addLayout(goalWeightRow);
    form->addWidget(new QLabel(QStringLiteral("Цель"), data), row, 0, Qt::AlignTop);
    form->addLayout(goalBox, row++, 1);
    addRow(QStringLiteral("Лимит (ккал)"), m_calorieLimit);
    addRow(QStringLiteral("Лимит воды"), m_waterLimit);
    addRow(QStringLiteral("Талия (см)"), m_waist);
    addRow(QStringLiteral("Шея (см)"), m_neck);
    m_hipsCaption = addRow(QStringLiteral("Бедра (см)"), m_hips);
    m_hipsCaption->setObjectName(QStringLiteral("hipsCaption"));
    addRow(QStringLiteral("Оформление"), m_theme);
    form->setRowStretch(row, 1);

    m_bmi = resultText(QStringLiteral("bmiText"), this);
    m_need = resultText(QStringLiteral("needText"), this);
    m_advice = resultText(QStringLiteral("adviceText"), this);
    m_water = resultText(QStringLiteral("waterText"), this);
    m_bodyFat = resultText(QStringLiteral("bodyFatText"), this);

    auto* normsBox = new QGroupBox(this);
    auto* normsRow = new QHBoxLayout(normsBox);
    const QStringList normCaptions
        = { QStringLiteral("Белки"), QStringLiteral("Жиры"), QStringLiteral("Углеводы") };
    const QStringList normNames
        = { QStringLiteral("proteinNorm"), QStringLiteral("fatNorm"), QStringLiteral("carbNorm") };
    for (int n = 0; n < 3; ++n) {
        m_norms[n] = new QLineEdit(normsBox);
        m_norms[n]->setObjectName(normNames.at(n));
        m_norms[n]->setReadOnly(true);
        m_norms[n]->setMaximumWidth(60);
        normsRow->addWidget(new QLabel(normCaptions.at(n), normsBox));
        normsRow->addWidget(m_norms[n]);
    }
    auto* ownNorm = new QToolButton(normsBox);
    ownNorm->setObjectName(QStringLiteral("ownNormButton"));
    ownNorm->setText(QStringLiteral("БЖУ"));
    ownNorm->setToolTip(QStringLiteral("Норма БЖУ (установить свой баланс)"));
    connect(ownNorm, &QToolButton::clicked, this, &ProfileTab::openOwnNormDialog);
    normsRow->addWidget(ownNorm);
    normsRow->addStretch(1);

    auto* results = new QVBoxLayout;
    for (QLabel* text : { m_bmi, m_need, m_advice, m_water, m_bodyFat })
        results->addWidget(text);
    results->addWidget(normsBox);
    results->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(data);
    layout->addLayout(results, 1);
}

void ProfileTab::fillThemes()
{
    const QDir skins(m_session.programFolder() + QLatin1String("skins"));
    const QSignalBlocker block(m_theme);
    for (const QFileInfo& file : skins.entryInfoList({ QStringLiteral("*.qss") }, QDir::Files, QDir::Name))
        m_theme->addItem(file.completeBaseName());
    m_theme->setCurrentIndex(-1);
}

void ProfileTab::fillFromSettings()
{
    const ProfileSettings& s = m_session.settings;
    setQuietly(m_name, s.name);
    selectQuietly(m_sex, s.sex);
    setQuietly(m_age, s.age);
    setQuietly(m_height, s.height);
    setQuietly(m_weight, s.weight);
    selectQuietly(m_activity, s.activity);
    m_goals[qBound(0, s.goal, 2)]->setChecked(true);
    setQuietly(m_goalWeight, s.goalWeight);
    setQuietly(m_calorieLimit, s.calorieLimit);
    setQuietly(m_waterLimit, s.waterLimit);
    // The water gauge counts up to the restored limit; a stored text that is not a number leaves it as it
    // was.
    takeWaterLimit();
    setQuietly(m_waist, s.waist);
    setQuietly(m_neck, s.neck);
    setQuietly(m_hips, s.hips);
    selectQuietly(m_theme, m_theme->findText(s.theme));
    showSexFields();
    m_dialog->showRatio();
    if (s.ownNormInUse)
        m_dialog->showGrams(s.ownProteins, s.ownFats, s.ownCarbs);
}

void ProfileTab::showSexFields()
{
    const bool woman = m_session.settings.sex != 0;
    m_hips->setVisible(woman);
    m_hipsCaption->setVisible(woman);
}

void ProfileTab::sexChosen(int index)
{
    ProfileSettings& s = m_session.settings;
    s.sex = index;
    selectQuietly(m_sex, index);
    showSexFields();
    // A woman's hips are measured anew; a man's count as "0".
    if (s.sex != 0)
        s.hips.clear();
    else if (s.hips.isEmpty())
        s.hips = QStringLiteral("0");
    setQuietly(m_hips, s.hips);
    compute();
}

void ProfileTab::weightFollowed()
{
    setQuietly(m_weight, m_session.settings.weight);
    compute();
}

void ProfileTab::goalWeightChanged()
{
    m_session.settings.goalWeight = m_goalWeight->text();
    const NormsCalculator::GoalStatus status
        = NormsCalculator::goalStatus(m_session.settings.weight, m_session.settings.goalWeight);
    emit goalStatusChanged(status.text);
    if (!status.error.isEmpty())
        m_session.prompts().message(status.error);
}

void ProfileTab::calorieLimitChanged()
{
    ProfileSettings& s = m_session.settings;
    ProfileSettingsDerived& derived = m_session.derived;
    s.calorieLimit = m_calorieLimit->text();
    const DecimalResult limit = ParseDecimal(s.calorieLimit);
    const int whole = limit.ok ? RoundHalfEvenToInt(limit.value) : 0;
    m_session.norms.calorieGaugeMaximum = limit.ok ? whole : 1200;
    if (s.calorieLimit.isEmpty()) {
        derived.calorieLimitInUse = 0;
        publish();
        return;
    }
    if (!limit.ok) {
        publish();
        m_session.prompts().message(limit.error);
        return;
    }
    if (s.ownNormInUse && derived.calorieLimitInUse != 0)
        derived.calorieLimitInUse = whole;
    // The norms split from the limit follow it at once; a computation splits on its own.
    if (!s.ownNormInUse && !m_computing && m_dialog->splitByRatio())
        return;
    publish();
}

void ProfileTab::calorieLimitEdited()
{
    // A limit the user types is the limit, also when it was cleared first.
    const DecimalResult limit = ParseDecimal(m_calorieLimit->text());
    if (!limit.ok || m_session.derived.calorieLimitInUse == RoundHalfEvenToInt(limit.value))
        return;
    m_session.derived.calorieLimitInUse = RoundHalfEvenToInt(limit.value);
    publish();
}

void ProfileTab::waterLimitChanged()
{
    m_session.settings.waterLimit = m_waterLimit->text();
    const QString error = takeWaterLimit();
    if (!error.isEmpty()) {
        m_session.prompts().message(error);
        return;
    }
    if (m_computing)
        return;
    compute();
}

QString ProfileTab::takeWaterLimit()
{
    const QString text = m_waterLimit->text();
    if (text.isEmpty()) {
        m_session.norms.waterLimit = 0;
        m_session.norms.waterGaugeMaximum = 1500;
        return QString();
    }
    const DecimalResult water = ParseDecimal(text);
    if (!water.ok)
        return water.error;
    m_session.norms.waterLimit = water.value;
    m_session.norms.waterGaugeMaximum = RoundHalfEvenToInt(water.value);
    return QString();
}

void ProfileTab::waterLimitEdited()
{
    // What the user types is kept; an emptied field stays empty until the profile is opened again.
    const DecimalResult water = ParseDecimal(m_waterLimit->text());
    m_session.derived.storedWaterLimit = water.ok ? RoundHalfEvenToInt(water.value) : 0;
}

void ProfileTab::compute()
{
    if (m_session.currentDayFile().isEmpty())
        return;
    const NormsOutcome outcome = NormsCalculator::compute(m_session.settings, m_session.derived,
        m_session.currentWeight(), EnergyFactors::forRounding(m_session.settings.roundEnergy));
    m_computing = true;
    showOutcome(outcome);
    m_computing = false;
    publish();
    if (outcome.message.isEmpty())
        return;
    m_session.prompts().message(outcome.message);
    if (outcome.focus == NormsOutcome::Focus::Age)
        m_age->setFocus();
    else if (outcome.focus == NormsOutcome::Focus::Height)
        m_height->setFocus();
}

void ProfileTab::showOutcome(const NormsOutcome& outcome)
{
    emit goalStatusChanged(outcome.goalStatus);
    m_advice->setText(outcome.adviceText);
    m_bodyFat->setText(outcome.bodyFatText);
    if (outcome.bmiText)
        m_bmi->setText(*outcome.bmiText);
    if (outcome.needText)
        m_need->setText(*outcome.needText);
    if (outcome.waterText)
        m_water->setText(*outcome.waterText);
    Norms& norms = m_session.norms;
    if (outcome.basalNeed)
        norms.basalNeed = *outcome.basalNeed;
    if (outcome.dailyNeed)
        norms.dailyNeed = *outcome.dailyNeed;
    if (outcome.calorieLimitFill)
        m_calorieLimit->setText(*outcome.calorieLimitFill);
    if (outcome.waterLimitFill)
        m_waterLimit->setText(*outcome.waterLimitFill);
    if (outcome.split)
        m_dialog->showSplit(*outcome.split);
    if (outcome.proteins)
        showNorms(*outcome.proteins, *outcome.fats, *outcome.carbs);
}

void ProfileTab::showNorms(double proteins, double fats, double carbs)
{
    Norms& norms = m_session.norms;
    norms.proteins = proteins;
    norms.fats = fats;
    norms.carbs = carbs;
    const double values[3] = { proteins, fats, carbs };
    for (int n = 0; n < 3; ++n)
        m_norms[n]->setText(QString::number(RoundHalfEven(values[n])));
}

void ProfileTab::takeCalorieLimit()
{
    if (!m_session.hasProfile())
        return;
    const QString text = m_calorieLimit->text();
    const DecimalResult limit = ParseDecimal(text);
    if (text.isEmpty())
        m_session.derived.calorieLimitInUse = 0;
    else if (limit.ok)
        m_session.derived.calorieLimitInUse = RoundHalfEvenToInt(limit.value);
    publish();
}

void ProfileTab::openOwnNormDialog()
{
    m_dialog->open();
}

void ProfileTab::setOwnNorm(double proteins, double fats, double carbs)
{
    ProfileSettings& s = m_session.settings;
    s.ownNormInUse = true;
    s.ownProteins = proteins;
    s.ownFats = fats;
    s.ownCarbs = carbs;
    // The norms hold even while the profile is not complete enough to compute.
    showNorms(proteins, fats, carbs);
    publish();
    compute();
    emit m_session.statisticsRefreshRequested();
}

void ProfileTab::setStandardNorm()
{
    m_session.settings.ownNormInUse = false;
    compute();
}

void ProfileTab::publish()
{
    if (m_computing)
        return;
    m_session.norms.calorieLimit = m_session.derived.calorieLimitInUse;
    emit m_session.normsChanged();
}

bool ProfileTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_calorieLimit) {
        if (event->type() == QEvent::FocusIn)
            takeCalorieLimit();
        else if (event->type() == QEvent::MouseButtonDblClick)
            openOwnNormDialog();
    }
    return QWidget::eventFilter(watched, event);
}
