/*
 * Builds a DayRecord from a day file's lines. The first line is the comment, and the product lines
 * run up to the first one that contains %%. The totals, burner and burned sections come from
 * DayFile::section by their markers. The text fields keep the saved strings, and the numbers are
 * parsed from them once.
 */
#include "stats/DayRecord.h"

#include "core/DayFile.h"
#include "core/Fields.h"
#include "core/Numbers.h"
#include "core/SharedTexts.h"

#include <cmath>

DayRecord DayRecord::fromLines(const QStringList& lines, SharedTexts* names)
{
    // Without a SharedTexts each name is kept as it is.
    const auto shared = [names](QString name) { return names ? names->take(name) : name; };
    DayRecord day;
    day.comment = lines.value(0);
    for (qsizetype i = 1; i < lines.size() && !lines.at(i).contains(QLatin1String("%%")); ++i)
        day.productNames.append(shared(FieldSplit(lines.at(i), 0).toLower()));

    // A damaged file whose section is short gives empty values rather than the next section's lines.
    const QStringList totals = DayFile::section(lines, DayFile::TotalsMarker);
    day.eaten = totals.value(0);
    day.weight = totals.value(1);
    day.proteins = totals.value(2);
    day.fats = totals.value(3);
    day.carbs = totals.value(4);

    // The search starts after the comment, so a comment equal to the marker does not list the day.
    day.listed = lines.indexOf(DayFile::BurnerMarker, 1) >= 0;
    for (const QString& line : DayFile::section(lines, DayFile::BurnerMarker))
        day.activityNames.append(shared(FieldSplit(line, 0)));

    const QStringList burned = DayFile::section(lines, DayFile::BurnedMarker);
    day.burned = burned.value(0);
    day.water = burned.value(1);

    day.eatenKcal = NumberOr0(day.eaten);
    day.proteinGrams = NumberOr0(day.proteins);
    day.fatGrams = NumberOr0(day.fats);
    day.carbGrams = NumberOr0(day.carbs);
    day.burnedKcal = NumberOr0(day.burned);
    day.waterMl = NumberOr0(day.water);
    const DecimalResult weight = ParseDecimal(day.weight);
    // A weight that does not parse, or is infinite or NaN, leaves weightKg empty rather than 0.
    if (weight.ok && std::isfinite(weight.value))
        day.weightKg = weight.value;
    return day;
}
