#pragma once

#include "products/EnergyFactors.h"

#include <QString>

class TextGrid;

// What the day is measured against and how the diary is laid out.
struct DiaryTotalsInput
{
    bool showSubtotals = true;
    bool earliestFirst = false;
    bool breadUnitsOff = true;
    bool subtractBurned = false;
    QString mealGap = QStringLiteral("60");
    // The day's norms in grams, and its calorie limit as kcal; 0 where none is set.
    Nutrients norms;
    double burnedKcal = 0;
    EnergyFactors factors;
};

// One gauge with its texts: the value it counts up to its maximum, the suffix
// after its percentage, the value label and the red excess label (empty: hidden).
struct GaugeReading
{
    long long value = 0;
    QString suffix = QStringLiteral("%");
    QString label;
    QString excess;
};

struct DiaryTotals
{
    bool empty = true;
    // Day sums over the entries; kcal is before the burner is subtracted.
    double grams = 0;
    Nutrients eaten;
    double breadUnits = 0;
    int shareProteins = 0;
    int shareFats = 0;
    int shareCarbs = 0;
    GaugeReading proteinsGauge;
    GaugeReading fatsGauge;
    GaugeReading carbsGauge;
    // label: the kcal text beside the gauge, "0 ккал" for an empty day.
    GaugeReading kcalGauge;
    QString breadUnitLabel;
    // The gap in minutes that was used; an empty setting means 60.
    QString mealGap;
};

// Orders the entries of the diary, numbers its meals and rebuilds every total
// row from scratch. Cells that are not numbers count as 0.
DiaryTotals peresch1(TextGrid& diary, const DiaryTotalsInput& input);

// Whether the time of a row is shown: on every entry row when everyTime is
// set, otherwise only on the first row of each meal as the grid stands.
bool MealTimeShown(const TextGrid& diary, int row, bool everyTime);
