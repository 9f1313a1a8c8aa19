/*
 * Rebuilds the day's diary from its timed entries. It keeps the timed rows, sorts them, numbers
 * meals by the time gaps between them, and rewrites the grid as the entries, optional per-meal
 * subtotal rows and one day-total row. It also returns the day's sums, nutrient shares and gauge
 * readings. Sums carries grams, nutrients and bread units through both the meal and day
 * accumulation, and totalRow turns a Sums into a grid row. MealTimeShown reads the grid as
 * peresch1 left it, comparing each row's meal cell with the row above.
 */
#include "diary/DiaryTotals.h"

#include "core/DayGrids.h"
#include "core/GridOps.h"
#include "core/Numbers.h"
#include "core/TextGrid.h"

#include <QCoreApplication>

namespace {

double number(const QString& cell)
{
    const DecimalResult n = ParseDecimal(cell);
    // An empty or unparsable cell counts as 0, so one bad cell lowers the totals instead of
    // stopping them.
    return n.ok ? n.value : 0;
}

QString whole(double x)
{
    return QString::number(RoundHalfEven(x));
}

// Grams, nutrients and bread units: of one entry, each read once, or summed over several.
struct Sums
{
    double grams = 0;
    Nutrients eaten;
    double breadUnits = 0;

    static Sums of(const QStringList& row)
    {
        // An empty bread-units cell is taken as 0 without being parsed; every other cell goes
        // through number.
        return { number(row.at(DiaryColumn::Grams)),
            { number(row.at(DiaryColumn::Proteins)), number(row.at(DiaryColumn::Fats)),
                number(row.at(DiaryColumn::Carbs)), number(row.at(DiaryColumn::Kcal)) },
            row.at(DiaryColumn::BreadUnits).isEmpty() ? 0 : number(row.at(DiaryColumn::BreadUnits)) };
    }

    void add(const Sums& entry)
    {
        grams += entry.grams;
        eaten += entry.eaten;
        breadUnits += entry.breadUnits;
    }
};

QStringList totalRow(const QString& caption, const Sums& sums)
{
    // Every cell starts empty, and the time and meal cells stay so. An empty time keeps total rows
    // out of orderedEntries on the next recount and keeps MealTimeShown from showing a time on
    // them.
    QStringList row(DiaryColumn::Count);
    row[DiaryColumn::Name] = caption;
    row[DiaryColumn::Grams] = whole(sums.grams);
    row[DiaryColumn::Proteins] = whole(sums.eaten.proteins);
    row[DiaryColumn::Fats] = whole(sums.eaten.fats);
    row[DiaryColumn::Carbs] = whole(sums.eaten.carbs);
    row[DiaryColumn::Kcal] = whole(sums.eaten.kcal);
    // Bread units keep one decimal, while the other total cells are whole numbers.
    row[DiaryColumn::BreadUnits] = FormatNum(1, sums.breadUnits);
    return row;
}

// The rows in the given order.
QVector<QStringList> inOrder(QVector<QStringList>& rows, const QVector<qsizetype>& order)
{
    QVector<QStringList> ordered;
    ordered.reserve(rows.size());
    for (const qsizetype i : order)
        ordered.append(std::move(rows[i]));
    return ordered;
}

// Entries sorted latest first, then earliest first when asked; equal times by their other cells.
QVector<QStringList> orderedEntries(const TextGrid& diary, bool earliestFirst)
{
    QVector<QStringList> kept;
    for (const QStringList& row : diary.dataRowsInPlace()) {
        // Only rows with a time are entries. Subtotal and day rows from an earlier recount have no
        // time and are dropped here, so nothing is counted twice.
        if (!row.at(DiaryColumn::Time).isEmpty())
            kept.append(row);
    }
    if (kept.size() > 1) {
        kept = inOrder(kept, SortedRowOrder(kept, DiaryColumn::Time, SortMode::Text, true));
        if (earliestFirst)
            kept = inOrder(kept, SortedRowOrder(kept, DiaryColumn::Time, SortMode::Text, false));
    }
    return kept;
}

// Minutes since midnight of an "hh:mm" text; -1 when it is not a time. Whole
// numbers of any size are taken, so the minutes are counted in 64 bits.
qint64 MinutesOfDay(const QString& time)
{
    // The usual "hh:mm" is read directly; anything else goes the long way.
    if (time.size() == 5 && time.at(2) == u':') {
        // Digits at positions 0 and 1 go into minutes[0] (i / 3 is 0) and those at 3 and 4 into
        // minutes[1]: "08:45" gives 8 * 60 + 45 = 525. A non-digit is still accumulated, but that
        // result is discarded and the text falls through to the general parse.
        qint64 minutes[2] = {};
        bool digits = true;
        for (const qsizetype i : { 0, 1, 3, 4 }) {
            const char16_t c = time.at(i).unicode();
            digits = digits && c >= u'0' && c <= u'9';
            minutes[i / 3] = minutes[i / 3] * 10 + (c - u'0');
        }
        if (digits)
            return minutes[0] * 60 + minutes[1];
    }
    // Exactly one colon with whole numbers on both sides, and no range check: "123:5" gives 7385
    // and "7:5" gives 425, while "8" or "1:2:3" give -1.
    const QStringList parts = time.split(u':');
    if (parts.size() != 2)
        return -1;
    bool hoursOk = false;
    bool minutesOk = false;
    const int hours = parts.at(0).toInt(&hoursOk);
    const int minutes = parts.at(1).toInt(&minutesOk);
    return hoursOk && minutesOk ? qint64(hours) * 60 + minutes : -1;
}

// Meal 1 is always the earliest; a gap of more than gap minutes starts the next meal.
void numberMeals(QVector<QStringList>& entries, bool earliestFirst, int gap)
{
    const int count = int(entries.size());
    int meal = 1;
    QString number = QStringLiteral("1");
    qint64 before = 0;
    for (int i = 0; i < count; ++i) {
        // Walks the entries from earliest to latest whichever way they are stored: from the start
        // when earliest first, otherwise from the end.
        const int at = earliestFirst ? i : count - 1 - i;
        const qint64 minutes = MinutesOfDay(entries.at(at).at(DiaryColumn::Time));
        // The gap is measured from the previous entry, not from the meal's first one. With gap 60,
        // 08:00, 08:50, 09:40 all stay meal 1, while 08:00, 08:30, 10:00 become 1, 1, 2.
        if (i > 0 && minutes - before > gap)
            number = QString::number(++meal);
        before = minutes;
        // A row that has its number already is left as it is, shared with the grid.
        if (entries.at(at).at(DiaryColumn::Meal) != number)
            entries[at][DiaryColumn::Meal] = number;
    }
}

// The texts of the total rows and gauges are the interface's, in its language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(DiaryTotals)
};

GaugeReading nutrientGauge(double value, double norm)
{
    GaugeReading gauge;
    gauge.value = RoundHalfEven(value);
    gauge.label = Texts::tr("%1 г").arg(whole(value));
    if (value > norm && norm > 0) {
        // Example: 130 g against a norm of 100 gives the excess "(100) + 30" and the suffix "%
        // +30%". Without a norm, or at or under it, both keep their defaults.
        gauge.excess = u'(' + whole(norm) + QStringLiteral(") + ") + whole(value - norm);
        gauge.suffix = QStringLiteral("% +") + whole(value / norm * 100 - 100) + u'%';
    }
    return gauge;
}

} // namespace

DiaryTotals peresch1(TextGrid& diary, const DiaryTotalsInput& input)
{
    DiaryTotals totals;
    // Set before the empty check, so an empty day still shows a zero kcal label.
    totals.kcalGauge.label = Texts::tr("%1 ккал").arg(0);
    const IntegerResult gap = ParseInteger(input.mealGap);
    // A setting that ParseInteger rejects, an empty one included, is reported back and used as 60.
    totals.mealGap = gap.ok ? input.mealGap : QStringLiteral("60");

    QVector<QStringList> entries = orderedEntries(diary, input.earliestFirst);
    if (entries.isEmpty()) {
        // No timed entries: every data row is removed, old total rows included.
        diary.setDataRows({});
        return totals;
    }
    totals.empty = false;
    numberMeals(entries, input.earliestFirst, gap.ok ? gap.value : 60);

    Sums day;
    QVector<QStringList> rows;
    // Room for each entry, at most one subtotal after each, and the day row.
    rows.reserve(entries.size() * 2 + 1);
    Sums meal;
    for (int i = 0; i < entries.size(); ++i) {
        const QStringList& entry = entries.at(i);
        const Sums numbers = Sums::of(entry);
        day.add(numbers);
        rows.append(entry);
        meal.add(numbers);
        // After sorting and numbering, each meal's entries are adjacent, so a different meal
        // number in the next entry, or the end of the list, closes the meal.
        const bool lastOfMeal = i + 1 == entries.size()
            || entries.at(i + 1).at(DiaryColumn::Meal) != entry.at(DiaryColumn::Meal);
        if (input.showSubtotals && lastOfMeal) {
            const QString number = entry.at(DiaryColumn::Meal);
            QStringList total = totalRow(Texts::tr("Итого за %1-й прием пищи:").arg(number), meal);
            total[DiaryColumn::Meal] = number;
            rows.append(total);
        }
        // The meal sum restarts even when subtotals are hidden, so each subtotal covers only its
        // own meal.
        if (lastOfMeal)
            meal = Sums();
    }

    const Nutrients& eaten = day.eaten;
    totals.grams = day.grams;
    totals.eaten = eaten;
    totals.breadUnits = day.breadUnits;
    totals.proteinsGauge = nutrientGauge(eaten.proteins, input.norms.proteins);
    totals.fatsGauge = nutrientGauge(eaten.fats, input.norms.fats);
    totals.carbsGauge = nutrientGauge(eaten.carbs, input.norms.carbs);

    const EnergyFactors& f = input.factors;
    const double energy = f.energyOf(eaten);
    // Shares stay 0 when the day has no kcal or the factors give no energy, which also avoids a
    // division by zero. Example: 50 g protein with factor 4 and energy 2000 gives 50 * 4 * 100 /
    // 2000 = 10.
    if (eaten.kcal != 0 && energy != 0) {
        totals.shareProteins = RoundHalfEvenToInt(eaten.proteins * f.protein * 100 / energy);
        totals.shareCarbs = RoundHalfEvenToInt(eaten.carbs * f.carbohydrate * 100 / energy);
        totals.shareFats = RoundHalfEvenToInt(eaten.fats * f.fat * 100 / energy);
    }
    if (!input.breadUnitsOff)
        totals.breadUnitLabel = Texts::tr("XE: %1").arg(FormatNum(2, day.breadUnits));

    const double kcal = input.subtractBurned ? eaten.kcal - input.burnedKcal : eaten.kcal;
    // The limit is rounded, and the excess uses the rounded gauge value. kcal 2150.4 against a
    // norm of 2000 gives value 2150, an excess of "(2000) + " followed by FormatNum(2, 150), and
    // the suffix "% +8%" from 7.52.
    const double limit = double(RoundHalfEven(input.norms.kcal));
    GaugeReading& gauge = totals.kcalGauge;
    gauge.value = RoundHalfEven(kcal);
    gauge.label = Texts::tr("%1 ккал").arg(whole(kcal));
    if (kcal > limit && limit > 0) {
        gauge.excess
            = u'(' + whole(limit) + QStringLiteral(") + ") + FormatNum(2, double(gauge.value) - limit);
        gauge.suffix = QStringLiteral("% +") + whole(kcal / limit * 100 - 100) + u'%';
    }

    // The caption carries the protein, fat and carb shares in that order, and these stay 0/0/0
    // when no shares were computed.
    rows.append(totalRow(Texts::tr("Баланс %1/%2/%3  |  Итого за день: ")
                             .arg(totals.shareProteins)
                             .arg(totals.shareFats)
                             .arg(totals.shareCarbs),
        day));
    // The grid now holds only what was built here: entries, any subtotals and the day row.
    diary.setDataRows(std::move(rows));
    return totals;
}

bool MealTimeShown(const TextGrid& diary, int row, bool everyTime)
{
    // Rows without a time, which include every total row, never show one.
    if (diary.cell(row, DiaryColumn::Time).isEmpty())
        return false;
    // Row 1 is the first data row and has no entry row above it to compare with.
    return everyTime || row == 1
        || diary.cell(row, DiaryColumn::Meal) != diary.cell(row - 1, DiaryColumn::Meal);
}
