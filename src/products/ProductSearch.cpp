/*
 * Matches product names against typed text after folding both with LookupQuery, walking the folded
 * names a FoldedNames keeps for a table. Search counts matches from the top to serve repeated
 * search-next presses, and LastMatch scans from the bottom up.
 */
#include "products/ProductSearch.h"

#include "core/LookupText.h"
#include "products/FoldedNames.h"

namespace ProductSearch {

namespace {

bool FoldedMatches(const QString& folded, const QString& query, bool substring)
{
    return substring ? folded.contains(query) : folded.startsWith(query);
}

} // namespace

bool Matches(const QString& name, const QString& query, bool substring)
{
    return FoldedMatches(LookupQuery(name), query, substring);
}

Found Search(const FoldedNames& names, const QString& typed, bool substring, int counter)
{
    Found found;
    found.counter = counter;
    if (typed.isEmpty()) {
        found.row = 1;
        return found;
    }
    const QString query = LookupQuery(typed);
    const QVector<QString>& folded = names.folded();
    int number = 0;
    // Folded names line up with grid rows, which count products from 1, so index 0 is never
    // tested.
    for (int row = 1; row < folded.size(); ++row) {
        if (!FoldedMatches(folded.at(row), query, substring))
            continue;
        found.row = row;
        // Example: counter 2 with matches at rows 4, 9 and 15 returns 15; with only rows 4 and 9
        // the loop ends holding row 9, and the counter goes back to 0.
        if (number++ == counter)
            return found;
    }
    found.counter = 0;
    return found;
}

int LastMatch(const FoldedNames& names, const QString& typed, bool substring)
{
    const QString query = LookupQuery(typed);
    const QVector<QString>& folded = names.folded();
    for (int row = int(folded.size()) - 1; row >= 1; --row) {
        if (FoldedMatches(folded.at(row), query, substring))
            return row;
    }
    return -1;
}

} // namespace ProductSearch
