/*
 * Builds the statistics table from the day records. compute walks the last period days newest
 * first and writes one row for each listed day, followed by a row of averages. It also collects
 * the eaten products and activities, the weight chart points with a trend smoothed over every
 * weighing, the measured need, the last filled day and a summary line. sharesOf and exportLines
 * read rows back from the table text that compute writes.
 */
#include "stats/Statistics.h"

#include "core/Numbers.h"
#include "core/TextGrid.h"
#include "stats/WeightTrend.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <optional>

namespace Statistics {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Statistics", text);
}

QString rounded(double x)
{
    return QString::number(RoundHalfEven(x));
}

// Grams, followed by their share of the day's kcal when that is known: "85 |23%".
QString gramsWithShare(double grams, double factor, int kcal)
{
    // 85 g of protein with a factor of 4 on a 1480 kcal day gives 340 * 100 / 1480 = 22.97, shown
    // as "85 |23%"; a day of 0 kcal shows the grams alone.
    const double share = kcal != 0 ? grams * factor * 100 / kcal : 0;
    // A share is also 0 when the grams are 0, so an empty nutrient shows a bare 0.
    if (share == 0 || !std::isfinite(share))
        return rounded(grams);
    return rounded(grams) + QLatin1String(" |") + rounded(share) + u'%';
}

// The mean of the values of the days that have one.
struct Mean
{
    double sum = 0;
    int count = 0;
    void add(double value)
    {
        sum += value;
        ++count;
    }
    std::optional<double> value() const
    {
        // With no values it returns nullopt, and the averages row leaves that cell empty rather
        // than showing 0.
        return count > 0 ? std::optional<double>(sum / count) : std::nullopt;
    }
};

// "dd.mm.yyyy", written out: QDate::toString goes through the locale's
// formatting, which took a third of a recompute over a thousand days.
QString dateText(const QDate& date)
{
    const auto digits
        = [](int value, int width) { return QString::number(value).rightJustified(width, u'0'); };
    // Zero-padded to dd.mm.yyyy, the same form the day file names have.
    return digits(date.day(), 2) + u'.' + digits(date.month(), 2) + u'.' + digits(date.year(), 4);
}

} // namespace

Result compute(const Input& input)
{
    Result result;
    const DecimalResult weightField = ParseDecimal(input.weight);
    // A weight field that does not parse gives 0, which leaves the per-kg columns and their
    // averages empty.
    const double bodyWeight = weightField.ok && std::isfinite(weightField.value) ? weightField.value : 0;
    const double need = input.dailyNeed;
    const EnergyFactors& f = input.factors;

    const qsizetype dayCount = input.days.size();
    // A negative period lists no day, and one larger than the diary lists every day.
    const qsizetype period = std::clamp<qsizetype>(input.period, 0, dayCount);
    double proteinSum = 0, fatSum = 0, carbSum = 0, kcalSum = 0, deficitSum = 0;
    Mean perKg[3], burned, water;
    const DayRecord* newestWeighed = nullptr;
    const DayRecord* oldestWeighed = nullptr;
    QVector<const DayRecordCache::Day*> listed;
    // Newest first over the last period files: unlisted days are skipped, but they still use up
    // the period.
    for (qsizetype i = dayCount - 1; i >= dayCount - period; --i) {
        const DayRecordCache::Day& day = input.days.at(i);
        const DayRecord& record = *day.record;
        if (!record.listed)
            continue;
        const double proteins = record.proteinGrams;
        const double fats = record.fatGrams;
        const double carbs = record.carbGrams;
        // kcal is rounded once and used for the shares, the deficit and the sums, so the averages
        // match the shown rows.
        const int kcal = RoundHalfEvenToInt(record.eatenKcal);

        QStringList row(StatsColumn::Count, QString());
        row[StatsColumn::Date] = dateText(day.date);
        row[StatsColumn::Weight] = record.weight;
        row[StatsColumn::Proteins] = gramsWithShare(proteins, f.protein, kcal);
        row[StatsColumn::Fats] = gramsWithShare(fats, f.fat, kcal);
        row[StatsColumn::Carbs] = gramsWithShare(carbs, f.carbohydrate, kcal);
        if (bodyWeight > 0) {
            const double grams[3] = { proteins, fats, carbs };
            const int columns[3]
                = { StatsColumn::ProteinsPerKg, StatsColumn::FatsPerKg, StatsColumn::CarbsPerKg };
            for (int k = 0; k < 3; ++k) {
                row[columns[k]] = FormatNum(2, grams[k] / bodyWeight);
                perKg[k].add(grams[k] / bodyWeight);
            }
        }
        row[StatsColumn::Kcal] = QString::number(kcal);
        // An empty or literal "0" carbs field shows 0 directly; otherwise the grams are divided by
        // 12, so 240 g gives 20.
        row[StatsColumn::BreadUnits] = record.carbs.isEmpty() || record.carbs == QLatin1String("0")
            ? QStringLiteral("0")
            : FormatNum(2, carbs / 12);
        const double deficit = need - kcal;
        // Without a need nothing is summed; a day above the need adds a negative deficit to the
        // sum but shows an empty cell.
        if (need != 0) {
            deficitSum += deficit;
            if (deficit > 0)
                row[StatsColumn::Deficit]
                    = rounded(deficit) + QLatin1String(" |") + rounded(deficit * 100 / need) + u'%';
        }
        row[StatsColumn::Burned] = record.burned;
        // Burned and water are averaged only over the days whose field is not empty.
        if (!record.burned.isEmpty())
            burned.add(record.burnedKcal);
        row[StatsColumn::Water] = record.water;
        if (!record.water.isEmpty())
            water.add(record.waterMl);
        row[StatsColumn::Comment] = record.comment;
        result.rows.append(row);
        listed.append(&day);

        // Rows go newest first, so the first weighed day met is the newest and the last one met is
        // the oldest; any non-empty weight text counts.
        if (!record.weight.isEmpty()) {
            if (!newestWeighed)
                newestWeighed = &record;
            oldestWeighed = &record;
        }
        for (const QString& name : record.productNames) {
            if (!name.isEmpty())
                result.eatenProducts.insert(name);
        }
        for (const QString& name : record.activityNames) {
            // Activities keep the order they were first met, newest day first, without repeats.
            if (!name.isEmpty() && !result.activities.contains(name))
                result.activities.append(name);
        }
        proteinSum += proteins;
        fatSum += fats;
        carbSum += carbs;
        kcalSum += kcal;
    }

    // The averages divide by the listed days only, so unlisted days in the period do not lower
    // them.
    const int n = int(result.rows.size());
    result.dayRows = n;
    if (n > 0) {
        QStringList averages(StatsColumn::Count, QString());
        averages[StatsColumn::Date] = tr("В среднем:");
        averages[StatsColumn::Proteins] = rounded(proteinSum / n);
        averages[StatsColumn::Fats] = rounded(fatSum / n);
        averages[StatsColumn::Carbs] = rounded(carbSum / n);
        const int perKgColumns[3]
            = { StatsColumn::ProteinsPerKg, StatsColumn::FatsPerKg, StatsColumn::CarbsPerKg };
        for (int k = 0; k < 3; ++k) {
            if (const auto mean = perKg[k].value())
                averages[perKgColumns[k]] = FormatNum(2, *mean);
        }
        averages[StatsColumn::Kcal] = rounded(kcalSum / n);
        // Days above the need lower the average deficit; without a need there is none.
        if (need != 0)
            averages[StatsColumn::Deficit] = rounded(deficitSum / n);
        if (const auto mean = burned.value())
            averages[StatsColumn::Burned] = rounded(*mean);
        if (const auto mean = water.value())
            averages[StatsColumn::Water] = rounded(*mean);
        result.rows.append(averages);
    } else {
        // With no listed day an empty row still follows, so the table always ends with one
        // averages row.
        result.rows.append(QStringList(StatsColumn::Count, QString()));
    }

    // The trend runs over every weighing of the diary, also those before the period.
    QVector<WeightTrend::Weighing> weighings;
    // Only listed days whose weight is above 0 feed the trend.
    for (const DayRecordCache::Day& day : input.days) {
        if (day.record->listed && day.record->bodyWeight())
            weighings.append({ day.date, *day.record->bodyWeight() });
    }
    const QVector<WeightTrend::Point> trend = WeightTrend::smooth(weighings);
    result.weeklyTrendChange = WeightTrend::weeklyChange(trend);
    // Walks the rows from the oldest listed day to the newest, so the points come out oldest
    // first, each labelled with dd.mm of its date.
    for (int r = n - 1; r >= 0; --r) {
        const DayRecord& record = *listed.at(r)->record;
        if (!record.weightKg)
            continue;
        result.points.append({ listed.at(r)->date, result.rows.at(r).at(StatsColumn::Date).left(5),
            *record.weightKg, 0, double(RoundHalfEvenToInt(record.eatenKcal)), record.burnedKcal });
    }
    // Each point takes the trend of its day, or of the last weighing before it (a weight of 0 is none).
    qsizetype at = 0;
    for (ChartPoint& point : result.points) {
        // at never moves back, because the points run oldest first; a point earlier than every
        // trend date takes the first trend value.
        while (at + 1 < trend.size() && trend.at(at + 1).date <= point.date)
            ++at;
        point.trend = trend.isEmpty() ? point.weight : trend.at(at).trend;
    }
    result.needEstimate = NeedEstimate::fromDays(input.days, input.today);

    // The newest listed day, or the one before it when the newest is today.
    if (n > 0) {
        const QDate newest = listed.at(0)->date;
        // listed.at(0) is the newest listed day; when that is today, the next listed day is used,
        // or an invalid date when there is no other.
        result.lastFilledDay = newest != input.today ? newest : n > 1 ? listed.at(1)->date : QDate();
    }

    const auto weightOf = [](const DayRecord* record) { return record ? record->weightKg.value_or(0) : 0; };
    // With no weighed day both sides are 0, and weight text that does not parse counts as 0.
    const double change = weightOf(newestWeighed) - weightOf(oldestWeighed);
    // Counts every day file, not only the period: 31 files show 30.
    result.summary = tr("Дней: ") + QString::number(std::abs(dayCount - 1))
        + (change > 0 ? tr(" | Изменение веса: +") : tr(" | Изменение веса: ")) + FormatNum(2, change)
        + tr(" кг");
    return result;
}

EnergyShares sharesOf(const QStringList& row, const EnergyFactors& factors)
{
    // Takes the text before the first space, so "85 |23%" gives 85; an empty or unparsable cell
    // gives 0.
    const auto grams = [&row](int column) { return NumberOr0(row.value(column).section(u' ', 0, 0)); };
    return { grams(StatsColumn::Proteins) * factors.protein, grams(StatsColumn::Fats) * factors.fat,
        grams(StatsColumn::Carbs) * factors.carbohydrate };
}

QStringList exportLines(const TextGrid& table)
{
    // Kcal and Comment are not among the exported columns.
    static const int columns[] = { StatsColumn::Date, StatsColumn::Weight, StatsColumn::Proteins,
        StatsColumn::ProteinsPerKg, StatsColumn::Fats, StatsColumn::FatsPerKg, StatsColumn::Carbs,
        StatsColumn::CarbsPerKg, StatsColumn::Deficit, StatsColumn::Burned, StatsColumn::Water,
        StatsColumn::BreadUnits, StatsColumn::Delete };
    QStringList lines;
    for (int r = 0; r < table.rows(); ++r) {
        QStringList fields;
        for (int column : columns) {
            QString cell = table.cell(r, column);
            // The share stays in the table; a spreadsheet gets the grams as a number.
            if (r > 0
                && (column == StatsColumn::Proteins || column == StatsColumn::Fats
                    || column == StatsColumn::Carbs))
                cell = cell.section(u'|', 0, 0).trimmed();
            fields.append(cell);
        }
        // One line for each table row, with the fields joined by semicolons.
        lines.append(fields.join(u';'));
    }
    return lines;
}

} // namespace Statistics
