#pragma once

#include "stats/DayRecordCache.h"

#include <QDate>
#include <QString>
#include <QVector>

// The daily energy need as the diary measures it: what the person ate on the
// days with entries of the last weeks, corrected by how their weight moved
// meanwhile (7,700 kcal per kg of body weight gained or lost).
struct NeedEstimate
{
    static constexpr int WindowDays = 28;
    static constexpr int MinimumFilledDays = 14;
    static constexpr double KcalPerKg = 7700;
    // The weighings must span at least this many days for the weight's course to show.
    static constexpr int MinimumWeighedSpan = 7;

    enum class Outcome { NoDiary, FewDays, FewWeighings, Estimated };

    Outcome outcome = Outcome::NoDiary;
    // Days with entries the estimate rests on.
    int filledDays = 0;
    // The days looked at, first and last.
    QDate from;
    QDate to;
    double averageEaten = 0;
    // The weight's change over the days looked at, in kg.
    double weightChange = 0;
    // The need in kcal a day, when estimated.
    double kcal = 0;

    bool estimated() const { return outcome == Outcome::Estimated; }

    // The last weeks of the diary up to the newest day with entries before today:
    // today is not over, so what it holds so far says nothing about a whole day.
    static NeedEstimate fromDays(const QVector<DayRecordCache::Day>& days, const QDate& today);

    // One line for the Profile tab and the report, in the interface language.
    QString text() const;
};
