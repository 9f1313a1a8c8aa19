#pragma once

// Kilocalories per gram of protein, fat and carbohydrate; the rounded set is
// used while the option to round the energy of the nutrients is on.
struct EnergyFactors
{
    double protein = 4.1;
    double fat = 9.3;
    double carbohydrate = 4.1;

    static EnergyFactors forRounding(bool roundEnergy)
    {
        return roundEnergy ? EnergyFactors { 4, 9, 4 } : EnergyFactors {};
    }
};
