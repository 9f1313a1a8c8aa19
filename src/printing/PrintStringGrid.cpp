/*
 * Spreads a TextGrid over pages. PrintStringGrid calls printPage once per page, each time with the
 * first data row that is still unprinted. printPage scales the screen widths to the printer
 * through setUpPage, measures each row with rowHeight and draws it with drawRow, starting every
 * page with row 0. The grid rows drawn on each page are collected in the result.
 */
#include "printing/PrintStringGrid.h"

#include "core/TextGrid.h"
#include "widgets/DeleteIconColumn.h"
#include "printing/PrintJob.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPagedPaintDevice>
#include <QTableView>
#include <cmath>
#include <optional>

namespace {

// What a page needs to know of the grid, measured on the printer.
struct PageSetup
{
    // Cell padding: two screen pixels scaled to the printer.
    int inset = 0;
    // Printer pixels per grid column; a 0 marks a column that is not printed.
    QVector<int> widths;
};

PageSetup setUpPage(QPainter& painter, const QFont& font, const QVector<int>& columnWidths)
{
    QFont printed = font;
    printed.setPointSize(10);
    painter.setFont(printed);
    painter.setBrush(Qt::NoBrush);
    const QString sample = QStringLiteral("test");
    // The scale is the printer width of the sample at 10 pt divided by its width in the screen
    // font. For example, 200 over 24 gives about 8.33, so a 100-pixel column becomes 833 and the
    // inset becomes 17. qMax keeps the divisor from being zero.
    const double scale = double(painter.fontMetrics().horizontalAdvance(sample))
        / qMax(1, QFontMetrics(font).horizontalAdvance(sample));
    PageSetup setup;
    setup.inset = int(std::lround(2 * scale));
    for (const int width : columnWidths)
        setup.widths.append(int(std::lround(width * scale)));
    return setup;
}

int rowHeight(QPainter& painter, const PageSetup& setup, const TextGrid& grid, int row)
{
    const int p = setup.inset;
    // The least height, even for an empty row: one line of text plus three insets.
    int height = painter.fontMetrics().boundingRect(QStringLiteral(":)")).height() + 3 * p;
    for (int column = 0; column < setup.widths.size(); ++column) {
        const int width = setup.widths.at(column);
        if (width <= 0)
            continue;
        // A rectangle one pixel high with word wrap makes boundingRect return the wrapped height.
        // qMax keeps the width at least 1 for very narrow columns.
        const QRect text = painter.boundingRect(QRect(0, 0, qMax(1, width - p), 1),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, grid.cell(row, column));
        height = qMax(height, text.height() + 2 * p);
    }
    return height;
}

void drawRow(
    QPainter& painter, const PageSetup& setup, const TextGrid& grid, int row, int left, int y, int height)
{
    painter.setPen(QPen(Qt::black, row == 0 ? 4 : 2));
    int x = 0;
    for (int column = 0; column < setup.widths.size(); ++column) {
        const int width = setup.widths.at(column);
        // Columns left out take no space, because x only moves past the columns that are drawn.
        if (width <= 0)
            continue;
        const QRect cell(left + x, y, width + 1, height + 1);
        painter.drawRect(cell);
        painter.drawText(cell.adjusted(setup.inset, setup.inset, 0, 0),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, grid.cell(row, column));
        x += width;
    }
}

// Prints the header and the rows from first on that fit on the page; the row
// the next page starts at, or nothing when the grid is done.
std::optional<int> printPage(PrintJob& job, const TextGrid& grid, const QFont& font,
    const QVector<int>& columnWidths, int first, int left, int top, int bottom, QVector<int>& printed)
{
    // A grid of only the header (rows 1) returns here with first 1, so the result holds one empty
    // page.
    if (first < 1 || first >= grid.rows())
        return std::nullopt;
    QPainter& painter = job.painter();
    const PageSetup setup = setUpPage(painter, font, columnWidths);
    // The lowest y a row may reach, in device pixels.
    const int end = job.device().height() - bottom;
    int y = top;
    // Rows go 0, first, first+1 and so on. With first 5, that is 0, 5, 6 and onward.
    for (int row = 0; row < grid.rows(); row = (row == 0 ? first : row + 1)) {
        const int height = rowHeight(painter, setup, grid, row);
        if (y + height > end) {
            // When even the header does not fit, the whole print stops.
            if (row == 0)
                return std::nullopt;
            // A row that does not fit starts the next page.
            if (row != first)
                return row;
            // Taller than a whole page below the header: cut off at the bottom margin.
            painter.save();
            painter.setClipRect(QRect(0, y, job.device().width(), end - y));
            drawRow(painter, setup, grid, row, left, y, height);
            painter.restore();
            printed.append(row);
            return row + 1 < grid.rows() ? std::optional<int>(row + 1) : std::nullopt;
        }
        drawRow(painter, setup, grid, row, left, y, height);
        printed.append(row);
        y += height;
    }
    return std::nullopt;
}

} // namespace

PrintedGrid PrintStringGrid(PrintJob& job, const TextGrid& grid, const QFont& font,
    const QVector<int>& columnWidths, int left, int top, int bottom)
{
    PrintedGrid result;
    if (!job.isOpen()) {
        result.error = QStringLiteral("function PrintStringGrid must be called between Printer.BeginDoc and "
                                      "Printer.EndDoc");
        return result;
    }
    // Row 0 is the header, so the data begins at row 1.
    std::optional<int> next = 1;
    while (next) {
        // begin has already opened the first page, so a new page is needed only from the second
        // page on.
        if (!result.pages.isEmpty())
            job.newPage();
        QVector<int> printed;
        next = printPage(job, grid, font, columnWidths, *next, left, top, bottom, printed);
        // A page is recorded even when no row was drawn on it.
        result.pages.append(printed);
    }
    return result;
}

PrintedGrid PrintStringGrid(
    PrintJob& job, const TextGrid& grid, const QTableView& view, int left, int top, int bottom)
{
    QVector<int> widths;
    for (int column = 0; column < grid.columns(); ++column)
        widths.append(view.isColumnHidden(column) || DeleteIconColumn::isIconColumn(view, column)
                ? 0
                : view.columnWidth(column));
    return PrintStringGrid(job, grid, view.font(), widths, left, top, bottom);
}
