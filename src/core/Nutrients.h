#pragma once

#include <QString>

// Proteins, fats and carbohydrates in grams and the energy in kcal: of 100 g of
// a product, of one diary entry, of a meal or a day, or what a day aims at.
struct Nutrients
{
    double proteins = 0;
    double fats = 0;
    double carbs = 0;
    double kcal = 0;

    // These values, given per 100 g, for a quantity in grams.
    Nutrients forGrams(double grams) const;

    Nutrients& operator+=(const Nutrients& other);
    bool operator==(const Nutrients& other) const = default;
};

// Grams of carbohydrate in one bread unit, from the setting; 12 when it is 0, negative or not a number.
double GramsPerBreadUnit(const QString& setting);
// The bread units of carbs grams of carbohydrate with 2 decimals; "0" without carbohydrates.
QString BreadUnits(double carbs, const QString& breadUnitGrams);
