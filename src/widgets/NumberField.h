#pragma once

#include "core/KeyFilter.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QWidget;

// The values a number field takes: far beyond anything a person enters, so
// that no computation over them can overflow.
struct NumberRange
{
    double minimum;
    double maximum;
};

namespace Ranges {
inline constexpr NumberRange Grams { 0, 100000 };
inline constexpr NumberRange Kcal { 0, 1000000 };
inline constexpr NumberRange Per100Grams { 0, 1000 };
inline constexpr NumberRange BodyWeight { 0, 700 };
inline constexpr NumberRange Age { 0, 150 };
inline constexpr NumberRange Height { 0, 300 };
inline constexpr NumberRange Girth { 0, 500 };
// A measurement slot the user may have named after anything measured.
inline constexpr NumberRange Measurement { 0, 10000 };
inline constexpr NumberRange Hours { 0, 24 };
inline constexpr NumberRange DayMinutes { 0, 1439 };
inline constexpr NumberRange Count { 0, 1000 };
inline constexpr NumberRange Repetitions { 0, 10000 };
inline constexpr NumberRange Millilitres { 0, 100000 };
inline constexpr NumberRange WaterChange { -100000, 100000 };
inline constexpr NumberRange WeightChange { -100000, 100000 };
inline constexpr NumberRange Percent { 0, 100 };
inline constexpr NumberRange BurnRate { 0, 1000 };
inline constexpr NumberRange GlycaemicIndex { 0, 1000 };
// Grams of carbohydrate per bread unit.
inline constexpr NumberRange BreadUnitGrams { 0, 100 };
} // namespace Ranges

// A short one-line field for a number, with the key filter of its kind, bounded to range.
QLineEdit* NewNumberField(const QString& objectName, QWidget* parent, NumberRange range,
    KeyFilterKind kind = KeyFilterKind::Decimal, const QString& text = QString());

// An editable list of numbers: items to pick, any number of the range to type,
// wide enough to show the widest of them.
QComboBox* NewNumberBox(const QString& objectName, QWidget* parent, NumberRange range,
    const QStringList& items, const QString& text, KeyFilterKind kind = KeyFilterKind::Decimal);

// The whole numbers from first to last in steps of step, as list items.
QStringList NumberItems(int first, int last, int step = 1);
