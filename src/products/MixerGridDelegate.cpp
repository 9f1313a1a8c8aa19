#include "products/MixerGridDelegate.h"

#include "core/TextGrid.h"
#include "products/MixerTable.h"
#include "widgets/GridColours.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

MixerGridDelegate::MixerGridDelegate(const TextGrid& table, QAbstractItemView* view)
    : QStyledItemDelegate(view)
    , m_table(table)
    , m_colours(*GridColours::of(view))
{
}

QColor MixerGridDelegate::cellBackground(
    const TextGrid& table, int row, int column, const GridColours& colours)
{
    if (row == table.lastRow())
        return colours.totalRow();
    if (column == MixerColumn::GI)
        return colours.level(GridColours::giLevel(table.cell(row, column)));
    return QColor();
}

void MixerGridDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int row = index.row() + 1;
    const bool selected = option.state & QStyle::State_Selected;
    const QColor background = cellBackground(m_table, row, index.column(), m_colours);

    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    if (!selected && background.isValid())
        cell.backgroundBrush = background;
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    painter->save();
    QFont font = option.font;
    font.setBold(row == m_table.lastRow());
    painter->setFont(font);
    if (selected)
        painter->setPen(option.palette.color(QPalette::HighlightedText));
    else
        painter->setPen(background.isValid() ? m_colours.markedText() : option.palette.color(QPalette::Text));
    const QRect area = option.rect.adjusted(4, 4, -2, 0);
    painter->drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
        painter->fontMetrics().elidedText(text, Qt::ElideRight, area.width()));
    painter->restore();
}
