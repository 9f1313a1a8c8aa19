#include "products/FoldedNames.h"

#include "core/LookupText.h"
#include "core/TextGrid.h"

FoldedNames::FoldedNames(const TextGrid& table)
    : m_table(table)
{
    // Model row r is grid row r + 1. Until the names are folded again there is nothing to follow.
    connect(&table, &TextGrid::modelReset, this, [this] {
        m_stale = true;
        m_lower.clear();
        m_folded.clear();
    });
    connect(&table, &TextGrid::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        if (!m_stale)
            refresh(from.row() + 1, to.row() + 1);
    });
    connect(&table, &TextGrid::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        if (m_stale)
            return;
        m_lower.insert(first + 1, last - first + 1, QString());
        m_folded.insert(first + 1, last - first + 1, QString());
        refresh(first + 1, last + 1);
    });
    connect(&table, &TextGrid::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        if (m_stale)
            return;
        m_lower.remove(first + 1, last - first + 1);
        m_folded.remove(first + 1, last - first + 1);
    });
}

const QVector<QString>& FoldedNames::lower() const
{
    rebuildIfStale();
    return m_lower;
}

const QVector<QString>& FoldedNames::folded() const
{
    rebuildIfStale();
    return m_folded;
}

void FoldedNames::rebuildIfStale() const
{
    if (!m_stale)
        return;
    m_stale = false;
    m_lower = QVector<QString>(m_table.rows());
    m_folded = QVector<QString>(m_table.rows());
    refresh(1, m_table.lastRow());
}

namespace {

// The lower case of a name of Latin and Cyrillic letters, digits and
// punctuation, made a letter at a time; an empty text for any other name,
// which goes the general way (some letters grow when lower-cased).
QString PlainLower(const QString& name)
{
    QString lower(name.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(lower.data());
    for (const QChar c : name) {
        char16_t unit = c.unicode();
        if ((unit >= u'A' && unit <= u'Z') || (unit >= 0x0410 && unit <= 0x042F))
            unit += 0x20;
        else if (unit >= 0x0400 && unit <= 0x040F)
            unit += 0x50;
        else if (unit >= 0x80 && !(unit >= 0x0430 && unit <= 0x045F))
            return QString();
        *out++ = unit;
    }
    return lower;
}

} // namespace

void FoldedNames::refresh(int firstRow, int lastRow) const
{
    for (int row = qMax(firstRow, 1); row <= lastRow && row < m_lower.size(); ++row) {
        const QString name = m_table.cell(row, 0);
        QString lower = PlainLower(name);
        m_lower[row] = lower.isEmpty() ? name.toLower() : lower;
        // Shares the lower-case text unless it holds a "ё".
        m_folded[row] = FoldLowerCase(m_lower.at(row));
    }
}
