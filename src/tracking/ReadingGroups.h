#pragma once

#include <QString>

class TextGrid;

// Readings taken close together form a group, and so do reminders of one time;
// the grids shade every other group and show a group's time once, on its top row.

// Sorts the readings latest first and numbers their groups from the bottom up:
// a reading more than an hour later than the one below it starts the next group.
void SortAndGroupReadings(TextGrid& readings);
// Numbers the reminders' groups from the bottom up, without sorting: a reminder
// whose time differs from the one below it starts the next group.
void GroupReminders(TextGrid& reminders);

// Rows (grid rows, 1 is the first data row) of an even group take the window's colour.
bool IsShadedGroupRow(const TextGrid& grid, int row, int groupColumn);
// Whether a row shows its time: on the top row of each group, or on every row
// when showEach is set.
bool ShowsTime(const TextGrid& grid, int row, int groupColumn, bool showEach = false);
