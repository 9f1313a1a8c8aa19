/*
 * Scales per-100 g values to a quantity, sums entries, and turns grams of carbohydrate into bread
 * units using the user's setting.
 */
#include "core/Nutrients.h"

#include "core/Numbers.h"

Nutrients Nutrients::forGrams(double grams) const
{
    return { grams * proteins / 100, grams * fats / 100, grams * carbs / 100, grams * kcal / 100 };
}

Nutrients& Nutrients::operator+=(const Nutrients& other)
{
    proteins += other.proteins;
    fats += other.fats;
    carbs += other.carbs;
    kcal += other.kcal;
    return *this;
}

double GramsPerBreadUnit(const QString& setting)
{
    const DecimalResult grams = ParseDecimal(setting);
    return grams.ok && grams.value > 0 ? grams.value : 12.0;
}

QString BreadUnits(double carbs, const QString& breadUnitGrams)
{
    // With 30 g of carbs and the setting "12" this gives 2,5. Zero carbs skip the division.
    return carbs != 0 ? FormatNum(2, carbs / GramsPerBreadUnit(breadUnitGrams)) : QStringLiteral("0");
}
