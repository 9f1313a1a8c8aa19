#pragma once

#include <QStringList>
#include <QVector>

// Columns of the measurements table: the date, the sixteen slots, the delete icon.
namespace MeasurementColumn {
enum { Date, FirstSlot, LastSlot = 16, Delete, Count };
}
constexpr int MeasurementSlotCount = MeasurementColumn::LastSlot;

// The layout of zamer.ini: one line per measurement, its date and the sixteen
// values as 17 ";"-separated fields, no header.
namespace MeasurementFile {

constexpr int FieldCount = MeasurementSlotCount + 1;

// The table rows of the file's lines. A line without any field is left out;
// every other line is kept, so a later write gives it back.
QVector<QStringList> rowsFromLines(const QStringList& lines);
// The lines of the table rows, in their order; a row of empty cells gets no line.
QStringList linesFromRows(const QVector<QStringList>& rows);
// Whether a table row holds anything to keep.
bool holdsData(const QStringList& row);
// A value as it is stored: "." becomes the decimal ",", and nothing in it can split the line.
QString storedValue(const QString& typed);

} // namespace MeasurementFile
