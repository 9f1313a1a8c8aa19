#include "core/Numbers.h"

#include <QRegularExpression>
#include <cmath>

DecimalResult ParseDecimal(const QString& text)
{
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
    s.replace(u'.', u',');
    return s;
}

QString FormatNum(int n, double x)
{
    const QString s = DecimalText(x);
    // Positive values too small for a plain decimal text are cut to nothing.
    if (x > 0 && x < 1 && s.contains(u'e'))
        return QStringLiteral("0");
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
    const double floor = std::floor(x);
    const double diff = x - floor;
    long long whole = static_cast<long long>(floor);
    if (diff > 0.5 || (diff == 0.5 && (whole % 2 != 0)))
        ++whole;
    return whole;
}
