/*
 * Tests the number helpers from core/Numbers.h with data-driven QTest rows. Each *_data method
 * builds a table of inputs and expected results, and its partner fetches one row at a time and
 * compares it. FormatNum is checked for cutting rather than rounding, for dropping zero fractions
 * and for out-of-range values. ParseDecimal and ParseInteger are checked for the comma-decimal
 * text they accept and the exact error text they return, and the two half-even rounders for ties
 * and clamping. The last pair writes a double with DecimalText, reads it back with ParseDecimal
 * and requires the identical value.
 */
#include "core/Numbers.h"

#include <QTest>
#include <limits>

namespace {

// A sum as the diary builds it: one entry after the other.
double sumOf(int entries, double each)
{
    // Adding in a loop keeps the binary rounding error of each step, so 100 additions of 0.1 end
    // slightly below 10 rather than on it; the formatting rows rely on that drift, which a single
    // multiplication would not produce.
    double sum = 0;
    for (int i = 0; i < entries; ++i)
        sum += each;
    return sum;
}

// Shared by the formatting and rounding tables; both expect infinity to be clamped to a finite
// value rather than printed as such.
constexpr double Infinity = std::numeric_limits<double>::infinity();

} // namespace

class TestNumbers : public QObject
{
    Q_OBJECT
private slots:
    void formatNum_data();
    void formatNum();
    void parseDecimal_data();
    void parseDecimal();
    void parseInteger_data();
    void parseInteger();
    void roundHalfEven_data();
    void roundHalfEven();
    void roundHalfEvenToInt_data();
    void roundHalfEvenToInt();
    void decimalTextReadsBack_data();
    void decimalTextReadsBack();
};

// Columns are the number of decimals kept, the value and the exact expected text with a comma
// separator. Digits beyond n are cut, not rounded: 12.3456 with n = 2 gives 12,34 and not 12,35. A
// cut fraction that is all zeros vanishes with its comma, so 7.004 gives 7.
void TestNumbers::formatNum_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    QTest::newRow("cut, not rounded") << 2 << 12.3456 << "12,34";
    QTest::newRow("inner zero kept") << 2 << 1.2049 << "1,20";
    QTest::newRow("zero fraction dropped") << 2 << 7.004 << "7";
    QTest::newRow("short fraction unchanged") << 2 << 7.5 << "7,5";
    QTest::newRow("whole number") << 2 << 3.0 << "3";
    QTest::newRow("negative never shortened") << 2 << -1.2345 << "-1,2345";
    QTest::newRow("one decimal") << 1 << 22.97 << "22,9";
    QTest::newRow("below one") << 2 << 0.999 << "0,99";
    QTest::newRow("fraction of zeros") << 2 << 100.001 << "100";
    QTest::newRow("zero") << 2 << 0.0 << "0";
    QTest::newRow("tiny positive") << 2 << 0.00001 << "0";
    // 0.1 + 0.2 is 0.30000000000000004 in binary; cut to two decimals that is 0,30, and the
    // trailing zero drops to give 0,3.
    QTest::newRow("sum with binary noise") << 2 << (0.1 + 0.2) << "0,3";
    QTest::newRow("kcal of 10/5/20 g") << 2 << 169.5 << "169,5";
    QTest::newRow("200 entries of 12,6 g") << 2 << sumOf(200, 12.6) << "2520";
    // The loop yields about 9.99999999999998, so a plain cut at one decimal would print 9,9; the
    // expected 10 requires the formatter to absorb error that lies below the last kept digit.
    QTest::newRow("binary error below a cut digit") << 1 << sumOf(100, 0.1) << "10";
    QTest::newRow("negative sum with binary noise") << 2 << -sumOf(200, 12.6) << "-2520";
    QTest::newRow("nine digits are kept") << 2 << 1234567.891 << "1234567,89";
    QTest::newRow("large whole number") << 2 << 123456789012.0 << "123456789012";
    // This is 2^53, up to which every whole number is exact in a double, so all sixteen digits are
    // expected verbatim.
    QTest::newRow("largest exact whole") << 2 << 9007199254740992.0 << "9007199254740992";
    QTest::newRow("absurd size") << 2 << 1e300 << "1e+300";
    // Not-a-number prints as 0, while the infinities below print as the largest finite double with
    // nine significant digits.
    QTest::newRow("not a number") << 2 << std::numeric_limits<double>::quiet_NaN() << "0";
    QTest::newRow("infinite") << 2 << Infinity << "1,79769313e+308";
    QTest::newRow("minus infinite") << 2 << -Infinity << "-1,79769313e+308";
}

void TestNumbers::formatNum()
{
    QFETCH(int, n);
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(FormatNum(n, x), text);
}

// On failure the value column is only a placeholder; the test method compares it only when ok is
// true.
void TestNumbers::parseDecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("comma decimal") << "12,5" << true << 12.5;
    QTest::newRow("blanks around") << "  7,25 " << true << 7.25;
    QTest::newRow("signs") << "-3" << true << -3.0;
    QTest::newRow("plus") << "+3,5" << true << 3.5;
    QTest::newRow("exponent") << "1,5E2" << true << 150.0;
    QTest::newRow("small exponent") << "2e-1" << true << 0.2;
    QTest::newRow("leading comma") << ",5" << true << 0.5;
    // Only the comma is a decimal separator, so text with a dot must be rejected.
    QTest::newRow("dot is not a separator") << "12.5" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("thousands separator") << "1 000" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("trailing comma") << "5," << true << 5.0;
    QTest::newRow("minus and leading comma") << "-,5" << true << -0.5;
    QTest::newRow("leading zeros") << "0012,50" << true << 12.5;
    QTest::newRow("sign alone") << "-" << false << 0.0;
    QTest::newRow("comma alone") << "," << false << 0.0;
    QTest::newRow("two signs") << "--1" << false << 0.0;
    QTest::newRow("sign after digits") << "1-" << false << 0.0;
    // A digit from another script is rejected, although Unicode classes it as a digit.
    QTest::newRow("other digits") << "٣" << false << 0.0;
    QTest::newRow("longest plain number") << "123456789012345678901234567890,123456789" << true
                                          << 123456789012345678901234567890.123456789;
    // Four hundred nines overflow a double, and that must be reported as invalid rather than read
    // as infinity.
    QTest::newRow("too large") << QString(400, u'9') << false << 0.0;
}

void TestNumbers::parseDecimal()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const DecimalResult result = ParseDecimal(text);
    QCOMPARE(result.ok, ok);
    if (ok) {
        QCOMPARE(result.value, value);
        QVERIFY(result.error.isEmpty());
    } else {
        // The message embeds the input verbatim, so the error is compared character for character,
        // quotes included.
        QCOMPARE(result.error, QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
}

// Leading blanks are allowed but a trailing one is not, and a comma makes the text fail.
void TestNumbers::parseInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("digits") << "1500" << true << 1500;
    QTest::newRow("blanks before") << "  42" << true << 42;
    QTest::newRow("negative") << "-1" << true << -1;
    QTest::newRow("blank after") << "42 " << false << 0;
    QTest::newRow("decimal") << "4,5" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
}

void TestNumbers::parseInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    const IntegerResult result = ParseInteger(text);
    QCOMPARE(result.ok, ok);
    // This is compared even when parsing fails, so a failed parse must leave value at 0.
    QCOMPARE(result.value, value);
    if (!ok)
        QCOMPARE(result.error, QStringLiteral("''%1'' is not a valid integer value").arg(text));
}

// Ties go to the even neighbour in both directions (2.5 to 2, 3.5 to 4, -2.5 to -2). Anything
// beyond ±2^53, infinity included, is clamped to that bound, and NaN gives 0.
void TestNumbers::roundHalfEven_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<long long>("rounded");
    QTest::newRow("half down to even") << 2.5 << 2LL;
    QTest::newRow("half up to even") << 3.5 << 4LL;
    QTest::newRow("below half") << 2.4 << 2LL;
    QTest::newRow("above half") << 2.6 << 3LL;
    QTest::newRow("negative half") << -2.5 << -2LL;
    QTest::newRow("largest exact whole") << 9007199254740992.0 << 9007199254740992LL;
    QTest::newRow("huge stops at the largest exact whole") << 1e300 << 9007199254740992LL;
    QTest::newRow("huge negative") << -1e300 << -9007199254740992LL;
    QTest::newRow("infinite") << Infinity << 9007199254740992LL;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0LL;
}

void TestNumbers::roundHalfEven()
{
    QFETCH(double, x);
    QFETCH(long long, rounded);
    QCOMPARE(RoundHalfEven(x), rounded);
}

void TestNumbers::roundHalfEvenToInt_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("rounded");
    QTest::newRow("half to even") << 2200.5 << 2200;
    QTest::newRow("largest int") << 2147483647.0 << 2147483647;
    // 2147483648 is one past the int range and must clamp, not wrap.
    QTest::newRow("beyond int") << 2147483648.0 << 2147483647;
    QTest::newRow("huge") << 1e300 << 2147483647;
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit an int, so negating
    // it would not give an int expression.
    QTest::newRow("huge negative") << -1e300 << -2147483647 - 1;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TestNumbers::roundHalfEvenToInt()
{
    QFETCH(double, x);
    QFETCH(int, rounded);
    QCOMPARE(RoundHalfEvenToInt(x), rounded);
}

// Each row pairs a double with the text DecimalText must produce. The test then parses that text
// and demands the identical double, so DecimalText must write as many digits as the round trip
// needs, 17 significant ones for the largest double.
void TestNumbers::decimalTextReadsBack_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    QTest::newRow("energy factor") << 4.1 << "4,1";
    QTest::newRow("whole") << 9.0 << "9";
    // Very small values are expected in exponent form, which ParseDecimal accepts as the exponent
    // rows above show.
    QTest::newRow("tiny") << 1e-300 << "1e-300";
    // 15 digits of these would round beyond the largest double.
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << "1,7976931348623157e+308";
    QTest::newRow("largest negative double")
        << std::numeric_limits<double>::lowest() << "-1,7976931348623157e+308";
}

void TestNumbers::decimalTextReadsBack()
{
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(DecimalText(x), text);
    const DecimalResult read = ParseDecimal(text);
    QVERIFY(read.ok);
    QCOMPARE(read.value, x);
}

// Runs the test slots without creating an application object.
QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
