#pragma once

#include "widgets/GridColours.h"

#include <QStyledItemDelegate>

class TextGrid;
struct ProfileSettings;

// Draws the diary: neighbouring meals in different shades, total rows bold,
// the day total row yellow, GI and GL cells coloured by their level, and the
// time only on the first row of each meal unless every entry's time is asked for.
class DiaryGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The colours come from the view's GridColours.
    DiaryGridDelegate(const TextGrid& diary, const ProfileSettings& settings, QAbstractItemView* view);

    // The background of a grid row: the window's colour for even meals, the
    // total row's colour for the day total row; invalid where the grid's own colour stays.
    static QColor rowBackground(
        const TextGrid& diary, int row, const QPalette& palette, const GridColours& colours);
    // The grade of a GI or GL cell; Level::None when it keeps the row's colours.
    static GridColours::Level levelOf(int column, const QString& cell);

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QString shownText(int row, int column) const;

    const TextGrid& m_diary;
    const ProfileSettings& m_settings;
    const GridColours& m_colours;
};
