#include "widgets/LookupPanel.h"

#include "widgets/GridView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>

namespace {

constexpr int ShownColumns = 5;

} // namespace

void LookupModel::setRows(const QVector<LookupRow>& rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

QString LookupModel::nameAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).cells.value(0) : QString();
}

int LookupModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int LookupModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ShownColumns;
}

QVariant LookupModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const LookupRow& row = m_rows.at(index.row());
    if (role == Qt::DisplayRole)
        return row.cells.value(index.column());
    if (role == Qt::ForegroundRole && row.marker != LookupRow::Plain)
        return QColor(row.marker == LookupRow::User ? Qt::red : Qt::blue);
    return {};
}

QVariant LookupModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QStringList headers = { QStringLiteral("Найденные продукты"), QStringLiteral("Б"),
        QStringLiteral("Ж"), QStringLiteral("У"), QStringLiteral("ккал") };
    return headers.value(section);
}

LookupPanel::LookupPanel(QWidget* parent)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("lookupPanel"));
    setTabPosition(QTabWidget::West);
    m_model = new LookupModel(this);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("lookupList"));
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PrepareGridView(m_list);
    m_list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < ShownColumns; ++column)
        m_list->setColumnWidth(column, 56);
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    addTab(m_list, QStringLiteral("Поиск по базе"));
    hide();
}

void LookupPanel::showRows(const QVector<LookupRow>& rows)
{
    m_model->setRows(rows);
    if (!rows.isEmpty())
        m_list->selectRow(0);
}

QString LookupPanel::selectedName() const
{
    return m_model->nameAt(m_list->currentIndex().row());
}

void LookupPanel::moveSelection(int delta)
{
    const int count = m_model->rowCount();
    if (count == 0)
        return;
    const int current = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : 0;
    m_list->selectRow(qBound(0, current + delta, count - 1));
}

bool LookupPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QModelIndex index = m_list->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (index.isValid()) {
            m_list->selectRow(index.row());
            const QString name = m_model->nameAt(index.row());
            if (!name.isEmpty())
                emit nameChosen(name);
        }
        return true;
    }
    if (watched == m_list && event->type() == QEvent::KeyPress) {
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
