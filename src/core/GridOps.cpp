#include "core/GridOps.h"

#include "core/Numbers.h"
#include "core/TextCompare.h"
#include "core/TextGrid.h"

#include <algorithm>

void GridDeleteRow(int RowNumber, TextGrid& Grid)
{
    if (RowNumber < 1)
        return;
    const int last = Grid.lastRow();
    if (RowNumber == last) {
        Grid.setRowCells(last, QStringList());
        if (Grid.rows() >= 3)
            Grid.setRows(Grid.rows() - 1);
        return;
    }
    if (RowNumber > last) {
        Grid.setRows(Grid.rows() - 1);
        return;
    }
    Grid.removeRowAt(RowNumber);
}

void ClearGrid(TextGrid& sg)
{
    sg.setDataRows({});
}

QString SortKey(const QString& cell, SortMode mode)
{
    const QString value = (cell.isEmpty() || cell == QLatin1String(" ")) ? QStringLiteral("0") : cell;
    if (mode == SortMode::Text)
        return value;
    const DecimalResult number = ParseDecimal(value.trimmed());
    if (!number.ok)
        return QStringLiteral("0.00");
    QString key = QString::asprintf("%016.6f", number.value);
    key.replace(u'.', u',');
    return key;
}

void SortGridRows(TextGrid& grid, int column, SortMode mode, bool descending)
{
    struct Entry
    {
        QString text;
        QStringList cells;
    };
    QVector<Entry> entries;
    const QVector<QStringList> rows = grid.dataRows();
    entries.reserve(rows.size());
    for (const QStringList& cells : rows) {
        QString text = SortKey(cells.value(column), mode);
        text += u'@';
        for (const QString& c : cells) {
            text += c;
            text += QLatin1String("\r\n");
        }
        entries.append({ text, cells });
    }
    if (descending) {
        std::stable_sort(
            entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.text > b.text; });
    } else {
        const TextCompare compare;
        std::stable_sort(entries.begin(), entries.end(),
            [&compare](const Entry& a, const Entry& b) { return compare.less(a.text, b.text); });
    }
    QVector<QStringList> sorted;
    sorted.reserve(entries.size());
    for (const Entry& e : entries)
        sorted.append(e.cells);
    grid.setDataRows(sorted);
}

QStringList GridLines(const TextGrid& grid, int firstRow, int columns, LineEnd end)
{
    QStringList lines;
    for (int row = firstRow; row < grid.rows(); ++row) {
        QStringList cells = grid.rowCells(row).mid(0, columns);
        if (end == LineEnd::SeparatorAfterEach)
            cells.append(QString());
        lines.append(cells.join(u';'));
    }
    return lines;
}
