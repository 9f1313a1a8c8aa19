/*
 * Checks MealsFile, which turns a diary grid into text lines for export, reads meal lines back
 * from a file, and puts read rows at the top of a diary grid. Export tests run peresch1 first, so
 * the meal numbers and total rows it writes are exported too. Import tests read fixture files or
 * bytes written into a temporary folder. They then compare either the rows or the refusal message
 * in the returned MealsFile::Read.
 */
#include "core/DayGrids.h"
#include "core/TextFile.h"
#include "core/TextGrid.h"
#include "diary/DiaryTotals.h"
#include "diary/MealsFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixture folder named by the ZUMO_FIXTURES macro, with a trailing slash so file names can be
// appended.
const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';

QStringList row(const QString& spec)
{
    // Pads each spec to DiaryColumn::Count cells, so expected rows match the full width the reader
    // returns.
    QStringList cells = spec.split(u';');
    while (cells.size() < DiaryColumn::Count)
        cells.append(QString());
    return cells;
}

QStringList names(const TextGrid& grid)
{
    QStringList out;
    for (int r = 1; r < grid.rows(); ++r)
        out.append(grid.cell(r, DiaryColumn::Name));
    return out;
}

} // namespace

class TestMealsFile : public QObject
{
    Q_OBJECT
private slots:
    void exportWritesEveryRowWithItsTotals();
    void exportHasNoRowLimit();
    void importKeepsTimedLinesAndCleansThem();
    void importReadsBothEncodings_data();
    void importReadsBothEncodings();
    void importRefuses_data();
    void importRefuses();
    void importedRowsGoOnTopInReverseOrder();

private:
    // One temporary folder serves the whole test object; data rows write into it, and missing.csv
    // is never created there.
    QTemporaryDir m_tmp;
};

void TestMealsFile::exportWritesEveryRowWithItsTotals()
{
    TextGrid diary(DiaryColumn::Count);
    // An empty grid exports no lines.
    QVERIFY(MealsFile::exportLines(diary).isEmpty());

    diary.setDataRows({ row("08:00;Творог;250;10;5;30;205;;;;;утром") });
    peresch1(diary, DiaryTotalsInput());
    // peresch1 has filled meal number 1 in the entry line. Each line ends with a separator, and
    // the total rows write 0 in the bread units column though the entry left it empty.
    QCOMPARE(MealsFile::exportLines(diary),
        QStringList(
            { "08:00;Творог;250;10;5;30;205;;;;1;утром;", ";Итого за 1-й прием пищи:;250;10;5;30;205;;0;;1;;",
                ";Баланс 19/22/58  |  Итого за день: ;250;10;5;30;205;;0;;;;" }));
}

void TestMealsFile::exportHasNoRowLimit()
{
    TextGrid diary(DiaryColumn::Count);
    QVector<QStringList> rows;
    // 80 teas a minute apart, from 08:00 to 09:19 (i = 79 gives hour 8 + 1 and minute 19).
    for (int i = 0; i < 80; ++i)
        rows.append(row(QStringLiteral("%1:%2;Чай;200;0;0;0;0")
                            .arg(8 + i / 60, 2, 10, QChar('0'))
                            .arg(i % 60, 2, 10, QChar('0'))));
    diary.setDataRows(rows);
    peresch1(diary, DiaryTotalsInput());
    // All fall within one meal, so the grid has row 0, 80 entries, one meal total and the day
    // total, 83 rows. Every row after row 0 is exported: 82 lines.
    QCOMPARE(MealsFile::exportLines(diary).size(), diary.rows() - 1);
    QVERIFY(diary.rows() > 80);
}

void TestMealsFile::importKeepsTimedLinesAndCleansThem()
{
    const MealsFile::Read read = MealsFile::read(kFixtures + "meals-import.csv");
    QVERIFY2(read.ok, qPrintable(read.error));
    // The header, the total rows and the lines at 8:30 and 25:00 are left out;
    // "%%" never reaches the grid, where it would end the entries of the day file.
    QCOMPARE(read.rows,
        QVector<QStringList>({ row("13:00;Гречка;200;7;2;40;190;45;3,3;18;2;на ужин"),
            row("08:00;Каша 100%;250;10;5;30;205;55;2,5;33;1;с изюмом % и орехами") }));
}

void TestMealsFile::importReadsBothEncodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The same line with ё, encoded three ways: windows-1251, UTF-8 with a byte order mark, and
    // plain UTF-8 ending in LF. Every form must read back as one row with that text.
    const QStringList lines = { "08:00;Щи;300;6;4;12;110;;;;;ёлки;" };
    QTest::newRow("windows-1251") << TextFile::encodeLines(lines);
    QTest::newRow("utf-8 with a mark") << TextFile::encodeSpreadsheetLines(lines);
    QTest::newRow("utf-8 without a mark, LF") << lines.first().toUtf8() + "\n";
}

void TestMealsFile::importReadsBothEncodings()
{
    QFETCH(QByteArray, bytes);
    // The same file name is written anew for each data row.
    const QString path = m_tmp.filePath("meals.csv");
    QVERIFY(TextFile::writeBytes(path, bytes));
    const MealsFile::Read read = MealsFile::read(path);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.rows, QVector<QStringList>({ row("08:00;Щи;300;6;4;12;110;;;;;ёлки") }));
}

void TestMealsFile::importRefuses_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    // Each data row names a path and a part of the message the refusal must contain.
    QTest::newRow("binary") << kFixtures + "products-import-binary.png"
                            << "двоичные данные";
    QTest::newRow("no times") << kFixtures + "meals-without-times.csv"
                              << "нет приемов пищи";
    // A path never created and a folder both fail to read and give the same message.
    QTest::newRow("missing") << m_tmp.filePath("missing.csv") << "Не удалось прочитать файл";
    QTest::newRow("too big") << m_tmp.filePath("big.csv") << "слишком большой";
    QTest::newRow("a folder") << m_tmp.path() << "Не удалось прочитать файл";
}

void TestMealsFile::importRefuses()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    // Only big.csv is made here: a valid first line, then the file grown to 17 MiB, so its size is
    // what gets it refused.
    if (path.endsWith("big.csv")) {
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write("08:00;Чай;200;0;0;0;0;;;;;;\r\n");
        QVERIFY(big.resize(17 * 1024 * 1024));
    }
    const MealsFile::Read read = MealsFile::read(path);
    QVERIFY(!read.ok);
    // A refusal returns no rows.
    QVERIFY(read.rows.isEmpty());
    QVERIFY2(read.error.contains(message), qPrintable(read.error));
}

void TestMealsFile::importedRowsGoOnTopInReverseOrder()
{
    TextGrid diary(DiaryColumn::Count);
    // Three rows given in time order come out reversed, the last given on top.
    MealsFile::insertAtTop(diary, { row("08:00;А"), row("09:00;Б"), row("10:00;В") });
    QCOMPARE(names(diary), QStringList({ "В", "Б", "А" }));
    // A later insert goes above the rows already there.
    MealsFile::insertAtTop(diary, { row("11:00;Г") });
    QCOMPARE(names(diary), QStringList({ "Г", "В", "Б", "А" }));
}

QTEST_GUILESS_MAIN(TestMealsFile)
#include "tst_mealsfile.moc"
