/*
 * Works on the portion lines, each split by FieldSplit into a name field and a weight field. names
 * lists the names, and PortionToGrams multiplies the weight of the chosen portion by the count.
 * fillGrid and linesFromGrid move the lines into the dialog's three-column grid and back.
 */
#include "products/Portions.h"

#include "core/Fields.h"
#include "core/Numbers.h"
#include "core/TextGrid.h"

namespace Portions {

QStringList names(const QStringList& portionLines)
{
    QStringList result;
    for (const QString& line : portionLines)
        result.append(FieldSplit(line, 0));
    return result;
}

Grams PortionToGrams(const QStringList& portionLines, const QString& portion, const QString& count)
{
    Grams result;
    if (portion.isEmpty())
        return result;
    result.chosen = true;
    // Choosing a portion with no count, or a count of "0", gives the weight of one portion.
    result.count = (count.isEmpty() || count == QLatin1String("0")) ? QStringLiteral("1") : count;
    double grams = 0;
    // Each matching line overwrites grams: with lines "cup;200" and "cup;250" and count "2", the
    // result is 500.
    for (const QString& line : portionLines) {
        if (FieldSplit(line, 0) != portion)
            continue;
        const DecimalResult weight = ParseDecimal(FieldSplit(line, 1));
        const DecimalResult times = ParseDecimal(result.count);
        if (!weight.ok || !times.ok) {
            // When both parses fail, the weight's message is the one reported.
            result.error = weight.ok ? times.error : weight.error;
            return result;
        }
        grams = weight.value * times.value;
    }
    result.grams = FormatNum(2, grams);
    return result;
}

void fillGrid(const QStringList& portionLines, TextGrid& grid)
{
    QVector<QStringList> rows;
    // The third cell stays empty; it is the grid's icon column.
    for (const QString& line : portionLines)
        rows.append({ FieldSplit(line, 0), FieldSplit(line, 1), QString() });
    grid.setDataRows(rows);
}

QStringList linesFromGrid(const TextGrid& grid)
{
    QStringList lines;
    // Data rows start at 1. Rows with an empty name are dropped, and both cells pass through
    // StoredField before being joined with ";".
    for (int r = 1; r < grid.rows(); ++r) {
        if (!grid.cell(r, 0).isEmpty())
            lines.append(StoredField(grid.cell(r, 0)) + u';' + StoredField(grid.cell(r, 1)));
    }
    return lines;
}

} // namespace Portions
