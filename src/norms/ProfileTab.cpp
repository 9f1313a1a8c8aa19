/*
 * The Profile tab shows the profile's settings in fields and the norms and texts that NormsModel
 * computes from them. User edits go straight to their owners: the name into the settings, most
 * measures and choices to the model, the weight to the open day and the theme to the profile. The
 * model's changed signal and the profile's opened and closed signals all run fillFromSettings,
 * which writes the settings back with signals blocked so that the refill does not go round to the
 * model again. The tab owns the own-norm dialog and opens it from a button, from a double-click on
 * the calorie limit or from a public call.
 */
#include "norms/ProfileTab.h"

#include "core/Numbers.h"
#include "core/Prompts.h"
#include "core/ThemeFiles.h"
#include "document/Session.h"
#include "norms/NormsModel.h"
#include "norms/OwnNormDialog.h"
#include "norms/ProfileChoices.h"
#include "widgets/KeyFilterBinder.h"
#include "widgets/LanguageFollower.h"
#include "widgets/NumberField.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Word-wrapped result labels that the mouse can select for copying.
QLabel* resultText(const QString& objectName, QWidget* parent)
{
    auto* text = new QLabel(parent);
    text->setObjectName(objectName);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return text;
}

// A choice list of count items, their texts set by the tab's retranslate().
QComboBox* list(const QString& objectName, int count, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    // The items start blank and show no choice until fillFromSettings selects one, so retranslate
    // can set their texts by index.
    box->addItems(QStringList(count, QString()));
    box->setCurrentIndex(-1);
    KeyFilterBinder::attach(box, KeyFilterKind::NoTyping);
    return box;
}

void setQuietly(QLineEdit* field, const QString& text)
{
    // Equal text is skipped, so a field being typed in is left untouched.
    if (field->text() == text)
        return;
    // Blocking keeps the refill from reaching the model's setters through textChanged.
    const QSignalBlocker block(field);
    field->setText(text);
}

void selectQuietly(QComboBox* box, int index)
{
    const QSignalBlocker block(box);
    // An index outside the list selects nothing; for example, a stored sex of 5 in the two-item
    // list shows -1.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

} // namespace

ProfileTab::ProfileTab(Session& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_norms(session.norms())
{
    setObjectName(QStringLiteral("profileTab"));
    // The dialog is created before the layout and is parented to the tab.
    m_dialog = new OwnNormDialog(session.profile(), m_norms, session.prompts(), this);
    buildLayout();
    // fillThemes must come before fillFromSettings, which selects the theme by the item data that
    // fillThemes adds.
    fillThemes();
    FollowLanguage(this, [this] { retranslate(); });
    fillFromSettings();

    const Profile& profile = m_session.profile();
    connect(&profile, &Profile::opened, this, &ProfileTab::fillFromSettings);
    connect(&profile, &Profile::closed, this, &ProfileTab::fillFromSettings);
    connect(&m_norms, &NormsModel::changed, this, &ProfileTab::fillFromSettings);
    connect(&m_session.measuredNeed(), &MeasuredNeed::changed, this, &ProfileTab::showMeasuredNeed);
    connect(&m_norms, &NormsModel::computationStopped, this, [this](NormsOutcome::Focus focus) {
        // Focus moves only for age or height; any other reported field leaves focus where it is.
        if (focus == NormsOutcome::Focus::Age)
            m_age->setFocus();
        else if (focus == NormsOutcome::Focus::Height)
            m_height->setFocus();
    });
}

void ProfileTab::buildLayout()
{
    ProfileSettings& s = m_session.profile().settings;

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("nameField"));
    KeyFilterBinder::attach(m_name, KeyFilterKind::StoredText);
    // The name goes straight into the settings and not through the model; s refers to the
    // profile's settings object itself.
    connect(m_name, &QLineEdit::textChanged, this, [&s](const QString& text) { s.name = text; });

    m_sex = list(QStringLiteral("sexList"), 2, this);
    connect(m_sex, &QComboBox::currentIndexChanged, &m_norms, &NormsModel::setSex);

    m_age = NewNumberField(QStringLiteral("ageField"), this, Ranges::Age);
    m_height = NewNumberField(QStringLiteral("heightField"), this, Ranges::Height);
    m_waist = NewNumberField(QStringLiteral("waistField"), this, Ranges::Girth);
    m_neck = NewNumberField(QStringLiteral("neckField"), this, Ranges::Girth);
    m_hips = NewNumberField(QStringLiteral("hipsField"), this, Ranges::Girth);
    // Each field is paired with the settings member it stands for, so one setPersonField call
    // covers all five fields.
    const std::pair<QLineEdit*, QString ProfileSettings::*> computed[] = { { m_age, &ProfileSettings::age },
        { m_height, &ProfileSettings::height }, { m_waist, &ProfileSettings::waist },
        { m_neck, &ProfileSettings::neck }, { m_hips, &ProfileSettings::hips } };
    for (const auto& [field, member] : computed) {
        connect(field, &QLineEdit::textChanged, this,
            [this, member = member](const QString& text) { m_norms.setPersonField(member, text); });
    }

    m_weight = NewNumberField(QStringLiteral("weightField"), this, Ranges::BodyWeight);
    // The weight goes to the open day, not to the norms model.
    connect(m_weight, &QLineEdit::textChanged, &m_session.day(), &OpenDay::setWeight);

    m_activity = list(QStringLiteral("activityList"), 6, this);
    connect(m_activity, &QComboBox::currentIndexChanged, &m_norms, &NormsModel::setActivity);

    auto* goals = new QButtonGroup(this);
    const QStringList goalNames
        = { QStringLiteral("goalLose"), QStringLiteral("goalKeep"), QStringLiteral("goalGain") };
    for (int g = 0; g < 3; ++g) {
        m_goals[g] = new QRadioButton(this);
        m_goals[g]->setObjectName(goalNames.at(g));
        goals->addButton(m_goals[g], g);
    }
    // The ids 0 to 2 given in addButton match the index of m_goals and the order of the goal
    // names.
    connect(goals, &QButtonGroup::idClicked, &m_norms, &NormsModel::setGoal);
    m_goalWeight = NewNumberField(QStringLiteral("goalWeightField"), this, Ranges::BodyWeight);
    connect(m_goalWeight, &QLineEdit::textChanged, &m_norms, &NormsModel::setGoalWeight);

    m_calorieLimit = NewNumberField(QStringLiteral("calorieLimitField"), this, Ranges::Kcal);
    // Focus and double-click on this field are handled in eventFilter.
    m_calorieLimit->installEventFilter(this);
    connect(m_calorieLimit, &QLineEdit::textChanged, &m_norms, &NormsModel::setCalorieLimit);
    // textChanged fires on every change, but textEdited fires only for the user's own typing, so
    // typeCalorieLimit sees typed limits alone. The water limit is wired the same way.
    connect(m_calorieLimit, &QLineEdit::textEdited, &m_norms, &NormsModel::typeCalorieLimit);
    m_waterLimit = NewNumberField(QStringLiteral("waterLimitField"), this, Ranges::Millilitres);
    connect(m_waterLimit, &QLineEdit::textEdited, &m_norms, &NormsModel::typeWaterLimit);
    connect(m_waterLimit, &QLineEdit::textChanged, &m_norms, &NormsModel::setWaterLimit);

    m_theme = new QComboBox(this);
    m_theme->setObjectName(QStringLiteral("themeList"));
    connect(m_theme, &QComboBox::currentIndexChanged, this,
        [this] { m_session.profile().setTheme(m_theme->currentData().toString()); });

    auto* data = new QGroupBox(this);
    auto* form = new QGridLayout(data);
    int row = 0;
    // Every caption goes into m_captions in creation order, and retranslate sets the texts in that
    // same order.
    const auto caption = [this](QWidget* parent) {
        m_captions.append(new QLabel(parent));
        return m_captions.last();
    };
    const auto addRow = [&](QWidget* field) {
        QLabel* label = caption(data);
        form->addWidget(label, row, 0);
        form->addWidget(field, row, 1);
        ++row;
        return label;
    };
    addRow(m_name);
    addRow(m_sex);
    addRow(m_age);
    addRow(m_height);
    addRow(m_weight);
    addRow(m_activity);
    auto* goalBox = new QVBoxLayout;
    for (QRadioButton* goal : m_goals)
        goalBox->addWidget(goal);
    auto* goalWeightRow = new QHBoxLayout;
    goalWeightRow->addWidget(m_goalWeight);
    goalWeightRow->addWidget(caption(data));
    goalWeightRow->addStretch(1);
    goalBox->addLayout(goalWeightRow);
    // The goal caption is created after the goal-weight caption "kg", which is why "kg" comes
    // before "goal" in retranslate's list.
    form->addWidget(caption(data), row, 0, Qt::AlignTop);
    form->addLayout(goalBox, row++, 1);
    addRow(m_calorieLimit);
    addRow(m_waterLimit);
    addRow(m_waist);
    addRow(m_neck);
    // The hips caption is kept so fillFromSettings can hide it together with the hips field.
    m_hipsCaption = addRow(m_hips);
    m_hipsCaption->setObjectName(QStringLiteral("hipsCaption"));
    addRow(m_theme);
    form->setRowStretch(row, 1);

    m_bmi = resultText(QStringLiteral("bmiText"), this);
    m_need = resultText(QStringLiteral("needText"), this);
    m_measuredNeed = resultText(QStringLiteral("measuredNeedText"), this);
    m_advice = resultText(QStringLiteral("adviceText"), this);
    m_water = resultText(QStringLiteral("waterText"), this);
    m_bodyFat = resultText(QStringLiteral("bodyFatText"), this);

    auto* normsBox = new QGroupBox(this);
    auto* normsRow = new QHBoxLayout(normsBox);
    const QStringList normNames
        = { QStringLiteral("proteinNorm"), QStringLiteral("fatNorm"), QStringLiteral("carbNorm") };
    for (int n = 0; n < 3; ++n) {
        m_normFields[n] = new QLineEdit(normsBox);
        m_normFields[n]->setObjectName(normNames.at(n));
        m_normFields[n]->setReadOnly(true);
        m_normFields[n]->setMaximumWidth(60);
        normsRow->addWidget(caption(normsBox));
        normsRow->addWidget(m_normFields[n]);
    }
    normsRow->addStretch(1);

    auto* results = new QVBoxLayout;
    for (QLabel* text : { m_bmi, m_need, m_measuredNeed, m_advice, m_water, m_bodyFat })
        results->addWidget(text);
    results->addWidget(normsBox);
    results->addStretch(1);

    auto* columns = new QHBoxLayout;
    columns->addWidget(data);
    columns->addLayout(results, 1);

    auto* tipBox = new QGroupBox(this);
    tipBox->setObjectName(QStringLiteral("tipBox"));
    m_tipLine = new QLabel(tipBox);
    m_tipLine->setObjectName(QStringLiteral("tipLine"));
    m_tipLine->setWordWrap(true);
    QFont bold = m_tipLine->font();
    bold.setBold(true);
    m_tipLine->setFont(bold);
    auto* tipLayout = new QVBoxLayout(tipBox);
    tipLayout->addWidget(m_tipLine);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildButtonRow());
    layout->addLayout(columns, 1);
    layout->addWidget(tipBox);
}

QLayout* ProfileTab::buildButtonRow()
{
    struct Button
    {
        const char* objectName;
        const char* iconName;
        QStyle::StandardPixmap fallback;
        void (ProfileTab::*action)();
    };
    // The order of the buttons must match the order of the tooltip list in retranslate, which
    // assigns them by index.
    const Button buttons[] = {
        { "mealsButton", "x-office-calendar", QStyle::SP_FileDialogDetailedView,
            &ProfileTab::mealsRequested },
        { "ownNormButton", "preferences-other", QStyle::SP_FileDialogInfoView,
            &ProfileTab::openOwnNormDialog },
        { "theoryButton", "accessories-dictionary", QStyle::SP_FileDialogContentsView,
            &ProfileTab::theoryRequested },
        { "synchroniseButton", "view-refresh", QStyle::SP_BrowserReload, &ProfileTab::synchroniseRequested },
        { "forumButton", "user-available", QStyle::SP_DirHomeIcon, &ProfileTab::forumRequested },
        { "descriptionButton", "help-contents", QStyle::SP_DialogHelpButton,
            &ProfileTab::descriptionRequested },
        { "settingsButton", "preferences-system", QStyle::SP_FileDialogListView,
            &ProfileTab::settingsRequested },
    };
    auto* row = new QHBoxLayout;
    for (const Button& button : buttons) {
        auto* tool = new QToolButton(this);
        tool->setObjectName(QLatin1String(button.objectName));
        tool->setIcon(
            QIcon::fromTheme(QLatin1String(button.iconName), style()->standardIcon(button.fallback)));
        tool->setIconSize(QSize(32, 32));
        tool->setAutoRaise(true);
        connect(tool, &QToolButton::clicked, this, button.action);
        row->addWidget(tool);
        m_buttons.append(tool);
    }
    row->addStretch(1);
    return row;
}

void ProfileTab::showTip(const QString& tip)
{
    // The tip is stored so retranslate can show it again; an empty tip then brings back the
    // default text in the new language.
    m_tip = tip;
    m_tipLine->setText(
        tip.isEmpty() ? tr("Записывайте съеденное сразу после еды: так ничего не забудется.") : tip);
}

void ProfileTab::retranslate()
{
    // Several captions and both sex names come from the language file's "tab4" section by index,
    // with the tr text passed alongside.
    const LanguageFile::Section text = m_session.language().section(QStringLiteral("tab4"));
    SetTexts(m_captions,
        { text(0, tr("Имя")), text(1, tr("Пол")), text(2, tr("Возраст")), text(3, tr("Рост (см)")),
            text(4, tr("Вес (кг)")), tr("Активность"), tr("кг"), tr("Цель"), text(6, tr("Лимит (ккал)")),
            text(7, tr("Лимит воды")), tr("Талия (см)"), tr("Шея (см)"), tr("Бедра (см)"),
            text(8, tr("Оформление")), tr("Белки"), tr("Жиры"), tr("Углеводы") });
    for (int t = 0; t < m_theme->count(); ++t)
        m_theme->setItemText(t, ThemeFiles::displayName(m_theme->itemData(t).toString()));
    // The lists keep their choice.
    const QStringList sexNames = ProfileChoices::sexes();
    const QStringList sexes = { text(9, sexNames.at(0)), text(10, sexNames.at(1)) };
    for (int i = 0; i < sexes.size(); ++i)
        m_sex->setItemText(i, sexes.at(i));
    const QStringList activities = ProfileChoices::activities();
    for (int i = 0; i < activities.size(); ++i)
        m_activity->setItemText(i, activities.at(i));
    // Before a choice the list reads as its first item, which is also how it computes.
    m_activity->setPlaceholderText(activities.first());
    const QStringList goals = ProfileChoices::goals();
    for (int g = 0; g < 3; ++g)
        m_goals[g]->setText(goals.at(g));
    const QStringList hints = { tr("Приемы пищи"), tr("Норма БЖУ (установить свой баланс)"), tr("Теория"),
        tr("Синхронизация"), tr("Форум"), tr("Описание"), tr("Настройки") };
    // Seven hints for the seven buttons of buildButtonRow, matched by position.
    for (int b = 0; b < m_buttons.size(); ++b)
        m_buttons.at(b)->setToolTip(hints.at(b));
    showTip(m_tip);
    // The computed texts in the new language; the norms themselves stay as they are.
    m_norms.retranslate();
    // Runs again here so the tooltip takes the new language.
    showMeasuredNeed();
}

void ProfileTab::showMeasuredNeed()
{
    const MeasuredNeed& need = m_session.measuredNeed();
    // An unknown measured need hides the label and empties its text.
    m_measuredNeed->setVisible(need.isKnown());
    m_measuredNeed->setText(need.isKnown() ? need.estimate().text() : QString());
    m_measuredNeed->setToolTip(tr("Сколько Вы в среднем съедали в последние недели с поправкой на то, как "
                                  "за это время изменился Ваш вес (7700 ккал на килограмм)"));
}

void ProfileTab::fillThemes()
{
    // Blocking keeps the first addItem, which makes index 0 current, from calling setTheme. The
    // list then shows no choice until fillFromSettings selects the stored theme.
    const QSignalBlocker block(m_theme);
    for (const QString& name : ThemeFiles::list(m_session.programFolder()))
        m_theme->addItem(QString(), name);
    m_theme->setCurrentIndex(-1);
}

void ProfileTab::fillFromSettings()
{
    const ProfileSettings& s = m_session.profile().settings;
    setQuietly(m_name, s.name);
    selectQuietly(m_sex, s.sex);
    setQuietly(m_age, s.age);
    setQuietly(m_height, s.height);
    setQuietly(m_weight, s.weight);
    selectQuietly(m_activity, s.activity);
    // The stored goal is clamped to a button index, so -1 checks the first button and 5 checks the
    // third. setChecked does not emit idClicked, so the model is not called.
    m_goals[qBound(0, s.goal, 2)]->setChecked(true);
    setQuietly(m_goalWeight, s.goalWeight);
    setQuietly(m_calorieLimit, s.calorieLimit);
    setQuietly(m_waterLimit, s.waterLimit);
    setQuietly(m_waist, s.waist);
    setQuietly(m_neck, s.neck);
    setQuietly(m_hips, s.hips);
    // A theme that is not in the list gives -1 from findData and selects nothing.
    selectQuietly(m_theme, m_theme->findData(s.theme));
    // Sex index 0 hides the hips row; any other value shows it.
    const bool woman = s.sex != 0;
    m_hips->setVisible(woman);
    m_hipsCaption->setVisible(woman);

    m_bmi->setText(m_norms.bmiText());
    m_need->setText(m_norms.needText());
    m_advice->setText(m_norms.adviceText());
    m_water->setText(m_norms.waterText());
    m_bodyFat->setText(m_norms.bodyFatText());
    const Norms& norms = m_norms.values();
    const double values[3] = { norms.proteins, norms.fats, norms.carbs };
    for (int n = 0; n < 3; ++n)
        setQuietly(m_normFields[n], QString::number(RoundHalfEven(values[n])));
}

void ProfileTab::openOwnNormDialog()
{
    // open() shows the window-modal dialog and returns at once; the dialog keeps its fields
    // between openings.
    m_dialog->open();
}

bool ProfileTab::eventFilter(QObject* watched, QEvent* event)
{
    // Focusing the calorie limit calls the model's takeCalorieLimit, and a double-click opens the
    // own-norm dialog. Both events are passed on and never consumed.
    if (watched == m_calorieLimit) {
        if (event->type() == QEvent::FocusIn)
            m_norms.takeCalorieLimit();
        else if (event->type() == QEvent::MouseButtonDblClick)
            openOwnNormDialog();
    }
    return QWidget::eventFilter(watched, event);
}
