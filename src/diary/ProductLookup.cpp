/*
 * Builds the diary lookup's result list from what the user typed. ProductLookup scans the user
 * table and then the shipped table, matching on folded names. It returns Chosen as soon as a name
 * spells the query exactly; otherwise it returns Listed rows with the eaten products on top.
 * BuildRecentProducts gathers the rows whose names were eaten, which is the kind of list
 * ProductLookup shows unchanged for an empty query. Both functions start at row 1 of each table,
 * and the folded and lower-case name vectors are read at the same row numbers as their tables.
 */
#include "diary/ProductLookup.h"

#include "core/Fields.h"
#include "core/LookupText.h"
#include "core/TextGrid.h"
#include "products/FoldedNames.h"
#include "products/ProductBase.h"

#include <iterator>

LookupResult ProductLookup(const QString& query, const ProductBase& base, const QSet<QString>& eaten,
    bool userTableOnly, const QVector<QStringList>& recentProducts)
{
    LookupResult result;
    // The outcome stays at its default, Unchanged, and no rows are set.
    if (WaitsForMoreLetters(query))
        return result;
    result.outcome = LookupResult::Listed;
    // An empty query lists the recent products as Plain rows, so nothing can be Chosen in this
    // case.
    if (query.isEmpty()) {
        for (const QStringList& cells : recentProducts)
            result.rows.append({ cells, LookupRow::Plain });
        return result;
    }

    const QString needle = LookupQuery(query);
    // Two-word mode turns on when a space is left after trimming. Only fields 0 and 1 are then
    // looked up. For "рис отварной", a folded name matches when it holds both folded words, in
    // either order.
    const bool twoWords = query.trimmed().contains(u' ');
    const QString w1 = LookupQuery(FieldSplitBy(query, QStringLiteral(" "), 0));
    const QString w2 = LookupQuery(FieldSplitBy(query, QStringLiteral(" "), 1));
    const auto bothWords = [&](const QString& name) { return name.contains(w1) && name.contains(w2); };

    // A name that spells the query exactly folds to the needle and starts with it.
    const TextGrid& user = base.UserTable;
    const QVector<QString>& userFolded = base.UserNames.folded();
    for (int r = 1; r < user.rows(); ++r) {
        const QString& folded = userFolded.at(r);
        if (folded.isEmpty())
            continue;
        // Both checks must hold. A name that folds to the needle but is spelt differently from the
        // query falls through to the contains test below and is only listed.
        if (folded == needle && user.cell(r, 0) == query) {
            // The whole result is replaced, so any user rows gathered so far are dropped.
            result = { LookupResult::Chosen, {}, &user, r };
            return result;
        }
        if (twoWords ? bothWords(folded) : folded.contains(needle))
            result.rows.append({ user.rowCells(r), LookupRow::User });
    }
    // With userTableOnly the list holds only user rows, in table order, without the eaten
    // ordering.
    if (userTableOnly)
        return result;

    // One pass over the shipped names: those that start with the query come
    // first, then those that hold it later on (in two-word mode: both words
    // anywhere); eaten ones rise to the top, the later ones above the others,
    // each group in reverse table order.
    const TextGrid& shipped = base.ShippedTable;
    const QVector<QString>& lowerNames = base.ShippedNames.lower();
    const QVector<QString>& foldedNames = base.ShippedNames.folded();
    QVector<LookupRow> startRows;
    QVector<LookupRow> laterRows;
    QVector<int> startEaten;
    QVector<int> laterEaten;
    for (int r = 1; r < shipped.rows(); ++r) {
        const QString& folded = foldedNames.at(r);
        if (folded.isEmpty())
            continue;
        // In two-word mode, at is a class and not a position: 0 when the name starts with the
        // whole needle, 1 when it holds both words elsewhere, and -1 for no match.
        const qsizetype at = twoWords ? (folded.startsWith(needle) ? 0
                                     : bothWords(folded)           ? 1
                                                                   : -1)
                                      : folded.indexOf(needle);
        if (at < 0)
            continue;
        const bool starts = at == 0;
        if (starts && shipped.cell(r, 0) == query) {
            result = { LookupResult::Chosen, {}, &shipped, r };
            return result;
        }
        // The eaten set is checked against the lower-case name, not the folded one. Eaten matches
        // keep only their row number until the output is assembled.
        if (eaten.contains(lowerNames.at(r)))
            (starts ? startEaten : laterEaten).append(r);
        else
            (starts ? startRows : laterRows).append({ shipped.rowCells(r), LookupRow::Plain });
    }
    QVector<LookupRow> rows;
    rows.reserve(
        laterEaten.size() + startEaten.size() + result.rows.size() + startRows.size() + laterRows.size());
    // The eaten groups are walked backwards. For example, laterEaten [5, 9] and startEaten [2, 7]
    // come out as 9, 5, 7, 2. After them come the user rows, then the start rows, then the later
    // rows, each of these in table order.
    for (const QVector<int>* group : { &laterEaten, &startEaten }) {
        for (auto r = group->crbegin(); r != group->crend(); ++r)
            rows.append({ shipped.rowCells(*r), LookupRow::Eaten });
    }
    // The rows are moved out of each group rather than copied; result.rows is overwritten right
    // after.
    for (QVector<LookupRow>* group : { &result.rows, &startRows, &laterRows })
        std::move(group->begin(), group->end(), std::back_inserter(rows));
    result.rows = std::move(rows);
    return result;
}

QVector<QStringList> BuildRecentProducts(const ProductBase& base, const QSet<QString>& eaten)
{
    QVector<QStringList> recent;
    for (const TextGrid* table : { &base.ShippedTable, &base.UserTable }) {
        for (int r = 1; r < table->rows(); ++r) {
            // Rows with a blank name are skipped whatever eaten holds. Shipped rows come before
            // user rows.
            if (!table->cell(r, 0).isEmpty() && eaten.contains(table->cell(r, 0).toLower()))
                recent.append(table->rowCells(r));
        }
    }
    return recent;
}
