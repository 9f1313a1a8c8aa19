/*
 * Installs a delegate on one column of a table view that paints a cross on rows whose key cell is
 * non-empty, optionally narrowed by a predicate, and lets no editor open there. A filter on the
 * viewport turns a left press on such a cross into deleteClicked, and a right press anywhere into
 * a row selection. Model rows count from 0 while grid rows count from 1, so every lookup adds one.
 * The setters store callbacks on the delegate, which both painting and the filter read.
 */
#include "widgets/DeleteIconColumn.h"

#include "core/TextGrid.h"
#include "widgets/GridCellPainter.h"
#include "widgets/GridColours.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

class DeleteIconDelegate : public QStyledItemDelegate
{
public:
    // The delegate is parented to the view, which owns it. Its colours come from the view's single
    // GridColours child.
    DeleteIconDelegate(TextGrid& grid, int keyColumn, QTableView* view)
        : QStyledItemDelegate(view)
        , m_grid(grid)
        , m_keyColumn(keyColumn)
        , m_colours(*GridColours::of(view))
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The callbacks get the grid row. Without a background callback an invalid colour is
        // passed, which keeps the style's own background.
        const QRect box
            = PaintIconCell(painter, option, rowBackground ? rowBackground(index.row() + 1) : QColor());
        if (!hasIcon(index.row() + 1))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // A 2.2-pixel pen drawing both diagonals of the centred square makes the cross.
        painter->setPen(QPen(m_colours.deleteIcon(), 2.2));
        painter->drawLine(box.topLeft(), box.bottomRight());
        painter->drawLine(box.topRight(), box.bottomLeft());
        painter->restore();
    }

    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // No editor, so a double click or a key press on an icon cell opens nothing.
        return nullptr;
    }

    bool hasIcon(int row) const
    {
        // An empty key cell means no icon, whatever iconRows says.
        return !m_grid.cell(row, m_keyColumn).isEmpty() && (!iconRows || iconRows(row));
    }

    std::function<QColor(int row)> rowBackground;
    std::function<bool(int row)> iconRows;

private:
    TextGrid& m_grid;
    int m_keyColumn;
    const GridColours& m_colours;
};

DeleteIconColumn::DeleteIconColumn(QTableView* view, TextGrid& grid, int column, int keyColumn)
    : QObject(view)
    , m_view(view)
    , m_column(column)
    , m_delegate(new DeleteIconDelegate(grid, keyColumn, view))
{
    view->setItemDelegateForColumn(column, m_delegate);
    view->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    // Fixed at 24 pixels. In a row 30 pixels high, PaintIconCell gives a square of min(24, 30) - 8
    // = 16.
    view->setColumnWidth(column, 24);
    // Mouse presses arrive at the viewport, not at the view itself, so the filter sits there.
    view->viewport()->installEventFilter(this);
}

bool DeleteIconColumn::isIconColumn(const QTableView& view, int column)
{
    // Identifies the column by the type of its delegate, so any DeleteIconColumn's column counts.
    return dynamic_cast<const DeleteIconDelegate*>(view.itemDelegateForColumn(column)) != nullptr;
}

void DeleteIconColumn::setRowBackground(std::function<QColor(int row)> background)
{
    m_delegate->rowBackground = std::move(background);
}

void DeleteIconColumn::setIconRows(std::function<bool(int row)> hasIcon)
{
    m_delegate->iconRows = std::move(hasIcon);
}

bool DeleteIconColumn::hasIcon(int row) const
{
    return m_delegate->hasIcon(row);
}

bool DeleteIconColumn::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the viewport also reports events while the view is being taken down.
    if (event->type() != QEvent::MouseButtonPress || watched != m_view->viewport())
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex index = m_view->indexAt(mouse->position().toPoint());
    if (!index.isValid())
        return false;
    const int row = index.row() + 1;
    if (mouse->button() == Qt::RightButton) {
        // Returns false after selecting so that the view still receives the press.
        m_view->selectRow(index.row());
        return false;
    }
    if (mouse->button() == Qt::LeftButton && index.column() == m_column && hasIcon(row)) {
        emit deleteClicked(row);
        // The press is consumed, so the view does not also handle it as a click on the cell.
        return true;
    }
    return false;
}
