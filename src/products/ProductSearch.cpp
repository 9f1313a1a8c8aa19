#include "products/ProductSearch.h"

#include "core/TextGrid.h"

namespace ProductSearch {

QString Query(const QString& typed)
{
    QString query = typed;
    query.replace(u'ё', u'е');
    query.replace(u'Ё', u'е');
    return query;
}

bool Matches(const QString& name, const QString& query, bool substring)
{
    return substring ? name.contains(query, Qt::CaseInsensitive)
                     : name.startsWith(query, Qt::CaseInsensitive);
}

Found Search(const TextGrid& table, const QString& typed, bool substring, int counter)
{
    Found found;
    found.counter = counter;
    if (typed.isEmpty()) {
        found.row = 1;
        return found;
    }
    const QString query = Query(typed);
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
    const QString query = Query(typed);
    for (int row = table.lastRow(); row >= 1; --row) {
        if (Matches(table.cell(row, 0), query, substring))
            return row;
    }
    return -1;
}

} // namespace ProductSearch
