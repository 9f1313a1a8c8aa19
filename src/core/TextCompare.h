#pragma once

#include <QCollator>
#include <QStringList>

// Alphabetical order without regard to letter case, by the program's fixed
// Russian collation (never the system's regional settings).
class TextCompare
{
public:
    TextCompare();
    bool less(const QString& a, const QString& b) const;
    bool equalIgnoringCase(const QString& a, const QString& b) const;
    // Sorts the list in place; equal texts keep their order.
    void sort(QStringList& texts) const;

private:
    QCollator m_collator;
};
