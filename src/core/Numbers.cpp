#include "core/Numbers.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The plain form the program writes itself: ASCII digits with at most one ","
// and an optional "-". It is read without the pattern match, which took most
// of the time of reading a thousand day files; anything else goes the long way.
std::optional<double> PlainDecimal(const QString& text)
{
    constexpr qsizetype longest = 40;
    const qsizetype size = text.size();
    if (size == 0 || size > longest)
        return std::nullopt;
    char plain[longest] = {};
    bool digit = false;
    bool comma = false;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= u'0' && c <= u'9') {
            plain[i] = char(c);
            digit = true;
        } else if (c == u',' && !comma) {
            plain[i] = '.';
            comma = true;
        } else if (c == u'-' && i == 0) {
            plain[i] = '-';
        } else {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(plain, plain + size, value);
    if (!digit || error != std::errc() || end != plain + size || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

DecimalResult ParseDecimal(const QString& text)
{
    if (const std::optional<double> plain = PlainDecimal(text))
        return { true, *plain, QString() };
    static const QRegularExpression pattern(
        QStringLiteral("^ *([+-]?(\\d+,?\\d*|,\\d+)([eE][+-]?\\d+)?) *$"));
    DecimalResult result;
    const QRegularExpressionMatch match = pattern.match(text);
    if (match.hasMatch()) {
        QString plain = match.captured(1);
        plain.replace(u',', u'.');
        result.value = plain.toDouble(&result.ok);
        result.ok = result.ok && std::isfinite(result.value);
    }
    if (!result.ok) {
        result.value = 0;
        result.error = QStringLiteral("'%1' is not a valid floating point value").arg(text);
    }
    return result;
}

IntegerResult ParseInteger(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^ *([+-]?\\d+)$"));
    IntegerResult result;
    const QRegularExpressionMatch match = pattern.match(text);
    if (match.hasMatch())
        result.value = match.captured(1).toInt(&result.ok);
    if (!result.ok) {
        result.value = 0;
        result.error = QStringLiteral("''%1'' is not a valid integer value").arg(text);
    }
    return result;
}

QString DecimalText(double x)
{
    QString s = QString::number(x, 'g', 15);
    // Next to the largest double, 15 digits round beyond it; the shortest exact text does not.
    bool readsBack = false;
    const double back = s.toDouble(&readsBack);
    if (std::isfinite(x) && !(readsBack && std::isfinite(back)))
        s = QString::number(x, 'g', QLocale::FloatingPointShortest);
    s.replace(u'.', u',');
    return s;
}

namespace {

// The decimal text of x rounded to 9 significant digits, with no trailing zeros;
// "," as separator. Whole parts are written out up to LargestExactWhole, beyond
// it with an exponent; below 10^-20 is 0.
QString AbsorbedText(double x)
{
    if (std::isnan(x))
        return QStringLiteral("0");
    x = std::clamp(x, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    QString s;
    if (std::abs(x) > LargestExactWhole) {
        s = QString::number(x, 'g', 9);
    } else {
        const int wholeDigits = x == 0 ? 1 : int(std::floor(std::log10(std::abs(x)))) + 1;
        s = QString::number(x, 'f', std::clamp(9 - wholeDigits, 0, 20));
        if (s.contains(u'.')) {
            while (s.endsWith(u'0'))
                s.chop(1);
            if (s.endsWith(u'.'))
                s.chop(1);
        }
        if (s == QLatin1String("-0"))
            s = QStringLiteral("0");
    }
    s.replace(u'.', u',');
    return s;
}

} // namespace

double NumberOr0(const QString& text)
{
    // Empty lines are common in day files, and the parser's message for them is not needed.
    if (text.isEmpty())
        return 0;
    const DecimalResult n = ParseDecimal(text);
    return n.ok && std::isfinite(n.value) ? n.value : 0;
}

QString FormatNum(int n, double x)
{
    const QString s = AbsorbedText(x);
    const qsizetype comma = s.indexOf(u',');
    if (comma < 0 || !(x > 0) || s.contains(u'e'))
        return s;
    const QString fraction = s.mid(comma + 1);
    if (fraction.size() <= n)
        return s;
    const QString kept = fraction.left(n);
    bool allZero = true;
    for (const QChar c : kept)
        allZero = allZero && c == u'0';
    if (!allZero)
        return s.left(comma + 1) + kept;
    return s.left(comma);
}

long long RoundHalfEven(double x)
{
    if (std::isnan(x))
        return 0;
    x = std::clamp(x, -LargestExactWhole, LargestExactWhole);
    const double floor = std::floor(x);
    const double diff = x - floor;
    long long whole = static_cast<long long>(floor);
    if (diff > 0.5 || (diff == 0.5 && (whole % 2 != 0)))
        ++whole;
    return whole;
}

int RoundHalfEvenToInt(double x)
{
    return int(std::clamp<long long>(
        RoundHalfEven(x), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int SaturatedSum(int a, int b)
{
    return int(std::clamp<long long>(
        static_cast<long long>(a) + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
