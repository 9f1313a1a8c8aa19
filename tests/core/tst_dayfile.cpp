/*
 * Tests that DayFile turns a day's diary, burner and readings grids, with a comment, weight and
 * water amount, into text lines and reads them back. Each test fills a Day's three grids, calls
 * DayFile::build for lines, then either checks those lines directly or hands them to
 * DayFile::parse with a fresh Day and compares the grids and the Loaded result. The lines hold the
 * comment first, then entry lines, then sections opened by the marks "1%%" to "5%%". Some tests
 * also go through TextFile or fixture files to cover real files, damaged ones and the reminder and
 * photo lists.
 */
#include "core/DayFile.h"
#include "core/DayGrids.h"
#include "core/TextFile.h"
#include "core/TextGrid.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Three empty grids sized by their column enums; grids() hands all three to build and parse
// together, so one Day serves as either the source or the target of a round trip.
struct Day
{
    TextGrid diary { DiaryColumn::Count };
    TextGrid burner { BurnerColumn::Count };
    TextGrid readings { ReadingColumn::Count };
    DayFile::Grids grids() { return { diary, burner, readings }; }
};

// Proteins, fats, carbs and bread units are fixed at 1,5, 2, 10,25 and 0,85, so the totals the
// tests expect follow only from the count of entries and their kcal.
QStringList entry(const QString& time, const QString& name, const QString& grams, const QString& kcal,
    const QString& gi = QString(), const QString& gl = QString(), const QString& comment = QString())
{
    QStringList cells(DiaryColumn::Count);
    cells[DiaryColumn::Time] = time;
    cells[DiaryColumn::Name] = name;
    cells[DiaryColumn::Grams] = grams;
    cells[DiaryColumn::Proteins] = QStringLiteral("1,5");
    cells[DiaryColumn::Fats] = QStringLiteral("2");
    cells[DiaryColumn::Carbs] = QStringLiteral("10,25");
    cells[DiaryColumn::Kcal] = kcal;
    cells[DiaryColumn::GI] = gi;
    cells[DiaryColumn::BreadUnits] = QStringLiteral("0,85");
    cells[DiaryColumn::GL] = gl;
    cells[DiaryColumn::Comment] = comment;
    return cells;
}

// Reads a file from the fixtures folder through TextFile::readLines, the same path the program
// reads day files by; a missing file gives an empty list, which damagedFiles rejects.
QStringList fixture(const char* name)
{
    return TextFile::readLines(QStringLiteral(ZUMO_FIXTURES "/") + QLatin1String(name)).lines;
}

} // namespace

class TestDayFile : public QObject
{
    Q_OBJECT
private slots:
    void emptyDayIsThirteenLines();
    void roundTripKeepsEverything();
    void entryFieldsGoWhereTheyBelong();
    void totalRowsAndBlankCellsAreNotStored();
    void textThatWouldBreakALineIsMadeSafe();
    void shortEntryLineLeavesColumnsEmpty();
    void damagedFiles_data();
    void damagedFiles();
    void remindersAndPhotosRoundTrip();
    void manyEntriesAreSummedWithoutBinaryError();
    void commentThatLooksLikeAMarkSurvivesTheFile_data();
    void commentThatLooksLikeAMarkSurvivesTheFile();
    void textsEqualToASectionMarkKeepTheDay_data();
    void textsEqualToASectionMarkKeepTheDay();
};

void TestDayFile::emptyDayIsThirteenLines()
{
    Day day;
    // With no entries the lines are the empty comment, the "1%%" totals block of kcal, weight and
    // three nutrient sums, the "2%%" and "3%%" marks, burned total and water both 0, then the
    // closing "4%%" and "5%%" marks.
    const QStringList lines = DayFile::build(QString(), QStringLiteral("70"), 0, day.grids());
    QCOMPARE(
        lines, QStringList({ "", "1%%", "0", "70", "0", "0", "0", "2%%", "3%%", "0", "0", "4%%", "5%%" }));
}

void TestDayFile::roundTripKeepsEverything()
{
    Day saved;
    saved.diary.setDataRows({ entry("13:05", "Гречка", "150", "165", "50", "5", "с маслом"),
        entry("08:00", "Кефир", "200", "80") });
    saved.burner.setDataRows(
        { { "Ходьба", "30", "120,5", "в парке", "" }, { "Плавание", "45", "300", "", "" } });
    saved.readings.setDataRows({ { "07:30", "Давление", "120/80", "утро", "1" } });
    const QStringList lines
        = DayFile::build(QStringLiteral("Хороший день"), QStringLiteral("71,5"), 1250, saved.grids());

    Day loaded;
    const DayFile::Loaded result = DayFile::parse(lines, loaded.grids());
    QCOMPARE(result.comment, QStringLiteral("Хороший день"));
    QVERIFY(result.hasWeight);
    QCOMPARE(result.weight, QStringLiteral("71,5"));
    QCOMPARE(result.water, 1250);
    QVERIFY(result.error.isEmpty());
    QCOMPARE(loaded.diary.dataRows(), saved.diary.dataRows());
    QCOMPARE(loaded.burner.dataRows(), saved.burner.dataRows());
    QCOMPARE(loaded.readings.dataRows(), saved.readings.dataRows());
    // The totals are sums of the entries, cut to two decimals; the burned total likewise.
    QCOMPARE(lines.mid(lines.indexOf("1%%"), 6), QStringList({ "1%%", "245", "71,5", "3", "4", "20,5" }));
    // The burned total 120,5 + 300 gives 420,5, followed by the water amount 1250.
    QCOMPARE(lines.mid(lines.indexOf("3%%"), 3), QStringList({ "3%%", "420,5", "1250" }));
}

void TestDayFile::entryFieldsGoWhereTheyBelong()
{
    Day day;
    day.diary.setDataRows({ entry("13:05", "Гречка", "150", "165", "50", "5") });
    const QStringList lines = DayFile::build(QString(), QString(), 0, day.grids());
    // name;grams;P;F;C;kcal;GL;XE;GI;time;comment;GL;
    QCOMPARE(lines.at(1), QStringLiteral("Гречка;150;1,5;2;10,25;165;5;0,85;50;13:05;;5;"));
}

void TestDayFile::totalRowsAndBlankCellsAreNotStored()
{
    Day day;
    QStringList withBlank = entry("09:00", "Хлеб", "50", "120");
    // A comment of only a space must come out as an empty field, as the expected line shows.
    withBlank[DiaryColumn::Comment] = QStringLiteral(" ");
    QStringList total(DiaryColumn::Count);
    total[DiaryColumn::Name] = QStringLiteral("Итого за 1-й прием пищи:");
    total[DiaryColumn::Kcal] = QStringLiteral("120");
    // The total row goes in twice; neither copy is written, and the kcal total of 120 shows it was
    // not added to the sum either.
    day.diary.setDataRows({ withBlank, total, total });
    const QStringList lines = DayFile::build(QString(), QString(), 0, day.grids());
    QCOMPARE(lines.at(1), QStringLiteral("Хлеб;50;1,5;2;10,25;120;;0,85;;09:00;;;"));
    QCOMPARE(lines.at(2), QStringLiteral("1%%"));
    QCOMPARE(lines.at(3), QStringLiteral("120"));
}

void TestDayFile::textThatWouldBreakALineIsMadeSafe()
{
    Day day;
    // A comment with ";" and a line break, a name containing "%%", and a following entry check
    // that no text splits a line, adds a field or opens a section.
    day.diary.setDataRows({ entry("09:00", "Хлеб", "50", "120", "", "", "свежий;\nмягкий"),
        entry("10:00", "Молоко 2%%%", "200", "100"), entry("11:00", "Кефир", "200", "80") });
    day.burner.setDataRows({ { "Бег;трусцой", "10", "90", "", "" } });
    const QStringList lines = DayFile::build(QStringLiteral("два\r\nдня"), QString(), 0, day.grids());
    QCOMPARE(lines.first(), QStringLiteral("два дня"));
    Day loaded;
    DayFile::parse(lines, loaded.grids());
    QCOMPARE(loaded.diary.cell(1, DiaryColumn::Comment), QStringLiteral("свежий, мягкий"));
    // Кефир staying at row 3 shows the "%%" in the name was not taken as a mark.
    QCOMPARE(loaded.diary.cell(2, DiaryColumn::Name), QStringLiteral("Молоко 2%"));
    QCOMPARE(loaded.diary.cell(3, DiaryColumn::Name), QStringLiteral("Кефир"));
    QCOMPARE(loaded.burner.rowCells(1).mid(0, 3), QStringList({ "Бег,трусцой", "10", "90" }));
}

void TestDayFile::shortEntryLineLeavesColumnsEmpty()
{
    Day day;
    // The first line is the comment; "Хлеб;100;8" fills name, grams and proteins, and the missing
    // fields must read as empty, not shift or fail.
    DayFile::parse({ "", "Хлеб;100;8" }, day.grids());
    QCOMPARE(day.diary.cell(1, DiaryColumn::Name), QStringLiteral("Хлеб"));
    QCOMPARE(day.diary.cell(1, DiaryColumn::Proteins), QStringLiteral("8"));
    QCOMPARE(day.diary.cell(1, DiaryColumn::Fats), QString());
    QCOMPARE(day.diary.cell(1, DiaryColumn::Time), QString());
}

void TestDayFile::damagedFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("burnerRows");
    QTest::addColumn<int>("readings");
    QTest::addColumn<int>("water");
    QTest::addColumn<bool>("hasWeight");
    QTest::addColumn<bool>("error");
    // Each row gives the counts of diary, burner and reading rows, the water and weight expected
    // after parsing a damaged fixture, and whether an error is reported.
    QTest::newRow("entries only, no markers") << "day-entries-only.txt" << 2 << 0 << 0 << 0 << false << false;
    QTest::newRow("water block of one line")
        << "day-water-block-short.txt" << 1 << 1 << 0 << 0 << true << false;
    QTest::newRow("water that is no number keeps the readings")
        << "day-bad-water.txt" << 1 << 0 << 1 << 0 << true << true;
    QTest::newRow("readings without end marker are kept")
        << "day-readings-without-end.txt" << 0 << 0 << 2 << 250 << true << false;
}

void TestDayFile::damagedFiles()
{
    QFETCH(QString, file);
    QFETCH(int, entries);
    QFETCH(int, burnerRows);
    QFETCH(int, readings);
    QFETCH(int, water);
    QFETCH(bool, hasWeight);
    QFETCH(bool, error);
    const QStringList lines = fixture(file.toLatin1().constData());
    QVERIFY(!lines.isEmpty());
    Day day;
    const DayFile::Loaded loaded = DayFile::parse(lines, day.grids());
    QCOMPARE(day.diary.usedRows(), entries);
    QCOMPARE(day.burner.usedRows(), burnerRows);
    QCOMPARE(day.readings.usedRows(), readings);
    QCOMPARE(loaded.water, water);
    QCOMPARE(loaded.hasWeight, hasWeight);
    QCOMPARE(!loaded.error.isEmpty(), error);
    // The error text is the one kept when the water line is no number, yet the readings after it
    // are still loaded.
    if (error)
        QCOMPARE(loaded.error, QStringLiteral("''много'' is not a valid integer value"));
}

void TestDayFile::remindersAndPhotosRoundTrip()
{
    TextGrid reminders(ReminderColumn::Count);
    // The second, all-empty row must not be written, and every written line ends with a ";".
    reminders.setDataRows({ { "08:00", "Витамин D", "после еды", "1", "3" }, { "", "", "", "", "" } });
    const QStringList memo = DayFile::reminderLines(reminders);
    QCOMPARE(memo, QStringList({ "08:00;Витамин D;после еды;1;3;" }));
    TextGrid loaded(ReminderColumn::Count);
    DayFile::parseReminders(memo, loaded);
    QCOMPARE(loaded.rowCells(1), reminders.rowCells(1));

    TextGrid photos(PhotoColumn::Count);
    photos.setDataRows({ { "", "front.jpg", "январь" }, { "", "", "" } });
    // The first photo column is not stored, so only the file name and caption appear; it comes
    // back empty on reading.
    QCOMPARE(DayFile::photoLines(photos), QStringList({ "front.jpg;январь;" }));
    TextGrid photosLoaded(PhotoColumn::Count);
    DayFile::parsePhotos(DayFile::photoLines(photos), photosLoaded);
    QCOMPARE(photosLoaded.rowCells(1), photos.rowCells(1));
}

void TestDayFile::manyEntriesAreSummedWithoutBinaryError()
{
    Day day;
    QVector<QStringList> rows;
    // Adding 12,6 two hundred times as binary fractions can drift off 2520, so this checks the sum
    // comes out exact: 200 × 120 = 24000 kcal, 200 × 12,6 = 2520 proteins.
    for (int i = 0; i < 200; ++i) {
        QStringList cells = entry("08:00", "Творог", "100", "120");
        cells[DiaryColumn::Proteins] = QStringLiteral("12,6");
        rows.append(cells);
    }
    day.diary.setDataRows(rows);
    const QStringList lines = DayFile::build(QString(), QString(), 0, day.grids());
    const int totals = int(lines.indexOf(QStringLiteral("1%%")));
    // totals + 1 is the kcal sum and totals + 3 the protein sum, by the order of the totals block.
    QCOMPARE(lines.at(totals + 1), QStringLiteral("24000"));
    QCOMPARE(lines.at(totals + 3), QStringLiteral("2520"));
}

void TestDayFile::commentThatLooksLikeAMarkSurvivesTheFile_data()
{
    QTest::addColumn<QString>("comment");
    QTest::newRow("яю") << QStringLiteral("яю всё съела");
    QTest::newRow("юя") << QStringLiteral("юя");
    QTest::newRow("п»ї") << QStringLiteral("п»ї");
}

void TestDayFile::commentThatLooksLikeAMarkSurvivesTheFile()
{
    QFETCH(QString, comment);
    // Unlike the other round trips, this one writes a real file and reads it through TextFile,
    // since the comment is the file's first line and whatever readLines does with a file's start
    // must leave these texts whole.
    QTemporaryDir dir;
    const QString path = dir.filePath("12.12.2026.txt");
    Day saved;
    saved.diary.setDataRows({ entry("13:05", "Гречка", "150", "165") });
    QVERIFY(TextFile::writeLines(path, DayFile::build(comment, QStringLiteral("70"), 750, saved.grids())));

    Day loaded;
    const DayFile::Loaded result = DayFile::parse(TextFile::readLines(path).lines, loaded.grids());
    QCOMPARE(result.comment, comment);
    QCOMPARE(result.water, 750);
    QCOMPARE(loaded.diary.dataRows(), saved.diary.dataRows());
}

// main only needs the class declaration, so the slots defined below still run.
QTEST_APPLESS_MAIN(TestDayFile)
void TestDayFile::textsEqualToASectionMarkKeepTheDay_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("weight");
    // A weight or comment equal to a section mark sits where parse looks for marks; parse must
    // still place every section and report no error.
    QTest::newRow("weight 4%%") << QString() << QStringLiteral("4%%");
    QTest::newRow("weight 2%%") << QString() << QStringLiteral("2%%");
    QTest::newRow("comment 1%%") << QStringLiteral("1%%") << QStringLiteral("70");
    QTest::newRow("comment 5%%") << QStringLiteral("5%%") << QStringLiteral("70");
}

void TestDayFile::textsEqualToASectionMarkKeepTheDay()
{
    QFETCH(QString, comment);
    QFETCH(QString, weight);
    Day saved;
    saved.diary.setDataRows({ entry("08:00", "Кефир", "200", "80") });
    saved.burner.setDataRows({ { "Ходьба", "30", "120,5", "", "" } });
    const QStringList lines = DayFile::build(comment, weight, 750, saved.grids());

    Day loaded;
    const DayFile::Loaded result = DayFile::parse(lines, loaded.grids());
    QVERIFY(result.error.isEmpty());
    QCOMPARE(result.water, 750);
    QCOMPARE(loaded.diary.dataRows(), saved.diary.dataRows());
    QCOMPARE(loaded.burner.dataRows(), saved.burner.dataRows());
    // What was stored reads back as it was written, so the next save writes the same lines.
    QCOMPARE(DayFile::build(result.comment, result.weight, result.water, loaded.grids()), lines);
}

#include "tst_dayfile.moc"
