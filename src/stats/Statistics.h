#pragma once

#include "products/EnergyFactors.h"
#include "stats/DayRecordCache.h"
#include "stats/NeedEstimate.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class TextGrid;

// Columns of the statistics table.
namespace StatsColumn {
enum {
    Date,
    Weight,
    Proteins,
    ProteinsPerKg,
    Fats,
    FatsPerKg,
    Carbs,
    CarbsPerKg,
    Kcal,
    Deficit,
    Burned,
    Water,
    BreadUnits,
    Delete,
    Comment,
    Count
};
}

// The statistics over the last days of a profile: the day table with its
// averages, the chart points, the summary and what the other tabs take from them.
namespace Statistics {

struct Input
{
    // Every day file of the profile, oldest first.
    QVector<DayRecordCache::Day> days;
    // How many of the newest day files to look at.
    int period = 30;
    // The daily need in kcal; 0 while it is not known.
    double dailyNeed = 0;
    // The profile's weight field as it stands.
    QString weight;
    EnergyFactors factors;
    QDate today;
};

struct ChartPoint
{
    QDate date;
    // "dd.mm"
    QString label;
    double weight = 0;
    // The smoothed weight, counted from the oldest day of the diary, not of the period.
    double trend = 0;
    double eaten = 0;
    double burned = 0;
};

struct Result
{
    // The day rows, newest first, then the averages; one empty row when no day is listed.
    QVector<QStringList> rows;
    int dayRows = 0;
    // One point a day with a weight, oldest first.
    QVector<ChartPoint> points;
    // Lower-case names of the products eaten in the period.
    QSet<QString> eatenProducts;
    // The activities of the period, newest day first, each once.
    QStringList activities;
    // The day the Meals tab can fill its ration from; invalid when there is none.
    QDate lastFilledDay;
    // The status line after the way to the goal: the count of days and the weight change.
    QString summary;
    // The weight trend's change in kg per week at the newest weighing.
    std::optional<double> weeklyTrendChange;
    // The need the last weeks of the diary measure, whatever the period.
    NeedEstimate needEstimate;
};

Result compute(const Input& input);

// The energy of proteins, fats and carbohydrates of a day row, for the pie chart.
struct EnergyShares
{
    double proteins = 0;
    double fats = 0;
    double carbs = 0;
    bool isEmpty() const { return proteins <= 0 && fats <= 0 && carbs <= 0; }
};
EnergyShares sharesOf(const QStringList& row, const EnergyFactors& factors);

// The lines of the statistics export: every row of the table, header and
// averages included, without the kcal and comment columns.
QStringList exportLines(const TextGrid& table);

} // namespace Statistics
