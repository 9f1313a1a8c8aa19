#include "widgets/GridColours.h"

#include <QAbstractItemView>

GridColours::GridColours(QWidget* parent)
    : QWidget(parent)
{
    hide();
}

GridColours* GridColours::of(QAbstractItemView* view)
{
    if (auto* colours = view->findChild<GridColours*>(QString(), Qt::FindDirectChildrenOnly))
        return colours;
    return new GridColours(view);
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
