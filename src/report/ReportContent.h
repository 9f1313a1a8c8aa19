#pragma once

#include "core/Nutrients.h"
#include "core/ProfileSettings.h"
#include "norms/Norms.h"
#include "stats/WeightTrend.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <utility>

// What the report for a dietitian holds for a period, gathered from the
// profile's files; the painter only lays it out.
namespace ReportContent {

struct Entry
{
    QString time;
    QString name;
    QString grams;
    QString gi;
    QString comment;
    Nutrients values;
};

struct Meal
{
    int number = 0;
    // The time of its first entry.
    QString time;
    QVector<Entry> entries;
    Nutrients totals;
};

struct Activity
{
    QString name;
    QString minutes;
    QString kcal;
};

struct Reading
{
    QString time;
    QString name;
    QString value;
    QString comment;
};

struct Day
{
    QDate date;
    QString comment;
    QString weight;
    QVector<Meal> meals;
    Nutrients totals;
    double water = 0;
    double burned = 0;
    QVector<Activity> activities;
    QVector<Reading> readings;
};

// Over the days with entries.
struct Averages
{
    int days = 0;
    Nutrients eaten;
    double water = 0;
    double burned = 0;
};

struct Report
{
    QDate from;
    QDate to;
    QString profileName;
    // Caption and value of each of the person's data.
    QVector<std::pair<QString, QString>> person;
    Norms norms;
    QString computedNeed;
    QString measuredNeed;
    // The days of the period that have a file, oldest first.
    QVector<Day> days;
    // The weighings of the period with the trend of the whole diary up to then.
    QVector<WeightTrend::Point> weights;
    QString trendText;
    // The named measurement slots that hold a value in the period, and the rows:
    // the date, then one value per named slot.
    QStringList measurementNames;
    QVector<QStringList> measurements;
    Averages averages;
};

struct Input
{
    QString profileDir;
    QString profileName;
    ProfileSettings settings;
    Norms norms;
    // The Profile tab's text of the computed need.
    QString computedNeed;
    QDate from;
    QDate to;
};

Report gather(const Input& input);

} // namespace ReportContent
