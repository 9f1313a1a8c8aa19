/*
 * Binds check boxes straight to the open profile's boolean settings through member pointers, and
 * adds a language list and a bread-unit field to the "common" group. Each toggle writes its
 * setting at once and emits the profile's optionsChanged, so the dialog has no OK or apply step.
 * The bread-unit text is also written on every edit, but without that signal. The language choice
 * is handed to languageChosen. Captions are set in retranslate, some from numbered entries of the
 * language file's menu section and the rest from tr texts.
 */
#include "shell/SettingsDialog.h"

#include "document/Session.h"
#include "widgets/LanguageFollower.h"
#include "widgets/NumberField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

SettingsDialog::SettingsDialog(Session& session, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("settingsDialog"));
    setModal(true);

    // The order of the group() calls is the index order in m_groups, and retranslate's four group
    // titles follow that same order.
    QGroupBox* burner = group(QStringLiteral("burnerOptions"));
    // Each option() call appends to m_options, all groups together: 2 burner, 6 meal, 4 common and
    // 1 reading option make 13. retranslate's caption list must keep exactly this order and count.
    option(burner, "burnerHistoryOption", &ProfileSettings::burnerHistory);
    option(burner, "subtractBurnedOption", &ProfileSettings::subtractBurned);

    QGroupBox* meals = group(QStringLiteral("mealOptions"));
    option(meals, "commentColumnOffOption", &ProfileSettings::commentColumnOff);
    option(meals, "breadUnitsOffOption", &ProfileSettings::breadUnitsOff);
    option(meals, "earliestFirstOption", &ProfileSettings::mealsEarliestFirst);
    option(meals, "eachEntryTimeOption", &ProfileSettings::showEachEntryTime);
    option(meals, "giOffOption", &ProfileSettings::giOff);
    option(meals, "noSharedBaseOption", &ProfileSettings::noSharedBase);

    QGroupBox* common = group(QStringLiteral("commonOptions"));
    option(common, "extendedBordersOffOption", &ProfileSettings::extendedBordersOff);
    option(common, "themeOffOption", &ProfileSettings::themeOff);
    option(common, "minimiseToTrayOption", &ProfileSettings::minimiseToTray);
    option(common, "roundEnergyOption", &ProfileSettings::roundEnergy);

    auto* choices = new QGridLayout;
    m_languageCaption = new QLabel(common);
    m_language = new QComboBox(common);
    m_language->setObjectName(QStringLiteral("languageList"));
    m_language->addItems({ QStringLiteral("Русский"), QStringLiteral("English") });
    // activated fires only when the user picks an item, so setting the index here from the session
    // does not call languageChosen.
    m_language->setCurrentIndex(m_session.languageIndex);
    connect(m_language, &QComboBox::activated, this, &SettingsDialog::languageChosen);
    choices->addWidget(m_languageCaption, 0, 0);
    choices->addWidget(m_language, 0, 1);

    m_breadUnitCaption = new QLabel(common);
    m_breadUnitGrams = NewNumberBox(QStringLiteral("breadUnitGrams"), common, Ranges::BreadUnitGrams,
        { QStringLiteral("12"), QStringLiteral("10") }, m_session.profile().settings.breadUnitGrams);
    // Read by the next computation that needs it.
    connect(m_breadUnitGrams, &QComboBox::editTextChanged, this,
        [this](const QString& text) { m_session.profile().settings.breadUnitGrams = text; });
    choices->addWidget(m_breadUnitCaption, 1, 0);
    choices->addWidget(m_breadUnitGrams, 1, 1);
    choices->setColumnStretch(2, 1);
    // common's layout is the QVBoxLayout made in group(), so the cast holds; the grid lands below
    // the four common check boxes.
    static_cast<QVBoxLayout*>(common->layout())->addLayout(choices);

    QGroupBox* readings = group(QStringLiteral("readingOptions"));
    option(readings, "eachReadingTimeOption", &ProfileSettings::showEachReadingTime);

    auto* layout = new QVBoxLayout(this);
    for (QGroupBox* box : std::as_const(m_groups))
        layout->addWidget(box);
    // The dialog keeps the size its contents need.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FollowLanguage(this, [this] { retranslate(); });
}

QGroupBox* SettingsDialog::group(const QString& objectName)
{
    auto* box = new QGroupBox(this);
    box->setObjectName(objectName);
    // The layout takes the box as its parent and becomes its layout, which is what option() and
    // the cast in the constructor read back through layout().
    new QVBoxLayout(box);
    m_groups.append(box);
    return box;
}

QCheckBox* SettingsDialog::option(QGroupBox* group, const char* objectName, bool ProfileSettings::*setting)
{
    auto* box = new QCheckBox(group);
    box->setObjectName(QString::fromLatin1(objectName));
    // The member pointer picks the field to use; for example &ProfileSettings::giOff reads and
    // later writes settings.giOff.
    box->setChecked(m_session.profile().settings.*setting);
    connect(box, &QCheckBox::toggled, this, [this, setting](bool on) {
        // The profile is looked up at toggle time rather than captured when the dialog is built.
        Profile& profile = m_session.profile();
        profile.settings.*setting = on;
        // Emitted after the write, so receivers already read the new value.
        emit profile.optionsChanged();
    });
    group->layout()->addWidget(box);
    m_options.append({ box, setting });
    return box;
}

void SettingsDialog::retranslate()
{
    // Entries 6, 7, 10 and 12 of the menu section are each paired with a tr text; the other
    // captions use tr alone.
    const LanguageFile::Section menu = m_session.language().section(QStringLiteral("menu"));
    setWindowTitle(menu(6, tr("Настройки")));
    const QStringList groups = { tr("Сжигатель калорий"), tr("Приемы пищи"), tr("Общие"),
        tr("Показания, измерения и прием лекарств") };
    // Four titles for the four groups, in the order the constructor made them.
    for (int i = 0; i < m_groups.size(); ++i)
        m_groups.at(i)->setTitle(groups.at(i));
    const QStringList captions = {
        menu(12, tr("Показывать список ранее используемых видов деятельности (история в сжигателе калорий)")),
        menu(10, tr("Вычитать из набранных калорий, калории потраченные в сжигателе (не рекомендуется)")),
        tr("Отключить дополнительное поле (комментарии в приемах пищи)"),
        tr("Отключить Хлебные Единицы"),
        tr("Сортировать приемы по времени от раннего к позднему"),
        tr("Отображать время добавления каждого продукта (обычно отображается время первого добавленного "
           "продукта в приеме пищи)"),
        tr("Отключить ГИ и ГН"),
        tr("Не использовать общую базу продуктов"),
        tr("Отключить расширенные края"),
        tr("Отключить оформление"),
        menu(7, tr("Сворачивать программу в трэй (рядом с часами)")),
        tr("Округлить калорийность БЖУ (4/9/4 ккал)"),
        tr("Отображать время добавления каждого показания"),
    };
    // Relies on captions having one entry per option in m_options; at() with a shorter list would
    // index out of range.
    for (int i = 0; i < m_options.size(); ++i)
        m_options.at(i).box->setText(captions.at(i));
    m_languageCaption->setText(tr("Язык"));
    m_breadUnitCaption->setText(tr("1 ХЕ равна (грамм)"));
}
