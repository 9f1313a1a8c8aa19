/*
 * Builds the entry widgets and grid behaviour shared by the readings tab and the reminders panel.
 * Each helper adds a small event filter parented to the widget it serves, so the filter is deleted
 * along with that widget: a time field's double-click sets it to the current minute, Tab leaves a
 * name box's suggestion list, and presses on a grid are handled. A caller first sets up a table
 * with PrepareGroupedGrid and OnGridClick, then calls EditCell from its left-click handler. Each
 * popup's result is written through a copy of the row's cells taken when the popup opens, not
 * through the row number alone.
 */
#include "tracking/ReadingWidgets.h"

#include "core/Clock.h"
#include "core/GridOps.h"
#include "core/Prompts.h"
#include "core/TextGrid.h"
#include "tracking/ReadingEntry.h"
#include "tracking/ReadingGroups.h"
#include "widgets/CommentPopup.h"
#include "widgets/GridView.h"
#include "widgets/KeyFilterBinder.h"
#include "widgets/ShadedRowsDelegate.h"
#include "widgets/TimeField.h"
#include "widgets/TimePopup.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>

namespace ReadingWidgets {

namespace {

// Gives the free functions below a tr() that translates under the ReadingWidgets context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ReadingWidgets)
};

// Sets a time field to the current minute on a double-click on its text.
class NowOnDoubleClick : public QObject
{
public:
    // Parented to the field, so the filter is deleted with it. The clock is held by reference and
    // has to outlive the field.
    NowOnDoubleClick(TimeField* field, Clock& clock)
        : QObject(field)
        , m_field(field)
        , m_clock(clock)
    {
    }

protected:
    // Only a double-click is consumed; every other event reaches the watched part unchanged. The
    // seconds are dropped, so at 14:37:52 the field is set to 14:37.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        const QTime now = m_clock.now().time();
        m_field->setTime(QTime(now.hour(), now.minute()));
        return true;
    }

private:
    TimeField* m_field;
    Clock& m_clock;
};

// Tab in the open list of suggestions takes the highlighted name and moves on,
// as it does from the field itself, instead of vanishing in the list.
class TabLeavesSuggestions : public QObject
{
public:
    // The box must already be editable when this is built, because only then does completer()
    // exist.
    TabLeavesSuggestions(QComboBox* box, QWidget* next)
        : QObject(box)
        , m_box(box)
        , m_next(next)
    {
        // The filter goes on the popup because key presses go to the open list, not to the box. Qt
        // runs the most recently installed filter first, so this one sees Tab before the
        // completer's own filter does.
        box->completer()->popup()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Tab)
            return false;
        QAbstractItemView* list = m_box->completer()->popup();
        // With no row highlighted, the typed text is kept as it is.
        if (list->currentIndex().isValid())
            m_box->setEditText(list->currentIndex().data().toString());
        list->hide();
        m_next->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    QComboBox* m_box;
    QWidget* m_next;
};

// Closes any open edit popup on a press in a table, and reports left presses on cells through a
// callback.
class GridClicks : public QObject
{
public:
    GridClicks(QTableView* view, std::function<void(int, int, const QPoint&)> leftClick)
        : QObject(view)
        , m_view(view)
        , m_leftClick(std::move(leftClick))
    {
        // Mouse presses go to the viewport, not to the view, so the filter is watched there.
        view->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only presses on this view's viewport are handled; other events pass through.
        if (event->type() != QEvent::MouseButtonPress || watched != m_view->viewport())
            return false;
        EditPopup::closeOpen();
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_view->indexAt(mouse->position().toPoint());
        // View rows are one behind grid rows, so view row 0 is grid row 1. Because the filter
        // returns false, the view still selects the row as usual.
        if (mouse->button() == Qt::LeftButton && index.isValid())
            m_leftClick(index.row() + 1, index.column(), mouse->globalPosition().toPoint());
        // The delete icons and the right click's selection have their own handler.
        return false;
    }

private:
    QTableView* m_view;
    std::function<void(int, int, const QPoint&)> m_leftClick;
};

} // namespace

// Returns a field named objectName whose inner widgets switch it to the current minute on a
// double-click.
TimeField* NewEntryTimeField(const QString& objectName, Clock& clock, QWidget* parent)
{
    auto* field = new TimeField(parent);
    field->setObjectName(objectName);
    auto* filter = new NowOnDoubleClick(field, clock);
    // A double-click reaches the child widget under the pointer, not the field, so the filter is
    // installed on every widget child that exists at this point.
    for (QObject* part : field->children()) {
        if (part->isWidgetType())
            part->installEventFilter(filter);
    }
    return field;
}

// Returns an editable box with suggestions, wired to hand focus to next. next must already exist.
QComboBox* NewNameBox(const QString& objectName, QWidget* next, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->setEditable(true);
    // With NoInsert, pressing Enter never adds the typed text to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(20);
    QCompleter* completer = box->completer();
    completer->setCompletionMode(QCompleter::PopupCompletion);
    // Suggestions match anywhere in a name and ignore case, so typing "ol" also offers names that
    // contain "OL".
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    KeyFilterBinder::attach(box, KeyFilterKind::StoredText);
    QObject::connect(box->lineEdit(), &QLineEdit::returnPressed, next, [next] { next->setFocus(); });
    new TabLeavesSuggestions(box, next);
    return box;
}

// Replaces the box's items with names while keeping what the user has typed.
void SetNames(QComboBox* box, const QStringList& names)
{
    // clear() also empties the edit text, so the text is saved first.
    const QString typed = box->currentText();
    box->clear();
    box->addItems(names);
    // addItems on an empty box makes the first name current, which would overwrite the edit text.
    // Setting the index to -1 removes that selection before the typed text is put back.
    box->setCurrentIndex(-1);
    box->setEditText(typed);
}

// Shows grid in view with row selection and no in-place editing. The returned delegate lets
// callers reuse its row shading in other columns. The lambdas hold grid by reference, so the grid
// must outlive the view.
ShadedRowsDelegate* PrepareGroupedGrid(
    QTableView* view, TextGrid& grid, int timeColumn, int groupColumn, std::function<bool()> showEachTime)
{
    view->setModel(&grid);
    PrepareGridView(view);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* delegate = new ShadedRowsDelegate(
        view, [&grid, groupColumn](int row) { return IsShadedGroupRow(grid, row, groupColumn); },
        [&grid, timeColumn, groupColumn, showEachTime](int row, int column) {
            // An empty showEachTime counts as false. In that case the time cell of a row is blank
            // wherever ShowsTime says the group has already shown it.
            if (column == timeColumn && !ShowsTime(grid, row, groupColumn, showEachTime && showEachTime()))
                return QString();
            return grid.cell(row, column);
        });
    view->setItemDelegate(delegate);
    return delegate;
}

void OnGridClick(QTableView* view, std::function<void(int row, int column, const QPoint& at)> leftClick)
{
    // The filter is owned by view and lives as long as it does.
    new GridClicks(view, std::move(leftClick));
}

// Opens a time or text popup at `at` for the cell (row, column) of grid. On OK it writes the cell
// and then calls changed.
void EditCell(CellEditor editor, QWidget* owner, const QPoint& at, TextGrid& grid, int row, int column,
    std::function<void()> changed)
{
    // cells is a copy of the row taken now. RowNow uses it to find the row's current number when
    // OK is pressed, after regrouping or deletions may have moved it.
    PopupResult write = [&grid, row, column, cells = grid.rowCells(row), changed](const QString& text) {
        const int now = ReadingEntry::RowNow(grid, row, cells);
        // A result of 0 means there is no row to write to, and then neither the cell nor changed
        // is touched.
        if (now == 0)
            return;
        grid.setCell(now, column, text);
        changed();
    };
    if (editor == CellEditor::Time)
        EditPopup::open<TimePopup>(at, owner, grid.cell(row, column), std::move(write));
    else
        EditPopup::open<CommentPopup>(at, owner, grid.cell(row, column), std::move(write));
}

// Shows the row's name cell in the question. On Cancel the grid is left unchanged and false is
// returned.
bool DeleteRowAfterAsking(Prompts& prompts, TextGrid& grid, int row, int nameColumn)
{
    if (!prompts.askOkCancel(Texts::tr("Удалить \"%1\"?").arg(grid.cell(row, nameColumn))))
        return false;
    GridDeleteRow(row, grid);
    return true;
}

} // namespace ReadingWidgets
