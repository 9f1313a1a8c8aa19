#include "core/TextGrid.h"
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

const QStringList kNames = { "Молоко 1,5%", "Молоко 3,2%", "Мёд липовый", "Сок яблочный", "Творог",
    "Молоко топленое", "Мед гречишный" };

} // namespace

class TestProductSearch : public QObject
{
    Q_OBJECT
private slots:
    void search_data();
    void search();
    void nextMatchCycles();
    void lastMatch();
};

void TestProductSearch::search_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("substring");
    QTest::addColumn<int>("row");
    QTest::newRow("empty selects the first row") << "" << false << 1;
    QTest::newRow("prefix, any case") << "тВоР" << false << 5;
    QTest::newRow("prefix only") << "яблоч" << false << -1;
    QTest::newRow("substring") << "яблоч" << true << 4;
    // "ё" and "е" are one letter to the search, in the typed text and in the names.
    QTest::newRow("typed ё finds е and ё") << "мЁд" << false << 3;
    QTest::newRow("name with ё found through е") << "мед л" << false << 3;
    QTest::newRow("name with ё found through ё") << "мёд л" << false << 3;
    QTest::newRow("name with е found through ё") << "мёд г" << false << 7;
    QTest::newRow("no match") << "Хлеб" << true << -1;
}

void TestProductSearch::search()
{
    QFETCH(QString, typed);
    QFETCH(bool, substring);
    QFETCH(int, row);
    QScopedPointer<TextGrid> table(tableOf(kNames, nullptr));
    QCOMPARE(ProductSearch::Search(*table, typed, substring, 0).row, row);
}

void TestProductSearch::nextMatchCycles()
{
    QScopedPointer<TextGrid> table(tableOf(kNames, nullptr));
    // Three names start with "молоко": rows 1, 2 and 6.
    int counter = 0;
    QList<int> selected;
    for (int press = 0; press < 5; ++press) {
        const ProductSearch::Found found = ProductSearch::Search(*table, "молоко", false, counter);
        selected.append(found.row);
        counter = found.counter + 1;
    }
    QCOMPARE(selected, QList<int>({ 1, 2, 6, 6, 2 }));
    // Running out of matches starts the counter again.
    QCOMPARE(ProductSearch::Search(*table, "творог", false, 4).counter, 0);
}

void TestProductSearch::lastMatch()
{
    QScopedPointer<TextGrid> table(tableOf(kNames, nullptr));
    QCOMPARE(ProductSearch::LastMatch(*table, "Молоко", false), 6);
    QCOMPARE(ProductSearch::LastMatch(*table, "3,2", true), 2);
    QCOMPARE(ProductSearch::LastMatch(*table, "3,2", false), -1);
}

QTEST_GUILESS_MAIN(TestProductSearch)
#include "tst_productsearch.moc"
