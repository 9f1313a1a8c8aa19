/*
 * Drives the whole-day commands of the main window: forum and HTML reports to the clipboard,
 * filling the day from the last filled day or a chosen day, clearing, exporting and importing
 * meals as CSV, and exporting and printing readings. Each test starts from a fresh ShellFixture
 * with one profile and copies a fixture into today's dd.MM.yyyy.txt before login. It then checks
 * three things: the session's DiaryGrid, the bytes of the day file on disk, and the prompts the
 * fixture recorded. Dialogs are answered through queued answers and file names. cleanup fails the
 * test when the fixture lists any unexpected prompt.
 */
#include "core/DayGrids.h"
#include "core/TextFile.h"
#include "diary/DiaryTab.h"
#include "support/FileBytes.h"
#include "support/ShellFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPrinterInfo>
#include <QToolButton>

namespace {

const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';
const QString kProfile = QStringLiteral("Анна");

// Every path and date check uses the current date, so fixtures land on the day the session opens
// at login.
QDate today()
{
    return QDate::currentDate();
}

QString fileName(const QDate& day)
{
    return day.toString("dd.MM.yyyy") + ".txt";
}

} // namespace

// The commands on the whole ration of the day, in the main window.
class TestRations : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void reportsGoToTheClipboard_data();
    void reportsGoToTheClipboard();
    void emptyDayHasNoReport();
    void fillFromTheLastFilledDay();
    void fillFromAChosenDay_data();
    void fillFromAChosenDay();
    void clearingDoesNotSaveByItself();
    void exportedMealsComeBackByImport();
    void importRefusalsLeaveTheDay_data();
    void importRefusalsLeaveTheDay();
    void exportThatCannotBeWrittenSaysSo();
    void readingsExportAndPrint();

private:
    // Logs in with today's file holding the lines given, or no file.
    void loginWithToday(const QString& fixture);
    QString dayPath(const QDate& day) const { return m_f->profileDir(kProfile) + fileName(day); }
    // Lists "time name" for each grid row after header row 0; total rows have no time, so they
    // start with a space.
    QStringList names() const;
    QAction* action(const QString& name) const { return m_f->window->findChild<QAction*>(name); }
    DiaryTab* diary() const { return m_f->window->findChild<DiaryTab*>("diaryTab"); }
    Session& session() const { return m_f->window->session(); }

    std::unique_ptr<ShellFixture> m_f;
};

void TestRations::init()
{
    m_f = std::make_unique<ShellFixture>();
    m_f->makeProfile(kProfile);
}

void TestRations::cleanup()
{
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(" | ")));
    m_f.reset();
}

void TestRations::loginWithToday(const QString& fixture)
{
    if (!fixture.isEmpty())
        QVERIFY(QFile::copy(kFixtures + fixture, dayPath(today())));
    m_f->loginAs(kProfile);
    m_f->showTab(MainTab::Meals);
    // Guards that login opened today, since every path below is built from today().
    QCOMPARE(session().day().date(), today());
    // Drops login prompts so later comparisons see only the command's own messages.
    m_f->prompts.shown.clear();
}

QStringList TestRations::names() const
{
    QStringList out;
    const TextGrid& grid = m_f->window->session().day().DiaryGrid;
    for (int r = 1; r < grid.rows(); ++r)
        out.append(grid.cell(r, DiaryColumn::Time) + u' ' + grid.cell(r, DiaryColumn::Name));
    return out;
}

void TestRations::reportsGoToTheClipboard_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("message");
    const QString forum
        = "Рацион скопирован в буфер обмена, теперь его можно вставить в сообщение на форуме.";
    const QString html = "HTML код рациона скопирован в буфер обмена.";
    // Each report has three triggers (a button, a menu item and a grid context item), and all of
    // them produce the same text and message.
    QTest::newRow("forum button") << "forumReportButton"
                                  << "[table][tr][td][b]Время[/b][/td]" << forum;
    QTest::newRow("forum menu item") << "forumReportItem"
                                     << "[table]" << forum;
    QTest::newRow("forum grid item") << "gridForumReport"
                                     << "[table]" << forum;
    QTest::newRow("html button") << "htmlReportButton"
                                 << "<table border=\"1\"><tr><td><b>Время</b></td>" << html;
    QTest::newRow("html menu item") << "htmlReportItem"
                                    << "<table border=\"1\">" << html;
    QTest::newRow("html grid item") << "gridHtmlReport"
                                    << "<table border=\"1\">" << html;
}

void TestRations::reportsGoToTheClipboard()
{
    QFETCH(QString, trigger);
    QFETCH(QString, start);
    QFETCH(QString, message);
    loginWithToday("day-entries-only.txt");
    QGuiApplication::clipboard()->setText("прежнее");
    // Menu and grid triggers are QActions, and buttons are QPushButtons; both are looked up by
    // object name.
    if (QAction* item = action(trigger))
        item->trigger();
    else
        m_f->window->findChild<QPushButton*>(trigger)->click();
    const QString text = QGuiApplication::clipboard()->text();
    QVERIFY2(text.startsWith(start), qPrintable(text));
    QVERIFY(text.contains("Кефир"));
    // The report is copied as a single line without line breaks.
    QVERIFY(!text.contains(u'\n'));
    QVERIFY(text.contains("Отчет составлен в программе "));
    QCOMPARE(m_f->prompts.shown, QStringList { message });
}

void TestRations::emptyDayHasNoReport()
{
    loginWithToday(QString());
    QGuiApplication::clipboard()->setText("прежнее");
    // On an empty day each of the three buttons refuses with the same message, so three prompts
    // appear.
    for (const char* button : { "forumReportButton", "htmlReportButton", "publishDayButton" })
        m_f->window->findChild<QPushButton*>(button)->click();
    QCOMPARE(m_f->prompts.shown, QStringList(3, "Список продуктов пуст!"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("прежнее"));
    // Publishing stops before writing the page.
    QVERIFY(!QFileInfo::exists(m_f->config.userDataRoot + "data/share.htm"));
}

void TestRations::fillFromTheLastFilledDay()
{
    // Only today is filled: there is nothing to fill from.
    loginWithToday("day-entries-only.txt");
    QAction* fill = action("fillFromLastDayItem");
    QCOMPARE(fill->text(), QStringLiteral("Заполнить рационом из"));
    // Disabled while no other filled day is known.
    QVERIFY(!fill->isEnabled());

    const QDate source = today().addDays(-3);
    QVERIFY(QFile::copy(kFixtures + "day-ration-source.txt", dayPath(source)));
    // Setting the last filled day updates the action's text and enables it at once, without
    // logging in again.
    session().lastFilledDay().setDay(source);
    QCOMPARE(fill->text(), "Заполнить рационом из (" + source.toString("dd.MM.yyyy") + ")");
    QVERIFY(fill->isEnabled());

    // Cancel leaves the day as it was.
    const QStringList unfilled = names();
    // Byte snapshot proving that a cancelled fill writes nothing.
    const QByteArray before = bytesOf(dayPath(today()));
    m_f->prompts.queueAnswer(false);
    fill->trigger();
    QCOMPARE(
        m_f->prompts.shown, QStringList { "Приемы пищи этого дня будут полностью заменены. Вы уверены?" });
    QCOMPARE(names(), unfilled);
    QCOMPARE(bytesOf(dayPath(today())), before);

    m_f->prompts.queueAnswer(true);
    fill->trigger();
    // Three entries in two meals (MealGap 60), without their comments; the line
    // without a time and the one at "8:15" stay behind.
    const TextGrid& grid = session().day().DiaryGrid;
    // The grid lists the latest meal first, each meal followed by its total row, then the day's
    // balance row last.
    QCOMPARE(names(),
        QStringList({ "13:00 Гречка", " Итого за 2-й прием пищи:", "08:30 Кофе", "08:00 Каша овсяная",
            " Итого за 1-й прием пищи:", " Баланс 17/15/68  |  Итого за день: " }));
    for (int r = 1; r < grid.rows(); ++r)
        QCOMPARE(grid.cell(r, DiaryColumn::Comment), QString());
    QCOMPARE(grid.cell(1, DiaryColumn::GI), QStringLiteral("45"));
    QCOMPARE(grid.cell(1, DiaryColumn::GL), QStringLiteral("18"));
    QCOMPARE(grid.cell(1, DiaryColumn::BreadUnits), QStringLiteral("3,3"));
    const QStringList written = TextFile::readLines(dayPath(today())).lines;
    QCOMPARE(written.mid(0, 4),
        QStringList({ "", "Гречка;200;7;2;40;190;18;3,3;45;13:00;;18;", "Кофе;200;0,2;0;0;2;;0;;08:30;;;",
            "Каша овсяная;250;10;5;30;205;33;2,5;55;08:00;;33;" }));
    // The "1%%" marker closes the entries right after the three rows.
    QCOMPARE(written.at(4), QStringLiteral("1%%"));

    // On the source day itself the command has nothing to do.
    session().day().changeDay(source);
    // The fill action has nothing to copy when the day shown is the source day.
    QVERIFY(!fill->isEnabled());
}

void TestRations::fillFromAChosenDay_data()
{
    QTest::addColumn<int>("sourceOffset");
    QTest::addColumn<QString>("sourceFixture");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QStringList>("entries");
    const QStringList kept = { "21:00 Кефир", "13:05 Гречка" };
    QTest::newRow("cancel") << -2 << "day-ration-source.txt" << false << false << kept;
    QTest::newRow("source without a file") << -2 << "" << true << false << kept;
    // A source with no entries still replaces the day, which leaves no entries and returns true.
    QTest::newRow("source without entries")
        << -2 << "day-without-entries.txt" << true << true << QStringList();
    // Offset 0 makes the source the day shown, which asks nothing and fills nothing.
    QTest::newRow("the day shown") << 0 << "" << true << false << kept;
    // "<folder>" is not a fixture: the test creates a directory at the source path, so reading the
    // source fails.
    QTest::newRow("source that cannot be read") << -2 << "<folder>" << true << false << kept;
    // Today's own content as the source refills the same entries but drops their comments.
    QTest::newRow("the day file as the source") << -2 << "day-entries-only.txt" << true << true << kept;
}

void TestRations::fillFromAChosenDay()
{
    QFETCH(int, sourceOffset);
    QFETCH(QString, sourceFixture);
    QFETCH(bool, answer);
    QFETCH(bool, filled);
    QFETCH(QStringList, entries);
    const QDate source = today().addDays(sourceOffset);
    if (sourceFixture == "<folder>")
        QVERIFY(QDir().mkpath(dayPath(source)));
    else if (!sourceFixture.isEmpty())
        QVERIFY(QFile::copy(kFixtures + sourceFixture, dayPath(source)));
    loginWithToday("day-entries-only.txt");
    const QByteArray before = bytesOf(dayPath(today()));
    // No confirmation is asked when the source is the day shown.
    const bool asks = source != today();
    if (asks)
        m_f->prompts.queueAnswer(answer);

    // fillFromChosenDay returns whether the day was replaced.
    QCOMPARE(diary()->fillFromChosenDay(source), filled);
    QStringList told;
    if (asks)
        told.append("Приемы пищи текущего дня будут полностью заменены. Вы уверены?");
    if (sourceFixture == "<folder>")
        told.append("Не удалось прочитать файл \"" + QDir::toNativeSeparators(dayPath(source))
            + "\": это не обычный файл, а прочитать можно только файл на диске.");
    QCOMPARE(m_f->prompts.shown, told);
    QStringList shownEntries;
    const TextGrid& grid = session().day().DiaryGrid;
    // Rows with no time are totals and are skipped, leaving only entries.
    for (int r = 1; r < grid.rows(); ++r) {
        if (!grid.cell(r, DiaryColumn::Time).isEmpty())
            shownEntries.append(grid.cell(r, DiaryColumn::Time) + u' ' + grid.cell(r, DiaryColumn::Name));
    }
    QCOMPARE(shownEntries, entries);
    if (filled) {
        QCOMPARE(TextFile::readLines(dayPath(today())).lines.mid(1, entries.size() + 1).last(),
            QStringLiteral("1%%"));
        // The comments of the source stay behind.
        QVERIFY(!TextFile::readLines(dayPath(today())).lines.join(u'\n').contains("на ночь"));
    } else {
        // An unfilled day keeps both its file bytes and the comment on its first entry.
        QCOMPARE(bytesOf(dayPath(today())), before);
        QCOMPARE(grid.cell(1, DiaryColumn::Comment), QStringLiteral("на ночь"));
    }
}

void TestRations::clearingDoesNotSaveByItself()
{
    loginWithToday("day-entries-only.txt");
    const QByteArray before = bytesOf(dayPath(today()));
    m_f->prompts.queueAnswer(false);
    action("clearDayItem")->trigger();
    // Cancel leaves five rows: two entries in separate meals, their two meal totals and the day
    // row.
    QCOMPARE(names().size(), 5);

    m_f->prompts.queueAnswer(true);
    action("gridClearDay")->trigger();
    // Both the menu item and the grid item ask the same question.
    QCOMPARE(m_f->prompts.shown, QStringList(2, "Вы уверены что хотите удалить все?"));
    QCOMPARE(names(), QStringList { " " });
    QCOMPARE(m_f->window->findChild<QLabel*>("kcalLabel")->text(), QStringLiteral("0 ккал"));
    // Clearing changes only the grid; the file on disk is untouched.
    QCOMPARE(bytesOf(dayPath(today())), before);

    // The next save writes the empty ration; here the step to another day.
    m_f->window->findChild<QToolButton*>("nextDay")->click();
    m_f->window->findChild<QToolButton*>("previousDay")->click();
    // Stepping away and back reloads from disk, and the day is still empty, so leaving the day
    // wrote the cleared ration.
    QCOMPARE(names(), QStringList { " " });
}

void TestRations::exportedMealsComeBackByImport()
{
    loginWithToday("day-entries-only.txt");
    const QStringList before = names();
    const QString target = m_f->tmp.filePath("meals");
    // The name is queued without an extension; the export writes target plus ".csv".
    m_f->prompts.queueFileName(target);
    // Declines the offer to open the finished file.
    m_f->prompts.queueAnswer(false);
    action("exportMealsItem")->trigger();
    QCOMPARE(m_f->prompts.shown,
        QStringList({ today().toString("dd.MM.yyyy") + " Excel CSV (*.csv)|*.csv|TXT (*.txt)|*.txt",
            "Экспорт завершен, открыть файл?" }));
    // UTF-8 with a byte-order mark, CR LF, every grid row below the header with a ";" after each cell.
    const QByteArray bytes = bytesOf(target + ".csv");
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"
                             "21:00;Кефир;200;6;2;8;80;;;;2;на ночь;\r\n"));
    // Equal CR LF and LF counts mean no bare LF; there is one line per grid row, header excluded.
    QCOMPARE(bytes.count("\r\n"), before.size());
    QCOMPARE(bytes.count('\n'), before.size());
    QVERIFY(bytes.endsWith(";Итого за 1-й прием пищи:;150;6;2;32;165;;0;;1;;\r\n"
                           ";Баланс 20/14/66  |  Итого за день: ;350;12;4;40;245;;0;;;;\r\n"));

    // Into an empty day: the same entries, the comments with them, and the day saved.
    session().day().changeDay(today().addDays(1));
    m_f->prompts.shown.clear();
    m_f->prompts.queueFileName(target + ".csv");
    diary()->importMeals();
    QCOMPARE(m_f->prompts.shown, QStringList { "Excel CSV, Text (*.csv, *.txt)|*.csv;*.txt" });
    QCOMPARE(names(), before);
    QCOMPARE(session().day().DiaryGrid.cell(1, DiaryColumn::Comment), QStringLiteral("на ночь"));
    QCOMPARE(TextFile::readLines(dayPath(today().addDays(1))).lines.value(1),
        QStringLiteral("Кефир;200;6;2;8;80;;;;21:00;на ночь;;"));

    // The shell's menu item goes the same way.
    m_f->prompts.shown.clear();
    m_f->prompts.queueFileName(m_f->tmp.filePath("again.csv"));
    m_f->prompts.queueAnswer(false);
    diary()->exportMeals();
    // Calling exportMeals directly yields bytes identical to those from the menu action.
    QCOMPARE(bytesOf(m_f->tmp.filePath("again.csv")), bytes);
}

void TestRations::importRefusalsLeaveTheDay_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("binary") << kFixtures + "products-import-binary.png"
                            << "двоичные данные";
    QTest::newRow("no times") << kFixtures + "meals-without-times.csv"
                              << "нет приемов пищи";
    // An empty file name acts as a cancelled dialog, so only the dialog prompt appears.
    QTest::newRow("cancelled") << QString() << QString();
}

void TestRations::importRefusalsLeaveTheDay()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    loginWithToday("day-entries-only.txt");
    const QStringList before = names();
    const QByteArray stored = bytesOf(dayPath(today()));
    m_f->prompts.queueFileName(file);
    action("importMealsItem")->trigger();
    // A refused file adds one message after the dialog; a cancel adds none.
    QCOMPARE(m_f->prompts.shown.size(), message.isEmpty() ? 1 : 2);
    // For the cancelled row the empty message matches any text, so only the count above matters
    // there.
    QVERIFY(m_f->prompts.shown.last().contains(message));
    QCOMPARE(names(), before);
    QCOMPARE(bytesOf(dayPath(today())), stored);
}

void TestRations::exportThatCannotBeWrittenSaysSo()
{
    loginWithToday(QString());
    // Nothing to export on an empty day: no dialog at all.
    action("exportMealsItem")->trigger();
    QVERIFY(m_f->prompts.shown.isEmpty());

    QVERIFY(QFile::copy(kFixtures + "day-entries-only.txt", dayPath(today().addDays(1))));
    session().day().changeDay(today().addDays(1));
    // The folder does not exist, so writing fails after the dialog.
    m_f->prompts.queueFileName(m_f->tmp.filePath("no such folder/meals.csv"));
    action("exportMealsItem")->trigger();
    QCOMPARE(m_f->prompts.shown.size(), 2);
    QVERIFY2(m_f->prompts.shown.last().startsWith("Не удалось записать файл"),
        qPrintable(m_f->prompts.shown.last()));
    // A failed write never reports success.
    QVERIFY(!m_f->prompts.shown.join(u'\n').contains("Экспорт завершен"));
}

void TestRations::readingsExportAndPrint()
{
    // Readings lines sit between the "4%%" and "5%%" markers of the day file.
    QVERIFY(TextFile::writeLines(dayPath(today()),
        { "", "1%%", "0", "70", "0", "0", "0", "2%%", "3%%", "0", "0", "4%%", "08:00;Давление;120/80;утром;;",
            "21:30;Пульс;64;;;", "5%%" }));
    loginWithToday(QString());
    m_f->showTab(MainTab::Readings);
    const QString target = m_f->tmp.filePath("readings.csv");
    m_f->prompts.queueFileName(target);
    m_f->prompts.queueAnswer(false);
    m_f->window->findChild<QToolButton*>("exportReadingsButton")->click();
    QCOMPARE(m_f->prompts.shown.last(), QStringLiteral("Экспорт завершен, открыть файл?"));
    // The export puts a header row first, then the latest reading first, with four fields and no
    // trailing separator.
    QCOMPARE(bytesOf(target),
        QByteArray(
            "\xEF\xBB\xBF"
            "Время;Медицина;Значение;Комментарий\r\n21:30;Пульс;64;\r\n08:00;Давление;120/80;утром\r\n"));

    // The check below needs the no-printer message, which a machine with a default printer would
    // not show.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer");
    m_f->prompts.shown.clear();
    m_f->window->findChild<QToolButton*>("printReadingsButton")->click();
    // Compares the first 19 characters, which cover exactly "Принтер не найден. " including the
    // trailing space.
    QCOMPARE(m_f->prompts.shown.value(0).left(19), QStringLiteral("Принтер не найден. "));
}

QTEST_MAIN(TestRations)
#include "tst_rations.moc"
