#pragma once

#include <QStringList>
#include <span>

class QString;
class TextGrid;

// Removes one data row; the header stays and the grid keeps at least one data row.
void GridDeleteRow(int RowNumber, TextGrid& Grid);
// Empties a grid to its no-data state: the header and one empty row.
void ClearGrid(TextGrid& sg);

enum class SortMode { Text, Decimal };
// Sorts the data rows by one column. Descending compares code unit by code
// unit, greater first; ascending compares alphabetically without regard to case.
// Rows with equal keys are ordered by their cells.
void SortGridRows(TextGrid& grid, int column, SortMode mode, bool descending);
// The order SortGridRows puts these rows in: the index of each row, first to last.
QVector<qsizetype> SortedRowOrder(
    std::span<const QStringList> rows, int column, SortMode mode, bool descending);
// The key a cell sorts by in the given mode.
QString SortKey(const QString& cell, SortMode mode);

// Rows from firstRow to the last as lines of a ";"-separated file: the first
// columns cells of each row, with ";" after every cell or only between them.
enum class LineEnd { SeparatorAfterEach, SeparatorBetween };
QStringList GridLines(const TextGrid& grid, int firstRow, int columns, LineEnd end);
