/*
 * Two painters shared by the table delegates. One draws a styled item without its own text and
 * then paints the text with the look's colours and weight. The other draws an empty styled cell
 * and returns the centred icon square.
 */
#include "widgets/GridCellPainter.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QWidget>

void PaintGridCell(QPainter* painter, QStyleOptionViewItem cell, const QString& text, const CellLook& look)
{
    // The option is taken by value, so clearing its text does not reach the caller.
    const bool selected = cell.state & QStyle::State_Selected;
    const QRect rect = cell.rect;
    const QPalette palette = cell.palette;
    QFont font = cell.font;
    // With the text cleared the style draws only background, selection and focus, and the text is
    // drawn afterwards.
    cell.text.clear();
    if (!selected && look.background.isValid())
        cell.backgroundBrush = look.background;
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    painter->save();
    font.setBold(look.bold);
    painter->setFont(font);
    // Selected text always uses the highlighted colour, so a look's text colour never lands on the
    // selection background.
    if (selected)
        painter->setPen(palette.color(QPalette::HighlightedText));
    else
        painter->setPen(look.text.isValid() ? look.text : palette.color(QPalette::Text));
    // The text starts 4 pixels from the left and top and stops 2 pixels from the right: a cell 100
    // pixels wide leaves 94 pixels, and the text is elided to that width.
    const QRect area = rect.adjusted(4, 4, -2, 0);
    painter->drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
        painter->fontMetrics().elidedText(text, Qt::ElideRight, area.width()));
    painter->restore();
}

QRect PaintIconCell(QPainter* painter, const QStyleOptionViewItem& cell, const QColor& background)
{
    QStyleOptionViewItem plain = cell;
    plain.text.clear();
    // Uses the view's own style when the option names the view.
    QStyle* style = plain.widget ? plain.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);
    // The fill comes after the style's drawing so that it covers the style's background.
    if (background.isValid() && !(cell.state & QStyle::State_Selected))
        painter->fillRect(cell.rect, background);
    // The square is 8 pixels smaller than the cell's shorter side: a 24 by 30 cell gives 16,
    // centred in the cell.
    const int side = qMin(cell.rect.width(), cell.rect.height()) - 8;
    QRect box(0, 0, side, side);
    box.moveCenter(cell.rect.center());
    return box;
}
