#include "core/GridOps.h"

#include "core/Numbers.h"
#include "core/TextCompare.h"
#include "core/TextGrid.h"

#include <algorithm>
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

// "%016.6f" with "," for the point: six decimals, zeros after the sign up to 16 characters.
QString DecimalKey(double value)
{
    char digits[64];
    const auto [end, error]
        = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 6);
    if (error != std::errc())
        return QString::asprintf("%016.6f", value).replace(u'.', u',');
    const bool negative = digits[0] == '-';
    const qsizetype length = end - digits;
    QString key;
    key.reserve(qMax<qsizetype>(length, 16));
    if (negative)
        key += u'-';
    for (qsizetype zeros = 16 - length; zeros > 0; --zeros)
        key += u'0';
    for (const char* c = digits + (negative ? 1 : 0); c != end; ++c)
        key += QChar(*c == '.' ? u',' : char16_t(*c));
    return key;
}

// A row as its sort compares it: the text of its key, "@", then every cell
// followed by "\r\n".
struct SortEntry
{
    QString key;
    QStringList cells;
    // A decimal key of the usual width as a whole number of millionths, -1 for
    // "0.00" (no number): these order alike.
    qint64 millionths = 0;
    // The first four code units of the cells' text, to tell most rows of equal numbers apart at once.
    quint64 head = 0;

    qsizetype pieces() const { return 2 + 2 * cells.size(); }
    QStringView piece(qsizetype i) const
    {
        if (i == 0)
            return key;
        if (i == 1)
            return u"@";
        return (i % 2 == 0) ? QStringView(cells.at((i - 2) / 2)) : QStringView(u"\r\n");
    }
};

// Compares the texts of two entries code unit by code unit without putting
// them together, from a piece on which everything before it is known to be equal.
int CompareEntries(const SortEntry& a, const SortEntry& b, qsizetype firstPiece = 0)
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

// The first four code units of an entry's text from a piece on, as a number
// that orders as they do (a text that ends first orders first).
quint64 HeadOf(const SortEntry& e, qsizetype firstPiece)
{
    quint64 head = 0;
    int taken = 0;
    for (qsizetype piece = firstPiece; piece < e.pieces() && taken < 4; ++piece) {
        for (const QChar c : e.piece(piece)) {
            head = (head << 16) | c.unicode();
            if (++taken == 4)
                break;
        }
    }
    return head << (16 * (4 - taken));
}

// The millionths of a decimal key of 16 characters without a sign (0 up to a
// billion), -1 for no number; false for any other key.
bool MillionthsOf(const QString& key, qint64* millionths)
{
    if (key == QLatin1String("0.00")) {
        *millionths = -1;
        return true;
    }
    if (key.size() != 16 || key.at(9) != u',')
        return false;
    qint64 value = 0;
    for (qsizetype i = 0; i < 16; ++i) {
        if (i == 9)
            continue;
        const char16_t c = key.at(i).unicode();
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c - u'0');
    }
    *millionths = value;
    return true;
}

} // namespace

QString SortKey(const QString& cell, SortMode mode)
{
    const QString value = (cell.isEmpty() || cell == QLatin1String(" ")) ? QStringLiteral("0") : cell;
    if (mode == SortMode::Text)
        return value;
    const DecimalResult number = ParseDecimal(value.trimmed());
    if (!number.ok)
        return QStringLiteral("0.00");
    return DecimalKey(number.value);
}

void SortGridRows(TextGrid& grid, int column, SortMode mode, bool descending)
{
    // Each key is made once, never in a comparison.
    QVector<SortEntry> entries;
    const QVector<QStringList> rows = grid.dataRows();
    entries.reserve(rows.size());
    for (const QStringList& cells : rows)
        entries.append({ SortKey(cells.value(column), mode), cells });
    QVector<qsizetype> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    // Decimal keys of one width compare as their numbers do.
    bool byNumber = descending && mode == SortMode::Decimal;
    for (SortEntry& e : entries) {
        byNumber = byNumber && MillionthsOf(e.key, &e.millionths);
        if (byNumber)
            e.head = HeadOf(e, 2);
    }
    const SortEntry* entry = entries.constData();
    if (byNumber) {
        std::stable_sort(order.begin(), order.end(), [entry](qsizetype a, qsizetype b) {
            if (entry[a].millionths != entry[b].millionths)
                return entry[a].millionths > entry[b].millionths;
            // Equal numbers have equal keys: the cells decide.
            if (entry[a].head != entry[b].head)
                return entry[a].head > entry[b].head;
            return CompareEntries(entry[a], entry[b], 2) > 0;
        });
    } else if (descending) {
        std::stable_sort(order.begin(), order.end(),
            [entry](qsizetype a, qsizetype b) { return CompareEntries(entry[a], entry[b]) > 0; });
    } else {
        QStringList texts;
        texts.reserve(entries.size());
        for (const SortEntry& e : entries) {
            QString text = e.key + u'@';
            for (const QString& c : e.cells)
                text += c + QLatin1String("\r\n");
            texts.append(text);
        }
        const TextCompare compare;
        std::stable_sort(order.begin(), order.end(),
            [&](qsizetype a, qsizetype b) { return compare.less(texts.at(a), texts.at(b)); });
    }
    QVector<QStringList> sorted;
    sorted.reserve(entries.size());
    for (const qsizetype i : order)
        sorted.append(entries.at(i).cells);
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
