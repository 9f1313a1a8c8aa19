/*
 * Holds the themeable grid colours as properties of a hidden child widget of each view, so that a
 * style sheet can set them by selector. Each getter polishes first so that the sheet's values are
 * in place. Static helpers grade glycaemic index and load cells into levels.
 */
#include "widgets/GridColours.h"

#include "core/Numbers.h"

#include <QAbstractItemView>

namespace {

GridColours::Level graded(const QString& cell, double low, double high)
{
    using Level = GridColours::Level;
    // A blank or whitespace-only cell is ungraded before any parsing happens.
    if (cell.trimmed().isEmpty())
        return Level::None;
    const DecimalResult level = ParseDecimal(cell);
    if (!level.ok)
        return Level::None;
    if (level.value < low)
        return Level::Low;
    // Lower bounds are inclusive: an index of 30 is Medium and 60 is High, while a load of 9.5 is
    // Low.
    return level.value < high ? Level::Medium : Level::High;
}

} // namespace

GridColours::GridColours(QWidget* parent)
    : QWidget(parent)
{
    // Hidden, so it takes no space and paints nothing; it exists only for its properties.
    hide();
}

GridColours* GridColours::of(QAbstractItemView* view)
{
    // Only direct children are searched, so each view gets one instance, created on first use and
    // owned by the view.
    if (auto* colours = view->findChild<GridColours*>(QString(), Qt::FindDirectChildrenOnly))
        return colours;
    return new GridColours(view);
}

GridColours::Level GridColours::giLevel(const QString& cell)
{
    return graded(cell, 30, 60);
}

GridColours::Level GridColours::glLevel(const QString& cell)
{
    return graded(cell, 10, 20);
}

// A hidden widget is polished only when asked: the theme's values arrive then.
QColor GridColours::totalRow() const
{
    ensurePolished();
    return m_totalRow;
}

QColor GridColours::markedText() const
{
    ensurePolished();
    return m_markedText;
}

QColor GridColours::level(Level level) const
{
    ensurePolished();
    switch (level) {
    case Level::Low:
        return m_levelLow;
    case Level::Medium:
        return m_levelMedium;
    case Level::High:
        return m_levelHigh;
    case Level::None:
        break;
    }
    // Level::None gives an invalid QColor.
    return {};
}

QColor GridColours::deleteIcon() const
{
    ensurePolished();
    return m_deleteIcon;
}

QColor GridColours::userItem() const
{
    ensurePolished();
    return m_userItem;
}

QColor GridColours::eatenItem() const
{
    ensurePolished();
    return m_eatenItem;
}
