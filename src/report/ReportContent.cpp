/*
 * Gathers what the dietitian report shows for a period from the profile's files. gather() copies
 * the header data from the Input and reads the cached day records up to the period's end, which
 * feed the need estimate and the smoothed weight trend. It then rereads each day file in the
 * period through dayOf(), which splits it into meals, activities and readings, and averages the
 * days that have food. addMeasurements() runs last and keeps only the named measurement slots that
 * hold a value in the period.
 */
#include "report/ReportContent.h"

#include "core/DayFile.h"
#include "core/DayGrids.h"
#include "core/Numbers.h"
#include "core/TextFile.h"
#include "core/TextGrid.h"
#include "diary/DiaryTotals.h"
#include "norms/ProfileChoices.h"
#include "stats/DayRecordCache.h"
#include "stats/NeedEstimate.h"
#include "tracking/MeasurementFile.h"

#include <QCoreApplication>
#include <cmath>

namespace ReportContent {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ReportContent", text);
}

// The row's protein, fat, carbohydrate and energy cells as numbers, in the order the Nutrients
// braces take them.
Nutrients valuesOf(const TextGrid& diary, int row)
{
    return { NumberOr0(diary.cell(row, DiaryColumn::Proteins)), NumberOr0(diary.cell(row, DiaryColumn::Fats)),
        NumberOr0(diary.cell(row, DiaryColumn::Carbs)), NumberOr0(diary.cell(row, DiaryColumn::Kcal)) };
}

QVector<std::pair<QString, QString>> personOf(const Input& input)
{
    const ProfileSettings& s = input.settings;
    // QStringList::value() gives an empty string for an index out of range, and such a line is
    // then dropped by removeIf.
    const auto choice = [](const QStringList& names, int index) { return names.value(index); };
    QVector<std::pair<QString, QString>> person {
        { tr("Имя"), s.name.isEmpty() ? input.profileName : s.name },
        { tr("Пол"), choice(ProfileChoices::sexes(), s.sex) },
        { tr("Возраст"), s.age },
        { tr("Рост (см)"), s.height },
        { tr("Вес (кг)"), s.weight },
        { tr("Активность"), choice(ProfileChoices::activities(), std::max(s.activity, 0)) },
        { tr("Цель"), choice(ProfileChoices::goals(), s.goal) },
        { tr("Желаемый вес (кг)"), s.goalWeight },
    };
    // Fields left empty say nothing to the reader.
    person.removeIf([](const auto& line) { return line.second.isEmpty(); });
    return person;
}

// The entries of one day file, ordered and numbered into meals the way the diary shows them.
Day dayOf(const QDate& date, const QStringList& lines, const ProfileSettings& settings)
{
    TextGrid diary(DiaryColumn::Count);
    TextGrid burner(BurnerColumn::Count);
    TextGrid readings(ReadingColumn::Count);
    const DayFile::Loaded loaded = DayFile::parse(lines, { diary, burner, readings });
    Day day;
    day.date = date;
    day.comment = loaded.comment;
    day.weight = loaded.weight;
    day.water = loaded.water;

    DiaryTotalsInput order;
    order.showSubtotals = false;
    order.earliestFirst = true;
    order.mealGap = settings.mealGap;
    order.factors = EnergyFactors::forRounding(settings.roundEnergy);
    const DiaryTotals totals = peresch1(diary, order);
    // day.totals stays at its default unless peresch1 finds the diary non-empty.
    if (!totals.empty)
        day.totals = totals.eaten;
    // Row 0 is skipped and so is every row without a time. A new Meal starts whenever the meal
    // number differs from the previous kept row's. Rows numbered 1, 1, 2 give two meals, while 1,
    // 2, 1 gives three. Each meal's time is that of its first entry.
    for (int row = 1; row < diary.rows(); ++row) {
        if (diary.cell(row, DiaryColumn::Time).isEmpty())
            continue;
        const int number = diary.cell(row, DiaryColumn::Meal).toInt();
        if (day.meals.isEmpty() || day.meals.last().number != number)
            day.meals.append({ number, diary.cell(row, DiaryColumn::Time), {}, {} });
        Meal& meal = day.meals.last();
        const Entry entry { diary.cell(row, DiaryColumn::Time), diary.cell(row, DiaryColumn::Name),
            diary.cell(row, DiaryColumn::Grams), diary.cell(row, DiaryColumn::GI),
            diary.cell(row, DiaryColumn::Comment), valuesOf(diary, row) };
        meal.entries.append(entry);
        meal.totals += entry.values;
    }
    for (int row = 1; row < burner.rows(); ++row) {
        if (burner.cell(row, BurnerColumn::Activity).isEmpty())
            continue;
        day.activities.append({ burner.cell(row, BurnerColumn::Activity),
            burner.cell(row, BurnerColumn::Minutes), burner.cell(row, BurnerColumn::Kcal) });
        // Burned energy is the sum of the kcal cells of the kept activity rows.
        day.burned += NumberOr0(burner.cell(row, BurnerColumn::Kcal));
    }
    for (int row = 1; row < readings.rows(); ++row) {
        if (readings.cell(row, ReadingColumn::Time).isEmpty())
            continue;
        day.readings.append(
            { readings.cell(row, ReadingColumn::Time), readings.cell(row, ReadingColumn::Name),
                readings.cell(row, ReadingColumn::Value), readings.cell(row, ReadingColumn::Comment) });
    }
    // Times are compared as text.
    std::sort(day.readings.begin(), day.readings.end(),
        [](const Reading& a, const Reading& b) { return a.time < b.time; });
    return day;
}

void addMeasurements(Report& report, const Input& input)
{
    // A missing or unreadable file simply leaves the report without measurements.
    const TextFile::LinesResult file = TextFile::readLines(input.profileDir + QLatin1String("/zamer.ini"));
    if (!file.ok)
        return;
    QVector<QStringList> rows;
    for (const QStringList& row : MeasurementFile::rowsFromLines(file.lines)) {
        // Column 0 holds the date. Rows whose date does not parse, or falls outside from..to, are
        // dropped; both ends of the period are inclusive.
        const QDate date = QDate::fromString(row.value(0), QStringLiteral("dd.MM.yyyy"));
        if (date.isValid() && date >= input.from && date <= input.to)
            rows.append(row);
    }
    QVector<int> usedSlots;
    // Slot n takes its name from index n-1 and its value from row column n. A slot is kept only if
    // it has a name and at least one kept row has a value in it. A named slot that is empty all
    // period loses its column in every row.
    for (int slot = 1; slot <= MeasurementSlotCount; ++slot) {
        const QString name = input.settings.measurementNames.value(slot - 1);
        const bool used = std::any_of(rows.cbegin(), rows.cend(),
            [slot](const QStringList& row) { return !row.value(slot).isEmpty(); });
        if (!name.isEmpty() && used) {
            usedSlots.append(slot);
            report.measurementNames.append(name);
        }
    }
    for (const QStringList& row : rows) {
        QStringList shown { row.value(0) };
        for (int slot : usedSlots)
            shown.append(row.value(slot));
        report.measurements.append(shown);
    }
}

} // namespace

Report gather(const Input& input)
{
    Report report;
    report.from = input.from;
    report.to = input.to;
    report.profileName = input.profileName;
    report.person = personOf(input);
    report.norms = input.norms;
    report.computedNeed = input.computedNeed;

    DayRecordCache cache;
    QVector<DayRecordCache::Day> days = cache.days(input.profileDir);
    // Days after the period are dropped so the estimate and the trend see only what was known by
    // its last day. Earlier days stay, so the trend carries the diary's history.
    days.removeIf([&input](const DayRecordCache::Day& day) { return day.date > input.to; });
    report.measuredNeed = NeedEstimate::fromDays(days, input.to.addDays(1)).text();

    QVector<WeightTrend::Weighing> weighings;
    for (const DayRecordCache::Day& day : days) {
        if (day.record->bodyWeight())
            weighings.append({ day.date, *day.record->bodyWeight() });
    }
    const QVector<WeightTrend::Point> trend = WeightTrend::smooth(weighings);
    // The trend is smoothed over every weighing up to the period's end and only then cut to the
    // period. The first shown point's trend therefore already reflects earlier weighings.
    for (const WeightTrend::Point& point : trend) {
        if (point.date >= input.from)
            report.weights.append(point);
    }
    report.trendText = WeightTrend::weeklyChangeText(WeightTrend::weeklyChange(trend));

    Averages& averages = report.averages;
    // Days before the period, and files that fail to read, are skipped without notice, so
    // report.days lists only readable files.
    for (const DayRecordCache::Day& file : days) {
        if (file.date < input.from)
            continue;
        const TextFile::LinesResult lines = TextFile::readLines(file.path);
        if (!lines.ok)
            continue;
        const Day day = dayOf(file.date, lines.lines, input.settings);
        // Only days with at least one meal count toward the averages. With 10 day files of which 7
        // have meals, all 10 are listed but the sums are divided by 7.
        if (!day.meals.isEmpty()) {
            ++averages.days;
            averages.eaten += day.totals;
            averages.water += day.water;
            averages.burned += day.burned;
        }
        report.days.append(day);
    }
    // With no counted days the averages stay at zero rather than being divided by zero.
    if (averages.days > 0) {
        const double n = averages.days;
        averages.eaten = { averages.eaten.proteins / n, averages.eaten.fats / n, averages.eaten.carbs / n,
            averages.eaten.kcal / n };
        averages.water /= n;
        averages.burned /= n;
    }
    addMeasurements(report, input);
    return report;
}

} // namespace ReportContent
