/*
 * Keeps a text table as a list of string lists, with row 0 holding the headers and later rows
 * holding data, and shows the data rows to Qt views shifted up by one. Each write path pads or
 * cuts rows to the column count, then emits the matching model signal. Row 0 gets
 * headerDataChanged, a single data row gets dataChanged, size changes get insert or remove
 * notices, and wholesale replacement or reordering gets a reset. Edits from a view pass through
 * StoredField and raise cellEdited only when the stored text differs.
 */
#include "core/TextGrid.h"

#include "core/Fields.h"

TextGrid::TextGrid(const QStringList& headers, QObject* parent)
    : QAbstractTableModel(parent)
    , m_columns(int(headers.size()))
{
    // Row 0 is the header row; the empty row below it keeps the rule of at least one data row, so
    // a new grid shows one blank line.
    m_rows.append(headers);
    m_rows.append(emptyRow());
}

TextGrid::TextGrid(int columns, QObject* parent)
    : TextGrid(QStringList(columns, QString()), parent)
{
}

void TextGrid::setHeaders(const QStringList& headers)
{
    // Longer header lists are cut and shorter ones padded, e.g. 3 headers on a 5-column grid
    // become those 3 texts plus 2 empty ones.
    QStringList filled = headers.mid(0, m_columns);
    while (filled.size() < m_columns)
        filled.append(QString());
    m_rows[0] = filled;
    emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}

QString TextGrid::cell(int row, int column) const
{
    if (row < 0 || row >= rows() || column < 0 || column >= m_columns)
        return QString();
    return m_rows.at(row).at(column);
}

void TextGrid::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= rows() || column < 0 || column >= m_columns)
        return;
    m_rows[row][column] = text;
    // Grid row 0 is the views' header rather than a model row, so it gets a header signal; data
    // row r is model row r - 1.
    if (row == 0)
        emit headerDataChanged(Qt::Horizontal, column, column);
    else
        emit dataChanged(index(row - 1, column), index(row - 1, column));
}

QStringList TextGrid::rowCells(int row) const
{
    if (row < 0 || row >= rows())
        return emptyRow();
    return m_rows.at(row);
}

void TextGrid::setRowCells(int row, const QStringList& cells)
{
    // Row 0 is refused here; headers change only through setHeaders or setCell.
    if (row < 1 || row >= rows())
        return;
    QStringList filled = cells.mid(0, m_columns);
    while (filled.size() < m_columns)
        filled.append(QString());
    m_rows[row] = filled;
    emit dataChanged(index(row - 1, 0), index(row - 1, m_columns - 1));
}

void TextGrid::setDataRows(QVector<QStringList> rows)
{
    // Rows of the grid's width are kept as they come; only the others are cut or filled.
    for (QStringList& cells : rows) {
        if (cells.size() != m_columns) {
            // Exactly the width: a grid of thousands of rows keeps no room to grow in each.
            cells.reserve(m_columns);
            cells.resize(m_columns);
        }
    }
    // An empty input would leave no data row, so one empty row keeps the rule of at least one.
    if (rows.isEmpty())
        rows.append(emptyRow());
    // The current header row is kept; only the data rows are replaced.
    rows.prepend(m_rows.first());
    beginResetModel();
    m_rows.swap(rows);
    endResetModel();
}

void TextGrid::reorderDataRows(const QVector<qsizetype>& order)
{
    // Index i in order selects grid row i + 1; the rows are moved out of m_rows, whose leftovers
    // are discarded by the final assignment.
    Q_ASSERT(order.size() == rows() - 1);
    beginResetModel();
    QVector<QStringList> reordered;
    reordered.reserve(m_rows.size());
    reordered.append(std::move(m_rows[0]));
    for (const qsizetype i : order)
        reordered.append(std::move(m_rows[i + 1]));
    m_rows = std::move(reordered);
    endResetModel();
}

void TextGrid::setRows(int count)
{
    // Two rows is the smallest grid, the header plus one data row, so setRows(0) on a 5-row grid
    // leaves 2.
    count = qMax(2, count);
    if (count > rows()) {
        // Model rows are grid rows minus one: growing from 3 to 5 grid rows announces model rows 2
        // to 3.
        beginInsertRows(QModelIndex(), rows() - 1, count - 2);
        while (rows() < count)
            m_rows.append(emptyRow());
        endInsertRows();
    } else if (count < rows()) {
        // Shrinking from 5 to 3 grid rows announces removal of model rows 2 to 3.
        beginRemoveRows(QModelIndex(), count - 1, rows() - 2);
        m_rows.resize(count);
        endRemoveRows();
    }
}

void TextGrid::insertRowBefore(int row)
{
    // The row is clamped into 1..rows(), so 0 or less inserts before the first data row and
    // anything past the end appends.
    row = qBound(1, row, rows());
    beginInsertRows(QModelIndex(), row - 1, row - 1);
    m_rows.insert(row, emptyRow());
    endInsertRows();
}

void TextGrid::removeRowAt(int row)
{
    if (row < 1 || row >= rows())
        return;
    // The only data row is blanked instead of removed, so the grid keeps one data row.
    if (rows() <= 2) {
        setRowCells(row, emptyRow());
        return;
    }
    beginRemoveRows(QModelIndex(), row - 1, row - 1);
    m_rows.remove(row);
    endRemoveRows();
}

void TextGrid::appendLoadedRow(const QStringList& cells, int keyColumn)
{
    // While row 1 has an empty key, the last row is overwritten without growing, so on a fresh
    // grid the first loaded row fills the placeholder; once row 1 holds a key, each call adds a
    // row and fills it.
    if (!cell(1, keyColumn).isEmpty())
        setRows(rows() + 1);
    setRowCells(lastRow(), cells);
}

int TextGrid::usedRows(int keyColumn) const
{
    int used = 0;
    // The count starts at row 1, so the header is never counted.
    for (int r = 1; r < rows(); ++r) {
        if (!m_rows.at(r).at(keyColumn).isEmpty())
            ++used;
    }
    return used;
}

int TextGrid::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children, and the header row is left out of the count.
    return parent.isValid() ? 0 : rows() - 1;
}

int TextGrid::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant TextGrid::data(const QModelIndex& index, int role) const
{
    // Only display and edit roles carry text; model row r reads grid row r + 1.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return cell(index.row() + 1, index.column());
}

bool TextGrid::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Edits are refused until setEditable(true) has been called.
    if (!index.isValid() || role != Qt::EditRole || !m_editable)
        return false;
    const int row = index.row() + 1;
    // The comparison uses the StoredField form, so an edit that would store the cell's current
    // text reports success but emits neither dataChanged nor cellEdited.
    const QString text = StoredField(value.toString());
    if (text == cell(row, index.column()))
        return true;
    setCell(row, index.column(), text);
    // cellEdited carries the grid row, one more than the model row.
    emit cellEdited(row, index.column());
    return true;
}

QVariant TextGrid::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return cell(0, section);
    // Vertical headers number data rows from 1, matching their grid row numbers.
    return section + 1;
}

Qt::ItemFlags TextGrid::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (m_editable)
        f |= Qt::ItemIsEditable;
    return f;
}
