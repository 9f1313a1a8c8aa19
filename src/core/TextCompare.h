#pragma once

#include <QCollator>
#include <QStringList>

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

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
    // Sorts items by the text textOf gives for each, in place; items of equal
    // texts keep their order.
    template <typename Items, typename TextOf> void sortBy(Items& items, TextOf textOf) const;

private:
    QCollator m_collator;
};

template <typename Items, typename TextOf> void TextCompare::sortBy(Items& items, TextOf textOf) const
{
    // The files the program writes come in order: such a list costs one
    // comparison an item, and items added at its end only their own sort keys.
    const qsizetype count = qsizetype(items.size());
    qsizetype inOrder = 1;
    while (inOrder < count
        && !less(textOf(std::as_const(items)[inOrder]), textOf(std::as_const(items)[inOrder - 1])))
        ++inOrder;
    if (inOrder >= count)
        return;

    using Item = std::decay_t<decltype(items[0])>;
    struct Keyed
    {
        QCollatorSortKey key;
        Item item;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(count - inOrder));
    for (qsizetype i = inOrder; i < count; ++i) {
        QCollatorSortKey key = m_collator.sortKey(textOf(std::as_const(items)[i]));
        keyed.push_back({ std::move(key), std::move(items[i]) });
    }
    std::stable_sort(
        keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key.compare(b.key) < 0; });
    for (qsizetype i = inOrder; i < count; ++i)
        items[i] = std::move(keyed[size_t(i - inOrder)].item);
    // Stable: of equal texts, those of the ordered start stay first.
    std::inplace_merge(items.begin(), items.begin() + inOrder, items.end(),
        [&](const Item& a, const Item& b) { return less(textOf(a), textOf(b)); });
}
