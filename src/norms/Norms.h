#pragma once

#include "core/Nutrients.h"

// The targets each day is measured against, as NormsModel computes them from the
// profile and OpenDay::currentWeight().
struct Norms
{
    double basalNeed = 0;
    double dailyNeed = 0;
    // The daily kcal limit the diary totals use; 0 while none is established.
    double calorieLimit = 0;
    // The water limit field's value in ml.
    double waterLimit = 0;
    // Daily norms in grams.
    double proteins = 0;
    double fats = 0;
    double carbs = 0;
    // What the Meals tab's kcal and water gauges count up to.
    int calorieGaugeMaximum = 1200;
    int waterGaugeMaximum = 1500;

    // The nutrient norms with the calorie limit as their kcal.
    Nutrients targets() const { return { proteins, fats, carbs, calorieLimit }; }
};
