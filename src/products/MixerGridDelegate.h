#pragma once

#include <QStyledItemDelegate>

class GridColours;
class TextGrid;

// Draws the mixer's ingredient table: the totals row bold on the total row's
// colour, and the GI of each ingredient coloured by its grade.
class MixerGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    MixerGridDelegate(const TextGrid& table, QAbstractItemView* view);

    // The background of a cell; invalid where the table's own colour stays.
    static QColor cellBackground(const TextGrid& table, int row, int column, const GridColours& colours);

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const TextGrid& m_table;
    const GridColours& m_colours;
};
