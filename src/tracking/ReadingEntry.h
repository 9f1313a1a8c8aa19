#pragma once

#include <QString>
#include <QStringList>

class TextGrid;

// What the entry lines of the readings and reminders put into their grids.
namespace ReadingEntry {

// Appends a reading, or fills the last row when it has no name. Every text is
// made safe to store in one field of a line. Returns the grid row.
int AddReading(TextGrid& readings, const QString& time, const QString& name, const QString& value,
    const QString& comment);
// Appends an active reminder, or fills the last row when it has no text.
int AddReminder(TextGrid& reminders, const QString& time, const QString& text, const QString& comment);
// Turns a reminder's bell on or off.
void ToggleReminder(TextGrid& reminders, int row);

// Where a row is now that held cells when a popup opened over it: rows move when
// the grid is sorted or another day is loaded meanwhile. 0 when it is gone.
int RowNow(const TextGrid& grid, int row, const QStringList& cells);

} // namespace ReadingEntry
