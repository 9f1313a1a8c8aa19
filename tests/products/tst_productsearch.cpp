/*
 * Checks ProductSearch against names folded by FoldedNames from a two-column TextGrid built by
 * tableOf. Search takes the folded names, the typed text, a substring flag and a counter, and
 * returns the row and counter of a match; LastMatch returns the row of the last match. Data rows
 * are numbered from 1 in kNames order, and -1 means no match. The namesFollowTheTable cases build
 * FoldedNames once and then change the table, so they check that the folded names keep up with
 * every kind of TextGrid change.
 */
#include "core/TextGrid.h"
#include "products/FoldedNames.h"
#include "products/ProductSearch.h"

#include <QTest>

namespace {

TextGrid* tableOf(const QStringList& names, QObject* parent)
{
    auto* table = new TextGrid({ "Название", "Белки" }, parent);
    QVector<QStringList> rows;
    for (const QString& name : names)
        rows.append({ name, "1" });
    table->setDataRows(rows);
    return table;
}

// In order these are rows 1 to 9: Молоко 1,5% is row 1 and ЁЛОЧНЫЕ ИГРУШКИ is row 9.
const QStringList kNames = { "Молоко 1,5%", "Молоко 3,2%", "Мёд липовый", "Сок яблочный", "Творог",
    "Молоко топленое", "Мед гречишный", "ÄPFELSAFT", "ЁЛОЧНЫЕ ИГРУШКИ" };

} // namespace

class TestProductSearch : public QObject
{
    Q_OBJECT
private slots:
    void search_data();
    void search();
    void nextMatchCycles();
    void lastMatch();
    void namesFollowTheTable_data();
    void namesFollowTheTable();
};

void TestProductSearch::search_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("substring");
    QTest::addColumn<int>("row");
    QTest::newRow("empty selects the first row") << "" << false << 1;
    // Mixed case still finds Творог at row 5.
    QTest::newRow("prefix, any case") << "тВоР" << false << 5;
    QTest::newRow("prefix only") << "яблоч" << false << -1;
    QTest::newRow("substring") << "яблоч" << true << 4;
    // "ё" and "е" are one letter to the search, in the typed text and in the names.
    QTest::newRow("typed ё finds е and ё") << "мЁд" << false << 3;
    QTest::newRow("name with ё found through е") << "мед л" << false << 3;
    QTest::newRow("name with ё found through ё") << "мёд л" << false << 3;
    QTest::newRow("name with е found through ё") << "мёд г" << false << 7;
    QTest::newRow("no match") << "Хлеб" << true << -1;
    // Capitals of every kind, Cyrillic, Latin and beyond, are found in lower case.
    QTest::newRow("capital Ё through е") << "елочн" << false << 9;
    QTest::newRow("capital Ё through ё") << "ёлочн" << false << 9;
    QTest::newRow("capital Cyrillic, substring") << "игруш" << true << 9;
    QTest::newRow("capital beyond Latin and Cyrillic") << "äpfel" << false << 8;
}

void TestProductSearch::search()
{
    QFETCH(QString, typed);
    QFETCH(bool, substring);
    QFETCH(int, row);
    QScopedPointer<TextGrid> table(tableOf(kNames, nullptr));
    const FoldedNames names(*table);
    QCOMPARE(ProductSearch::Search(names, typed, substring, 0).row, row);
}

void TestProductSearch::nextMatchCycles()
{
    QScopedPointer<TextGrid> table(tableOf(kNames, nullptr));
    const FoldedNames names(*table);
    // Three names start with "молоко": rows 1, 2 and 6.
    int counter = 0;
    QList<int> selected;
    for (int press = 0; press < 5; ++press) {
        const ProductSearch::Found found = ProductSearch::Search(names, "молоко", false, counter);
        selected.append(found.row);
        // The next press asks for the match after the one just found.
        counter = found.counter + 1;
    }
    // Three presses walk rows 1, 2 and 6. The fourth asks for a fourth match, which does not
    // exist, and still shows row 6. The fifth shows row 2 rather than 1, which fits the counter
    // coming back as 0 from the fourth press, as the творог check below expects.
    QCOMPARE(selected, QList<int>({ 1, 2, 6, 6, 2 }));
    // Running out of matches starts the counter again.
    QCOMPARE(ProductSearch::Search(names, "творог", false, 4).counter, 0);
}

void TestProductSearch::lastMatch()
{
    QScopedPointer<TextGrid> table(tableOf(kNames, nullptr));
    const FoldedNames names(*table);
    QCOMPARE(ProductSearch::LastMatch(names, "Молоко", false), 6);
    // 3,2 sits inside Молоко 3,2%, so only a substring search finds it.
    QCOMPARE(ProductSearch::LastMatch(names, "3,2", true), 2);
    QCOMPARE(ProductSearch::LastMatch(names, "3,2", false), -1);
}

QTEST_GUILESS_MAIN(TestProductSearch)
#include "tst_productsearch.moc"

// The names are folded once and kept beside the table: every way the table
// changes must reach them, or the search finds products that are gone.
void TestProductSearch::namesFollowTheTable_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("meadRow"); // where "Мёд липовый" is found afterwards
    QTest::addColumn<int>("halvaRow"); // where "Халва" is found afterwards
    QTest::newRow("cell edited") << "edit" << -1 << 3;
    // The inserted row takes row 3 and pushes Мёд липовый to 4; the capital ХАЛВА is found by
    // lower-case typing.
    QTest::newRow("row inserted before") << "insert" << 4 << 3;
    // Removing row 1 shifts Мёд липовый from 3 to 2, and no Халва is added.
    QTest::newRow("row removed before") << "remove" << 2 << -1;
    // Nine names fill rows 1 to 9; two more rows make row 11 the last, and that is where Халва is
    // written.
    QTest::newRow("rows added at the end") << "grow" << 3 << 11;
    // Keeping four rows leaves data rows 1 to 3, so Мёд липовый at row 3 survives.
    QTest::newRow("rows cut from the end") << "shrink" << 3 << -1;
    QTest::newRow("table replaced") << "replace" << -1 << 1;
}

void TestProductSearch::namesFollowTheTable()
{
    QFETCH(QString, change);
    QFETCH(int, meadRow);
    QFETCH(int, halvaRow);
    QScopedPointer<TextGrid> table(tableOf(kNames, nullptr));
    const FoldedNames names(*table);
    // Before any change, мед л finds Мёд липовый at row 3, through е standing for ё.
    QCOMPARE(ProductSearch::Search(names, "мед л", false, 0).row, 3);
    if (change == "edit") {
        table->setCell(3, 0, "Халва");
    } else if (change == "insert") {
        table->insertRowBefore(3);
        table->setCell(3, 0, "ХАЛВА");
    } else if (change == "remove") {
        table->removeRowAt(1);
    } else if (change == "grow") {
        table->setRows(table->rows() + 2);
        table->setRowCells(table->lastRow(), { "Халва", "1" });
    } else if (change == "shrink") {
        table->setRows(4);
    } else if (change == "replace") {
        table->setDataRows({ { "Халва", "1" } });
    }
    QCOMPARE(ProductSearch::Search(names, "мед л", false, 0).row, meadRow);
    QCOMPARE(ProductSearch::Search(names, "халва", false, 0).row, halvaRow);
    // LastMatch must follow the change too; with at most one липовый name, its last match is the
    // row Search found.
    QCOMPARE(ProductSearch::LastMatch(names, "ЛИПОВ", true), meadRow);
}
