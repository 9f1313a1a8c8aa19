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
    // The files the program writes come in order: such a list costs one
    // comparison a line, and texts added at its end only their own sort keys.
    qsizetype inOrder = 1;
    while (inOrder < texts.size() && !less(texts.at(inOrder), texts.at(inOrder - 1)))
        ++inOrder;
    if (inOrder >= texts.size())
        return;

    struct Keyed
    {
        QCollatorSortKey key;
        QString text;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(texts.size() - inOrder));
    for (qsizetype i = inOrder; i < texts.size(); ++i)
        keyed.push_back({ m_collator.sortKey(texts.at(i)), texts.at(i) });
    std::stable_sort(
        keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key.compare(b.key) < 0; });
    for (qsizetype i = inOrder; i < texts.size(); ++i)
        texts[i] = keyed[size_t(i - inOrder)].text;
    // Stable: of equal texts, those of the ordered start stay first.
    std::inplace_merge(texts.begin(), texts.begin() + inOrder, texts.end(),
        [this](const QString& a, const QString& b) { return less(a, b); });
}
