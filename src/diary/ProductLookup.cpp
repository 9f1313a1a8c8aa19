#include "diary/ProductLookup.h"

#include "core/Fields.h"
#include "core/LookupText.h"
#include "core/TextGrid.h"
#include "products/ProductBase.h"

namespace {

constexpr int ValueColumns = 5;

QStringList valueCells(const TextGrid& table, int row)
{
    return table.rowCells(row).mid(0, ValueColumns);
}

} // namespace

LookupResult ProductLookup(const QString& query, const ProductBase& base, const QSet<QString>& eaten,
    bool userTableOnly, const QVector<QStringList>& recentProducts)
{
    LookupResult result;
    if (WaitsForMoreLetters(query))
        return result;
    result.outcome = LookupResult::Listed;
    if (query.isEmpty()) {
        for (const QStringList& cells : recentProducts)
            result.rows.append({ cells, LookupRow::Plain });
        return result;
    }

    const QString needle = LookupQuery(query);
    const bool twoWords = query.trimmed().contains(u' ');
    const QString w1 = LookupQuery(FieldSplitBy(query, QStringLiteral(" "), 0));
    const QString w2 = LookupQuery(FieldSplitBy(query, QStringLiteral(" "), 1));
    const auto bothWords = [&](const QString& name) { return name.contains(w1) && name.contains(w2); };

    const TextGrid& user = base.UserTable;
    for (int r = 1; r < user.rows(); ++r) {
        const QString& name = user.cell(r, 0);
        if (name.isEmpty())
            continue;
        if (name == query) {
            result = { LookupResult::Chosen, {}, &user, r };
            return result;
        }
        const QString folded = LookupQuery(name);
        if (twoWords ? bothWords(folded) : folded.contains(needle))
            result.rows.append({ valueCells(user, r), LookupRow::User });
    }
    if (userTableOnly)
        return result;

    const TextGrid& shipped = base.ShippedTable;
    QVector<LookupRow> eatenRows;
    QVector<LookupRow> startRows;
    QVector<LookupRow> laterRows;
    QVector<QString> lowerNames(shipped.rows());
    QVector<QString> foldedNames(shipped.rows());
    QVector<bool> listed(shipped.rows(), false);
    for (int r = 1; r < shipped.rows(); ++r) {
        const QString& name = shipped.cell(r, 0);
        if (name == query) {
            result = { LookupResult::Chosen, {}, &shipped, r };
            return result;
        }
        lowerNames[r] = name.toLower();
        foldedNames[r] = LookupQuery(name);
        if (!foldedNames[r].startsWith(needle))
            continue;
        listed[r] = true;
        if (eaten.contains(lowerNames[r]))
            eatenRows.prepend({ valueCells(shipped, r), LookupRow::Eaten });
        else
            startRows.append({ valueCells(shipped, r), LookupRow::Plain });
    }
    for (int r = 1; r < shipped.rows(); ++r) {
        const QString& lower = lowerNames.at(r);
        const QString& folded = foldedNames.at(r);
        if (listed.at(r) || lower.isEmpty())
            continue;
        if (!(twoWords ? bothWords(folded) : folded.indexOf(needle) > 0))
            continue;
        if (eaten.contains(lower))
            eatenRows.prepend({ valueCells(shipped, r), LookupRow::Eaten });
        else
            laterRows.append({ valueCells(shipped, r), LookupRow::Plain });
    }
    result.rows = eatenRows + result.rows + startRows + laterRows;
    return result;
}

QVector<QStringList> BuildRecentProducts(const ProductBase& base, const QSet<QString>& eaten)
{
    QVector<QStringList> recent;
    for (const TextGrid* table : { &base.ShippedTable, &base.UserTable }) {
        for (int r = 1; r < table->rows(); ++r) {
            if (!table->cell(r, 0).isEmpty() && eaten.contains(table->cell(r, 0).toLower()))
                recent.append(valueCells(*table, r));
        }
    }
    return recent;
}
