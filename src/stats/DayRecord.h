#pragma once

#include <QString>
#include <QStringList>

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
    QStringList productNames;
    QStringList activityNames;

    static DayRecord fromLines(const QStringList& lines);
};
