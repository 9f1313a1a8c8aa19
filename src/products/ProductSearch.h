#pragma once

#include <QString>

class FoldedNames;

// The search of the product tables by name, as the user types.
namespace ProductSearch {

// A name matches when it starts with the query (a typed text in the form of
// LookupQuery), or, when substring is set, holds it anywhere; neither letter
// case nor "ё" against "е" matters.
bool Matches(const QString& name, const QString& query, bool substring);

struct Found
{
    int row = -1; // grid row to select, -1 for none
    int counter = 0; // the search-next counter after the search
};
// Walks a table's names from the first row and stops at the match numbered
// by counter (from 0). When there are fewer matches, the last one is taken
// and the counter starts again at 0. An empty text selects the first row.
Found Search(const FoldedNames& names, const QString& typed, bool substring, int counter);
// The grid row of the last match, or -1.
int LastMatch(const FoldedNames& names, const QString& typed, bool substring);

} // namespace ProductSearch
