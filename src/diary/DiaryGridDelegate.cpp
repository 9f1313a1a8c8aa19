/*
 * Paints each diary cell from the TextGrid it was given rather than from the model's data, with
 * grid rows offset by one from view rows. A row's background comes from rowBackground, a GI or GL
 * level colour replaces it and forces the marked text colour, and shownText blanks the time where
 * MealTimeShown says not to show it. DiaryTab hands the static rowBackground to the delete icon
 * column, so both paint rows alike.
 */
#include "diary/DiaryGridDelegate.h"

#include "core/DayGrids.h"
#include "core/ProfileSettings.h"
#include "core/TextGrid.h"
#include "diary/DiaryTotals.h"
#include "widgets/GridCellPainter.h"

#include <QAbstractItemView>

DiaryGridDelegate::DiaryGridDelegate(
    const TextGrid& diary, const ProfileSettings& settings, QAbstractItemView* view)
    : QStyledItemDelegate(view)
    , m_diary(diary)
    , m_settings(settings)
    , m_colours(*GridColours::of(view))
{
}

QColor DiaryGridDelegate::rowBackground(
    const TextGrid& diary, int row, const QPalette& palette, const GridColours& colours)
{
    // Only the last row with an empty time counts as the day total. Other rows alternate by the
    // parity of the meal number: meal 2 gets the window colour, while meal 3 gets an invalid
    // colour and keeps the view's own. A meal cell that is not a number converts to 0 and counts
    // as even.
    if (row == diary.lastRow() && diary.cell(row, DiaryColumn::Time).isEmpty())
        return colours.totalRow();
    return diary.cell(row, DiaryColumn::Meal).toInt() % 2 == 0 ? palette.color(QPalette::Window) : QColor();
}

GridColours::Level DiaryGridDelegate::levelOf(int column, const QString& cell)
{
    if (column == DiaryColumn::GI)
        return GridColours::giLevel(cell);
    if (column == DiaryColumn::GL)
        return GridColours::glLevel(cell);
    return GridColours::Level::None;
}

QString DiaryGridDelegate::shownText(int row, int column) const
{
    const QString cell = m_diary.cell(row, column);
    if (column != DiaryColumn::Time || MealTimeShown(m_diary, row, m_settings.showEachEntryTime))
        return cell;
    return QString();
}

void DiaryGridDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // View row r is grid row r + 1.
    const int row = index.row() + 1;
    const int column = index.column();
    // Every row with an empty time is passed to PaintGridCell flagged as a total row; only the
    // last such row also gets the marked text colour.
    const bool totalRow = m_diary.cell(row, DiaryColumn::Time).isEmpty();
    const bool dayTotal = totalRow && row == m_diary.lastRow();

    QColor background = rowBackground(m_diary, row, option.palette, m_colours);
    QColor text;
    if (dayTotal)
        text = m_colours.markedText();
    const QColor level = m_colours.level(levelOf(column, m_diary.cell(row, column)));
    // A valid level colour outranks any row background, the day total's included.
    if (level.isValid()) {
        background = level;
        text = m_colours.markedText();
    }

    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    PaintGridCell(painter, cell, shownText(row, column), { background, text, totalRow });
}
