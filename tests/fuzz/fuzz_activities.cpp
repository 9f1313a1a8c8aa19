// userburn.csv and userex.csv of any bytes: the dialogs' tables save lines
// that read back to the same tables.
#include "FuzzInput.h"

#include "activity/ActivityBase.h"
#include "activity/ExerciseBase.h"
#include "core/TextGrid.h"

namespace {

// Rebuilds the two-column activity table from each line's name and rate, as the activity dialog
// fills it, and returns what UserFileLines saves from it.
QStringList activityLinesOf(const QStringList& lines)
{
    TextGrid table({ QString(), QString() });
    QVector<QStringList> rows;
    for (const QString& line : lines)
        rows.append({ ActivityBase::ActivityName(line), ActivityBase::ActivityRate(line) });
    table.setDataRows(rows);
    return ActivityBase::UserFileLines(table);
}

// ExerciseFields may give more fields than the headers have columns, so mid cuts each row to the
// table width before the table is filled.
QStringList exerciseLinesOf(const QStringList& lines)
{
    TextGrid table(ExerciseBase::headers());
    QVector<QStringList> rows;
    for (const QString& line : lines)
        rows.append(ExerciseBase::ExerciseFields(line).mid(0, table.columns()));
    table.setDataRows(rows);
    return ExerciseBase::UserFileLines(table);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = fuzzLines(data, size);
    // Both properties run on the same decoded lines, so one input checks both files.
    requireStableSave(lines, activityLinesOf, "saved activities");
    requireStableSave(lines, exerciseLinesOf, "saved exercises");
    return 0;
}
