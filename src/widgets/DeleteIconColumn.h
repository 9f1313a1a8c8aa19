#pragma once

#include <QColor>
#include <QObject>
#include <functional>

class QTableView;
class TextGrid;

// The headerless column of a user's table that shows a delete icon on every
// row with a key. A left click on the icon reports the row; a right click
// anywhere selects its row, so that a popup acts on it.
class DeleteIconColumn : public QObject
{
    Q_OBJECT
public:
    DeleteIconColumn(QTableView* view, TextGrid& grid, int column, int keyColumn = 0);

    int column() const { return m_column; }
    // Whether a column of the view shows delete icons rather than text, so
    // that a printout leaves it out.
    static bool isIconColumn(const QTableView& view, int column);
    // The background of the icon cell of a grid row, for tables whose rows
    // have their own colours; an invalid colour keeps the table's own.
    void setRowBackground(std::function<QColor(int row)> background);

signals:
    // row is the grid row (1 is the first data row).
    void deleteClicked(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* m_view;
    TextGrid& m_grid;
    int m_column;
    int m_keyColumn;
    class DeleteIconDelegate* m_delegate;
};
