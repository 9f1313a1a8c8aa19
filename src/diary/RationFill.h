#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class OpenDay;

// Filling the open day with the ration of another day: the entries of that
// day's file, read when the command runs, without their comments.
namespace RationFill {

// The entries of a day file's lines as diary rows, in file order: line 0 (the
// day's comment) is skipped, and the entries end at the first line holding
// "%%". A line whose time is not "hh:mm" is left out, since a row without a
// time would vanish on the next recompute anyway.
QVector<QStringList> entryRows(const QStringList& dayLines);

enum class Outcome {
    Filled,
    // The source is the day shown: its entries already are the ration, and
    // taking them again would only strip their comments.
    SameDay,
    NoSourceFile,
    Unreadable,
};

struct Result
{
    Outcome outcome = Outcome::Filled;
    QString error; // Unreadable only
};

// Replaces the open day's entries with those of the file at sourcePath. The
// caller recomputes the totals and saves the day.
Result fill(OpenDay& day, const QString& sourcePath);

} // namespace RationFill
