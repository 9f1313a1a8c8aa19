/*
 * A validator that refuses only text that parses as a number outside its bounds; text that does
 * not parse passes.
 */
#include "widgets/NumberBound.h"

#include "core/Numbers.h"

NumberBound::NumberBound(double minimum, double maximum, QObject* parent)
    : QValidator(parent)
    , m_minimum(minimum)
    , m_maximum(maximum)
{
}

QValidator::State NumberBound::validate(QString& text, int&) const
{
    const DecimalResult number = ParseDecimal(text);
    // Bounds are inclusive: with 0 to 150, "150" passes, "200" is refused and "abc" passes.
    if (number.ok && (number.value < m_minimum || number.value > m_maximum))
        return Invalid;
    return Acceptable;
}
