#pragma once

#include "diary/ProductLookup.h"

#include <QAbstractTableModel>
#include <QTabWidget>

class QTableView;

// The rows the lookup found, with the user's products in red and the products
// eaten lately in blue.
class LookupModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const QVector<LookupRow>& rows);
    QString nameAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVector<LookupRow> m_rows;
};

// The result panel of the diary's product lookup: a page control with its tabs
// on the left and the local result list on its first page.
class LookupPanel : public QTabWidget
{
    Q_OBJECT
public:
    explicit LookupPanel(QWidget* parent);

    void showRows(const QVector<LookupRow>& rows);
    QTableView* list() const { return m_list; }
    // The name of the selected row; empty when there is none.
    QString selectedName() const;
    // Moves the selection by delta rows, never past the first or the last row.
    void moveSelection(int delta);

signals:
    // A row was pressed or Enter was hit on it.
    void nameChosen(const QString& name);
    // Escape in the list.
    void leaveRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LookupModel* m_model;
    QTableView* m_list;
};
