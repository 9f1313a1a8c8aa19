#pragma once

#include <QString>

// Numbers are written and read with "," as decimal separator and never with a
// thousands separator, whatever the system's regional settings say.

struct DecimalResult
{
    bool ok = false;
    double value = 0;
    QString error; // the parser's message when !ok
};

struct IntegerResult
{
    bool ok = false;
    int value = 0;
    QString error;
};

// Blanks around the number, an optional sign, digits with at most one ","
// and an optional exponent.
DecimalResult ParseDecimal(const QString& text);
// Blanks before the number, an optional sign and digits.
IntegerResult ParseInteger(const QString& text);

// The number of a text read from a file, or 0 when it holds none (or an
// endless one): a damaged line never stops a summary over many days.
double NumberOr0(const QString& text);

// x with its decimal part cut (never rounded) to at most n digits; a cut part
// of only zeros is dropped. Zero and negative numbers are never shortened.
// x is first rounded to 9 significant digits, which absorbs the binary error
// of sums and products (200 × 12,6 is 2520, not 2519,99), and is never shown
// as something that does not read back as a number.
QString FormatNum(int n, double x);
// The shortest decimal text of x with up to 15 significant digits, "," as separator.
QString DecimalText(double x);

// The largest whole number a double holds exactly, 2^53.
constexpr double LargestExactWhole = 9007199254740992.0;

// Whole number nearest to x, halves to even. Beyond ±LargestExactWhole the
// result stops there, so no size of x can overflow it; not a number gives 0.
long long RoundHalfEven(double x);
// The same, kept within the range of int.
int RoundHalfEvenToInt(double x);
// a + b, stopping at the ends of the range of int instead of wrapping around.
int SaturatedSum(int a, int b);
