/*
 * Checks Portions::PortionToGrams. The function looks up a portion name among 'name;grams' lines
 * and multiplies that weight by a typed count. The result says whether a portion was chosen and
 * gives the count as shown back, the grams as text with a decimal comma, and any parse error. The
 * rows cover cutting, count defaults, duplicate and case-differing names, no choice, and bad
 * numbers.
 */
#include "products/Portions.h"

#include <QTest>

class TestPortions : public QObject
{
    Q_OBJECT
private slots:
    void portionToGrams_data();
    void portionToGrams();
};

void TestPortions::portionToGrams_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("portion");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("shownCount");
    QTest::addColumn<QString>("grams");
    QTest::addColumn<QString>("error");
    const QStringList plate { "Тарелка;250", "Стакан;200" };
    QTest::newRow("two plates") << plate << "Тарелка"
                                << "2" << true << "2"
                                << "500"
                                << "";
    // 33,3 × 3 is 99,9, while 33,33 × 3 keeps both decimals as 99,99.
    QTest::newRow("cut to two decimals") << QStringList { "Ложка;33,3" } << "Ложка"
                                         << "3" << true << "3"
                                         << "99,9"
                                         << "";
    QTest::newRow("two decimals kept") << QStringList { "Ложка;33,33" } << "Ложка"
                                       << "3" << true << "3"
                                       << "99,99"
                                       << "";
    // A count of 0, or an empty one, is shown and used as 1, so one glass gives 200 g.
    QTest::newRow("count 0 becomes 1") << plate << "Стакан"
                                       << "0" << true << "1"
                                       << "200"
                                       << "";
    QTest::newRow("empty count becomes 1") << plate << "Стакан"
                                           << "" << true << "1"
                                           << "200"
                                           << "";
    // 0,5 × 250 = 125.
    QTest::newRow("half a plate") << plate << "Тарелка"
                                  << "0,5" << true << "0,5"
                                  << "125"
                                  << "";
    // When a name is listed twice, the later line's grams win.
    QTest::newRow("last line of a name wins") << QStringList { "Чашка;200", "Чашка;250" } << "Чашка"
                                              << "1" << true << "1"
                                              << "250"
                                              << "";
    // Names match with their case. An unmatched name still counts as chosen, but it gives 0 g
    // rather than an error.
    QTest::newRow("name compared with its case") << plate << "тарелка"
                                                 << "1" << true << "1"
                                                 << "0"
                                                 << "";
    // An empty portion name means nothing is chosen, and the count and grams come back empty.
    QTest::newRow("nothing chosen") << plate << ""
                                    << "2" << false << ""
                                    << ""
                                    << "";
    // A bad weight or count gives empty grams and the parser's message quoting that text, while
    // the count is still shown back as typed.
    QTest::newRow("weight that is no number") << QStringList { "Горсть;много" } << "Горсть"
                                              << "1" << true << "1"
                                              << ""
                                              << "'много' is not a valid floating point value";
    QTest::newRow("count that is no number") << plate << "Тарелка"
                                             << "1,2,3" << true << "1,2,3"
                                             << ""
                                             << "'1,2,3' is not a valid floating point value";
}

void TestPortions::portionToGrams()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, portion);
    QFETCH(QString, count);
    QFETCH(bool, chosen);
    QFETCH(QString, shownCount);
    QFETCH(QString, grams);
    QFETCH(QString, error);
    const Portions::Grams result = Portions::PortionToGrams(lines, portion, count);
    QCOMPARE(result.chosen, chosen);
    QCOMPARE(result.count, shownCount);
    QCOMPARE(result.grams, grams);
    QCOMPARE(result.error, error);
}

// No QApplication is created, because the function under test needs no widgets.
QTEST_APPLESS_MAIN(TestPortions)
#include "tst_portions.moc"
