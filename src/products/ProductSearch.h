#pragma once

#include <QString>

class TextGrid;

// The search of the product tables by name, as the user types.
namespace ProductSearch {

// The typed text as it is searched for: "ё" and "Ё" become "е". Names are
// taken as they are, so a name written with "ё" is not found through that letter.
QString Query(const QString& typed);
// A name matches when it starts with the query, or, when substring is set,
// holds it anywhere; letter case does not matter.
bool Matches(const QString& name, const QString& query, bool substring);

struct Found
{
    int row = -1; // grid row to select, -1 for none
    int counter = 0; // the search-next counter after the search
};
// Walks the table from the first row and stops at the match numbered by
// counter (from 0). When there are fewer matches, the last one is taken and
// the counter starts again at 0. An empty text selects the first row.
Found Search(const TextGrid& table, const QString& typed, bool substring, int counter);
// The grid row of the last match, or -1.
int LastMatch(const TextGrid& table, const QString& typed, bool substring);

} // namespace ProductSearch
