#include "products/ProductSearch.h"

#include "core/LookupText.h"
#include "core/TextGrid.h"

namespace ProductSearch {

bool Matches(const QString& name, const QString& query, bool substring)
{
    const QString folded = LookupQuery(name);
    return substring ? folded.contains(query) : folded.startsWith(query);
}

Found Search(const TextGrid& table, const QString& typed, bool substring, int counter)
{
    Found found;
    found.counter = counter;
    if (typed.isEmpty()) {
        found.row = 1;
        return found;
    }
    const QString query = LookupQuery(typed);
    int number = 0;
    for (int row = 1; row < table.rows(); ++row) {
        if (!Matches(table.cell(row, 0), query, substring))
            continue;
        found.row = row;
        if (number++ == counter)
            return found;
    }
    found.counter = 0;
    return found;
}

int LastMatch(const TextGrid& table, const QString& typed, bool substring)
{
    const QString query = LookupQuery(typed);
    for (int row = table.lastRow(); row >= 1; --row) {
        if (Matches(table.cell(row, 0), query, substring))
            return row;
    }
    return -1;
}

} // namespace ProductSearch
