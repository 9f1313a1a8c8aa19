/*
 * Checks the measurement store at two levels: MeasurementFile's pure conversions between
 * ";"-separated lines of 17 fields, table rows and stored values, and MeasurementTable loading,
 * adding, removing and editing rows against a real zamer.ini in a new temporary folder for each
 * test. Grid row 0 is the header and data rows start at 1, while the model's index row is one less
 * than the grid row, so Grid.index(0, c) edits the file's first line. Each write is compared byte
 * for byte, CRLF included, and failures are watched through the problem signal.
 */
#include "core/TextFile.h"
#include "support/FileBytes.h"
#include "tracking/MeasurementFile.h"
#include "tracking/MeasurementTable.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';

// A table row: the date, the given values from slot 1 on, empty up to the delete column.
QStringList row(const QString& date, const QStringList& values = {})
{
    QStringList cells { date };
    cells += values;
    // Short rows are padded so that QCOMPARE against the table's full rows matches cell for cell,
    // the delete column included.
    while (cells.size() < MeasurementColumn::Count)
        cells.append(QString());
    return cells;
}

// Pads to MeasurementSlotCount so add always gets one value per slot: sixteen({ "78" }) is "78"
// followed by empty strings.
QStringList sixteen(const QStringList& first)
{
    QStringList values = first;
    while (values.size() < MeasurementSlotCount)
        values.append(QString());
    return values;
}

QByteArray crlf(const QStringList& lines)
{
    QByteArray bytes;
    // toLatin1 is enough because the expected lines hold only digits, dots, commas and semicolons;
    // every line, the last included, ends in CRLF.
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

} // namespace

class TestMeasurements : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void linesBecomeRows_data();
    void linesBecomeRows();
    void rowsBecomeLinesOf17Fields_data();
    void rowsBecomeLinesOf17Fields();
    void valuesAreStoredWithTheDecimalComma_data();
    void valuesAreStoredWithTheDecimalComma();

    void aFileIsReadAndWrittenBackWhole();
    void firstAddCreatesTheFile();
    void addingAppendsOrFillsTheEmptyLastRow();
    void deletingTheOnlyRowLeavesAnEmptyFile();
    void aMissingFileLeavesTheTableAndCloseEmptiesIt();
    void inPlaceEditsAreWrittenWhenCommitted_data();
    void inPlaceEditsAreWrittenWhenCommitted();
    void anUnreadableFileIsNeverWrittenOver_data();
    void anUnreadableFileIsNeverWrittenOver();
    void aFailedWriteIsReported();
    void tenThousandLines();

private:
    // Each test's file lives in the folder init makes anew, so no test sees another's file.
    QString path() const { return m_dir->filePath("zamer.ini"); }
    void place(const QString& fixture) const { QVERIFY(QFile::copy(kFixtures + fixture, path())); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestMeasurements::init()
{
    // Replacing the pointer deletes the previous QTemporaryDir together with its files.
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestMeasurements::linesBecomeRows_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QVector<QStringList>>("rows");

    // Date plus 16 values: all 17 fields, each value in its own slot.
    QTest::newRow("whole line") << QStringList { "01.12.2026;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16" }
                                << QVector<QStringList> { row("01.12.2026",
                                       { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13",
                                           "14", "15", "16" }) };
    QTest::newRow("missing trailing fields read empty")
        << QStringList { "01.12.2026;80,5" } << QVector<QStringList> { row("01.12.2026", { "80,5" }) };
    // A lone blank is taken as empty, while "30" still lands in slot 2.
    QTest::newRow("a single blank reads empty")
        << QStringList { "01.12.2026; ;30" } << QVector<QStringList> { row("01.12.2026", { "", "30" }) };
    // The 17 fields are counted from the date, so "extra" is the 18th field and is dropped.
    QTest::newRow("fields beyond 17 are not taken") << QStringList { "01.12.2026;1;;;;;;;;;;;;;;;;extra" }
                                                    << QVector<QStringList> { row("01.12.2026", { "1" }) };
    // The empty line and the line of only separators give no row; only the dated line does.
    QTest::newRow("empty lines hold nothing")
        << QStringList { "", ";;;;;;;;;;;;;;;;", "02.12.2026" } << QVector<QStringList> { row("02.12.2026") };
    // Kept rather than lost at the next write, also when the date was taken out by hand.
    QTest::newRow("values without a date")
        << QStringList { ";80" } << QVector<QStringList> { row("", { "80" }) };
    // The date is not checked on reading, so an impossible date survives as text.
    QTest::newRow("a date that is no date stays as written")
        << QStringList { "32.13.2026;1" } << QVector<QStringList> { row("32.13.2026", { "1" }) };
}

void TestMeasurements::linesBecomeRows()
{
    QFETCH(QStringList, lines);
    QFETCH(QVector<QStringList>, rows);
    QCOMPARE(MeasurementFile::rowsFromLines(lines), rows);
}

void TestMeasurements::rowsBecomeLinesOf17Fields_data()
{
    QTest::addColumn<QVector<QStringList>>("rows");
    QTest::addColumn<QStringList>("lines");

    // Every line keeps all 17 fields, here 15 trailing separators after "80".
    QTest::newRow("empty values keep their fields") << QVector<QStringList> { row("01.12.2026", { "80" }) }
                                                    << QStringList { "01.12.2026;80;;;;;;;;;;;;;;;" };
    // Lines come out in grid order, not sorted by date, and a row with neither date nor values
    // writes no line.
    QTest::newRow("grid order, the empty row left out")
        << QVector<QStringList> { row("09.12.2026", { "1" }), row(""), row("01.12.2026", { "2" }) }
        << QStringList { "09.12.2026;1;;;;;;;;;;;;;;;", "01.12.2026;2;;;;;;;;;;;;;;;" };
    // ";" becomes "," and a CRLF becomes one space, so the line still has exactly 17 fields.
    QTest::newRow("a separator or line break in a cell cannot shift the line")
        << QVector<QStringList> { row("01.12.2026", { "1;2", "3\r\n4" }) }
        << QStringList { "01.12.2026;1,2;3 4;;;;;;;;;;;;;;" };
    // A table holding only its empty row gives no lines at all.
    QTest::newRow("no rows") << QVector<QStringList> { row("") } << QStringList {};
}

void TestMeasurements::rowsBecomeLinesOf17Fields()
{
    QFETCH(QVector<QStringList>, rows);
    QFETCH(QStringList, lines);
    QCOMPARE(MeasurementFile::linesFromRows(rows), lines);
}

void TestMeasurements::valuesAreStoredWithTheDecimalComma_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // storedValue turns "." and ";" into ",", a line break into a space, and leaves empty as
    // empty.
    QTest::newRow("pasted point") << "36.6"
                                  << "36,6";
    QTest::newRow("comma stays") << "36,6"
                                 << "36,6";
    QTest::newRow("separator") << "36;6"
                               << "36,6";
    QTest::newRow("line break") << "36\n6"
                                << "36 6";
    QTest::newRow("empty") << ""
                           << "";
}

void TestMeasurements::valuesAreStoredWithTheDecimalComma()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(MeasurementFile::storedValue(typed), stored);
}

void TestMeasurements::aFileIsReadAndWrittenBackWhole()
{
    place("zamer-three.ini");
    MeasurementTable table;
    table.load(path());
    // Four rows: the header plus the fixture's three lines.
    QCOMPARE(table.Grid.rows(), 4);
    // Grid row 2 is the second line of the file: slot 2 empty, slot 3 holding 30.
    QCOMPARE(table.Grid.rowCells(2), row("05.12.2026", { "80,5", "", "30" }));
    // An add rewrites the whole file: the three old lines come back unchanged, down to the "22,5"
    // in the third line's last slot, and the new line goes last.
    QVERIFY(table.add(QDate(2026, 12, 12), sixteen({ "78" })));
    QCOMPARE(bytesOf(path()),
        crlf({ "01.12.2026;81;96;30;85;38;33;33;55;55;37;98;120;;;;", "05.12.2026;80,5;;30;;;;;;;;;;;;;",
            "09.12.2026;79;95;29;84;38;33;33;54;54;37;97;119;;;;22,5", "12.12.2026;78;;;;;;;;;;;;;;;" }));
}

void TestMeasurements::firstAddCreatesTheFile()
{
    MeasurementTable table;
    // Loading a missing file does not create it; only the first add does.
    table.load(path());
    QVERIFY(!QFile::exists(path()));
    // The spy is set up after load, so only signals from the add are counted, and there must be
    // none.
    QSignalSpy problems(&table, &MeasurementTable::problem);
    QVERIFY(table.add(QDate(2026, 12, 1), sixteen({ "80", "36.6", "", "1;2" })));
    // The decimal point and the separator are both turned into commas, and the empty third value
    // stays an empty field.
    QCOMPARE(bytesOf(path()), crlf({ "01.12.2026;80;36,6;;1,2;;;;;;;;;;;;" }));
    QCOMPARE(problems.size(), 0);
}

void TestMeasurements::addingAppendsOrFillsTheEmptyLastRow()
{
    MeasurementTable table;
    table.load(path());
    table.add(QDate(2026, 12, 1), sixteen({ "80" }));
    // Two rows: the header and the new row.
    QCOMPARE(table.Grid.rows(), 2);
    // The same date twice gives two rows.
    table.add(QDate(2026, 12, 1), sixteen({ "79" }));
    QCOMPARE(table.Grid.rows(), 3);
    QCOMPARE(table.Grid.cell(2, MeasurementColumn::FirstSlot), QStringLiteral("79"));
    // Removal uses grid rows; taking out 2 then 1 leaves the header and one empty row, so rows
    // stays 2.
    table.remove(2);
    table.remove(1);
    QCOMPARE(table.Grid.rows(), 2);
    // The add fills that empty row rather than appending, and the file holds only the new line.
    table.add(QDate(2026, 12, 3), sixteen({ "78" }));
    QCOMPARE(table.Grid.rows(), 2);
    QCOMPARE(bytesOf(path()), crlf({ "03.12.2026;78;;;;;;;;;;;;;;;" }));
}

void TestMeasurements::deletingTheOnlyRowLeavesAnEmptyFile()
{
    MeasurementTable table;
    table.load(path());
    table.add(QDate(2026, 12, 1), sixteen({ "80" }));
    // The file is emptied to zero bytes rather than deleted, and the grid keeps one empty row
    // after the header.
    QVERIFY(table.remove(1));
    QCOMPARE(bytesOf(path()), QByteArray());
    QCOMPARE(table.Grid.rowCells(1), row(""));
}

void TestMeasurements::aMissingFileLeavesTheTableAndCloseEmptiesIt()
{
    place("zamer-three.ini");
    MeasurementTable table;
    table.load(path());
    QFile::remove(path());
    // Reloading a path that has gone keeps the three rows read before instead of clearing them.
    table.load(path());
    QCOMPARE(table.Grid.usedRows(), 3);
    // close drops the rows and leaves the header plus one empty row.
    table.close();
    QCOMPARE(table.Grid.rows(), 2);
    QCOMPARE(table.Grid.rowCells(1), row(""));
    // Without a profile's file nothing is written anywhere.
    QVERIFY(!table.add(QDate(2026, 12, 1), sixteen({ "80" })));
    QVERIFY(!QFile::exists(path()));
}

void TestMeasurements::inPlaceEditsAreWrittenWhenCommitted_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::newRow("value") << 2 << "97"
                           << "01.12.2026;81;97;30;85;38;33;33;55;55;37;98;120;;;;";
    QTest::newRow("value with a point") << 1 << "80.5"
                                        << "01.12.2026;80,5;96;30;85;38;33;33;55;55;37;98;120;;;;";
    QTest::newRow("date") << 0 << "02.12.2026"
                          << "02.12.2026;81;96;30;85;38;33;33;55;55;37;98;120;;;;";
    // Column 16 is the last slot, the 17th field of the line.
    QTest::newRow("separator") << 16 << "1;2"
                               << "01.12.2026;81;96;30;85;38;33;33;55;55;37;98;120;;;;1,2";
    // With the date emptied, the line keeps its values and starts with ";".
    QTest::newRow("date taken out, values kept") << 0 << ""
                                                 << ";81;96;30;85;38;33;33;55;55;37;98;120;;;;";
}

void TestMeasurements::inPlaceEditsAreWrittenWhenCommitted()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    place("zamer-three.ini");
    MeasurementTable table;
    table.load(path());
    // Model row 0 is grid row 1, the file's first line; the file is written at once and still has
    // three lines.
    QVERIFY(table.Grid.setData(table.Grid.index(0, column), typed));
    const QStringList lines = TextFile::readLines(path()).lines;
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.first(), line);
    // What the table shows is what the file holds.
    table.load(path());
    // mid(0, FieldCount) drops the delete column, so the reloaded row joined with ";" must equal
    // the written line.
    QCOMPARE(table.Grid.rowCells(1).mid(0, MeasurementFile::FieldCount).join(u';'), line);
}

void TestMeasurements::anUnreadableFileIsNeverWrittenOver_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::newRow("a folder") << false;
    QTest::newRow("a named pipe") << true;
}

void TestMeasurements::anUnreadableFileIsNeverWrittenOver()
{
    QFETCH(bool, pipe);
    // Something that is there but cannot be read as a file.
    if (pipe)
        QCOMPARE(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkpath(path()));
    // The file beside the unreadable one, where adds go meanwhile.
    const QString side = path() + ".unsaved";
    MeasurementTable table;
    QSignalSpy problems(&table, &MeasurementTable::problem);
    table.load(path());
    // Loading gives exactly one message, saying the path will not be overwritten, and shows no
    // rows.
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.at(0).at(0).toString().contains("не будет перезаписан"),
        qPrintable(problems.at(0).at(0).toString()));
    QCOMPARE(table.Grid.usedRows(), 0);

    // What the person adds meanwhile goes beside the file, and they are told where once.
    QVERIFY(table.add(QDate(2026, 12, 1), sixteen({ "80" })));
    QVERIFY(table.add(QDate(2026, 12, 2), sixteen({ "79" })));
    // Two adds bring only one more message, which names the side file with native separators.
    QCOMPARE(problems.size(), 2);
    QVERIFY(problems.at(1).at(0).toString().contains(QDir::toNativeSeparators(side)));
    const QFileInfo kept(path());
    // The folder or pipe is left in place and is still not a file.
    QVERIFY(kept.exists() && !kept.isFile());
    QCOMPARE(bytesOf(side), crlf({ "01.12.2026;80;;;;;;;;;;;;;;;", "02.12.2026;79;;;;;;;;;;;;;;;" }));

    // Read again while the file still cannot be read: the rows kept beside it, without a second message.
    table.load(path());
    // The reload takes its two rows from the side file.
    QCOMPARE(table.Grid.usedRows(), 2);
    QCOMPARE(problems.size(), 2);

    // Once the file reads again, it is the file that is read and written.
    QVERIFY(pipe ? QFile::remove(path()) : QDir(path()).removeRecursively());
    place("zamer-three.ini");
    table.load(path());
    QCOMPARE(table.Grid.usedRows(), 3);
    QVERIFY(table.add(QDate(2026, 12, 12), sixteen({ "78" })));
    // The readable file takes the add, three lines plus one, while the side file keeps its two.
    QCOMPARE(TextFile::readLines(path()).lines.size(), 4);
    QCOMPARE(TextFile::readLines(side).lines.size(), 2);
}

void TestMeasurements::aFailedWriteIsReported()
{
    MeasurementTable table;
    // The folder "gone" is never made, so a write under it fails.
    const QString gone = m_dir->filePath("gone/zamer.ini");
    table.load(gone);
    // Spied after load, so the count holds only the add's failure.
    QSignalSpy problems(&table, &MeasurementTable::problem);
    QVERIFY(!table.add(QDate(2026, 12, 1), sixteen({ "80" })));
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.at(0).at(0).toString().startsWith("Не удалось сохранить замеры в"),
        qPrintable(problems.at(0).at(0).toString()));
}

void TestMeasurements::tenThousandLines()
{
    QStringList lines;
    // One line per day from 1 January 2000: the date, i, then 15 separators, which makes 17
    // fields.
    for (int i = 0; i < 10000; ++i)
        lines.append(QDate(2000, 1, 1).addDays(i).toString("dd.MM.yyyy") + u';' + QString::number(i)
            + QStringLiteral(";;;;;;;;;;;;;;;"));
    QVERIFY(TextFile::writeLines(path(), lines));
    MeasurementTable table;
    table.load(path());
    QCOMPARE(table.Grid.usedRows(), 10000);
    // Grid row 10000 is the last line, i = 9999, because the header takes row 0.
    QCOMPARE(table.Grid.cell(10000, MeasurementColumn::FirstSlot), QStringLiteral("9999"));
    // Grid row 5001 is index 5000 of the list, hence removeAt(5000); the rewritten file must equal
    // what is left.
    QVERIFY(table.remove(5001));
    lines.removeAt(5000);
    QCOMPARE(bytesOf(path()), crlf(lines));
}

QTEST_GUILESS_MAIN(TestMeasurements)
#include "tst_measurements.moc"
