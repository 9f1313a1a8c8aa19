#include "products/UserBaseWriteCache.h"

#include "core/Cp1251.h"
#include "core/TextCompare.h"
#include "core/TextFile.h"
#include "products/ProductBase.h"
#include "products/RepeatedLines.h"

#include <QHash>
#include <algorithm>
#include <cstring>

namespace {

bool named(const QStringList& cells)
{
    return !cells.isEmpty() && !cells.first().isEmpty();
}

} // namespace

QByteArray UserBaseWriteCache::build(std::span<const QStringList> rows, QStringList* lines)
{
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
    m_lines.clear();
    m_lines.reserve(rows.size());
    for (size_t row = 0; row < rows.size(); ++row) {
        if (named(rows[row])) {
            const QString text = ProductBase::ProductLine(rows[row]);
            m_lines.push_back({ text, qsizetype(row), RepeatedLines::caseFoldedHash(text) });
        }
    }
    // Sorted stably from the rows' order: equal lines stay in the order of their rows.
    TextCompare().sortBy(m_lines, &UserBaseWriteCache::textOf);
    std::vector<const QString*> texts;
    std::vector<size_t> hashes;
    texts.reserve(m_lines.size());
    hashes.reserve(m_lines.size());
    for (const Line& line : m_lines) {
        texts.push_back(&line.text);
        hashes.push_back(line.hash);
    }
    const std::vector<bool> repeated = RepeatedLines::find(texts, hashes);
    for (size_t i = 0; i < m_lines.size(); ++i)
        m_lines[i].repeat = repeated[i];
    finish(rows, QByteArray());
}

bool UserBaseWriteCache::buildChanged(std::span<const QStringList> rows)
{
    if (rows.size() == size_t(m_rows.size())
        && std::equal(rows.begin(), rows.end(), m_rows.cbegin(),
            [](const QStringList& now, const QStringList& then) { return now.isSharedWith(then); }))
        return true;
    const std::vector<qsizetype> before = unchangedRows(rows);

    // The lines of the rows that are new or changed, in the rows' order.
    std::vector<Line> added;
    for (size_t row = 0; row < rows.size(); ++row) {
        if (before[row] < 0 && named(rows[row])) {
            const QString text = ProductBase::ProductLine(rows[row]);
            added.push_back({ text, qsizetype(row), RepeatedLines::caseFoldedHash(text) });
            // Each costs a few comparisons with the others, all of them sorting anew one.
            if (added.size() > 16 + rows.size() / 16)
                return false;
        }
    }

    // The lines of the rows still there keep their order, under their new row numbers.
    std::vector<qsizetype> after(size_t(m_rows.size()), -1);
    for (size_t row = 0; row < rows.size(); ++row) {
        if (before[row] >= 0)
            after[size_t(before[row])] = qsizetype(row);
    }
    std::vector<size_t> changedHashes;
    std::vector<Line> kept;
    kept.reserve(m_lines.size());
    for (const Line& line : m_lines) {
        const qsizetype row = after[size_t(line.row)];
        if (row < 0) {
            changedHashes.push_back(line.hash);
            continue;
        }
        kept.push_back(line);
        kept.back().row = row;
    }
    const TextCompare compare;
    orderEqualLinesByRow(kept, compare, &changedHashes);

    // Each new line goes after the lines before it in order, and after the equal lines of earlier rows.
    compare.sortBy(added, &UserBaseWriteCache::textOf);
    std::vector<Line> merged;
    merged.reserve(kept.size() + added.size());
    auto from = kept.begin();
    for (Line& line : added) {
        const auto at = std::partition_point(from, kept.end(), [&](const Line& other) {
            return compare.less(other.text, line.text)
                || (!compare.less(line.text, other.text) && other.row < line.row);
        });
        merged.insert(merged.end(), std::make_move_iterator(from), std::make_move_iterator(at));
        from = at;
        changedHashes.push_back(line.hash);
        merged.push_back(std::move(line));
    }
    merged.insert(merged.end(), std::make_move_iterator(from), std::make_move_iterator(kept.end()));
    m_lines = std::move(merged);
    markRepeats(std::move(changedHashes));
    finish(rows, m_encoded);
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
    while (tail < common - head
        && rows[size_t(newCount - 1 - tail)].isSharedWith(m_rows.at(oldCount - 1 - tail))) {
        before[size_t(newCount - 1 - tail)] = oldCount - 1 - tail;
        ++tail;
    }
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

void UserBaseWriteCache::orderEqualLinesByRow(
    std::vector<Line>& lines, const TextCompare& compare, std::vector<size_t>* changedHashes)
{
    // The lines are in order; only where two neighbours' rows changed places
    // can they be equal lines in the wrong order.
    const auto equal
        = [&](size_t first, size_t second) { return !compare.less(lines[first].text, lines[second].text); };
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].row < lines[i + 1].row || !equal(i, i + 1))
            continue;
        size_t first = i;
        while (first > 0 && equal(first - 1, first))
            --first;
        size_t end = i + 2;
        while (end < lines.size() && equal(end - 1, end))
            ++end;
        std::stable_sort(lines.begin() + qsizetype(first), lines.begin() + qsizetype(end),
            [](const Line& a, const Line& b) { return a.row < b.row; });
        for (size_t k = first; k < end; ++k)
            changedHashes->push_back(lines[k].hash);
        i = end - 1;
    }
}

void UserBaseWriteCache::markRepeats(std::vector<size_t> changedHashes)
{
    // Which line of a hash stays can change only where a line of that hash came, went or moved.
    std::sort(changedHashes.begin(), changedHashes.end());
    changedHashes.erase(std::unique(changedHashes.begin(), changedHashes.end()), changedHashes.end());
    std::vector<size_t> affected;
    std::vector<const QString*> texts;
    std::vector<size_t> hashes;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (std::binary_search(changedHashes.begin(), changedHashes.end(), m_lines[i].hash)) {
            affected.push_back(i);
            texts.push_back(&m_lines[i].text);
            hashes.push_back(m_lines[i].hash);
        }
    }
    const std::vector<bool> repeated = RepeatedLines::find(texts, hashes);
    for (size_t k = 0; k < affected.size(); ++k)
        m_lines[affected[k]].repeat = repeated[k];
}

void UserBaseWriteCache::finish(std::span<const QStringList> rows, const QByteArray& oldEncoded)
{
    qsizetype size = 0;
    for (const Line& line : m_lines)
        size += line.offset >= 0 ? qMax(line.size, qsizetype(0)) : line.text.size() + 2;
    QByteArray encoded(size, Qt::Uninitialized);
    char* out = encoded.data();
    for (Line& line : m_lines) {
        if (line.offset >= 0) {
            if (line.size > 0)
                std::memcpy(out, oldEncoded.constData() + line.offset, size_t(line.size));
        } else if (Cp1251::encodeTo(line.text, out)) {
            line.size = line.text.size() + 2;
            out[line.size - 2] = '\r';
            out[line.size - 1] = '\n';
        } else {
            line.size = -1;
        }
        line.offset = out - encoded.constData();
        out += qMax(line.size, qsizetype(0));
    }
    encoded.truncate(out - encoded.constData());
    m_encoded = encoded;

    std::vector<qsizetype> lineOfRow(rows.size(), -1);
    for (size_t i = 0; i < m_lines.size(); ++i)
        lineOfRow[size_t(m_lines[i].row)] = qsizetype(i);
    m_rowLines.clear();
    m_rowLines.reserve(qsizetype(m_lines.size()));
    for (const qsizetype line : lineOfRow) {
        if (line >= 0)
            m_rowLines.append(m_lines[size_t(line)].text);
    }
    m_rows = QVector<QStringList>(rows.begin(), rows.end());
    m_file = fileBytes();
    m_built = true;
}

QByteArray UserBaseWriteCache::fileBytes() const
{
    bool encodable = true;
    bool repeats = false;
    for (const Line& line : m_lines) {
        if (line.repeat)
            repeats = true;
        else if (line.size < 0)
            encodable = false;
    }
    if (encodable) {
        QByteArray bytes = m_encoded;
        if (repeats) {
            bytes.clear();
            bytes.reserve(m_encoded.size());
            for (const Line& line : m_lines) {
                if (!line.repeat)
                    bytes.append(m_encoded.constData() + line.offset, line.size);
            }
        }
        if (TextFile::readsBackAsWindows1251(bytes))
            return bytes;
    }
    QStringList kept;
    kept.reserve(qsizetype(m_lines.size()));
    for (const Line& line : m_lines) {
        if (!line.repeat)
            kept.append(line.text);
    }
    return TextFile::encodeSpreadsheetLines(kept);
}
