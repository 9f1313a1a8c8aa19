#pragma once

#include <QHash>
#include <QTabWidget>

class QAbstractItemModel;
class QTableView;

// Moves the selection of a list by delta rows, never past its first or last row.
void MoveRowSelection(QTableView* list, int delta);
// The look and behaviour of a result list: whole rows selected one at a time, read-only, the name
// column taking the room left.
void PrepareResultList(QTableView* list);

// The results of a lookup field: a page control with its tabs on the left and
// the result list on its first page, or, as a drop-down list, the list alone.
// A row is named by its first column.
class LookupPanel : public QTabWidget
{
    Q_OBJECT
public:
    LookupPanel(QAbstractItemModel* model, bool dropDown, QWidget* host);

    QTableView* list() const { return m_list; }
    // Adds a page of its own that shows list among its controls.
    void addPage(QWidget* page, QTableView* list);
    // The list of the page shown.
    QTableView* shownList() const;
    // Rows of the list of the page shown.
    int rows() const;
    // The name of the selected row; empty when there is none.
    QString selectedName() const;
    void selectRow(int row);
    // Moves the selection of the page shown by delta rows.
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
    QHash<QWidget*, QTableView*> m_pageLists;
};
