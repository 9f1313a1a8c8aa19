#pragma once

#include <QString>
#include <QVector>

class PrintJob;
class QFont;
class QTableView;
class TextGrid;

// What PrintStringGrid did: the grid rows printed on each page, the header
// (row 0) first on every page; or why nothing was printed.
struct PrintedGrid
{
    QString error;
    QVector<QVector<int>> pages;
};

// Prints a grid over as many pages as it needs, with the header row repeated on
// every page, inside an open print job. Columns are as wide as on screen
// (columnWidths in screen pixels of font; a column of width 0 is left out),
// scaled to the printer; margins are in printer pixels. A row taller than a
// page is printed cut off, on a page of its own.
PrintedGrid PrintStringGrid(PrintJob& job, const TextGrid& grid, const QFont& font,
    const QVector<int>& columnWidths, int left, int top, int bottom);
// The same for a grid as a view shows it: its font and column widths, hidden
// columns and delete-icon columns left out.
PrintedGrid PrintStringGrid(
    PrintJob& job, const TextGrid& grid, const QTableView& view, int left, int top, int bottom);
