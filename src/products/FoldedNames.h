#pragma once

#include <QObject>
#include <QString>
#include <QVector>

class TextGrid;

// The names of a product table (its first column) in the forms the lookups
// compare: lower case, and lower case with "ё" read as "е". They are kept
// beside the table and follow every change of it, so a keystroke never
// lower-cases the whole base again; a table loaded anew is folded at the
// first lookup after it, not while it loads.
class FoldedNames : public QObject
{
public:
    explicit FoldedNames(const TextGrid& table);

    // Indexed by grid row; row 0, the header, is empty.
    const QVector<QString>& lower() const;
    const QVector<QString>& folded() const;

private:
    void rebuildIfStale() const;
    void refresh(int firstRow, int lastRow) const;

    const TextGrid& m_table;
    mutable QVector<QString> m_lower;
    mutable QVector<QString> m_folded;
    mutable bool m_stale = true;
};
