#pragma once

#include <QStyledItemDelegate>
#include <functional>

// Draws a table whose rows are shaded by a rule of their own: a shaded row
// takes the window's colour and the theme's text colour, the others keep the
// table's colours. Every text stands 4 pixels in from its cell's corner.
class ShadedRowsDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Rows are grid rows: 1 is the first data row.
    using RowRule = std::function<bool(int row)>;
    // What a cell shows, when it differs from what the grid holds.
    using CellText = std::function<QString(int row, int column)>;

    ShadedRowsDelegate(QAbstractItemView* view, RowRule shaded, CellText shownText = {});

    // The background of a grid row; invalid where the table's own colour stays.
    QColor rowBackground(int row, const QPalette& palette) const;

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    RowRule m_shaded;
    CellText m_shownText;
};
