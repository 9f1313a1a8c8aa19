/*
 * Paints the statistics table's cells through PaintGridCell, choosing each row's background and
 * text colour from the grid colours and the view's palette. Row numbers here are the model row
 * plus 1, the numbering that isAveragesRow and rowBackground expect.
 */
#include "stats/StatsGridDelegate.h"

#include "core/TextGrid.h"
#include "stats/Statistics.h"
#include "widgets/GridCellPainter.h"
#include "widgets/GridColours.h"

#include <QAbstractItemView>

StatsGridDelegate::StatsGridDelegate(const TextGrid& table, QAbstractItemView* view)
    : QStyledItemDelegate(view)
    , m_table(table)
    , m_colours(*GridColours::of(view))
{
}

bool StatsGridDelegate::isAveragesRow(int row) const
{
    // Only a last row below row 1 counts, so a table whose last row is row 1 shows no averages
    // row.
    return row > 1 && row == m_table.lastRow();
}

QColor StatsGridDelegate::rowBackground(int row, const QPalette& palette) const
{
    if (isAveragesRow(row))
        return m_colours.totalRow();
    // Even rows take the window colour. Odd rows get an invalid colour and keep the table's own.
    return row % 2 == 0 ? palette.color(QPalette::Window) : QColor();
}

void StatsGridDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int row = index.row() + 1;
    const QColor background = rowBackground(row, option.palette);
    QColor text;
    // The text colour stays invalid where the background does, so odd rows keep their default
    // text.
    if (isAveragesRow(row))
        text = m_colours.markedText();
    else if (background.isValid())
        text = option.palette.color(QPalette::WindowText);
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    PaintGridCell(painter, cell, cell.text, { background, text, index.column() == StatsColumn::Kcal });
}
