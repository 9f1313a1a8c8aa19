/*
 * Works on the mixer's grid: row 0 is the header, rows 1 to lastRow−1 are ingredients and the last
 * row holds the totals. Recompute sums the ingredient columns into the totals row and per-100 g
 * values. SplitIntoPortions divides the dish into portions, and IngredientCells scales a product's
 * per-100 g values to given grams.
 */
#include "products/MixerTable.h"

#include "core/Numbers.h"
#include "core/TextGrid.h"

#include <QCoreApplication>

namespace MixerTable {

namespace {

// The four values: proteins, fats, carbs and kcal.
constexpr int ValueCount = 4;

QString totalsCaption()
{
    return QCoreApplication::translate("MixerTable", "Итого:");
}

QStringList zeros()
{
    return QStringList(ValueCount, QStringLiteral("0"));
}

} // namespace

QStringList headers()
{
    return { QCoreApplication::translate("MixerTable", "Ингредиенты"),
        QCoreApplication::translate("MixerTable", "грамм"),
        QCoreApplication::translate("MixerTable", "Белки"), QCoreApplication::translate("MixerTable", "Жиры"),
        QCoreApplication::translate("MixerTable", "Углеводы"),
        QCoreApplication::translate("MixerTable", "ккал"), QCoreApplication::translate("MixerTable", "ГИ"),
        QString() };
}

int ingredientCount(const TextGrid& table)
{
    // The header and totals rows are not counted, so a grid of two rows has no ingredients.
    return table.rows() - 2;
}

bool isIngredientRow(const TextGrid& table, int row)
{
    return row >= 1 && row < table.lastRow();
}

void addIngredient(TextGrid& table, const QStringList& cells)
{
    const int row = table.lastRow();
    // Inserting before the totals row makes the new ingredient the last ingredient row, with the
    // totals still last.
    table.insertRowBefore(row);
    table.setRowCells(row, cells.mid(0, MixerColumn::Delete));
}

void setIngredients(TextGrid& table, const QVector<QStringList>& ingredients)
{
    QVector<QStringList> rows;
    rows.reserve(ingredients.size() + 1);
    for (const QStringList& cells : ingredients)
        rows.append(cells.mid(0, MixerColumn::Delete));
    // An empty last row becomes the totals row, which Recompute fills.
    rows.append(QStringList());
    table.setDataRows(rows);
}

QVector<QStringList> ingredients(const TextGrid& table)
{
    QVector<QStringList> rows;
    for (int row = 1; isIngredientRow(table, row); ++row)
        rows.append(table.rowCells(row).mid(0, MixerColumn::Delete));
    return rows;
}

WeightChange ParseWeightChange(const QString& text)
{
    // Blank or "-" means the weight does not change.
    if (text.trimmed().isEmpty() || text.trimmed() == QLatin1String("-"))
        return { true, 0, QString() };
    const DecimalResult change = ParseDecimal(text);
    return { change.ok, change.value, change.error };
}

QString BoilingDownChange(double rawWeight, int percent)
{
    if (rawWeight <= 0 || percent <= 0)
        return QStringLiteral("0");
    // Boiling down takes weight off. A raw weight of 500 at 20 percent gives a change of −100
    // grams.
    return FormatNum(1, -(rawWeight / 100 * percent));
}

Totals Recompute(TextGrid& table, const QString& weightChange)
{
    Totals totals;
    totals.per100g = zeros();
    if (ingredientCount(table) <= 0) {
        // With no ingredients the totals row is emptied and per100g stays all "0".
        table.setRowCells(table.lastRow(), QStringList());
        return totals;
    }
    // sums[0] collects grams and sums[1..4] the four values, read from MixerColumn::Grams through
    // the next four columns.
    double sums[1 + ValueCount] = {};
    for (int row = 1; isIngredientRow(table, row); ++row) {
        for (int i = 0; i <= ValueCount; ++i) {
            const DecimalResult value = ParseDecimal(table.cell(row, MixerColumn::Grams + i));
            // Any unparsable cell stops the work and leaves the totals row unchanged.
            if (!value.ok) {
                totals.error = value.error;
                return totals;
            }
            sums[i] += value.value;
        }
    }
    const WeightChange change = ParseWeightChange(weightChange);
    if (!change.ok) {
        totals.error = change.error;
        return totals;
    }
    totals.rawWeight = sums[0];
    // A negative change lowers the dish weight. For example, 200 g of ingredients changed by −100
    // give a 100 g dish, and 20 g of protein then makes 20 per 100 g.
    totals.dishWeight = sums[0] + change.grams;

    QStringList row = { totalsCaption(), FormatNum(2, totals.dishWeight) };
    for (int i = 1; i <= ValueCount; ++i) {
        row.append(FormatNum(2, sums[i]));
        // When the dish weight is not positive, per100g keeps its "0"s and nothing is divided by
        // it.
        if (totals.dishWeight > 0)
            totals.per100g[i - 1] = FormatNum(1, sums[i] * 100 / totals.dishWeight);
    }
    table.setRowCells(table.lastRow(), row);
    return totals;
}

PortionSplit SplitIntoPortions(
    double dishWeight, const QString& count, const QStringList& per100g, const QString& breadUnitGrams)
{
    PortionSplit split;
    const DecimalResult portions = ParseDecimal(count);
    // An invalid or non-positive count, or an empty dish, returns an empty split.
    if (!portions.ok || portions.value <= 0 || dishWeight <= 0)
        return split;
    split.grams = FormatNum(1, dishWeight / portions.value);
    // The portion weight is rounded first and then read back, so the values match the shown grams.
    // A 1000 g dish split into 3 portions uses 333.3 g, not 333.33…
    const DecimalResult grams = ParseDecimal(split.grams);
    double values[ValueCount] = {};
    for (int i = 0; i < ValueCount; ++i) {
        const DecimalResult value = ParseDecimal(per100g.value(i));
        if (!grams.ok || !value.ok)
            return split;
        values[i] = value.value * grams.value / 100;
    }
    split.proteins = FormatNum(2, values[0]);
    split.fats = FormatNum(2, values[1]);
    split.carbs = FormatNum(2, values[2]);
    // Kcal are whole numbers, rounded half to even.
    split.kcal = QString::number(RoundHalfEven(values[3]));
    // Bread units are computed from the carbs as they are shown.
    split.breadUnits = BreadUnits(ParseDecimal(split.carbs).value, breadUnitGrams);
    return split;
}

QStringList IngredientCells(
    const QString& name, const QString& grams, const Nutrients& per100g, const QString& gi)
{
    const Nutrients values = per100g.forGrams(ParseDecimal(grams).value);
    // The GI passes through unchanged.
    return { name, grams, FormatNum(2, values.proteins), FormatNum(2, values.fats),
        FormatNum(2, values.carbs), FormatNum(2, values.kcal), gi };
}

} // namespace MixerTable
