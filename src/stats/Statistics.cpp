#include "stats/Statistics.h"

#include "core/Numbers.h"
#include "core/TextGrid.h"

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

// A number of a day file; what does not parse counts as 0, so one damaged
// file never stops the statistics.
double numberOr0(const QString& text)
{
    const DecimalResult n = ParseDecimal(text);
    return n.ok && std::isfinite(n.value) ? n.value : 0;
}

QString rounded(double x)
{
    return QString::number(RoundHalfEven(x));
}

// Grams, followed by their share of the day's kcal when that is known: "85 |23%".
QString gramsWithShare(double grams, double factor, int kcal)
{
    const double share = kcal != 0 ? grams * factor * 100 / kcal : 0;
    if (share == 0 || !std::isfinite(share))
        return rounded(grams);
    return rounded(grams) + QLatin1String(" |") + rounded(share) + u'%';
}

// Per kg of body weight; empty while the weight is not a positive number.
QString perKg(double grams, double bodyWeight)
{
    return bodyWeight > 0 ? FormatNum(2, grams / bodyWeight) : QString();
}

// The mean of the cells of a column that are not empty; nothing when all are.
std::optional<double> meanOfFilled(const QVector<QStringList>& rows, int count, int column)
{
    double sum = 0;
    int filled = 0;
    for (int r = 0; r < count; ++r) {
        const QString& cell = rows.at(r).at(column);
        if (cell.isEmpty())
            continue;
        sum += numberOr0(cell);
        ++filled;
    }
    if (filled == 0)
        return std::nullopt;
    return sum / filled;
}

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

Result compute(const Input& input)
{
    Result result;
    const DecimalResult weightField = ParseDecimal(input.weight);
    const double bodyWeight = weightField.ok && std::isfinite(weightField.value) ? weightField.value : 0;
    const double need = input.dailyNeed;
    const EnergyFactors& f = input.factors;

    const qsizetype dayCount = input.days.size();
    const qsizetype period = std::clamp<qsizetype>(input.period, 0, dayCount);
    double proteinSum = 0, fatSum = 0, carbSum = 0, kcalSum = 0, deficitSum = 0;
    QString newestWeight, oldestWeight;
    QVector<QDate> listedDates;
    for (qsizetype i = dayCount - 1; i >= dayCount - period; --i) {
        const DayRecordCache::Day& day = input.days.at(i);
        const DayRecord& record = *day.record;
        if (!record.listed)
            continue;
        const double proteins = numberOr0(record.proteins);
        const double fats = numberOr0(record.fats);
        const double carbs = numberOr0(record.carbs);
        const int kcal = RoundHalfEvenToInt(numberOr0(record.eaten));

        QStringList row(StatsColumn::Count, QString());
        row[StatsColumn::Date] = dateText(day.date);
        row[StatsColumn::Weight] = record.weight;
        row[StatsColumn::Proteins] = gramsWithShare(proteins, f.protein, kcal);
        row[StatsColumn::ProteinsPerKg] = perKg(proteins, bodyWeight);
        row[StatsColumn::Fats] = gramsWithShare(fats, f.fat, kcal);
        row[StatsColumn::FatsPerKg] = perKg(fats, bodyWeight);
        row[StatsColumn::Carbs] = gramsWithShare(carbs, f.carbohydrate, kcal);
        row[StatsColumn::CarbsPerKg] = perKg(carbs, bodyWeight);
        row[StatsColumn::Kcal] = QString::number(kcal);
        row[StatsColumn::BreadUnits] = record.carbs.isEmpty() || record.carbs == QLatin1String("0")
            ? QStringLiteral("0")
            : FormatNum(2, carbs / 12);
        const double deficit = need - kcal;
        if (need != 0) {
            deficitSum += deficit;
            if (deficit > 0)
                row[StatsColumn::Deficit]
                    = rounded(deficit) + QLatin1String(" |") + rounded(deficit * 100 / need) + u'%';
        }
        row[StatsColumn::Burned] = record.burned;
        row[StatsColumn::Water] = record.water;
        row[StatsColumn::Comment] = record.comment;
        result.rows.append(row);
        listedDates.append(day.date);

        if (!record.weight.isEmpty()) {
            if (newestWeight.isEmpty())
                newestWeight = record.weight;
            oldestWeight = record.weight;
        }
        for (const QString& name : record.productNames) {
            if (!name.isEmpty())
                result.eatenProducts.insert(name.toLower());
        }
        for (const QString& name : record.activityNames) {
            if (!name.isEmpty() && !result.activities.contains(name))
                result.activities.append(name);
        }
        proteinSum += proteins;
        fatSum += fats;
        carbSum += carbs;
        kcalSum += kcal;
    }

    const int n = int(result.rows.size());
    result.dayRows = n;
    if (n > 0) {
        QStringList averages(StatsColumn::Count, QString());
        averages[StatsColumn::Date] = tr("В среднем:");
        averages[StatsColumn::Proteins] = rounded(proteinSum / n);
        averages[StatsColumn::Fats] = rounded(fatSum / n);
        averages[StatsColumn::Carbs] = rounded(carbSum / n);
        for (int column : { StatsColumn::ProteinsPerKg, StatsColumn::FatsPerKg, StatsColumn::CarbsPerKg }) {
            if (const auto mean = meanOfFilled(result.rows, n, column))
                averages[column] = FormatNum(2, *mean);
        }
        averages[StatsColumn::Kcal] = rounded(kcalSum / n);
        // Days above the need lower the average deficit; without a need there is none.
        if (need != 0)
            averages[StatsColumn::Deficit] = rounded(deficitSum / n);
        for (int column : { StatsColumn::Burned, StatsColumn::Water }) {
            if (const auto mean = meanOfFilled(result.rows, n, column))
                averages[column] = rounded(*mean);
        }
        result.rows.append(averages);
    } else {
        result.rows.append(QStringList(StatsColumn::Count, QString()));
    }

    for (int r = n - 1; r >= 0; --r) {
        const QStringList& row = result.rows.at(r);
        const DecimalResult weight = ParseDecimal(row.at(StatsColumn::Weight));
        if (!weight.ok || !std::isfinite(weight.value))
            continue;
        result.points.append({ listedDates.at(r), row.at(StatsColumn::Date).left(5), weight.value,
            numberOr0(row.at(StatsColumn::Kcal)), numberOr0(row.at(StatsColumn::Burned)) });
    }

    // The newest listed day, or the one before it when the newest is today.
    if (n > 0)
        result.lastFilledDay = listedDates.at(0) != input.today ? listedDates.at(0) : listedDates.value(1);

    const double change = numberOr0(newestWeight) - numberOr0(oldestWeight);
    result.summary = tr("Дней: ") + QString::number(std::abs(dayCount - 1))
        + (change > 0 ? tr(" | Изменение веса: +") : tr(" | Изменение веса: ")) + FormatNum(2, change)
        + tr(" кг");
    return result;
}

EnergyShares sharesOf(const QStringList& row, const EnergyFactors& factors)
{
    const auto grams = [&row](int column) { return numberOr0(row.value(column).section(u' ', 0, 0)); };
    return { grams(StatsColumn::Proteins) * factors.protein, grams(StatsColumn::Fats) * factors.fat,
        grams(StatsColumn::Carbs) * factors.carbohydrate };
}

QStringList exportLines(const TextGrid& table)
{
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
        lines.append(fields.join(u';'));
    }
    return lines;
}

} // namespace Statistics
