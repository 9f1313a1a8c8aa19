/*
 * Writes new readings and reminders into their grids and finds a row again after the grid has
 * changed. rowForNewEntry reuses a last row whose key cell is empty and otherwise adds one row, so
 * repeated entries never leave blank rows between them.
 */
#include "tracking/ReadingEntry.h"

#include "core/DayGrids.h"
#include "core/Fields.h"
#include "core/TextGrid.h"

namespace ReadingEntry {

namespace {

// These are the values stored in a reminder's Active cell.
const QString kActive = QStringLiteral("1");
const QString kInactive = QStringLiteral("0");

// The last row when its key cell is empty, otherwise a new row at the end.
int rowForNewEntry(TextGrid& grid, int keyColumn)
{
    // Only the last row is checked; an empty row higher up is never reused.
    if (!grid.cell(grid.lastRow(), keyColumn).isEmpty())
        grid.setRows(grid.rows() + 1);
    return grid.lastRow();
}

} // namespace

int AddReading(TextGrid& readings, const QString& time, const QString& name, const QString& value,
    const QString& comment)
{
    const int row = rowForNewEntry(readings, ReadingColumn::Name);
    readings.setRowCells(
        row, { time, StoredField(name), StoredField(value), StoredField(comment), QString() });
    return row;
}

int AddReminder(TextGrid& reminders, const QString& time, const QString& text, const QString& comment)
{
    const int row = rowForNewEntry(reminders, ReminderColumn::Text);
    reminders.setRowCells(row, { time, StoredField(text), StoredField(comment), kActive, QString() });
    return row;
}

void ToggleReminder(TextGrid& reminders, int row)
{
    // Any value other than "1", including an empty cell, counts as inactive, so toggling sets it
    // to "1".
    const bool active = reminders.cell(row, ReminderColumn::Active) == kActive;
    reminders.setCell(row, ReminderColumn::Active, active ? kInactive : kActive);
}

int RowNow(const TextGrid& grid, int row, const QStringList& cells)
{
    // The old row is tried first; otherwise the topmost row with identical cells wins, so with
    // duplicate rows the result may be a different copy.
    if (grid.rowCells(row) == cells)
        return row;
    for (int other = 1; other < grid.rows(); ++other) {
        if (grid.rowCells(other) == cells)
            return other;
    }
    return 0;
}

} // namespace ReadingEntry
