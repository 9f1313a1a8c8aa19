#include "core/Nutrients.h"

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
