/*
 * Compares and sorts texts case-insensitively with a fixed Russian collator, not the system
 * locale.
 */
#include "core/TextCompare.h"

#include <algorithm>

TextCompare::TextCompare()
    : m_collator(QLocale(QLocale::Russian, QLocale::Russia))
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

bool TextCompare::less(const QString& a, const QString& b) const
{
    return m_collator.compare(a, b) < 0;
}

bool TextCompare::equalIgnoringCase(const QString& a, const QString& b) const
{
    // Plain case folding of the characters; the collator is not used here.
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void TextCompare::sort(QStringList& texts) const
{
    sortBy(texts, [](const QString& text) -> const QString& { return text; });
}
