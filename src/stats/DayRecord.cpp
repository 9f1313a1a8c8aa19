#include "stats/DayRecord.h"

#include "core/Fields.h"
#include "core/Numbers.h"

#include <cmath>

namespace {

const QString kTotals = QStringLiteral("1%%");
const QString kBurner = QStringLiteral("2%%");
const QString kBurned = QStringLiteral("3%%");

bool isMarker(const QString& line)
{
    return line.size() == 3 && line.endsWith(QLatin1String("%%")) && line.at(0).isDigit();
}

// Line n after the marker, when the section still runs there; a damaged file
// whose section is short gives empty values rather than the next section's lines.
QString sectionLine(const QStringList& lines, qsizetype marker, int n)
{
    if (marker < 0)
        return QString();
    for (qsizetype i = marker + 1; i < lines.size() && !isMarker(lines.at(i)); ++i) {
        if (i == marker + n)
            return lines.at(i);
    }
    return QString();
}

double numberOr0(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const DecimalResult n = ParseDecimal(text);
    return n.ok && std::isfinite(n.value) ? n.value : 0;
}

} // namespace

DayRecord DayRecord::fromLines(const QStringList& lines)
{
    DayRecord day;
    day.comment = lines.value(0);
    qsizetype i = 1;
    for (; i < lines.size() && !lines.at(i).contains(QLatin1String("%%")); ++i)
        day.productNames.append(FieldSplit(lines.at(i), 0));

    const qsizetype totals = lines.indexOf(kTotals, 1);
    day.eaten = sectionLine(lines, totals, 1);
    day.weight = sectionLine(lines, totals, 2);
    day.proteins = sectionLine(lines, totals, 3);
    day.fats = sectionLine(lines, totals, 4);
    day.carbs = sectionLine(lines, totals, 5);

    const qsizetype burner = lines.indexOf(kBurner, 1);
    day.listed = burner >= 0;
    for (qsizetype r = burner + 1; burner >= 0 && r < lines.size() && !isMarker(lines.at(r)); ++r)
        day.activityNames.append(FieldSplit(lines.at(r), 0));

    const qsizetype burned = lines.indexOf(kBurned, 1);
    day.burned = sectionLine(lines, burned, 1);
    day.water = sectionLine(lines, burned, 2);

    day.eatenKcal = numberOr0(day.eaten);
    day.proteinGrams = numberOr0(day.proteins);
    day.fatGrams = numberOr0(day.fats);
    day.carbGrams = numberOr0(day.carbs);
    day.burnedKcal = numberOr0(day.burned);
    day.waterMl = numberOr0(day.water);
    const DecimalResult weight = ParseDecimal(day.weight);
    if (weight.ok && std::isfinite(weight.value))
        day.weightKg = weight.value;
    return day;
}
