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
    m_list = new QTableView(this);
    m_list->setModel(model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PrepareGridView(m_list);
    m_list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    addTab(m_list, QString());
    if (dropDown) {
        setDocumentMode(true);
        tabBar()->hide();
        m_list->horizontalHeader()->hide();
        m_list->setShowGrid(false);
    }
    hide();
}

int LookupPanel::rows() const
{
    return m_model->rowCount();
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
    if (row >= 0 && row < rows())
        m_list->selectRow(row);
}

void LookupPanel::moveSelection(int delta)
{
    const int count = rows();
    if (count == 0)
        return;
    const int current = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : 0;
    m_list->selectRow(qBound(0, current + delta, count - 1));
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
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched == m_list) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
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
