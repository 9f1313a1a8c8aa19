/*
 * Unit tests, run without a GUI, for how the day's readings and reminders are grouped, drawn,
 * added and written, how an entry's time is chosen, and how the medicine name lists are loaded and
 * saved. Before each test, init makes a fresh temporary directory holding a program folder with a
 * data subfolder and a separate root folder, so the file tests never see one another's lists. The
 * grid tests build a TextGrid through fill, run the code under test, then read it back through
 * timesAndGroups; both helpers take the time from column 0. The name-list tests copy fixture files
 * into those two folders before calling MedNames.
 */
#include "core/DayFile.h"
#include "core/DayGrids.h"
#include "core/EntryTime.h"
#include "core/TextFile.h"
#include "core/TextGrid.h"
#include "support/FileBytes.h"
#include "tracking/MedNames.h"
#include "tracking/ReadingEntry.h"
#include "tracking/ReadingGroups.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Ends in a slash so that fixture file names can be appended straight onto it.
const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';

// A grid of rows given as "time" or "time/group", top row first.
void fill(TextGrid& grid, int groupColumn, const QStringList& rows)
{
    // Each row gets one cell per grid column; a row given without a slash leaves its group cell
    // empty, because section returns an empty string when there is no second part.
    QVector<QStringList> cells;
    for (const QString& row : rows) {
        QStringList cell(grid.columns(), QString());
        cell[0] = row.section(u'/', 0, 0);
        // Column 1 always holds the placeholder "x", whatever the row says.
        cell[1] = QStringLiteral("x");
        cell[groupColumn] = row.section(u'/', 1, 1);
        cells.append(cell);
    }
    grid.setDataRows(cells);
}

// The rows as "time/group", top row first.
QStringList timesAndGroups(const TextGrid& grid, int groupColumn)
{
    // Row 0 is skipped, matching the rows that fill writes through setDataRows; after fill with
    // {"08:00/2"} this gives {"08:00/2"} back.
    QStringList rows;
    for (int row = 1; row < grid.rows(); ++row)
        rows.append(grid.cell(row, 0) + u'/' + grid.cell(row, groupColumn));
    return rows;
}

} // namespace

class TestReadings : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void readingsSortLatestFirstAndGroupByTheHour_data();
    void readingsSortLatestFirstAndGroupByTheHour();
    void remindersGroupByEqualNeighboursWithoutSorting_data();
    void remindersGroupByEqualNeighboursWithoutSorting();
    void groupsDrawTheirTimeOnceAndShadeEveryOther_data();
    void groupsDrawTheirTimeOnceAndShadeEveryOther();
    void emptyGridStaysWithoutGroup();

    void entryTime_data();
    void entryTime();
    void newRowsReuseAnEmptyLastRowAndKeepTheirLinesWhole();
    void reminderBellToggles();
    void rowIsFoundAgainAfterItMoved();

    void namesAreShippedThenOwnInFileOrder();
    void missingListsCountAsEmpty();
    void unreadableOwnListIsReportedAndMarked();
    void ownNamesAreWrittenOneALineWithoutEmptyOnes();

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_program;
    QString m_root;
};

// QtTest calls this before every test function, so each test gets its own empty folders; both
// paths end in a slash so file names can follow directly.
void TestReadings::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    m_program = m_tmp->filePath("program") + u'/';
    m_root = m_tmp->filePath("nk") + u'/';
    QDir().mkpath(m_program + "data");
    QDir().mkpath(m_root);
}

// Rows come back latest first, with groups numbered upwards from the earliest. In the first case
// the order is 10:00, 08:30, 08:00; 08:30 is within an hour of 08:00 and both get group 1, while
// 10:00 is ninety minutes past 08:30 and gets group 2. The hour limit is inclusive, each step is
// measured from the neighbouring reading, 23:50 and 00:10 do not join across midnight, and a time
// that does not read sorts to the top in a group of its own.
void TestReadings::readingsSortLatestFirstAndGroupByTheHour_data()
{
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("10:00 alone, 08:30 with 08:00")
        << QStringList { "08:00", "10:00", "08:30" } << QStringList { "10:00/2", "08:30/1", "08:00/1" };
    QTest::newRow("exactly an hour apart stays one group")
        << QStringList { "08:00", "09:00" } << QStringList { "09:00/1", "08:00/1" };
    QTest::newRow("an hour and a minute apart is two")
        << QStringList { "08:00", "09:01" } << QStringList { "09:01/2", "08:00/1" };
    QTest::newRow("short steps chain into one group") << QStringList { "08:00", "08:50", "09:40",
        "10:30" } << QStringList { "10:30/1", "09:40/1", "08:50/1", "08:00/1" };
    QTest::newRow("the same minute twice")
        << QStringList { "12:00", "12:00" } << QStringList { "12:00/1", "12:00/1" };
    QTest::newRow("late evening and just past midnight")
        << QStringList { "00:10", "23:50" } << QStringList { "23:50/2", "00:10/1" };
    QTest::newRow("three groups number upwards") << QStringList { "07:00", "12:00", "18:00",
        "18:20" } << QStringList { "18:20/3", "18:00/3", "12:00/2", "07:00/1" };
    QTest::newRow("a time that does not read stands alone")
        << QStringList { "08:00", "xx", "09:00" } << QStringList { "xx/2", "09:00/1", "08:00/1" };
    QTest::newRow("one reading") << QStringList { "08:00" } << QStringList { "08:00/1" };
}

void TestReadings::readingsSortLatestFirstAndGroupByTheHour()
{
    QFETCH(QStringList, times);
    QFETCH(QStringList, expected);
    TextGrid readings(ReadingColumn::Count);
    // Stale group numbers from the file never survive.
    QStringList stale;
    // Every row starts with group 9, so a match proves that each number was worked out afresh.
    for (const QString& time : times)
        stale.append(time + QStringLiteral("/9"));
    fill(readings, ReadingColumn::Group, stale);
    SortAndGroupReadings(readings);
    QCOMPARE(timesAndGroups(readings, ReadingColumn::Group), expected);
}

// Reminders keep the order they were added in, and only adjacent equal times share a group.
// Numbering starts at the bottom row, so 08:00, 09:00, 08:00 gives 3, 2, 1.
void TestReadings::remindersGroupByEqualNeighboursWithoutSorting_data()
{
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("two at nine over one at eight")
        << QStringList { "09:00", "09:00", "08:00" } << QStringList { "09:00/2", "09:00/2", "08:00/1" };
    QTest::newRow("equal times apart are separate groups")
        << QStringList { "08:00", "09:00", "08:00" } << QStringList { "08:00/3", "09:00/2", "08:00/1" };
    QTest::newRow("kept in the order added")
        << QStringList { "07:00", "21:00" } << QStringList { "07:00/2", "21:00/1" };
}

void TestReadings::remindersGroupByEqualNeighboursWithoutSorting()
{
    QFETCH(QStringList, times);
    QFETCH(QStringList, expected);
    TextGrid reminders(ReminderColumn::Count);
    fill(reminders, ReminderColumn::Group, times);
    GroupReminders(reminders);
    QCOMPARE(timesAndGroups(reminders, ReminderColumn::Group), expected);
}

// A time is drawn on the top row of each group, or on every row when showEach is set. Rows of
// even-numbered groups are shaded: in "four groups", groups 4 and 2 get "s". A group cell such as
// "x" still shows its top time but is never shaded.
void TestReadings::groupsDrawTheirTimeOnceAndShadeEveryOther_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("showEach");
    // The times as drawn, "" where hidden, and "s" for a shaded row.
    QTest::addColumn<QStringList>("drawn");
    const QStringList threeReadings { "10:00/2", "08:30/1", "08:00/1" };
    QTest::newRow("time on the top row of each group")
        << threeReadings << false << QStringList { "10:00 s", "08:30", "" };
    QTest::newRow("setting on: every time")
        << threeReadings << true << QStringList { "10:00 s", "08:30", "08:00" };
    QTest::newRow("four groups shade the even ones") << QStringList { "20:00/4", "19:50/4", "15:00/3",
        "12:00/2", "08:00/1" } << false << QStringList { "20:00 s", " s", "15:00", "12:00 s", "08:00" };
    QTest::newRow("a group number that is not one is never shaded")
        << QStringList { "09:00/x", "08:00/x" } << false << QStringList { "09:00", "" };
}

void TestReadings::groupsDrawTheirTimeOnceAndShadeEveryOther()
{
    QFETCH(QStringList, rows);
    QFETCH(bool, showEach);
    QFETCH(QStringList, drawn);
    TextGrid readings(ReadingColumn::Count);
    fill(readings, ReadingColumn::Group, rows);
    QStringList seen;
    // Builds each row the way it would be drawn, one string per data row.
    for (int row = 1; row < readings.rows(); ++row) {
        QString cell = ShowsTime(readings, row, ReadingColumn::Group, showEach)
            ? readings.cell(row, ReadingColumn::Time)
            : QString();
        if (IsShadedGroupRow(readings, row, ReadingColumn::Group))
            cell += QStringLiteral(" s");
        seen.append(cell);
    }
    QCOMPARE(seen, drawn);
}

// Sorting or grouping an empty grid keeps its single blank data row, for two rows in all, puts no
// group number in it and leaves it unshaded.
void TestReadings::emptyGridStaysWithoutGroup()
{
    TextGrid readings(ReadingColumn::Count);
    TextGrid reminders(ReminderColumn::Count);
    SortAndGroupReadings(readings);
    GroupReminders(reminders);
    QCOMPARE(readings.rows(), 2);
    QCOMPARE(readings.rowCells(1), QStringList(ReadingColumn::Count, QString()));
    QCOMPARE(reminders.rowCells(1), QStringList(ReminderColumn::Count, QString()));
    QVERIFY(!IsShadedGroupRow(readings, 1, ReadingColumn::Group));
}

// The clock reads 14:07:59 and the seconds are dropped. 00:00, an empty field and an impossible
// time all fall back to that current minute.
void TestReadings::entryTime_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a set time") << "08:30"
                                << "08:30";
    QTest::newRow("one minute past midnight") << "00:01"
                                              << "00:01";
    QTest::newRow("00:00 means now, so midnight cannot be entered") << "00:00"
                                                                    << "14:07";
    QTest::newRow("a field halfway through an edit") << ""
                                                     << "14:07";
    QTest::newRow("no time") << "25:61"
                             << "14:07";
}

void TestReadings::entryTime()
{
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QCOMPARE(EntryTime(field, QDateTime(QDate(2026, 12, 12), QTime(14, 7, 59))), expected);
}

// AddReading returns the row it filled. setRows(4) leaves row 3 blank after two readings, and the
// third reading goes into that row rather than a new one. In the written section ";" becomes ",",
// "%%" becomes "%", and both "\r\n" and "\n" become one space, so "72\r\n" is written as "72 ".
void TestReadings::newRowsReuseAnEmptyLastRowAndKeepTheirLinesWhole()
{
    TextGrid readings(ReadingColumn::Count);
    QCOMPARE(ReadingEntry::AddReading(readings, "08:00", "Давление", "120/80", ""), 1);
    QCOMPARE(ReadingEntry::AddReading(readings, "08:30", "Пульс;утро", "72\r\n", "после\nкофе %% чая"), 2);
    readings.setRows(4);
    QCOMPARE(ReadingEntry::AddReading(readings, "09:00", "Вес", "70,5", ""), 3);
    SortAndGroupReadings(readings);
    // The "4%%" section as the day file holds it: five fields, each closed by ";".
    TextGrid diary(DiaryColumn::Count);
    TextGrid burner(BurnerColumn::Count);
    const QStringList day = DayFile::build(QString(), QString(), 0, { diary, burner, readings });
    // The "4%%" line starts the readings section of the built day file, and the next section
    // starts at "5%%".
    const qsizetype section = day.indexOf("4%%");
    QCOMPARE(day.mid(section),
        QStringList({ "4%%", "09:00;Вес;70,5;;1;", "08:30;Пульс,утро;72 ;после кофе % чая;1;",
            "08:00;Давление;120/80;;1;", "5%%" }));

    // Reminder lines hold time, name, note, the active flag and the group; 21:00 was added first
    // and sits on top, so it gets group 2.
    TextGrid reminders(ReminderColumn::Count);
    QCOMPARE(ReadingEntry::AddReminder(reminders, "21:00", "Капли;2", "в\r\nнос"), 1);
    QCOMPARE(ReadingEntry::AddReminder(reminders, "08:00", "Таблетка", ""), 2);
    GroupReminders(reminders);
    QCOMPARE(DayFile::reminderLines(reminders),
        QStringList({ "21:00;Капли,2;в нос;1;2;", "08:00;Таблетка;;1;1;" }));
}

// A new reminder starts active at "1", and each toggle flips it between "1" and "0".
void TestReadings::reminderBellToggles()
{
    TextGrid reminders(ReminderColumn::Count);
    ReadingEntry::AddReminder(reminders, "21:00", "Капли", "");
    ReadingEntry::ToggleReminder(reminders, 1);
    QCOMPARE(reminders.cell(1, ReminderColumn::Active), QStringLiteral("0"));
    ReadingEntry::ToggleReminder(reminders, 1);
    QCOMPARE(reminders.cell(1, ReminderColumn::Active), QStringLiteral("1"));
}

// RowNow gives the row now holding the given cells, starting from the row passed in, and gives 0
// when no row holds them.
void TestReadings::rowIsFoundAgainAfterItMoved()
{
    TextGrid readings(ReadingColumn::Count);
    ReadingEntry::AddReading(readings, "08:00", "Пульс", "72", "");
    const QStringList cells = readings.rowCells(1);
    QCOMPARE(ReadingEntry::RowNow(readings, 1, cells), 1);
    ReadingEntry::AddReading(readings, "10:00", "Вес", "70", "");
    SortAndGroupReadings(readings);
    // Sorting moved the 08:00 reading to row 2 and changed its row, so the cells taken before no
    // longer match anything, while the current cells of row 2 are still found from the old row
    // number.
    QCOMPARE(ReadingEntry::RowNow(readings, 1, cells), 0);
    QCOMPARE(ReadingEntry::RowNow(readings, 1, readings.rowCells(2)), 2);
    readings.setDataRows({});
    QCOMPARE(ReadingEntry::RowNow(readings, 1, cells), 0);
}

// load returns the shipped names from data/med.csv first, then the user's own names from
// usermed.csv, each in file order; readUserNames gives only the user's.
void TestReadings::namesAreShippedThenOwnInFileOrder()
{
    QVERIFY(QFile::copy(kFixtures + "med-shipped.csv", m_program + "data/med.csv"));
    QVERIFY(QFile::copy(kFixtures + "med-user.csv", m_root + "usermed.csv"));
    const MedNames::Loaded loaded = MedNames::load(m_program, m_root);
    QCOMPARE(
        loaded.names, QStringList({ "Давление артериальное", "Пульс", "Аспирин", "Мой сироп", "Витамин D" }));
    QCOMPARE(loaded.error, QString());
    QCOMPARE(MedNames::readUserNames(m_root).names, QStringList({ "Мой сироп", "Витамин D" }));
}

// With neither file present, load reports no names and no error, and the user's list does not
// count as unreadable.
void TestReadings::missingListsCountAsEmpty()
{
    const MedNames::Loaded loaded = MedNames::load(m_program, m_root);
    QVERIFY(loaded.names.isEmpty());
    QCOMPARE(loaded.error, QString());
    const MedNames::UserNames own = MedNames::readUserNames(m_root);
    QVERIFY(!own.unreadable);
    QVERIFY(own.names.isEmpty());
}

// The shipped names still load, while the error and the unreadable mark both name the user's file.
void TestReadings::unreadableOwnListIsReportedAndMarked()
{
    QVERIFY(QFile::copy(kFixtures + "med-shipped.csv", m_program + "data/med.csv"));
    // A named pipe where the list should be can never be read as a file.
    QCOMPARE(::mkfifo(QFile::encodeName(m_root + "usermed.csv").constData(), 0600), 0);
    const MedNames::Loaded loaded = MedNames::load(m_program, m_root);
    QCOMPARE(loaded.names, QStringList({ "Давление артериальное", "Пульс", "Аспирин" }));
    QVERIFY(loaded.error.contains("usermed.csv"));
    const MedNames::UserNames own = MedNames::readUserNames(m_root);
    QVERIFY(own.unreadable);
    QVERIFY(own.error.contains("usermed.csv"));
}

// Before writing, names are trimmed, blank ones are dropped, ";" becomes "," and a line break
// becomes a space; the file then holds exactly the encoded lines of what is left, and reading it
// back gives the same three names.
void TestReadings::ownNamesAreWrittenOneALineWithoutEmptyOnes()
{
    QString error;
    QVERIFY(
        MedNames::writeUserNames(m_root, { " Сироп ", "", "Капли;в нос", "  ", "Мазь\nна ночь" }, &error));
    QCOMPARE(
        bytesOf(m_root + "usermed.csv"), TextFile::encodeLines({ "Сироп", "Капли,в нос", "Мазь на ночь" }));
    QCOMPARE(MedNames::readUserNames(m_root).names, QStringList({ "Сироп", "Капли,в нос", "Мазь на ночь" }));
}

// Runs the tests under a QCoreApplication, so no windowing system is needed.
QTEST_GUILESS_MAIN(TestReadings)
#include "tst_readings.moc"
