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

// x with its decimal part cut (never rounded) to at most n digits; a cut part
// of only zeros is dropped. Zero and negative numbers are never shortened.
QString FormatNum(int n, double x);
// The shortest decimal text of x with up to 15 significant digits, "," as separator.
QString DecimalText(double x);

// Whole number nearest to x, halves to even.
long long RoundHalfEven(double x);
