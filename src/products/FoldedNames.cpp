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

void FoldedNames::refresh(int firstRow, int lastRow) const
{
    for (int row = qMax(firstRow, 1); row <= lastRow && row < m_lower.size(); ++row) {
        m_lower[row] = m_table.cell(row, 0).toLower();
        // Shares the lower-case text unless it holds a "ё".
        m_folded[row] = FoldLowerCase(m_lower.at(row));
    }
}
