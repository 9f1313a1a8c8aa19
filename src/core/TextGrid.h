#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>
#include <span>

// A table of text cells as the tabs keep it: row 0 is the header, and there is
// always at least one data row below it; a table without data is one row of
// empty cells. Views show the data rows (model row r is grid row r + 1) and
// take the header row as their horizontal header. The header texts are the
// interface's: the window that shows a grid sets them in its language.
class TextGrid : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TextGrid(const QStringList& headers, QObject* parent = nullptr);
    // A grid of empty headers, set later by the window that shows it.
    explicit TextGrid(int columns, QObject* parent = nullptr);

    int rows() const { return int(m_rows.size()); } // header included
    int columns() const { return m_columns; }
    int lastRow() const { return rows() - 1; }

    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    QStringList rowCells(int row) const;
    // Row 0; headers beyond the grid's columns are left out.
    void setHeaders(const QStringList& headers);
    void setRowCells(int row, const QStringList& cells);

    // All rows below the header, and their wholesale replacement (at least one row stays).
    QVector<QStringList> dataRows() const { return m_rows.mid(1); }
    // The same rows without a copy, valid until the grid next changes.
    std::span<const QStringList> dataRowsInPlace() const
    {
        return { m_rows.constData() + 1, size_t(m_rows.size() - 1) };
    }
    void setDataRows(QVector<QStringList> rows);
    // Puts the data rows in a new order: order[i] is the index (from 0) among
    // the data rows of the one that becomes data row i. The views are reset.
    void reorderDataRows(const QVector<qsizetype>& order);

    // Grows with empty rows or cuts rows from the end; never below 2 rows.
    void setRows(int count);
    void insertRowBefore(int row);
    void removeRowAt(int row);
    // The loaders' rule: a row is added when row 1 already holds a key, then the last row is filled.
    void appendLoadedRow(const QStringList& cells, int keyColumn = 0);
    // Number of data rows whose key cell is not empty.
    int usedRows(int keyColumn = 0) const;

    void setEditable(bool editable) { m_editable = editable; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // A cell was changed by the user through a view.
    void cellEdited(int row, int column);

private:
    QStringList emptyRow() const { return QStringList(m_columns, QString()); }

    int m_columns;
    QVector<QStringList> m_rows;
    bool m_editable = false;
};
