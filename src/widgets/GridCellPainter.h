#pragma once

#include <QColor>
#include <QString>

class QPainter;
class QRect;
class QStyleOptionViewItem;

// How one table cell is drawn beyond the table's own look.
struct CellLook
{
    QColor background; // invalid: the table's own
    QColor text; // invalid: the palette's text colour
    bool bold = false;
};

// Draws a cell the way every table of the program does: its background (unless
// the cell is selected), then text 4 pixels in from the cell's corner, cut with
// an ellipsis where it does not fit. cell is the option after initStyleOption.
void PaintGridCell(QPainter* painter, QStyleOptionViewItem cell, const QString& text, const CellLook& look);

// Draws an icon cell's background without its text, with background over it
// unless the cell is selected or background is invalid, and returns the square
// in the middle of the cell that the icon is drawn into.
QRect PaintIconCell(QPainter* painter, const QStyleOptionViewItem& cell, const QColor& background = QColor());
