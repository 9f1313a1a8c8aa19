/*
 * Table-driven checks of the OwnNorm helpers, which turn a calorie limit and a protein : fat :
 * carb ratio into gram norms, format the kcal lines for each nutrient and for the total, and list
 * the preset ratios. Each *_data slot adds columns and rows, and the matching slot fetches them by
 * column name, so every row must supply every column in the declared order. Inputs and expected
 * texts use the decimal comma throughout, and parse failures come back as an error string rather
 * than an exception.
 */
#include "norms/OwnNorm.h"

#include <QTest>

class TestOwnNorm : public QObject
{
    Q_OBJECT
private slots:
    void split_data();
    void split();
    void gramLine_data();
    void gramLine();
    void totalLine();
    void presets_data();
    void presets();
};

void TestOwnNorm::split_data()
{
    // Columns are the limit and the three ratio fields as typed, the energy-factor choice, then
    // the expected done flag, gram norms, balance line and error text.
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("f");
    QTest::addColumn<QString>("c");
    QTest::addColumn<bool>("roundEnergy");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QList<int>>("grams");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<QString>("error");

    // Worked: 1500 split 1 : 1 : 4 gives 250, 250 and 1000 kcal; 250 / 4,1 ≈ 60,98 → 61 g, 250 /
    // 9,3 ≈ 26,88 → 27 g and 1000 / 4,1 ≈ 243,9 → 244 g, each rounded to the nearest gram.
    QTest::newRow("1500 by 1:1:4") << "1500"
                                   << "1"
                                   << "1"
                                   << "4" << false << true << QList<int> { 61, 27, 244 }
                                   << "16,6% / 16,7% / 66,6%"
                                   << "";
    // With the factors chosen by forRounding(true), proteins come to 250 / 4 = 62,5 g and end on
    // 62, the even neighbour; fats are 250 / 9 ≈ 27,8 → 28 and carbs 1000 / 4 = 250.
    QTest::newRow("1500 by 1:1:4 at 4/9/4, a half goes to even")
        << "1500"
        << "1"
        << "1"
        << "4" << true << true << QList<int> { 62, 28, 250 } << "16,5% / 16,8% / 66,6%"
        << "";
    // The ratio sums to 6,4, so proteins get 2000 × 1,9 / 6,4 = 593,75 kcal (≈ 145 g at 4,1), fats
    // 406,25 kcal (≈ 44 g at 9,3) and carbs 1000 kcal (≈ 244 g).
    QTest::newRow("2000 by 1,9:1,3:3,2, a share of 50,02 shows as 50")
        << "2000"
        << "1,9"
        << "1,3"
        << "3,2" << false << true << QList<int> { 145, 44, 244 } << "29,7% / 20,4% / 50%"
        << "";
    QTest::newRow("a limit with decimals")
        << "1500,4"
        << "1"
        << "1"
        << "4" << false << true << QList<int> { 61, 27, 244 } << "16,6% / 16,7% / 66,6%"
        << "";
    // A zero share still lets the others split: the sum is 5, fats get 300 kcal ≈ 32 g and carbs
    // 1200 kcal ≈ 293 g; done stays true, but no balance line is produced.
    QTest::newRow("a zero norm shows no balance") << "1500"
                                                  << "0"
                                                  << "1"
                                                  << "4" << false << true << QList<int> { 0, 32, 293 } << ""
                                                  << "";
    // A zero limit counts as done with zero grams, while an empty limit, an empty ratio field or
    // an all-zero ratio leave done false.
    QTest::newRow("limit 0") << "0"
                             << "1"
                             << "1"
                             << "4" << false << true << QList<int> { 0, 0, 0 } << ""
                             << "";
    QTest::newRow("no limit") << ""
                              << "1"
                              << "1"
                              << "4" << false << false << QList<int> { 0, 0, 0 } << ""
                              << "";
    QTest::newRow("no carbohydrates") << "1500"
                                      << "1"
                                      << "1"
                                      << "" << false << false << QList<int> { 0, 0, 0 } << ""
                                      << "";
    QTest::newRow("a ratio of zeros") << "1500"
                                      << "0"
                                      << "0"
                                      << "0" << false << false << QList<int> { 0, 0, 0 } << ""
                                      << "";
    // A field that does not parse is named in the error, done stays false and all grams are zero;
    // this holds for the limit as well as for a ratio field.
    QTest::newRow("two commas") << "1500"
                                << "1,,2"
                                << "1"
                                << "4" << false << false << QList<int> { 0, 0, 0 } << ""
                                << "'1,,2' is not a valid floating point value";
    QTest::newRow("a broken limit") << "15,0,0"
                                    << "1"
                                    << "1"
                                    << "4" << false << false << QList<int> { 0, 0, 0 } << ""
                                    << "'15,0,0' is not a valid floating point value";
}

void TestOwnNorm::split()
{
    QFETCH(QString, limit);
    QFETCH(QString, p);
    QFETCH(QString, f);
    QFETCH(QString, c);
    QFETCH(bool, roundEnergy);
    QFETCH(bool, done);
    QFETCH(QList<int>, grams);
    QFETCH(QString, balance);
    QFETCH(QString, error);

    const OwnNorm::Split split
        = OwnNorm::splitByRatio(limit, { p, f, c }, EnergyFactors::forRounding(roundEnergy));
    QCOMPARE(split.done, done);
    QCOMPARE(split.error, error);
    QCOMPARE((QList<int> { split.proteins, split.fats, split.carbs }), grams);
    QCOMPARE(split.balanceLine, balance);
}

void TestOwnNorm::gramLine_data()
{
    QTest::addColumn<QString>("grams");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("kcal");
    QTest::addColumn<QString>("error");

    // The text shows the factor and the product grams × factor; a whole factor prints without
    // decimals, so 9,0 appears as 9.
    QTest::newRow("proteins") << "100" << 4.1 << "x 4,1 = 410 ккал" << 410.0 << "";
    QTest::newRow("fats") << "50" << 9.3 << "x 9,3 = 465 ккал" << 465.0 << "";
    // 12,5 × 4,1 = 51,25: kcal keeps the full product, while the text is cut to one decimal, 51,2.
    QTest::newRow("decimals are cut") << "12,5" << 4.1 << "x 4,1 = 51,2 ккал" << 51.25 << "";
    QTest::newRow("rounded factor") << "50" << 9.0 << "x 9 = 450 ккал" << 450.0 << "";
    // An empty field is not an error: kcal is 0 and the line stops after the equals sign.
    QTest::newRow("empty fats field") << "" << 9.3 << "x 9,3 = " << 0.0 << "";
    QTest::newRow("empty field, rounded factor") << "" << 4.0 << "x 4 = " << 0.0 << "";
    QTest::newRow("two commas") << "1,,2" << 4.1 << "" << 0.0 << "'1,,2' is not a valid floating point value";
}

void TestOwnNorm::gramLine()
{
    QFETCH(QString, grams);
    QFETCH(double, factor);
    QFETCH(QString, text);
    QFETCH(double, kcal);
    QFETCH(QString, error);

    const OwnNorm::GramLine line = OwnNorm::gramLine(grams, factor);
    // ok is expected exactly when the row carries no error text.
    QCOMPARE(line.ok, error.isEmpty());
    QCOMPARE(line.error, error);
    QCOMPARE(line.text, text);
    QCOMPARE(line.kcal, kcal);
}

void TestOwnNorm::totalLine()
{
    // 100, 50 and 200 g with the standard factors.
    const double sum = 100 * 4.1 + 50 * 9.3 + 200 * 4.1;
    // Sum is 410 + 465 + 820 = 1695 kcal; the flag changes only the caption word, not the number.
    QCOMPARE(OwnNorm::totalLine(sum, false), QStringLiteral("Сумарно: 1695 ккал"));
    QCOMPARE(OwnNorm::totalLine(sum, true), QStringLiteral("Суммарно: 1695 ккал"));
    // Like the gram lines, the total is cut to one decimal, so 51,25 shows as 51,2.
    QCOMPARE(OwnNorm::totalLine(51.25, true), QStringLiteral("Суммарно: 51,2 ккал"));
}

void TestOwnNorm::presets_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("ratio");

    // Each item shows rounded percentages in parentheses and then the ratio; ratios at the same
    // index hold the three fields that preset(index) must return.
    const QStringList items = { "(16/16/66)  1   : 1   : 4", "(16/19/64)  1   : 1,2 : 4",
        "(15/17/67)  1   : 1,2 : 4,6", "(17/14/68)  1   : 0,8 : 4", "(16/15/68)  1   : 0,9 : 4,2",
        "(14/16/70)  1   : 1,1 : 4,8", "(13/17/70)  1   : 1,3 : 5,1", "(30/20/50)  1,9 : 1,3 : 3,2",
        "(18/27/55)  1,4 : 2,1 : 4,3", "(24/27/49)  1,5 : 1,7 : 3", "(30/30/40)  3   : 3   : 4" };
    const QList<QStringList> ratios = { { "1", "1", "4" }, { "1", "1,2", "4" }, { "1", "1,2", "4,6" },
        { "1", "0,8", "4" }, { "1", "0,9", "4,2" }, { "1", "1,1", "4,8" }, { "1", "1,3", "5,1" },
        { "1,9", "1,3", "3,2" }, { "1,4", "2,1", "4,3" }, { "1,5", "1,7", "3" }, { "3", "3", "4" } };
    for (int i = 0; i < items.size(); ++i) {
        // Every item but the first is padded with blanks to 30 characters.
        const QString item = i == 0 ? items.at(i) : items.at(i).leftJustified(30);
        QTest::addRow("%d", i) << i << item << ratios.at(i);
    }
}

void TestOwnNorm::presets()
{
    QFETCH(int, index);
    QFETCH(QString, item);
    QFETCH(QStringList, ratio);

    // The preset list always has 11 entries, so every row also checks its size.
    QCOMPARE(OwnNorm::presetItems().size(), 11);
    QCOMPARE(OwnNorm::presetItems().at(index), item);
    const OwnNorm::Ratio r = OwnNorm::preset(index);
    QCOMPARE((QStringList { r.proteins, r.fats, r.carbs }), ratio);
}

QTEST_GUILESS_MAIN(TestOwnNorm)
#include "tst_ownnorm.moc"
