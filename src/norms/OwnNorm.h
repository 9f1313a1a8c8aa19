#pragma once

#include "products/EnergyFactors.h"

#include <QString>
#include <QStringList>

// The daily protein, fat and carbohydrate norms as a split of the calorie
// limit by a ratio, and the texts of the own-norm dialog.
namespace OwnNorm {

struct Ratio
{
    QString proteins;
    QString fats;
    QString carbs;
};

struct Split
{
    // False when a field was empty or not a number; nothing changes then.
    bool done = false;
    // The number parser's message of the field that stopped the split.
    QString error;
    int proteins = 0;
    int fats = 0;
    int carbs = 0;
    // The shares of the limit in percent; empty when they are not shown.
    QString balanceLine;
};

// limit: the calorie-limit field of the Profile tab.
Split splitByRatio(const QString& limit, const Ratio& ratio, const EnergyFactors& factors);

struct GramLine
{
    bool ok = true;
    QString error;
    double kcal = 0;
    QString text;
};

// The line after a gram field: "x <factor> = <kcal> ккал".
GramLine gramLine(const QString& grams, double factor);

// The total of the three kcal values. The carbohydrate field writes it with "мм".
QString totalLine(double kcalSum, bool fromCarbs);

// The eleven items of the preset list and the ratio each one stands for.
QStringList presetItems();
Ratio preset(int index);

Ratio standardRatio();

} // namespace OwnNorm
