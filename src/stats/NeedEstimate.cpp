/*
 * Estimates the daily need from the diary. fromDays takes the newest day with products before
 * today and looks back over a window of WindowDays ending on it. It averages the kcal of the days
 * that have products and corrects that average by the slope of a least-squares line through the
 * weighings. text writes the outcome as one translated line.
 */
#include "stats/NeedEstimate.h"

#include "core/Numbers.h"

#include <QCoreApplication>

namespace {

// A local tr, so these texts are found under the NeedEstimate context.
QString tr(const char* text)
{
    return QCoreApplication::translate("NeedEstimate", text);
}

bool hasEntries(const DayRecord& day)
{
    // A day counts as filled when it has a product line, whatever its kcal.
    return !day.productNames.isEmpty();
}

// The slope in kg a day of the straight line nearest to the weighings: unlike the
// smoothed trend, it does not lag behind the days whose meals it is set against.
double dailySlope(const QVector<std::pair<double, double>>& weighings)
{
    double meanX = 0, meanY = 0;
    for (const auto& [x, y] : weighings) {
        meanX += x;
        meanY += y;
    }
    // fromDays passes at least two weighings, so the divisor is never 0.
    meanX /= weighings.size();
    meanY /= weighings.size();
    double sxy = 0, sxx = 0;
    for (const auto& [x, y] : weighings) {
        sxy += (x - meanX) * (y - meanY);
        sxx += (x - meanX) * (x - meanX);
    }
    // sxx is 0 only when every x is equal, and the slope is then 0.
    return sxx > 0 ? sxy / sxx : 0;
}

} // namespace

NeedEstimate NeedEstimate::fromDays(const QVector<DayRecordCache::Day>& days, const QDate& today)
{
    NeedEstimate estimate;
    qsizetype newest = days.size() - 1;
    // days run oldest first, so this walks back past days from today onward and past days without
    // products.
    while (newest >= 0 && (days.at(newest).date >= today || !hasEntries(*days.at(newest).record)))
        --newest;
    if (newest < 0)
        return estimate;
    estimate.to = days.at(newest).date;
    // The window counts to as its last day: with WindowDays 28, a to of 28.02 gives a windowStart
    // of 01.02.
    const QDate windowStart = estimate.to.addDays(-(WindowDays - 1));

    double eaten = 0;
    QVector<std::pair<double, double>> weighings;
    // x is the day's offset from windowStart, 0 to 27; from ends as the oldest day in the window
    // that has a file.
    for (qsizetype i = newest; i >= 0 && days.at(i).date >= windowStart; --i) {
        const DayRecord& day = *days.at(i).record;
        estimate.from = days.at(i).date;
        if (hasEntries(day)) {
            ++estimate.filledDays;
            eaten += day.eatenKcal;
        }
        if (day.bodyWeight())
            weighings.append({ double(windowStart.daysTo(days.at(i).date)), *day.bodyWeight() });
    }
    // filledDays is at least 1 here, because the newest day has entries.
    estimate.averageEaten = eaten / estimate.filledDays;
    if (estimate.filledDays < MinimumFilledDays) {
        estimate.outcome = Outcome::FewDays;
        return estimate;
    }
    // weighings are newest first
    if (weighings.size() < 2 || weighings.first().first - weighings.last().first < MinimumWeighedSpan) {
        estimate.outcome = Outcome::FewWeighings;
        return estimate;
    }
    const double slope = dailySlope(weighings);
    // A slope of -0.05 kg a day with an average of 2000 kcal eaten gives 2000 + 385 = 2385: a
    // falling weight puts the need above what was eaten.
    estimate.weightChange = slope * estimate.from.daysTo(estimate.to);
    estimate.kcal = estimate.averageEaten - slope * KcalPerKg;
    estimate.outcome = Outcome::Estimated;
    return estimate;
}

QString NeedEstimate::text() const
{
    switch (outcome) {
    case Outcome::Estimated:
        return tr("Потребность по дневнику: %1 ккал в день (дней с записями: %2)")
            .arg(RoundHalfEven(kcal))
            .arg(filledDays);
    case Outcome::FewWeighings:
        return tr("Потребность по дневнику: недостаточно данных (нужен вес хотя бы за две даты "
                  "в неделю друг от друга)");
    case Outcome::FewDays:
    // FewDays and NoDiary share the days line; with no diary it reads 0 of 14.
    case Outcome::NoDiary:
        break;
    }
    return tr("Потребность по дневнику: недостаточно данных (дней с записями: %1 из %2)")
        .arg(filledDays)
        .arg(MinimumFilledDays);
}
