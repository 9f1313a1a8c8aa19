#pragma once

#include <QObject>
#include <QString>
#include <QVector>

class TextGrid;

// The names of a product table (its first column) in the forms the lookups
// compare: lower case, and lower case with "ё" read as "е". They are kept
// beside the table and follow every change of it, so a keystroke never
// lower-cases the whole base again.
class FoldedNames : public QObject
{
public:
    explicit FoldedNames(const TextGrid& table);

    // Indexed by grid row; row 0, the header, is empty.
    const QVector<QString>& lower() const { return m_lower; }
    const QVector<QString>& folded() const { return m_folded; }

private:
    void rebuild();
    void refresh(int firstRow, int lastRow);

    const TextGrid& m_table;
    QVector<QString> m_lower;
    QVector<QString> m_folded;
};
