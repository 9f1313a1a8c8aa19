/*
 * Tests the settings dialog and the language files of the main window, all through ShellFixture,
 * which holds a temporary program folder, user data and store, logs into profiles and records the
 * prompts shown. Option tests build a SettingsDialog on the logged-in session, click its check
 * boxes and read the effect through observe, which turns a short name into what the person sees.
 * Effects must show at once while the dialog stays open, yet settings.ini changes only on the next
 * day save. Language tests write english.lng or russian.lng and call MainWindow::chooseLanguage,
 * index 0 Russian and 1 English. There, a missing file raises one prompt and texts without a key
 * keep their translated defaults.
 */
#include "core/DayGrids.h"
#include "core/TextFile.h"
#include "core/UserStore.h"
#include "products/Unscramble.h"
#include "shell/MainTab.h"
#include "shell/SettingsDialog.h"
#include "support/ShellFixture.h"
#include "support/Widgets.h"
#include "widgets/LookupPanel.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

// The whole prompt expected when a chosen language's file is missing; compared against the prompts
// the fixture recorded.
const QString MissingLanguageFile
    = QStringLiteral("Файл с переводом не найден, попробуйте полностью переустановить программу.");

// A day of two meals, a run in the burner and two readings of one kind.
const QStringList DayLines = {
    "",
    "Каша;150;6,3;1,65;31,95;165;16;2,66;50;13:05;;16",
    "Сыр;30;7;9;0;110;0;0;0;13:20;;0",
    "Суп;200;6;2;8;80;0;0,67;0;21:00;;0",
    "2%%",
    "Бег;30;300;",
    "3%%",
    "",
    "0",
    "4%%",
    "08:00;Давление;120/80;;",
    "09:00;Давление;125/85;;",
    "5%%",
};

// "hidden", "shown" at least as wide as the column's own width, or "narrow" with the width.
QString columnShown(const QTableView* grid, int column, int ownWidth)
{
    // A column only squeezed counts as neither: width 20 against an own width of 30 gives "narrow
    // 20", so a failure shows the width found.
    if (grid->isColumnHidden(column))
        return QStringLiteral("hidden");
    const int width = grid->columnWidth(column);
    return width >= ownWidth ? QStringLiteral("shown") : QStringLiteral("narrow %1").arg(width);
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void optionActsAtOnce_data();
    void optionActsAtOnce();
    void everySwitchChangesItsOptionAndSaysSo();
    void giAndGlOffAndOnChangeNoEntry();
    void roundedFactorsWaitForTheNextTotals();
    void breadUnitGramsField_data();
    void breadUnitGramsField();
    void optionsSurviveTheNextDaySave();
    void menuSlotOpensAModalDialogThatEscapeCloses();

    void englishWithoutItsFileSaysSoAndKeepsTheDefaults();
    void aFileWithOneTextChangesOnlyThatText();
    void choosingTheSameLanguageAgainReadsItsFileAgain();
    void everySectionReachesItsWindow_data();
    void everySectionReachesItsWindow();
    void missingFileIsReportedWhenChosenNotOnDayChanges();
    void storedLanguageIndex_data();
    void storedLanguageIndex();
    void startWindowTakesItsTextsFromTheFile();
    void settingsDialogListSwitchesTheLanguage();

private:
    // Logs into a profile whose day today is DayLines, with one shipped and one own buckwheat.
    static void loginToTheDay(ShellFixture& f);
    static QString observe(MainWindow& window, const QString& what);
};

void TestSettings::loginToTheDay(ShellFixture& f)
{
    // The shipped base gets its bytes through Scramble, the own base is plain lines; both hold a
    // buckwheat, so typing "Греч" finds two rows, or one without the shared base.
    QDir().mkpath(f.config.programFolder + "data");
    TextFile::writeBytes(
        f.config.programFolder + "data/base.csv", Scramble({ "Гречка варёная;3,38;0,62;19,94;92;45" }).bytes);
    TextFile::writeLines(f.config.userDataRoot + "userbase.csv", { "Гречневая каша моя;4;1;20;100;50" });
    f.makeProfile("Анна");
    // The day file is named by today's date in dd.MM.yyyy, so the login opens it as the current
    // day.
    TextFile::writeLines(
        f.profileDir("Анна") + QDate::currentDate().toString("dd.MM.yyyy") + ".txt", DayLines);
    f.loginAs("Анна");
    // Visiting every tab builds each tab's widgets, which observe looks up by name.
    f.visitEveryTab();
}

// What the person sees of one option's effect.
QString TestSettings::observe(MainWindow& window, const QString& what)
{
    // Row 0 of DiaryGrid holds the column titles, so view row r shows text grid row r + 1, hence
    // row - 1 below.
    auto* grid = namedChild<QTableView>(&window, "diaryGrid");
    const TextGrid& diary = window.session().day().DiaryGrid;
    // Each name gives back a short text so a data row can state before and after as plain strings;
    // 85, 40 and 30 are the least widths for each column to count as shown.
    if (what == "commentColumn")
        return columnShown(grid, DiaryColumn::Comment, 85);
    if (what == "breadUnitColumn")
        return columnShown(grid, DiaryColumn::BreadUnits, 40);
    if (what == "giColumns")
        return columnShown(grid, DiaryColumn::GI, 30) + u' ' + columnShown(grid, DiaryColumn::GL, 30);
    if (what == "breadUnitField") {
        const bool hidden = namedChild<QLineEdit>(&window, "breadUnitsField")->isHidden();
        return hidden ? "hidden" : "shown";
    }
    if (what == "mixerBreadUnits") {
        // The mixer is opened only when no mixerWindow is found, so later calls reuse the one
        // still open.
        if (!window.findChild<QDialog*>("mixerWindow"))
            namedChild<QToolButton>(&window, "mixerButton")->click();
        return namedChild<QLineEdit>(&window, "portionBreadUnits")->isHidden() ? "hidden" : "shown";
    }
    if (what == "firstEntry")
        return diary.cell(1, DiaryColumn::Name);
    if (what == "entryTimes") {
        // The tab is made current first so its view is laid out and can tell whether a cell shows
        // text.
        window.tabs().setCurrentIndex(int(MainTab::Meals));
        QStringList times;
        // Starts past the title row and skips rows with no time, so only the three meals are
        // listed; "-" marks a timed entry whose time is not drawn.
        for (int row = 1; row < diary.rows(); ++row) {
            if (!diary.cell(row, DiaryColumn::Time).isEmpty())
                times.append(cellShowsText(grid, row - 1, DiaryColumn::Time) ? "time" : "-");
        }
        return times.join(u',');
    }
    if (what == "kcalGauge")
        return QString::number(namedChild<QProgressBar>(&window, "kcalGauge")->value());
    if (what == "ownNormLine")
        return namedChild<QLabel>(&window, "proteinLine")->text();
    if (what == "readingTimes") {
        window.tabs().setCurrentIndex(int(MainTab::Readings));
        auto* table = namedChild<QTableView>(&window, "readingsTable");
        QStringList shown;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            shown.append(cellShowsText(table, row, ReadingColumn::Time) ? "time" : "-");
        return shown.join(u',');
    }
    if (what == "lookup") {
        auto* field = namedChild<QLineEdit>(&window, "productField");
        // Cleared first so the count is for "Греч" alone, not added to an earlier search.
        field->clear();
        typeText(field, "Греч");
        return QString::number(namedChild<LookupPanel>(&window, "lookupPanel")->rows());
    }
    // An unknown name aborts the whole run rather than failing one row, so a misspelt name in the
    // data table cannot pass.
    qFatal("nothing to observe as %s", qPrintable(what));
}

// Each row names an option's check box, what to observe and what it shows before and after one
// click; the before state is the one the profile has right after login.
void TestSettings::optionActsAtOnce_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("seen");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("comment column") << "commentColumnOffOption"
                                    << "commentColumn"
                                    << "hidden"
                                    << "shown";
    QTest::newRow("bread unit column") << "breadUnitsOffOption"
                                       << "breadUnitColumn"
                                       << "hidden"
                                       << "shown";
    QTest::newRow("bread unit field of the diary") << "breadUnitsOffOption"
                                                   << "breadUnitField"
                                                   << "hidden"
                                                   << "shown";
    QTest::newRow("bread unit field of the mixer") << "breadUnitsOffOption"
                                                   << "mixerBreadUnits"
                                                   << "hidden"
                                                   << "shown";
    QTest::newRow("GI and GL columns") << "giOffOption"
                                       << "giColumns"
                                       << "hidden hidden"
                                       << "shown shown";
    QTest::newRow("earliest meal first") << "earliestFirstOption"
                                         << "firstEntry"
                                         << "Суп"
                                         << "Каша";
    QTest::newRow("time of every entry") << "eachEntryTimeOption"
                                         << "entryTimes"
                                         << "time,time,-"
                                         << "time,time,time";
    // The gauge falls from 355 to 55 by the run's 300.
    QTest::newRow("burned kcal subtracted") << "subtractBurnedOption"
                                            << "kcalGauge"
                                            << "355"
                                            << "55";
    // With 100 typed as the protein norm, the line reads 100 x 4,1 = 410; rounded energy factors
    // give 100 x 4 = 400.
    QTest::newRow("own-norm factors") << "roundEnergyOption"
                                      << "ownNormLine"
                                      << "x 4,1 = 410 ккал"
                                      << "x 4 = 400 ккал";
    QTest::newRow("time of every reading") << "eachReadingTimeOption"
                                           << "readingTimes"
                                           << "time,-"
                                           << "time,time";
    // Without the shared base only the own buckwheat of the two matches remains.
    QTest::newRow("no shared base in the lookup") << "noSharedBaseOption"
                                                  << "lookup"
                                                  << "2"
                                                  << "1";
}

void TestSettings::optionActsAtOnce()
{
    QFETCH(QString, option);
    QFETCH(QString, seen);
    QFETCH(QString, before);
    QFETCH(QString, after);
    ShellFixture f;
    loginToTheDay(f);
    MainWindow& window = *f.window;
    // Only the ownNormLine row reads this field; 100 gives it a round figure to multiply.
    namedChild<QLineEdit>(&window, "gramProteins")->setText("100");
    // The dialog is built but not executed, so its clicks act while the window can still be read.
    SettingsDialog dialog(window.session(), &window);
    auto* box = namedChild<QCheckBox>(&dialog, option);

    QCOMPARE(observe(window, seen), before);
    box->click();
    QCOMPARE(observe(window, seen), after);
    // A second click must bring back the before state, so each option works both ways.
    box->click();
    QCOMPARE(observe(window, seen), before);
    // No option may raise a prompt; the message lists any that came up.
    QVERIFY2(f.prompts.shown.isEmpty(), qPrintable(f.prompts.shown.join(" | ")));
}

void TestSettings::everySwitchChangesItsOptionAndSaysSo()
{
    ShellFixture f;
    f.loginAs("Анна");
    Profile& profile = f.window->session().profile();
    // Default-constructed settings give each switch's expected first state, as the profile starts
    // from them.
    const ProfileSettings defaults;
    struct Switch
    {
        const char* name;
        // A pointer to member lets one table read both the defaults and the live profile's
        // settings.
        bool ProfileSettings::*setting;
    };
    const Switch switches[] = { { "burnerHistoryOption", &ProfileSettings::burnerHistory },
        { "subtractBurnedOption", &ProfileSettings::subtractBurned },
        { "commentColumnOffOption", &ProfileSettings::commentColumnOff },
        { "breadUnitsOffOption", &ProfileSettings::breadUnitsOff },
        { "earliestFirstOption", &ProfileSettings::mealsEarliestFirst },
        { "eachEntryTimeOption", &ProfileSettings::showEachEntryTime },
        { "giOffOption", &ProfileSettings::giOff }, { "noSharedBaseOption", &ProfileSettings::noSharedBase },
        { "extendedBordersOffOption", &ProfileSettings::extendedBordersOff },
        { "themeOffOption", &ProfileSettings::themeOff },
        { "minimiseToTrayOption", &ProfileSettings::minimiseToTray },
        { "roundEnergyOption", &ProfileSettings::roundEnergy },
        { "eachReadingTimeOption", &ProfileSettings::showEachReadingTime } };
    SettingsDialog dialog(f.window->session(), f.window.get());
    // Counting every check box of the dialog makes a new switch without a row here fail.
    QCOMPARE(dialog.findChildren<QCheckBox*>().size(), int(std::size(switches)));
    QSignalSpy changes(&profile, &Profile::optionsChanged);
    for (const Switch& option : switches) {
        auto* box = namedChild<QCheckBox>(&dialog, option.name);
        QCOMPARE(box->isChecked(), defaults.*option.setting);
        QVERIFY(!box->text().isEmpty());
        const int before = changes.size();
        box->click();
        QCOMPARE(profile.settings.*option.setting, !(defaults.*option.setting));
        // Each click emits optionsChanged exactly once.
        QCOMPARE(changes.size(), before + 1);
    }
}

void TestSettings::giAndGlOffAndOnChangeNoEntry()
{
    ShellFixture f;
    loginToTheDay(f);
    const TextGrid& diary = f.window->session().day().DiaryGrid;
    // A copy of every row, titles and totals included, taken before the toggles.
    QVector<QStringList> rows;
    for (int row = 0; row < diary.rows(); ++row)
        rows.append(diary.rowCells(row));
    SettingsDialog dialog(f.window->session(), f.window.get());
    auto* giOff = namedChild<QCheckBox>(&dialog, "giOffOption");
    giOff->click();
    // GI starts off, so the first click shows the columns and the second hides them; the cells
    // must come out unchanged.
    QCOMPARE(observe(*f.window, "giColumns"), QStringLiteral("shown shown"));
    giOff->click();
    QCOMPARE(observe(*f.window, "giColumns"), QStringLiteral("hidden hidden"));
    QCOMPARE(diary.rows(), rows.size());
    for (int row = 0; row < diary.rows(); ++row)
        QCOMPARE(diary.rowCells(row), rows.at(row));
}

void TestSettings::roundedFactorsWaitForTheNextTotals()
{
    ShellFixture f;
    loginToTheDay(f);
    MainWindow& window = *f.window;
    const TextGrid& diary = window.session().day().DiaryGrid;
    // The day's total is the Name cell of the last diary row, starting "Баланс" with three shares.
    const auto dayTotal = [&diary] { return diary.cell(diary.rows() - 1, DiaryColumn::Name); };
    const QString unrounded = dayTotal();
    QVERIFY2(unrounded.startsWith("Баланс 22/33/45 "), qPrintable(unrounded));

    SettingsDialog dialog(window.session(), &window);
    namedChild<QCheckBox>(&dialog, "roundEnergyOption")->click();
    // Turning rounding on does not recompute the totals by itself.
    QCOMPARE(dayTotal(), unrounded);
    // The next computation, here from an option that rebuilds the day, takes the rounded factors.
    namedChild<QCheckBox>(&dialog, "earliestFirstOption")->click();
    // The rounded factors move one point from the second share to the third: 33/45 becomes 32/46.
    QVERIFY2(dayTotal().startsWith("Баланс 22/32/46 "), qPrintable(dayTotal()));
}

// Each row types into the emptied editable list and gives the text that stays; for "1000" the last
// zero is refused, leaving 100.
void TestSettings::breadUnitGramsField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits") << "10"
                            << "10";
    QTest::newRow("point becomes comma") << "1.5"
                                         << "1,5";
    QTest::newRow("letters are refused") << "1a2"
                                         << "12";
    QTest::newRow("beyond the range is refused") << "1000"
                                                 << "100";
}

void TestSettings::breadUnitGramsField()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ShellFixture f;
    f.loginAs("Анна");
    SettingsDialog dialog(f.window->session(), f.window.get());
    auto* grams = namedChild<QComboBox>(&dialog, "breadUnitGrams");
    // The list starts at 12 with two choices; the save test below picks index 1, which is 10.
    QCOMPARE(grams->currentText(), QStringLiteral("12"));
    QCOMPARE(grams->count(), 2);
    grams->lineEdit()->selectAll();
    // Selecting all and deleting empties the edit, so the typed text starts fresh.
    QTest::keyClick(grams->lineEdit(), Qt::Key_Backspace);
    typeText(grams->lineEdit(), typed);
    QCOMPARE(grams->currentText(), shown);
    // Every edit reaches the profile at once, without a confirm.
    QCOMPARE(f.window->session().profile().settings.breadUnitGrams, shown);
    QTest::keyClick(grams->lineEdit(), Qt::Key_Backspace);
    // One more Backspace drops the last character and the setting follows, so "1,5" becomes "1,".
    QCOMPARE(f.window->session().profile().settings.breadUnitGrams, shown.chopped(1));
}

void TestSettings::optionsSurviveTheNextDaySave()
{
    ShellFixture f;
    f.loginAs("Анна");
    {
        SettingsDialog dialog(f.window->session(), f.window.get());
        // GI off starts on, so its click turns it off; the other four start off and are turned on.
        for (const char* name : { "giOffOption", "earliestFirstOption", "minimiseToTrayOption",
                 "eachReadingTimeOption", "burnerHistoryOption" })
            namedChild<QCheckBox>(&dialog, name)->click();
        auto* grams = namedChild<QComboBox>(&dialog, "breadUnitGrams");
        grams->setCurrentIndex(1);
        QCOMPARE(grams->currentText(), QStringLiteral("10"));
    }
    // Closing the dialog writes nothing; the day save does.
    const QString file = f.profileDir("Анна") + "settings.ini";
    // Read before the save, so a change afterwards shows the day save, not the dialog, wrote the
    // file.
    const QStringList untouched = TextFile::readLines(file).lines;
    f.window->session().day().save();
    QVERIFY(TextFile::readLines(file).lines != untouched);
    f.window->close();

    // Destroying the window ends the session, so the next login reads settings.ini anew.
    f.window.reset();
    f.loginAs("Анна");
    const ProfileSettings& read = f.window->session().profile().settings;
    QVERIFY(!read.giOff);
    QVERIFY(read.mealsEarliestFirst);
    QVERIFY(read.minimiseToTray);
    QVERIFY(read.showEachReadingTime);
    QVERIFY(read.burnerHistory);
    QCOMPARE(read.breadUnitGrams, QStringLiteral("10"));
    SettingsDialog dialog(f.window->session(), f.window.get());
    QVERIFY(!namedChild<QCheckBox>(&dialog, "giOffOption")->isChecked());
    QVERIFY(namedChild<QCheckBox>(&dialog, "minimiseToTrayOption")->isChecked());
    // Never clicked: it is checked because that is its default, which the reload keeps.
    QVERIFY(namedChild<QCheckBox>(&dialog, "commentColumnOffOption")->isChecked());
    QCOMPARE(namedChild<QComboBox>(&dialog, "breadUnitGrams")->currentText(), QStringLiteral("10"));
}

void TestSettings::menuSlotOpensAModalDialogThatEscapeCloses()
{
    ShellFixture f;
    f.loginAs("Анна");
    bool opened = false;
    // The handler runs inside the dialog's own loop; Escape ends that loop, so invokeMethod
    // returns only afterwards.
    onNextModalDialog<SettingsDialog>(f.window.get(), [&opened](SettingsDialog& dialog) {
        opened = true;
        QVERIFY(dialog.isModal());
        // A fixed size.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QVERIFY(QMetaObject::invokeMethod(f.window.get(), "openSettings"));
    QVERIFY(opened);
    // No modal widget left shows that Escape closed the dialog.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestSettings::englishWithoutItsFileSaysSoAndKeepsTheDefaults()
{
    ShellFixture f;
    // Removed before login, so choosing English finds no file.
    QVERIFY(QFile::remove(f.languageFile("english.lng")));
    f.loginAs("Анна");
    f.showTab(MainTab::Meals);
    f.prompts.shown.clear();
    MainWindow& window = *f.window;
    window.chooseLanguage(1);
    QCOMPARE(f.prompts.shown, QStringList { MissingLanguageFile });
    // Compared through translate, so the expected texts are the source's own under whatever
    // translation is installed.
    QCOMPARE(namedChild<QPushButton>(&window, "eatButton")->text(),
        QCoreApplication::translate("EntryLine", "Съесть"));
    QCOMPARE(window.session().day().DiaryGrid.cell(0, DiaryColumn::Time),
        QCoreApplication::translate("DiaryTab", "Время"));
    window.close();
    // The choice is stored on close even though its file was missing.
    QCOMPARE(UserStore(f.config.storePath).intValue("language", -1), 1);
}

void TestSettings::aFileWithOneTextChangesOnlyThatText()
{
    ShellFixture f;
    f.loginAs("Анна");
    f.prompts.shown.clear();
    // Key 7 of [tab1] is the eat button's text; no other key is given.
    QVERIFY(TextFile::writeLines(f.languageFile("english.lng"), { "[tab1]", "7=Eat" }));
    MainWindow& window = *f.window;
    window.chooseLanguage(1);
    // An existing file raises no prompt.
    QCOMPARE(f.prompts.shown, QStringList());
    // The Meals tab, built only now, is built in the language chosen.
    f.showTab(MainTab::Meals);
    QCOMPARE(namedChild<QPushButton>(&window, "eatButton")->text(), QStringLiteral("Eat"));
    // The other texts, here a tool tip, the diary and product base titles and a tab caption, keep
    // their translated defaults.
    QCOMPARE(namedChild<QToolButton>(&window, "clearProduct")->toolTip(),
        QCoreApplication::translate("EntryLine", "Очистить (Ctrl+Q)"));
    QCOMPARE(window.session().day().DiaryGrid.cell(0, DiaryColumn::Name),
        QCoreApplication::translate("DiaryTab", "Название"));
    QCOMPARE(window.tabs().tabText(1), QCoreApplication::translate("MainWindow", "Приемы пищи"));
    QCOMPARE(window.session().bases().Products.ShippedTable.cell(0, 0),
        QCoreApplication::translate("ProductBase", "Название"));

    // Back to Russian: the eat button takes the Russian file's text again.
    window.chooseLanguage(0);
    QCOMPARE(namedChild<QPushButton>(&window, "eatButton")->text(), QStringLiteral("Съесть"));
}

void TestSettings::choosingTheSameLanguageAgainReadsItsFileAgain()
{
    ShellFixture f;
    f.loginAs("Анна");
    f.showTab(MainTab::Meals);
    QVERIFY(TextFile::writeLines(f.languageFile("english.lng"), { "[tab1]", "7=Eat" }));
    f.window->chooseLanguage(1);
    // The second write under the same index must show, so choosing a language already in use still
    // reads its file.
    QVERIFY(TextFile::writeLines(f.languageFile("english.lng"), { "[tab1]", "7=Eat it" }));
    f.window->chooseLanguage(1);
    QCOMPARE(namedChild<QPushButton>(f.window.get(), "eatButton")->text(), QStringLiteral("Eat it"));
}

// Each row gives a section with one key and where its text must land: a widget name, with an index
// for a tab, list item or column title.
void TestSettings::everySectionReachesItsWindow_data()
{
    QTest::addColumn<QString>("line"); // "[section]" and one key of it
    QTest::addColumn<QString>("target");
    QTest::newRow("tab caption") << "[tabs]\n3=Burn"
                                 << "tab 3";
    QTest::newRow("profile's sex list") << "[tab4]\n10=Woman"
                                        << "sexList 1";
    QTest::newRow("diary header") << "[tab1]\n19=Note"
                                  << "diaryGrid 11";
    QTest::newRow("menu item") << "[menu]\n5=Quit"
                               << "closeAction";
    QTest::newRow("burner button") << "[tab5]\n4=Burn"
                                   << "burnButton";
    QTest::newRow("burner header") << "[tab5]\n9=kcal burned"
                                   << "burnerTable 2";
    QTest::newRow("products header") << "[tab3]\n12=GI"
                                     << "shippedTable 5";
    QTest::newRow("products save button") << "[tab3]\n6=Keep"
                                          << "saveBaseButton";
    QTest::newRow("statistics header") << "[tab0]\n13=Deficit"
                                       << "statsTable 9";
}

void TestSettings::everySectionReachesItsWindow()
{
    QFETCH(QString, line);
    QFETCH(QString, target);
    ShellFixture f;
    f.loginAs("Анна");
    f.visitEveryTab();
    QVERIFY(TextFile::writeLines(f.languageFile("english.lng"), line.split(u'\n')));
    MainWindow& window = *f.window;
    window.chooseLanguage(1);
    // The expected text is all after the first '='; the name is the target's first word and the
    // index its second, 0 when there is none.
    const QString expected = line.section(u'=', 1);
    const QString name = target.section(u' ', 0, 0);
    const int index = target.section(u' ', 1).toInt();
    QString shown;
    // The tab bar and the QAction are matched by name first, since neither is found as a list,
    // table or button; then a combo box item, a table's column title and last any button.
    if (name == "tab")
        shown = window.tabs().tabText(index);
    else if (name == "closeAction")
        shown = namedChild<QAction>(&window, name)->text();
    else if (auto* list = window.findChild<QComboBox*>(name))
        shown = list->itemText(index);
    else if (auto* view = window.findChild<QTableView*>(name))
        shown = view->model()->headerData(index, Qt::Horizontal).toString();
    else
        shown = namedChild<QAbstractButton>(&window, name)->text();
    QCOMPARE(shown, expected);
}

void TestSettings::missingFileIsReportedWhenChosenNotOnDayChanges()
{
    ShellFixture f;
    // Without the Russian file, start-up itself must prompt once.
    QVERIFY(QFile::remove(f.languageFile("russian.lng")));
    f.start();
    QCOMPARE(f.prompts.shown, QStringList { MissingLanguageFile });
    f.prompts.shown.clear();
    f.typeProfile("Анна");
    // Answers yes to the question about making the new profile, the one prompt the login raises.
    f.prompts.queueAnswer(true);
    f.loginButton()->click();
    QCOMPARE(f.prompts.shown.size(), 1); // the new profile's question
    f.showTab(MainTab::Meals);

    // A text of a file chosen later stays through day loads, and no day load reads the file again.
    QVERIFY(TextFile::writeLines(f.languageFile("english.lng"), { "[tab1]", "18=Clock" }));
    f.window->chooseLanguage(1);
    OpenDay& day = f.window->session().day();
    // Three loads of earlier days; if a day load read the file again, the count and the title
    // below would change.
    for (int step = 1; step <= 3; ++step)
        day.changeDay(QDate::currentDate().addDays(-step));
    QCOMPARE(f.prompts.shown.size(), 1);
    // Key 18 of [tab1] is the diary's time title.
    QCOMPARE(day.DiaryGrid.cell(0, DiaryColumn::Time), QStringLiteral("Clock"));
}

// Each row stores a language index before login and gives the eat text and index that result;
// values outside 0 and 1 fall back to Russian.
void TestSettings::storedLanguageIndex_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("eat");
    QTest::addColumn<int>("index");
    QTest::newRow("Russian") << 0 << "Кушать" << 0;
    QTest::newRow("English") << 1 << "Eat" << 1;
    QTest::newRow("beyond the list") << 2 << "Кушать" << 0;
    QTest::newRow("below the list") << -1 << "Кушать" << 0;
}

void TestSettings::storedLanguageIndex()
{
    QFETCH(int, stored);
    QFETCH(QString, eat);
    QFETCH(int, index);
    ShellFixture f;
    QVERIFY(TextFile::writeLines(f.languageFile("russian.lng"), { "[tab1]", "7=Кушать" }));
    QVERIFY(TextFile::writeLines(f.languageFile("english.lng"), { "[tab1]", "7=Eat" }));
    // Set in the store before login, as a later start would find it.
    UserStore(f.config.storePath).setValue("language", stored);
    f.loginAs("Анна");
    f.showTab(MainTab::Meals);
    QCOMPARE(namedChild<QPushButton>(f.window.get(), "eatButton")->text(), eat);
    QCOMPARE(f.window->session().languageIndex, index);
    f.window->close();
    // On close the index in use is stored, so an out-of-range value is replaced by 0.
    QCOMPARE(UserStore(f.config.storePath).intValue("language", -1), index);
    QCOMPARE(f.prompts.shown.size(), 1); // the new profile's question
}

void TestSettings::startWindowTakesItsTextsFromTheFile()
{
    ShellFixture f;
    QVERIFY(TextFile::writeLines(
        f.languageFile("english.lng"), { "[names]", "0=Who are you?", "[form3]", "2=Go" }));
    // Stored before start, so the start window is built in English.
    UserStore(f.config.storePath).setValue("language", 1);
    f.start();
    // Key 0 of [names] is the start window's title and key 2 of [form3] the login button.
    QCOMPARE(f.startWindow().windowTitle(), QStringLiteral("Who are you?"));
    QCOMPARE(f.loginButton()->text(), QStringLiteral("Go"));
}

void TestSettings::settingsDialogListSwitchesTheLanguage()
{
    ShellFixture f;
    f.loginAs("Анна");
    QVERIFY(TextFile::writeLines(f.languageFile("english.lng"), { "[menu]", "6=Options", "[tabs]", "4=Me" }));
    SettingsDialog dialog(f.window->session(), f.window.get());
    // The dialog only emits languageChosen; here it is connected by hand to the window's
    // chooseLanguage.
    connect(&dialog, &SettingsDialog::languageChosen, f.window.get(), &MainWindow::chooseLanguage);
    auto* list = namedChild<QComboBox>(&dialog, "languageList");
    QCOMPARE(list->currentIndex(), 0);
    list->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand.
    emit list->activated(1);
    // The dialog's own title follows the switch from [menu] key 6, as does the first tab's caption
    // from [tabs] key 4.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
    QCOMPARE(f.window->tabs().tabText(0), QStringLiteral("Me"));
    QCOMPARE(f.window->session().languageIndex, 1);
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
