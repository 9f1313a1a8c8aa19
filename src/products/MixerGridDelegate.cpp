/*
 * Paints one cell of the mixer's table. cellBackground picks the background. Text takes the marked
 * colour only where a background is set, and the last row is drawn as the totals row. All drawing
 * goes through PaintGridCell.
 */
#include "products/MixerGridDelegate.h"

#include "core/TextGrid.h"
#include "products/MixerTable.h"
#include "widgets/GridCellPainter.h"
#include "widgets/GridColours.h"

#include <QAbstractItemView>

MixerGridDelegate::MixerGridDelegate(const TextGrid& table, QAbstractItemView* view)
    : QStyledItemDelegate(view)
    , m_table(table)
    , m_colours(*GridColours::of(view))
{
}

QColor MixerGridDelegate::cellBackground(
    const TextGrid& table, int row, int column, const GridColours& colours)
{
    // The last grid row holds the totals.
    if (row == table.lastRow())
        return colours.totalRow();
    if (column == MixerColumn::GI)
        return colours.level(GridColours::giLevel(table.cell(row, column)));
    return QColor();
}

void MixerGridDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Model row r is grid row r + 1, because grid row 0 is the header.
    const int row = index.row() + 1;
    const QColor background = cellBackground(m_table, row, index.column(), m_colours);
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // An invalid colour leaves the default.
    const QColor text = background.isValid() ? m_colours.markedText() : QColor();
    PaintGridCell(painter, cell, cell.text, { background, text, row == m_table.lastRow() });
}
