#pragma once

#include "core/Nutrients.h"

#include <QString>
#include <QStringList>
#include <QVector>

class TextGrid;

// The columns of the mixer's ingredient table; the last one shows the delete icon.
namespace MixerColumn {
enum { Name, Grams, Proteins, Fats, Carbs, Kcal, GI, Delete, Count };
}

// The mixer's ingredient table: the header, the ingredient rows and, always
// last, the totals row ("Итого:", the dish weight and the sums), which is empty
// while there are no ingredients.
namespace MixerTable {

QStringList headers();
int ingredientCount(const TextGrid& table);
bool isIngredientRow(const TextGrid& table, int row);
// Puts an ingredient row (name, grams, the four values and the GI) before the totals row.
void addIngredient(TextGrid& table, const QStringList& cells);
// Replaces every ingredient; the totals row is recomputed by the caller.
void setIngredients(TextGrid& table, const QVector<QStringList>& ingredients);
QVector<QStringList> ingredients(const TextGrid& table);

// The weight the dish gained or lost in cooking. Empty or a lone "-" (typing
// has only begun) is 0; any other text that is not a number is an error.
struct WeightChange
{
    bool ok = false;
    double grams = 0;
    QString error;
};
WeightChange ParseWeightChange(const QString& text);
// The weight change for the degree of boiling down: percent of the raw weight
// lost, as the weight-change field shows it.
QString BoilingDownChange(double rawWeight, int percent);

struct Totals
{
    QString error; // the parser's message of the first cell or weight change that is not a number
    double rawWeight = 0; // the sum of the ingredients' grams
    double dishWeight = 0; // the raw weight with the weight change
    // The four values of 100 g of the dish with 1 decimal; "0" without ingredients or weight.
    QStringList per100g;
};
// Rewrites the totals row from the ingredient rows and returns the dish's
// values; on an error the table is left as it was.
Totals Recompute(TextGrid& table, const QString& weightChange);

// The grams, proteins, fats, carbohydrates, kcal and bread units of one
// portion; all empty when there is nothing to split.
struct PortionSplit
{
    QString grams;
    QString proteins;
    QString fats;
    QString carbs;
    QString kcal;
    QString breadUnits;
};
PortionSplit SplitIntoPortions(
    double dishWeight, const QString& count, const QStringList& per100g, const QString& breadUnitGrams);

// The cells of an ingredient for a quantity of a product given per 100 g.
QStringList IngredientCells(
    const QString& name, const QString& grams, const Nutrients& per100g, const QString& gi);

} // namespace MixerTable
