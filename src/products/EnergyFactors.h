#pragma once

#include "core/Nutrients.h"

// Kilocalories per gram of protein, fat and carbohydrate; the rounded set is
// used while the option to round the energy of the nutrients is on.
struct EnergyFactors
{
    double protein = 4.1;
    double fat = 9.3;
    double carbohydrate = 4.1;

    // The energy of the proteins, fats and carbohydrates of n; its kcal play no part.
    double energyOf(const Nutrients& n) const
    {
        return n.proteins * protein + n.carbs * carbohydrate + n.fats * fat;
    }

    static EnergyFactors forRounding(bool roundEnergy)
    {
        return roundEnergy ? EnergyFactors { 4, 9, 4 } : EnergyFactors {};
    }
};
