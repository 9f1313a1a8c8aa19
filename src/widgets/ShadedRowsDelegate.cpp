#include "widgets/ShadedRowsDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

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
    const int row = index.row() + 1;
    const bool selected = option.state & QStyle::State_Selected;
    const QColor background = rowBackground(row, option.palette);

    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = m_shownText ? m_shownText(row, index.column()) : cell.text;
    cell.text.clear();
    if (!selected && background.isValid())
        cell.backgroundBrush = background;
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    painter->save();
    if (selected)
        painter->setPen(option.palette.color(QPalette::HighlightedText));
    else
        painter->setPen(option.palette.color(background.isValid() ? QPalette::WindowText : QPalette::Text));
    const QRect area = option.rect.adjusted(4, 4, -2, 0);
    painter->drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
        painter->fontMetrics().elidedText(text, Qt::ElideRight, area.width()));
    painter->restore();
}
