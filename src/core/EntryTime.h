#pragma once

#include <QDateTime>
#include <QString>

// The time of a new entry (a meal, a reading, a reminder): the time field's
// "hh:mm", or the current time while the field reads 00:00 or holds no time at all.
QString EntryTime(const QString& fieldTime, const QDateTime& now);

// True when text is a time as entries store it: exactly "hh:mm", hours 00 to 23.
bool IsEntryTime(const QString& text);
