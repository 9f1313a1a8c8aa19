/*
 * Turns a search reply from the shared base into table rows, and cleans product names the way the
 * name field would take them.
 */
#include "online/FoundProducts.h"

#include "core/Fields.h"
#include "core/KeyFilter.h"
#include "core/TextFile.h"

#include <QSet>

namespace FoundProducts {

bool isQuery(const QString& text)
{
    // Counts UTF-16 code units, so a character outside the Basic Multilingual Plane counts as two.
    return text.size() >= ShortestQuery && text.size() <= LongestQuery;
}

QString cleanName(const QString& name)
{
    QString typed;
    typed.reserve(name.size());
    for (const QChar c : name) {
        // Non-printable characters, line breaks among them, become blanks before the key filter
        // sees them.
        if (!c.isPrint()) {
            typed.append(u' ');
            continue;
        }
        if (const std::optional<QChar> passed = FilterTypedChar(KeyFilterKind::ProductName, c))
            typed.append(*passed);
    }
    return StoredField(typed).trimmed();
}

QVector<QStringList> rows(const QByteArray& reply)
{
    QVector<QStringList> found;
    QSet<QString> seen;
    for (const QString& line : TextFile::splitLines(QString::fromUtf8(reply))) {
        // Duplicates are compared as whole raw lines, before cleaning, so two lines that differ
        // only in a name's blanks are both kept.
        if (seen.contains(line))
            continue;
        seen.insert(line);
        QStringList cells { cleanName(FieldSplit(line, Name)) };
        // Example: a value "3.2" becomes "3,2"; the Id column is converted the same way.
        for (int column = Proteins; column < ColumnCount; ++column)
            cells.append(FieldSplit(line, column).replace(u'.', u','));
        // A row without a name is taken over by the next line.
        if (!found.isEmpty() && found.last().at(Name).isEmpty())
            found.last() = cells;
        else
            found.append(cells);
    }
    return found;
}

bool anyNamed(const QVector<QStringList>& rows)
{
    return std::any_of(
        rows.cbegin(), rows.cend(), [](const QStringList& row) { return !row.at(Name).isEmpty(); });
}

} // namespace FoundProducts
