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
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void TextCompare::sort(QStringList& texts) const
{
    struct Keyed
    {
        QCollatorSortKey key;
        QString text;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(texts.size());
    for (const QString& t : texts)
        keyed.push_back({ m_collator.sortKey(t), t });
    std::stable_sort(
        keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key.compare(b.key) < 0; });
    for (qsizetype i = 0; i < texts.size(); ++i)
        texts[i] = keyed[size_t(i)].text;
}
