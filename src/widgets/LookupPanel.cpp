/*
 * A tab widget whose first page is a table view on the results model; more pages, each with its
 * own list, can be added, and shownList picks the list of the current page. Filters on the main
 * list and its viewport turn a press on a row, or Enter, into nameChosen and Escape into
 * leaveRequested. Names are always read from column 0 of the main model, while row counts and
 * selection moves follow the list of the page shown.
 */
#include "widgets/LookupPanel.h"

#include "widgets/GridView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTableView>

LookupPanel::LookupPanel(QAbstractItemModel* model, bool dropDown, QWidget* host)
    : QTabWidget(host)
    , m_model(model)
{
    setTabPosition(QTabWidget::West);
    // Every page's tab stays in sight; a short panel shortens their texts.
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideRight);
    m_list = new QTableView(this);
    m_list->setModel(model);
    PrepareResultList(m_list);
    m_list->installEventFilter(this);
    // Mouse presses reach the viewport and key presses reach the list itself, so both need the
    // filter.
    m_list->viewport()->installEventFilter(this);
    addTab(m_list, QString());
    // As a drop-down list, the tabs, the column header and the grid lines are hidden so only the
    // rows show.
    if (dropDown) {
        setDocumentMode(true);
        tabBar()->hide();
        m_list->horizontalHeader()->hide();
        m_list->setShowGrid(false);
    }
    // Starts hidden; LookupField shows it through showPanel.
    hide();
}

void LookupPanel::addPage(QWidget* page, QTableView* list)
{
    m_pageLists.insert(page, list);
    addTab(page, QString());
}

QTableView* LookupPanel::shownList() const
{
    // Pages added without a list, and the first page, fall back to the main list.
    return m_pageLists.value(currentWidget(), m_list);
}

int LookupPanel::rows() const
{
    return shownList()->model()->rowCount();
}

QString LookupPanel::nameAt(int row) const
{
    return m_model->index(row, 0).data().toString();
}

QString LookupPanel::selectedName() const
{
    const QModelIndex current = m_list->currentIndex();
    return current.isValid() ? nameAt(current.row()) : QString();
}

void LookupPanel::selectRow(int row)
{
    // Rows outside the model are ignored, so selecting row 0 of an empty result does nothing.
    if (row >= 0 && row < m_model->rowCount())
        m_list->selectRow(row);
}

void PrepareResultList(QTableView* list)
{
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PrepareGridView(list);
    list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

void MoveRowSelection(QTableView* list, int delta)
{
    const int count = list->model()->rowCount();
    if (count == 0)
        return;
    // No current row counts as row 0. With 5 rows and nothing selected, a move of 1 selects row 1,
    // and a move of 1 from row 4 stays on row 4.
    const int current = list->currentIndex().isValid() ? list->currentIndex().row() : 0;
    list->selectRow(qBound(0, current + delta, count - 1));
}

void LookupPanel::moveSelection(int delta)
{
    MoveRowSelection(shownList(), delta);
}

bool LookupPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == m_list->viewport()) {
        const QModelIndex index = m_list->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (index.isValid()) {
            m_list->selectRow(index.row());
            const QString name = nameAt(index.row());
            if (!name.isEmpty())
                emit nameChosen(name);
        }
        // Presses are consumed even outside any row, so the view never changes its selection on
        // its own.
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched == m_list) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter without a selected name is still consumed, so it does not reach the view.
            if (!selectedName().isEmpty())
                emit nameChosen(selectedName());
            return true;
        }
        if (key == Qt::Key_Escape) {
            emit leaveRequested();
            return true;
        }
    }
    return QTabWidget::eventFilter(watched, event);
}
