/*
 * Checks that TextCompare().sort puts lists of Russian words into the expected order, in place.
 * Each row of sort_data pairs an input list with the order it must come out in, and sort fetches
 * both and compares them. The rows require a comparison that ignores letter case and a stable
 * sort, because texts that differ only in case must keep their input order.
 */
#include "core/TextCompare.h"

#include <QTest>

class TestTextCompare : public QObject
{
    Q_OBJECT
private slots:
    void sort_data();
    void sort();
};

void TestTextCompare::sort_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("empty") << QStringList() << QStringList();
    QTest::newRow("one") << QStringList { "Сыр" } << QStringList { "Сыр" };
    // Letter case plays no part: lowercase "абрикос" stays ahead of capital "Банан", which stays
    // ahead of lowercase "вишня".
    QTest::newRow("in order stays") << QStringList { "абрикос", "Банан", "вишня" }
                                    << QStringList { "абрикос", "Банан", "вишня" };
    QTest::newRow("reversed") << QStringList { "Яблоко", "Сыр", "Молоко", "Абрикос" }
                              << QStringList { "Абрикос", "Молоко", "Сыр", "Яблоко" };
    // Texts added at the end of an ordered list go to their places.
    QTest::newRow("added at the end") << QStringList { "Абрикос", "Молоко", "Сыр", "Банан", "Ячмень",
        "Айва" } << QStringList { "Абрикос", "Айва", "Банан", "Молоко", "Сыр", "Ячмень" };
    QTest::newRow("out of order at the start")
        << QStringList { "Сыр", "Абрикос", "Молоко" } << QStringList { "Абрикос", "Молоко", "Сыр" };
    // Equal texts without regard to case keep the order they came in, whichever part they are in.
    QTest::newRow("equal in ordered start and added end")
        << QStringList { "Молоко", "Сыр", "молоко" } << QStringList { "Молоко", "молоко", "Сыр" };
    // Three spellings of one word that differ only in case all sort before "Сыр" and keep their
    // input order among themselves.
    QTest::newRow("equal in added end") << QStringList { "Сыр", "МОЛОКО", "молоко", "Молоко" }
                                        << QStringList { "МОЛОКО", "молоко", "Молоко", "Сыр" };
    QTest::newRow("equal in ordered start")
        << QStringList { "сыр", "Сыр", "Абрикос" } << QStringList { "Абрикос", "сыр", "Сыр" };
    // "ё" sorts with "е", just after it, not after "я".
    QTest::newRow("ё beside е") << QStringList { "ель", "ёж", "еж", "яма" }
                                << QStringList { "еж", "ёж", "ель", "яма" };
    QTest::newRow("digits before letters")
        << QStringList { "Сок", "7 злаков", "Ананас" } << QStringList { "7 злаков", "Ананас", "Сок" };
}

void TestTextCompare::sort()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, sorted);
    // A temporary TextCompare sorts the list in place, so texts itself is the list that gets
    // compared.
    TextCompare().sort(texts);
    QCOMPARE(texts, sorted);
}

QTEST_GUILESS_MAIN(TestTextCompare)
#include "tst_textcompare.moc"
