/*
 * Builds the bytes of the user base file from the user table's rows and keeps what each build was
 * made of, so the next build redoes only the changed rows. build falls back to buildAll when there
 * is no earlier build or buildChanged finds too much changed. Lines live in slots of m_lines,
 * listed by m_order sorted by text with rows breaking ties; buildChanged frees and adds slots,
 * merges new lines into that order, marks repeats again only for changed hashes and re-encodes
 * reusing kept lines' old bytes. Both paths end with keepRowLines, keepRows and fileBytes, which
 * reads what encode set.
 */
#include "products/UserBaseWriteCache.h"

#include "core/Cp1251.h"
#include "core/TextCompare.h"
#include "products/ProductBase.h"
#include "products/RepeatedLines.h"

#include <QHash>
#include <algorithm>
#include <cstring>

namespace {

// A row counts only when its first cell is non-empty; other rows get no line.
bool named(const QStringList& cells)
{
    return !cells.isEmpty() && !cells.first().isEmpty();
}

} // namespace

QByteArray UserBaseWriteCache::build(std::span<const QStringList> rows, QStringList* lines)
{
    *lines = QStringList();
    // buildChanged returns false before changing anything, so buildAll starts from an untouched
    // state.
    if (!m_built || !buildChanged(rows))
        buildAll(rows);
    *lines = m_rowLines;
    return m_file;
}

void UserBaseWriteCache::clear()
{
    *this = UserBaseWriteCache();
}

void UserBaseWriteCache::buildAll(std::span<const QStringList> rows)
{
    clear();
    std::vector<qsizetype> lineOfRow(rows.size(), -1);
    for (size_t row = 0; row < rows.size(); ++row) {
        if (named(rows[row])) {
            lineOfRow[row] = addLine(rows[row], qsizetype(row));
            m_order.push_back(lineOfRow[row]);
        }
    }
    // Sorted stably from the rows' order: equal lines stay in the order of their rows.
    TextCompare().sortBy(m_order, [this](qsizetype slot) -> const QString& { return textAt(slot); });
    markRepeats(m_order);
    // Every line is new with offset -1, so nothing is read from the empty old buffer.
    encode(QByteArray());
    // No row counts as kept, so every line text and every row is copied in.
    const std::vector<qsizetype> noneBefore(rows.size(), -1);
    keepRowLines(noneBefore, std::move(lineOfRow));
    keepRows(rows, noneBefore);
    m_file = fileBytes();
    m_built = true;
}

bool UserBaseWriteCache::buildChanged(std::span<const QStringList> rows)
{
    // Same size and every row still shared: nothing changed, and the kept file stands.
    if (rows.size() == size_t(m_rows.size())
        && std::equal(rows.begin(), rows.end(), m_rows.cbegin(),
            [](const QStringList& now, const QStringList& then) { return now.isSharedWith(then); }))
        return true;

    const std::vector<qsizetype> before = unchangedRows(rows);
    std::vector<qsizetype> changedRows;
    // For example, 1000 rows allow up to 16 + 62 = 78 changed named rows before a full build is
    // chosen.
    size_t changedLines = 0;
    for (size_t row = 0; row < rows.size(); ++row) {
        if (before[row] < 0) {
            changedRows.push_back(qsizetype(row));
            changedLines += named(rows[row]) ? 1 : 0;
        }
    }
    // Each changed line costs a few comparisons with the others, all of them sorting anew one.
    if (changedLines > 16 + rows.size() / 16)
        return false;

    // The lines of the rows still there keep their place in the order, under
    // their new row numbers; the others give up their slots.
    std::vector<qsizetype> lineOfRow(rows.size(), -1);
    std::vector<bool> kept(m_lines.size(), false);
    for (size_t row = 0; row < rows.size(); ++row) {
        if (before[row] < 0)
            continue;
        // An unchanged row has the same cells, so it has a slot exactly when it is named; the slot
        // keeps its line and only takes the new row number.
        const qsizetype slot = m_lineOfRow[size_t(before[row])];
        if (slot >= 0) {
            lineOfRow[row] = slot;
            m_lines[size_t(slot)].row = qsizetype(row);
            kept[size_t(slot)] = true;
        }
    }
    std::vector<size_t> changedHashes;
    Order order;
    order.reserve(m_order.size() + changedLines);
    // Walking the old order keeps the surviving lines sorted; a freed line's hash is recorded
    // because which line of that hash stays may now differ.
    for (const qsizetype slot : m_order) {
        if (kept[size_t(slot)]) {
            order.push_back(slot);
        } else {
            changedHashes.push_back(m_lines[size_t(slot)].hash);
            m_lines[size_t(slot)] = Line();
            m_freeSlots.push_back(slot);
        }
    }
    const TextCompare compare;
    // Must run before the merge below, which needs order sorted by text and then by row.
    orderEqualLinesByRow(order, compare, &changedHashes);

    // Each new line goes after the lines before it in order, and after the equal lines of earlier rows.
    Order added;
    for (const qsizetype row : changedRows) {
        if (named(rows[size_t(row)])) {
            lineOfRow[size_t(row)] = addLine(rows[size_t(row)], row);
            added.push_back(lineOfRow[size_t(row)]);
            changedHashes.push_back(m_lines[size_t(added.back())].hash);
        }
    }
    // changedRows is ascending and the sort stable, so equal added lines stay in row order.
    compare.sortBy(added, [this](qsizetype slot) -> const QString& { return textAt(slot); });
    m_order.clear();
    auto from = order.cbegin();
    for (const qsizetype slot : added) {
        const Line& line = m_lines[size_t(slot)];
        // Finds the first kept line not before the new one: a line goes before it when its text is
        // smaller, or equal with an earlier row. With kept rows 2 and 9 both "apple" and a new row
        // 5 "apple", the new line lands between them.
        const auto at = std::partition_point(from, order.cend(), [&](qsizetype otherSlot) {
            const Line& other = m_lines[size_t(otherSlot)];
            return compare.less(other.text, line.text)
                || (!compare.less(line.text, other.text) && other.row < line.row);
        });
        m_order.insert(m_order.end(), from, at);
        m_order.push_back(slot);
        // Added lines come in order, so each search starts where the last stopped and the merge is
        // one pass.
        from = at;
    }
    m_order.insert(m_order.end(), from, order.cend());

    // Which line of a hash stays can change only where a line of that hash came, went or moved.
    std::sort(changedHashes.begin(), changedHashes.end());
    Order affected;
    for (const qsizetype slot : m_order) {
        // RepeatedLines::find groups by hash, so all lines of a changed hash go in together; lines
        // of other hashes keep their flags.
        if (std::binary_search(changedHashes.begin(), changedHashes.end(), m_lines[size_t(slot)].hash))
            affected.push_back(slot);
    }
    markRepeats(affected);
    encode(m_encoded);

    keepRowLines(before, std::move(lineOfRow));
    keepRows(rows, before);
    m_file = fileBytes();
    return true;
}

std::vector<qsizetype> UserBaseWriteCache::unchangedRows(std::span<const QStringList> rows) const
{
    const qsizetype newCount = qsizetype(rows.size());
    const qsizetype oldCount = m_rows.size();
    std::vector<qsizetype> before(rows.size(), -1);
    // Edits, additions and deletions leave most rows where they were, at the start and the end.
    const qsizetype common = std::min(newCount, oldCount);
    qsizetype head = 0;
    while (head < common && rows[size_t(head)].isSharedWith(m_rows.at(head))) {
        before[size_t(head)] = head;
        ++head;
    }
    qsizetype tail = 0;
    // The tail stops short of the head so no row is matched twice: one row inserted at 4 into 10
    // gives head 4 and tail 6, covering every old row.
    while (tail < common - head
        && rows[size_t(newCount - 1 - tail)].isSharedWith(m_rows.at(oldCount - 1 - tail))) {
        before[size_t(newCount - 1 - tail)] = oldCount - 1 - tail;
        ++tail;
    }
    // A pure insertion or deletion leaves nothing in between to look up.
    if (head + tail == newCount || head + tail == oldCount)
        return before;
    // Rows moved in between are found by their cells' storage; each row of the
    // last build is taken once, a second row sharing its cells counts as changed.
    QHash<const QString*, qsizetype> byStorage;
    byStorage.reserve(oldCount - head - tail);
    for (qsizetype row = head; row < oldCount - tail; ++row)
        byStorage.insert(m_rows.at(row).constData(), row);
    std::vector<bool> taken(size_t(oldCount), false);
    for (qsizetype row = head; row < newCount - tail; ++row) {
        const QStringList& cells = rows[size_t(row)];
        const auto found = byStorage.constFind(cells.constData());
        if (found != byStorage.cend() && !taken[size_t(*found)] && cells.isSharedWith(m_rows.at(*found))) {
            before[size_t(row)] = *found;
            taken[size_t(*found)] = true;
        }
    }
    return before;
}

qsizetype UserBaseWriteCache::addLine(const QStringList& cells, qsizetype row)
{
    Line line;
    line.text = ProductBase::ProductLine(cells);
    line.row = row;
    line.hash = RepeatedLines::caseFoldedHash(line.text);
    if (m_freeSlots.empty()) {
        m_lines.push_back(std::move(line));
        return qsizetype(m_lines.size() - 1);
    }
    const qsizetype slot = m_freeSlots.back();
    m_freeSlots.pop_back();
    m_lines[size_t(slot)] = std::move(line);
    return slot;
}

void UserBaseWriteCache::orderEqualLinesByRow(
    Order& order, const TextCompare& compare, std::vector<size_t>* changedHashes)
{
    // The lines are in order; only where two neighbours' rows changed places
    // can they be equal lines in the wrong order.
    const auto rowOf = [this](qsizetype slot) { return m_lines[size_t(slot)].row; };
    const auto equal = [&](size_t first, size_t second) {
        // order is sorted, so not less means equal.
        return !compare.less(textAt(order[first]), textAt(order[second]));
    };
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        if (rowOf(order[i]) < rowOf(order[i + 1]) || !equal(i, i + 1))
            continue;
        size_t first = i;
        while (first > 0 && equal(first - 1, first))
            --first;
        size_t end = i + 2;
        while (end < order.size() && equal(end - 1, end))
            ++end;
        // The whole run of equal texts is sorted by row, as a swap may reach past the pair; the
        // run's hashes are recorded since its kept line may change.
        std::stable_sort(order.begin() + qsizetype(first), order.begin() + qsizetype(end),
            [&](qsizetype a, qsizetype b) { return rowOf(a) < rowOf(b); });
        for (size_t k = first; k < end; ++k)
            changedHashes->push_back(m_lines[size_t(order[k])].hash);
        i = end - 1;
    }
}

void UserBaseWriteCache::markRepeats(const Order& lines)
{
    std::vector<const QString*> texts;
    std::vector<size_t> hashes;
    texts.reserve(lines.size());
    hashes.reserve(lines.size());
    for (const qsizetype slot : lines) {
        texts.push_back(&textAt(slot));
        hashes.push_back(m_lines[size_t(slot)].hash);
    }
    const std::vector<bool> repeated = RepeatedLines::find(texts, hashes);
    for (size_t i = 0; i < lines.size(); ++i)
        m_lines[size_t(lines[i])].repeat = repeated[i];
}

void UserBaseWriteCache::encode(const QByteArray& oldEncoded)
{
    qsizetype size = 0;
    for (const qsizetype slot : m_order) {
        const Line& line = m_lines[size_t(slot)];
        // A new line is counted at one byte per UTF-16 unit plus CR LF, the size set below; the
        // buffer is cut to what was written.
        size += line.offset >= 0 ? qMax(line.size, qsizetype(0)) : line.text.size() + 2;
    }
    QByteArray encoded(size, Qt::Uninitialized);
    char* out = encoded.data();
    // Lines still in the order they had are copied as one.
    const char* copyFrom = nullptr;
    qsizetype copySize = 0;
    const auto copy = [&] {
        std::memcpy(out, copyFrom, size_t(copySize));
        out += copySize;
        copySize = 0;
    };
    for (const qsizetype slot : m_order) {
        Line& line = m_lines[size_t(slot)];
        if (line.offset >= 0) {
            const char* from = oldEncoded.constData() + line.offset;
            // A kept line not directly after the pending run in the old buffer ends that run.
            if (copySize > 0 && from != copyFrom + copySize)
                copy();
            if (copySize == 0)
                copyFrom = from;
            // out has not yet moved for the pending run, so its length is added to find this
            // line's new offset.
            line.offset = out - encoded.constData() + copySize;
            copySize += qMax(line.size, qsizetype(0));
            continue;
        }
        if (copySize > 0)
            copy();
        line.offset = out - encoded.constData();
        // On failure out does not move, the line takes no bytes and size -1 marks it for
        // fileBytes.
        if (Cp1251::encodeTo(line.text, out)) {
            line.size = line.text.size() + 2;
            out[line.size - 2] = '\r';
            out[line.size - 1] = '\n';
            // Counted once here and summed in fileBytes, so the joined file need not be scanned.
            line.sequences = TextFile::countUtf8Sequences(QByteArrayView(out, line.size));
            out += line.size;
        } else {
            line.size = -1;
        }
    }
    if (copySize > 0)
        copy();
    encoded.truncate(out - encoded.constData());
    m_encoded = encoded;
}

void UserBaseWriteCache::keepRowLines(const std::vector<qsizetype>& before, std::vector<qsizetype> lineOfRow)
{
    // The lines of unchanged rows move over from the list of the last build;
    // the list was let go of by the caller, so moving takes nothing from anyone.
    std::vector<qsizetype> lastIndex(m_lineOfRow.size(), -1);
    qsizetype index = 0;
    // lastIndex maps a row of the last build to its place in m_rowLines, which lists only named
    // rows in row order.
    for (size_t row = 0; row < m_lineOfRow.size(); ++row) {
        if (m_lineOfRow[row] >= 0)
            lastIndex[row] = index++;
    }
    QStringList lines(qsizetype(m_order.size()));
    QString* out = lines.data();
    QString* last = m_rowLines.data();
    for (size_t row = 0; row < lineOfRow.size(); ++row) {
        const qsizetype slot = lineOfRow[row];
        if (slot < 0)
            continue;
        // An unchanged row has the same line, so its string moves instead of being copied from the
        // slot.
        const qsizetype was = before[row] >= 0 ? lastIndex[size_t(before[row])] : -1;
        if (was >= 0)
            *out++ = std::move(last[was]);
        else
            *out++ = textAt(slot);
    }
    m_rowLines = std::move(lines);
    m_lineOfRow = std::move(lineOfRow);
}

void UserBaseWriteCache::keepRows(std::span<const QStringList> rows, const std::vector<qsizetype>& before)
{
    // Most saves follow the change of a few rows: only those are copied again,
    // the others move over.
    if (rows.size() == size_t(m_rows.size())) {
        for (size_t row = 0; row < rows.size(); ++row) {
            if (!m_rows.at(qsizetype(row)).isSharedWith(rows[row]))
                m_rows[qsizetype(row)] = rows[row];
        }
        return;
    }
    QVector<QStringList> kept(qsizetype(rows.size()));
    for (size_t row = 0; row < rows.size(); ++row) {
        if (before[row] >= 0)
            kept[qsizetype(row)] = std::move(m_rows[before[row]]);
        else
            kept[qsizetype(row)] = rows[row];
    }
    m_rows = std::move(kept);
}

QByteArray UserBaseWriteCache::fileBytes() const
{
    bool encodable = true;
    bool repeats = false;
    TextFile::Utf8Sequences sequences;
    for (const qsizetype slot : m_order) {
        const Line& line = m_lines[size_t(slot)];
        // A repeat is left out, so it neither adds to the sums nor blocks the Windows-1251 bytes
        // when it cannot be encoded.
        if (line.repeat) {
            repeats = true;
        } else if (line.size < 0) {
            encodable = false;
        } else {
            sequences.wellFormed += line.sequences.wellFormed;
            sequences.stray += line.sequences.stray;
        }
    }
    if (encodable) {
        QByteArray bytes = m_encoded;
        if (repeats) {
            bytes.clear();
            bytes.reserve(m_encoded.size());
            for (const qsizetype slot : m_order) {
                const Line& line = m_lines[size_t(slot)];
                if (!line.repeat)
                    bytes.append(m_encoded.constData() + line.offset, line.size);
            }
        }
        // The Windows-1251 bytes are used only when TextFile accepts them with the summed sequence
        // counts; otherwise the kept lines go through encodeSpreadsheetLines.
        if (TextFile::readsBackAsWindows1251(bytes, sequences))
            return bytes;
    }
    QStringList kept;
    kept.reserve(qsizetype(m_order.size()));
    for (const qsizetype slot : m_order) {
        if (!m_lines[size_t(slot)].repeat)
            kept.append(textAt(slot));
    }
    return TextFile::encodeSpreadsheetLines(kept);
}
