#include "core/GridOps.h"

#include "core/Numbers.h"
#include "core/TextCompare.h"
#include "core/TextGrid.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>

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

namespace {

using Rows = std::span<const QStringList>;

// The value with six decimals as to_chars writes it ("-12.500000"); 0 when it does not fit.
qsizetype FixedSix(double value, char (&digits)[64])
{
    const auto [end, error]
        = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 6);
    return error == std::errc() ? end - digits : 0;
}

// "%016.6f" with "," for the point: six decimals, zeros after the sign up to 16 characters.
QString DecimalKey(double value)
{
    char digits[64];
    const qsizetype length = FixedSix(value, digits);
    if (length == 0)
        return QString::asprintf("%016.6f", value).replace(u'.', u',');
    const bool negative = digits[0] == '-';
    QString key;
    key.reserve(qMax<qsizetype>(length, 16));
    if (negative)
        key += u'-';
    for (qsizetype zeros = 16 - length; zeros > 0; --zeros)
        key += u'0';
    for (const char* c = digits + (negative ? 1 : 0); c != digits + length; ++c)
        key += QChar(*c == '.' ? u',' : char16_t(*c));
    return key;
}

// The cell's number as SortKey reads it: empty cells count as 0.
DecimalResult CellNumber(const QString& cell)
{
    if (cell.isEmpty() || cell == QLatin1String(" "))
        return { true, 0, QString() };
    // Most cells have no spaces to trim: they are read without a copy.
    if (cell.front().isSpace() || cell.back().isSpace())
        return ParseDecimal(cell.trimmed());
    return ParseDecimal(cell);
}

// The usual cell, up to nine digits with up to six decimals after a ",", as
// a whole number of millionths; false for any other text. A double holds such
// a number exactly to six decimals, so this is the number its key is made of.
bool PlainMillionths(const QString& cell, qint64* millionths)
{
    qint64 plain = 0;
    int wholeDigits = 0;
    int decimals = -1; // no "," yet
    for (const QChar c : cell) {
        if (c == u',' && decimals < 0) {
            decimals = 0;
            continue;
        }
        const bool room = decimals < 0 ? wholeDigits < 9 : decimals < 6;
        if (c < u'0' || c > u'9' || !room)
            return false;
        plain = plain * 10 + (c.unicode() - u'0');
        ++(decimals < 0 ? wholeDigits : decimals);
    }
    if (wholeDigits + qMax(decimals, 0) == 0)
        return false;
    for (int i = qMax(decimals, 0); i < 6; ++i)
        plain *= 10;
    *millionths = plain;
    return true;
}

// The decimal key of a cell as a whole number of millionths when the key is
// 16 characters without a sign (0 up to a billion), -1 for no number ("0.00"):
// such keys order as these numbers do. False for any other key.
bool KeyMillionths(const QString& cell, qint64* millionths)
{
    if (PlainMillionths(cell, millionths))
        return true;
    const DecimalResult number = CellNumber(cell);
    if (!number.ok) {
        *millionths = -1;
        return true;
    }
    char digits[64];
    const qsizetype length = FixedSix(number.value, digits);
    if (length == 0 || length > 16)
        return false;
    qint64 value = 0;
    for (qsizetype i = 0; i < length; ++i) {
        if (i == length - 7 && digits[i] == '.')
            continue;
        if (digits[i] < '0' || digits[i] > '9')
            return false;
        value = value * 10 + (digits[i] - '0');
    }
    *millionths = value;
    return true;
}

// A row's text as its sort compares it: the text of its key, "@", then every
// cell followed by "\r\n".
struct RowText
{
    QStringView key;
    const QStringList* cells;

    qsizetype pieces() const { return 2 + 2 * cells->size(); }
    QStringView piece(qsizetype i) const
    {
        if (i == 0)
            return key;
        if (i == 1)
            return u"@";
        return (i % 2 == 0) ? QStringView(cells->at((i - 2) / 2)) : QStringView(u"\r\n");
    }
};

// The piece of a row's text where its cells begin.
constexpr qsizetype FirstCell = 2;

// Compares the texts of two rows code unit by code unit without putting them
// together, from a piece on which everything before it is known to be equal.
int CompareTexts(const RowText& a, const RowText& b, qsizetype firstPiece = 0)
{
    qsizetype pieceA = firstPiece;
    qsizetype pieceB = firstPiece;
    QStringView restA = firstPiece < a.pieces() ? a.piece(firstPiece) : QStringView();
    QStringView restB = firstPiece < b.pieces() ? b.piece(firstPiece) : QStringView();
    for (;;) {
        while (restA.isEmpty() && ++pieceA < a.pieces())
            restA = a.piece(pieceA);
        while (restB.isEmpty() && ++pieceB < b.pieces())
            restB = b.piece(pieceB);
        if (restA.isEmpty() || restB.isEmpty())
            return restA.isEmpty() ? (restB.isEmpty() ? 0 : -1) : 1;
        const qsizetype common = qMin(restA.size(), restB.size());
        const int order = restA.first(common).compare(restB.first(common));
        if (order != 0)
            return order;
        restA = restA.sliced(common);
        restB = restB.sliced(common);
    }
}

// The first sixteen code units of a row's cells as one text, packed into
// numbers that order as the text does (a text that ends first orders first).
using Head = std::array<quint64, 4>;

Head HeadOf(const RowText& row)
{
    char16_t units[16] = {};
    qsizetype taken = 0;
    for (qsizetype piece = FirstCell; piece < row.pieces() && taken < 16; ++piece) {
        const QStringView text = row.piece(piece);
        const qsizetype count = qMin(text.size(), 16 - taken);
        std::copy_n(text.utf16(), count, units + taken);
        taken += count;
    }
    Head head {};
    for (int i = 0; i < 16; ++i)
        head[i / 4] = (head[i / 4] << 16) | units[i];
    return head;
}

// A row in a sort by a decimal column whose keys are all of the usual width.
struct NumberEntry
{
    qint64 millionths;
    Head head;
    qsizetype row;
};

// How many rows ahead a sort asks for the memory it is about to read.
constexpr size_t ReadAhead = 8;

// Greater numbers first, equal numbers by their cells, greater first. False
// when some key is not of the usual width (a negative number, a billion or more).
bool SortByNumber(Rows rows, int column, QVector<qsizetype>* order)
{
    std::vector<NumberEntry> entries;
    entries.reserve(rows.size());
    static const QString missing;
    for (size_t row = 0; row < rows.size(); ++row) {
        // The cells of a row and their texts lie apart in memory: they are
        // asked for some rows ahead, so that the waits for them overlap.
        if (row + 2 * ReadAhead < rows.size())
            __builtin_prefetch(rows[row + 2 * ReadAhead].constData());
        if (row + ReadAhead < rows.size()) {
            const QStringList& later = rows[row + ReadAhead];
            if (column < later.size())
                __builtin_prefetch(later.at(column).constData());
            if (!later.isEmpty())
                __builtin_prefetch(later.constFirst().constData());
        }
        const QStringList& cells = rows[row];
        NumberEntry entry { 0, {}, qsizetype(row) };
        if (!KeyMillionths(column < cells.size() ? cells.at(column) : missing, &entry.millionths))
            return false;
        entry.head = HeadOf({ {}, &cells });
        entries.push_back(entry);
    }
    std::stable_sort(entries.begin(), entries.end(), [rows](const NumberEntry& a, const NumberEntry& b) {
        if (a.millionths != b.millionths)
            return a.millionths > b.millionths;
        // Equal numbers have equal keys: the cells decide.
        if (a.head != b.head)
            return a.head > b.head;
        return CompareTexts({ {}, &rows[size_t(a.row)] }, { {}, &rows[size_t(b.row)] }, FirstCell) > 0;
    });
    order->reserve(qsizetype(entries.size()));
    for (const NumberEntry& entry : entries)
        order->append(entry.row);
    return true;
}

// Any column, either way: rows compared by the text of their key and cells.
QVector<qsizetype> SortByText(Rows rows, int column, SortMode mode, bool descending)
{
    QStringList keys;
    keys.reserve(qsizetype(rows.size()));
    for (const QStringList& cells : rows)
        keys.append(SortKey(cells.value(column), mode));
    QVector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    const auto text = [&](qsizetype i) { return RowText { keys.at(i), &rows[size_t(i)] }; };
    if (descending) {
        std::stable_sort(order.begin(), order.end(),
            [&](qsizetype a, qsizetype b) { return CompareTexts(text(a), text(b)) > 0; });
        return order;
    }
    QStringList texts;
    texts.reserve(keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i) {
        QString joined = keys.at(i) + u'@';
        for (const QString& c : rows[size_t(i)])
            joined += c + QLatin1String("\r\n");
        texts.append(joined);
    }
    const TextCompare compare;
    std::stable_sort(order.begin(), order.end(),
        [&](qsizetype a, qsizetype b) { return compare.less(texts.at(a), texts.at(b)); });
    return order;
}

} // namespace

QString SortKey(const QString& cell, SortMode mode)
{
    if (mode == SortMode::Text)
        return (cell.isEmpty() || cell == QLatin1String(" ")) ? QStringLiteral("0") : cell;
    const DecimalResult number = CellNumber(cell);
    if (!number.ok)
        return QStringLiteral("0.00");
    return DecimalKey(number.value);
}

QVector<qsizetype> SortedRowOrder(Rows rows, int column, SortMode mode, bool descending)
{
    // Each key is made once, never in a comparison.
    QVector<qsizetype> order;
    if (!(descending && mode == SortMode::Decimal && SortByNumber(rows, column, &order)))
        order = SortByText(rows, column, mode, descending);
    return order;
}

void SortGridRows(TextGrid& grid, int column, SortMode mode, bool descending)
{
    // The rows move only once, at the end.
    grid.reorderDataRows(SortedRowOrder(grid.dataRowsInPlace(), column, mode, descending));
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
