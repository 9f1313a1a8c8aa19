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
    // Narrows the rows with an icon further: only rows with a key for which hasIcon holds.
    void setIconRows(std::function<bool(int row)> hasIcon);

signals:
    // row is the grid row (1 is the first data row).
    void deleteClicked(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool hasIcon(int row) const;

    QTableView* m_view;
    int m_column;
    class DeleteIconDelegate* m_delegate;
};
