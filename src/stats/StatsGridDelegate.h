#pragma once

#include <QStyledItemDelegate>

class GridColours;
class TextGrid;

// Draws the statistics table: even day rows on the window's colour, the kcal
// column bold and the averages row in the colours of a total row.
class StatsGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    StatsGridDelegate(const TextGrid& table, QAbstractItemView* view);

    // Whether a grid row is the averages row below the days.
    bool isAveragesRow(int row) const;
    // The background of a grid row; invalid where the table's own colour stays.
    QColor rowBackground(int row, const QPalette& palette) const;

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const TextGrid& m_table;
    const GridColours& m_colours;
};
