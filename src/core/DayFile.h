#pragma once

#include <QString>
#include <QStringList>

class TextGrid;

// The layout of one day's file: the comment, the eaten entries, the "1%%"
// totals, the burner rows, the "3%%" burned total and water, the readings.
namespace DayFile {

struct Grids
{
    TextGrid& diary;
    TextGrid& burner;
    TextGrid& readings;
};

struct Loaded
{
    QString comment;
    bool hasWeight = false;
    QString weight;
    int water = 0;
    // The parser's message when the water line is not a whole number.
    QString error;
};

// The marker lines that open the sections after the entries.
inline const QString TotalsMarker = QStringLiteral("1%%");
inline const QString BurnerMarker = QStringLiteral("2%%");
inline const QString BurnedMarker = QStringLiteral("3%%");

// The lines of the section that starts at marker, up to the next marker line.
QStringList section(const QStringList& lines, const QString& marker);

// The Meals grid cells of one entry line; the glycaemic load comes from field 11.
QStringList entryCells(const QString& line);

// Fills the (emptied) grids from the lines of a day file. A section without
// its end marker runs to the next marker or the end of the file, so that a
// damaged file loses nothing on the next save.
Loaded parse(const QStringList& lines, const Grids& grids);

// The lines of the day file for what the grids hold now. Only rows with a time
// (entries, readings) or a name (burner rows) are written; total rows have no time.
QStringList build(const QString& comment, const QString& weight, int water, const Grids& grids);

// The lines of the reminder list memo.ini and of the photo list, and their reading.
QStringList reminderLines(const TextGrid& reminders);
void parseReminders(const QStringList& lines, TextGrid& reminders);
QStringList photoLines(const TextGrid& photos);
void parsePhotos(const QStringList& lines, TextGrid& photos);

} // namespace DayFile
