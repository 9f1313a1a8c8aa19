#pragma once

#include <QTabWidget>

class QAbstractItemModel;
class QTableView;

// The results of a lookup field: a page control with its tabs on the left and
// the result list on its first page, or, as a drop-down list, the list alone.
// A row is named by its first column.
class LookupPanel : public QTabWidget
{
    Q_OBJECT
public:
    LookupPanel(QAbstractItemModel* model, bool dropDown, QWidget* host);

    QTableView* list() const { return m_list; }
    int rows() const;
    // The name of the selected row; empty when there is none.
    QString selectedName() const;
    void selectRow(int row);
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
    QString nameAt(int row) const;

    QAbstractItemModel* m_model;
    QTableView* m_list;
};
