/*
 * Exercises TextGrid, a table whose row 0 holds the column titles and whose later rows hold data,
 * together with the GridOps helpers that delete, clear and sort data rows. The tests expect at
 * least one data row to remain, filled with empty cells when there is nothing to show. Row numbers
 * passed to cell, rowCells and the helpers count the title row, while the Qt model interface
 * (rowCount, index, data) starts at the first data row. Sorting is checked in text and decimal
 * modes, including the tie-break on equal keys.
 */
#include "core/GridOps.h"
#include "core/TextGrid.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A two-column grid with the given key cells in column 0 and "v<key>" in column 1.
TextGrid* gridOf(const QStringList& keys, QObject* parent)
{
    auto* grid = new TextGrid({ QStringLiteral("Key"), QStringLiteral("Value") }, parent);
    QVector<QStringList> rows;
    for (const QString& k : keys)
        rows.append({ k, k.isEmpty() ? QString() : QStringLiteral("v") + k });
    grid->setDataRows(rows);
    return grid;
}

QStringList keysOf(const TextGrid& grid)
{
    QStringList keys;
    for (int r = 1; r < grid.rows(); ++r)
        keys.append(grid.cell(r, 0));
    return keys;
}

} // namespace

class TestGrids : public QObject
{
    Q_OBJECT
private slots:
    void newGridHasOneEmptyRow();
    void deleteRow_data();
    void deleteRow();
    void clearKeepsHeader();
    void rowsAreFittedToTheColumns();
    void sort_data();
    void sort();
    void sortKeepsWholeRowsTogether();
    void sortOrdersEqualKeysByTheWholeRow_data();
    void sortOrdersEqualKeysByTheWholeRow();
    void loaderRuleFillsFirstRowThenAppends();
    void userEditCannotBreakStoredLine();
    void viewSeesDataRowsOnly();
};

void TestGrids::newGridHasOneEmptyRow()
{
    TextGrid grid({ QStringLiteral("A"), QStringLiteral("B") });
    QCOMPARE(grid.rows(), 2);
    QCOMPARE(grid.cell(0, 1), QStringLiteral("B"));
    QCOMPARE(grid.cell(1, 0), QString());
    // usedRows reports 0 when the grid holds only the empty row, while rows() counts the titles
    // and that row, giving 2.
    QCOMPARE(grid.usedRows(), 0);
}

void TestGrids::deleteRow_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("after");
    // Deleting the only data row leaves one empty row rather than a grid of titles alone.
    QTest::newRow("only data row leaves one empty row") << QStringList { "a" } << 1 << QStringList { "" };
    QTest::newRow("middle row moves the rest up")
        << QStringList { "a", "b", "c", "d" } << 2 << QStringList { "a", "c", "d" };
    QTest::newRow("last row") << QStringList { "a", "b", "c" } << 3 << QStringList { "a", "b" };
    QTest::newRow("first row") << QStringList { "a", "b" } << 1 << QStringList { "b" };
    // A row number past the end removes the last data row, and row 0, the titles, is never
    // touched.
    QTest::newRow("beyond the last row removes the last")
        << QStringList { "a", "b" } << 7 << QStringList { "a" };
    QTest::newRow("header is never removed") << QStringList { "a", "b" } << 0 << QStringList { "a", "b" };
}

void TestGrids::deleteRow()
{
    QFETCH(QStringList, keys);
    QFETCH(int, row);
    QFETCH(QStringList, after);
    QScopedPointer<TextGrid> grid(gridOf(keys, nullptr));
    GridDeleteRow(row, *grid);
    QCOMPARE(keysOf(*grid), after);
    QCOMPARE(grid->cell(0, 0), QStringLiteral("Key"));
}

void TestGrids::clearKeepsHeader()
{
    QScopedPointer<TextGrid> grid(gridOf({ "a", "b", "c" }, nullptr));
    ClearGrid(*grid);
    QCOMPARE(grid->rows(), 2);
    QCOMPARE(grid->cell(0, 1), QStringLiteral("Value"));
    QCOMPARE(grid->rowCells(1), QStringList({ QString(), QString() }));
}

void TestGrids::rowsAreFittedToTheColumns()
{
    TextGrid grid({ QStringLiteral("A"), QStringLiteral("B") });
    // Rows are fitted to the two columns: short rows are padded with empty cells, the surplus cell
    // "d" is dropped, and an empty row becomes two empty cells.
    grid.setDataRows({ { "a" }, { "b", "c", "d" }, { "e", "f" }, {} });
    QCOMPARE(grid.rows(), 5);
    QCOMPARE(grid.rowCells(1), QStringList({ "a", "" }));
    QCOMPARE(grid.rowCells(2), QStringList({ "b", "c" }));
    QCOMPARE(grid.rowCells(3), QStringList({ "e", "f" }));
    QCOMPARE(grid.rowCells(4), QStringList({ "", "" }));
    // An empty list still leaves the title row and one empty data row, so rows() is 2.
    grid.setDataRows({});
    QCOMPARE(grid.rows(), 2);
    QCOMPARE(grid.rowCells(1), QStringList({ "", "" }));
    QCOMPARE(grid.cell(0, 1), QStringLiteral("B"));
}

void TestGrids::sort_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("times descending") << QStringList { "09:05", "23:10", "12:00" } << int(SortMode::Text)
                                      << true << QStringList { "23:10", "12:00", "09:05" };
    QTest::newRow("times ascending") << QStringList { "23:10", "09:05" } << int(SortMode::Text) << false
                                     << QStringList { "09:05", "23:10" };
    // Ascending text order ignores case; with this input the ties come out as "A", "a", "b", "B".
    QTest::newRow("ascending ignores case") << QStringList { "b", "A", "a", "B" } << int(SortMode::Text)
                                            << false << QStringList { "A", "a", "b", "B" };
    // Ascending order is not by code unit: "Ёж" sorts between "Банан" and "Яблоко", even though Ё
    // has a lower code than А.
    QTest::newRow("cyrillic ascending")
        << QStringList { "Яблоко", "арбуз", "Ёж", "Банан" } << int(SortMode::Text) << false
        << QStringList { "арбуз", "Банан", "Ёж", "Яблоко" };
    // Decimal mode reads "," as the decimal point, so "12,5" is 12.5, and the empty cell sorts
    // last, as zero.
    QTest::newRow("decimal descending by value") << QStringList { "9,5", "12,5", "100",
        "" } << int(SortMode::Decimal) << true << QStringList { "100", "12,5", "9,5", "" };
    QTest::newRow("decimal: text that is no number sorts below zero") << QStringList { "abc", "5",
        "0" } << int(SortMode::Decimal) << true << QStringList { "5", "0", "abc" };
    // Descending text compares raw code units, so "b" (0x62) and "a" (0x61) are above "B" (0x42),
    // unlike the case-blind ascending order.
    QTest::newRow("text descending is by code unit")
        << QStringList { "b", "B", "a" } << int(SortMode::Text) << true << QStringList { "b", "a", "B" };
    // In decimal mode, text that is not a number sorts between zero and the negative numbers.
    QTest::newRow("decimal: negative numbers sort below text that is no number") << QStringList { "-5", "abc",
        "3" } << int(SortMode::Decimal) << true << QStringList { "3", "abc", "-5" };
    QTest::newRow("decimal: values past a billion") << QStringList { "999", "1000000000",
        "12,25" } << int(SortMode::Decimal) << true << QStringList { "1000000000", "999", "12,25" };
    // Values are compared to six decimals. "12,4999999" rounds to 12,500000 and ties with "12,5"
    // and "0012,5", while "12,500001" stays above them. The ties are broken by the row text:
    // "12,5" beats "12,4" at the fourth character, and "0012,5" comes last because "0" is below
    // "1". " 13 " is read as 13 despite its blanks.
    QTest::newRow("decimal: numbers written in other ways, equal to six decimals")
        << QStringList { "12,5", "1e1", "12,4999999", " 13 ", "0012,5", "12,500001" }
        << int(SortMode::Decimal) << true
        << QStringList { " 13 ", "12,500001", "12,5", "12,4999999", "0012,5", "1e1" };
    QTest::newRow("text descending: a longer text above its start") << QStringList { "ab", "abc",
        "a" } << int(SortMode::Text) << true << QStringList { "abc", "ab", "a" };
}

void TestGrids::sort()
{
    QFETCH(QStringList, keys);
    QFETCH(int, mode);
    QFETCH(bool, descending);
    QFETCH(QStringList, sorted);
    QScopedPointer<TextGrid> grid(gridOf(keys, nullptr));
    SortGridRows(*grid, 0, SortMode(mode), descending);
    QCOMPARE(keysOf(*grid), sorted);
}

void TestGrids::sortKeepsWholeRowsTogether()
{
    TextGrid grid({ QStringLiteral("Time"), QStringLiteral("Name") });
    grid.setDataRows({ { "08:00", "Каша" }, { "20:00", "Кефир" }, { "13:00", "Суп" } });
    SortGridRows(grid, 0, SortMode::Text, true);
    QCOMPARE(grid.rowCells(1), QStringList({ "20:00", "Кефир" }));
    QCOMPARE(grid.rowCells(2), QStringList({ "13:00", "Суп" }));
    QCOMPARE(grid.rowCells(3), QStringList({ "08:00", "Каша" }));
}

// Rows whose keys are equal are ordered, greater first, by all their cells
// read as one text with a line break after each cell. The other of the two
// columns is the one read back.
void TestGrids::sortOrdersEqualKeysByTheWholeRow_data()
{
    QTest::addColumn<QVector<QStringList>>("rows");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("names");
    // The rows read "100\nБублик\n", "100\nАрбуз\n" and "100,0\nВафли\n". At index 3 "," (0x2C) is
    // above the line break (0x0A), so "Вафли" comes first, then "Бублик" above "Арбуз".
    QTest::newRow("equal values, names decide")
        << QVector<QStringList> { { "100", "Бублик" }, { "100", "Арбуз" }, { "100,0", "Вафли" } } << 0
        << int(SortMode::Decimal) << QStringList { "Вафли", "Бублик", "Арбуз" };
    // "5,0\nА\n" beats "5\nБ\n" at index 1, where "," is above the line break, so the key's own
    // text decides before the name is reached.
    QTest::newRow("equal values written differently: the longer text is above")
        << QVector<QStringList> { { "5", "Б" }, { "5,0", "А" } } << 0 << int(SortMode::Decimal)
        << QStringList { "А", "Б" };
    QTest::newRow("equal values, a name that goes on is above its start")
        << QVector<QStringList> { { "5", "Сыр" }, { "5", "Сыр плавленый" } } << 0 << int(SortMode::Decimal)
        << QStringList { "Сыр плавленый", "Сыр" };
    // The line break after a cell weighs more than a tab, so "ab" is above "ab" + tab.
    QTest::newRow("a character below the line break") << QVector<QStringList> { { "5", "ab\t" },
        { "5", "ab" } } << 0 << int(SortMode::Decimal) << QStringList { "ab", "ab\t" };
    QTest::newRow("an empty cell counts as zero, above text that is no number")
        << QVector<QStringList> { { "", "Арбуз" }, { "x", "Вафли" } } << 0 << int(SortMode::Decimal)
        << QStringList { "Арбуз", "Вафли" };
    // The products table: the name comes first, the number column after it.
    QTest::newRow("products: equal kcal, names by code unit, ё above я")
        << QVector<QStringList> { { "Арбуз", "30" }, { "ёлочка", "30" }, { "Яблоко", "30" },
               { "Банан", "90" }, { "яблоко", "30" }, { "Ёж", "30" } }
        << 1 << int(SortMode::Decimal)
        << QStringList { "Банан", "ёлочка", "яблоко", "Яблоко", "Арбуз", "Ёж" };
    // After the shared "Сыр", "о" is above the blank, which is above the line break. Between the
    // two names with a blank, "т" beats "п".
    QTest::newRow("products: names that share their first letters") << QVector<QStringList> {
        { "Сыр плавленый", "5" }, { "Сыр", "5" }, { "Сырок", "5" }, { "Сыр твердый", "5" }
    } << 1 << int(SortMode::Decimal) << QStringList { "Сырок", "Сыр твердый", "Сыр плавленый", "Сыр" };
    QTest::newRow("products: long names that differ late")
        << QVector<QStringList> { { "Сыр твердый Российский", "5" }, { "Сыр твердый Российский 45%", "5" },
               { "Сыр твердый Российский 50%", "5" }, { "Сыр твердый Российский 50% ", "5" } }
        << 1 << int(SortMode::Decimal)
        << QStringList { "Сыр твердый Российский 50% ", "Сыр твердый Российский 50%",
               "Сыр твердый Российский 45%", "Сыр твердый Российский" };
    // "5,0" equals 5, so all four keys tie. "Ча" wins on its second letter, "Ч\n5,0\n" beats
    // "Ч\n5\n" at the comma, and the empty name comes last.
    QTest::newRow("products: short names and an empty one")
        << QVector<QStringList> { { "Ч", "5" }, { "", "5" }, { "Ча", "5" }, { "Ч", "5,0" } } << 1
        << int(SortMode::Decimal) << QStringList { "Ча", "Ч", "Ч", "" };
    // These two rows check that one row with an outlying key, negative or past a billion, does not
    // change how the tied rows are ordered.
    QTest::newRow("products: with a negative value, equal kcal are ordered alike")
        << QVector<QStringList> { { "Б", "5" }, { "Я", "-1" }, { "А", "5" }, { "В", "5" } } << 1
        << int(SortMode::Decimal) << QStringList { "В", "Б", "А", "Я" };
    QTest::newRow("products: with a value past a billion, equal kcal are ordered alike")
        << QVector<QStringList> { { "Б", "5" }, { "Я", "1000000000" }, { "А", "5" }, { "В", "5" } } << 1
        << int(SortMode::Decimal) << QStringList { "Я", "В", "Б", "А" };
}

void TestGrids::sortOrdersEqualKeysByTheWholeRow()
{
    QFETCH(QVector<QStringList>, rows);
    QFETCH(int, column);
    QFETCH(int, mode);
    QFETCH(QStringList, names);
    TextGrid grid({ QStringLiteral("A"), QStringLiteral("B") });
    grid.setDataRows(rows);
    SortGridRows(grid, column, SortMode(mode), true);
    QStringList sorted;
    for (int row = 1; row < grid.rows(); ++row)
        sorted.append(grid.cell(row, 1 - column));
    QCOMPARE(sorted, names);
}

void TestGrids::loaderRuleFillsFirstRowThenAppends()
{
    TextGrid grid({ QStringLiteral("Time"), QStringLiteral("Name") });
    // The first loaded row fills the empty placeholder row, so rows() stays 2; later loaded rows
    // are appended.
    grid.appendLoadedRow({ "10:00", "a" });
    QCOMPARE(grid.rows(), 2);
    grid.appendLoadedRow({ "11:00", "b" });
    QCOMPARE(grid.rows(), 3);
    QCOMPARE(grid.cell(2, 1), QStringLiteral("b"));
}

void TestGrids::userEditCannotBreakStoredLine()
{
    TextGrid grid({ QStringLiteral("Name"), QStringLiteral("Value") });
    grid.setEditable(true);
    QSignalSpy edited(&grid, &TextGrid::cellEdited);
    // Model row 0 is grid row 1, the first data row. The text is stored with ";" turned into ","
    // and the line break into a blank, the same rewrite StoredField is tested for, and cellEdited
    // fires once.
    QVERIFY(grid.setData(grid.index(0, 0), QStringLiteral("Сыр; твердый\nновый")));
    QCOMPARE(grid.cell(1, 0), QStringLiteral("Сыр, твердый новый"));
    QCOMPARE(edited.count(), 1);
}

void TestGrids::viewSeesDataRowsOnly()
{
    QScopedPointer<TextGrid> grid(gridOf({ "a", "b" }, nullptr));
    // rowCount gives 2 for the two data rows, while rows() would give 3 with the titles; the
    // horizontal header comes from row 0.
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->data(grid->index(1, 1)).toString(), QStringLiteral("vb"));
    QCOMPARE(grid->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Key"));
    // The grid is not made editable here, so setData is refused.
    QVERIFY(!grid->setData(grid->index(0, 0), QStringLiteral("x")));
}

QTEST_APPLESS_MAIN(TestGrids)
#include "tst_grids.moc"
