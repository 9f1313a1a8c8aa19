#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class SharedTexts;

// What the statistics take from one day file: the comment, the day's totals
// as they were saved, and the names of the products and activities.
struct DayRecord
{
    QString comment;
    // Only days whose file holds the burner marker after the comment are listed.
    bool listed = false;
    QString eaten;
    QString weight;
    QString proteins;
    QString fats;
    QString carbs;
    QString burned;
    QString water;
    // Lower-case, as the product lookup compares them.
    QStringList productNames;
    QStringList activityNames;

    // The numbers of those lines, read once with the file: what does not parse
    // counts as 0, so that one damaged file never stops the statistics.
    double eatenKcal = 0;
    double proteinGrams = 0;
    double fatGrams = 0;
    double carbGrams = 0;
    double burnedKcal = 0;
    double waterMl = 0;
    // The weight, when its line holds a number.
    std::optional<double> weightKg;
    // The weight when it can be a body's: a field left at 0 is no weighing.
    std::optional<double> bodyWeight() const { return weightKg && *weightKg > 0 ? weightKg : std::nullopt; }

    // names, when given, hands out one copy of each product and activity name:
    // the same few products come back day after day.
    static DayRecord fromLines(const QStringList& lines, SharedTexts* names = nullptr);
};
