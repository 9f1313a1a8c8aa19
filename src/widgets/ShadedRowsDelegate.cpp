/*
 * A delegate that asks a row rule whether each row is shaded and paints every cell through
 * PaintGridCell. Shaded rows get the window colour and its text colour, while invalid colours keep
 * the table's own colours for the rest. An optional CellText callback replaces the text a cell
 * shows.
 */
#include "widgets/ShadedRowsDelegate.h"

#include "widgets/GridCellPainter.h"

#include <QAbstractItemView>

ShadedRowsDelegate::ShadedRowsDelegate(QAbstractItemView* view, RowRule shaded, CellText shownText)
    : QStyledItemDelegate(view)
    , m_shaded(std::move(shaded))
    , m_shownText(std::move(shownText))
{
}

QColor ShadedRowsDelegate::rowBackground(int row, const QPalette& palette) const
{
    return m_shaded(row) ? palette.color(QPalette::Window) : QColor();
}

void ShadedRowsDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Model rows count from 0 but the rule uses grid rows from 1, so model row 0 is asked about as
    // row 1.
    const int row = index.row() + 1;
    const QColor background = rowBackground(row, option.palette);
    QStyleOptionViewItem cell = option;
    // Fills cell.text from the model, which is shown unless CellText is set.
    initStyleOption(&cell, index);
    const QString text = m_shownText ? m_shownText(row, index.column()) : cell.text;
    // Text colour is set only for shaded rows; elsewhere it stays invalid, like the background.
    const QColor textColour = background.isValid() ? option.palette.color(QPalette::WindowText) : QColor();
    PaintGridCell(painter, cell, text, { background, textColour });
}
