/*
 * Paints the active cell of a reminder row as the row's background and, when the reminder's Active
 * cell is "1", a bell drawn with the text colour.
 */
#include "tracking/ReminderBellDelegate.h"

#include "core/DayGrids.h"
#include "core/TextGrid.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>

ReminderBellDelegate::ReminderBellDelegate(
    QAbstractItemView* view, const TextGrid& reminders, std::function<QColor(int row)> rowBackground)
    : QStyledItemDelegate(view)
    , m_reminders(reminders)
    , m_rowBackground(std::move(rowBackground))
{
}

void ReminderBellDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // View row 0 is grid row 1.
    const int row = index.row() + 1;
    const bool selected = option.state & QStyle::State_Selected;
    QStyleOptionViewItem plain = option;
    plain.text.clear();
    // Painting with no text and an invalid index draws only the cell's frame and its selection
    // state.
    QStyledItemDelegate::paint(painter, plain, QModelIndex());
    const QColor background = m_rowBackground(row);
    // A selected cell keeps the selection colour instead of the group shading.
    if (background.isValid() && !selected)
        painter->fillRect(option.rect, background);
    if (m_reminders.cell(row, ReminderColumn::Active) != QLatin1String("1"))
        return;

    // The bell fits a square 6 pixels smaller than the cell's shorter side. In a 24×24 cell, side
    // is 18, the rim sits about 14 pixels below the top of the square and the clapper is about 4
    // pixels across.
    const int side = qMin(option.rect.width(), option.rect.height()) - 6;
    QRectF box(0, 0, side, side);
    box.moveCenter(QRectF(option.rect).center());
    // A dome widening into a flared rim, with the clapper below it.
    QPainterPath bell;
    const qreal left = box.left() + side * 0.18;
    const qreal right = box.right() - side * 0.18;
    const qreal rim = box.top() + side * 0.78;
    bell.moveTo(box.left(), rim);
    bell.quadTo(left, rim - side * 0.1, left, box.top() + side * 0.4);
    bell.cubicTo(left, box.top(), right, box.top(), right, box.top() + side * 0.4);
    bell.quadTo(right, rim - side * 0.1, box.right(), rim);
    bell.closeSubpath();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The colour is taken from the palette, so the bell stays visible on a selected row.
    const QColor ink = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    painter->setPen(Qt::NoPen);
    painter->setBrush(ink);
    painter->drawPath(bell);
    const qreal clapper = side * 0.22;
    painter->drawEllipse(QPointF(box.center().x(), rim + clapper / 2), clapper / 2, clapper / 2);
    painter->restore();
}
