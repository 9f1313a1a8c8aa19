/*
 * Converts the measurements file's lines into table rows and back. Both directions drop any row
 * whose date and slot cells are all empty, so blank rows never reach the file.
 */
#include "tracking/MeasurementFile.h"

#include "core/Fields.h"

namespace MeasurementFile {

bool holdsData(const QStringList& row)
{
    // Only the date and slot columns count, and the check stops at the row's end. A short row is
    // judged by the cells it has, and the delete-icon cell never counts.
    for (int column = MeasurementColumn::Date; column <= MeasurementColumn::LastSlot && column < row.size();
         ++column) {
        if (!row.at(column).isEmpty())
            return true;
    }
    return false;
}

QVector<QStringList> rowsFromLines(const QStringList& lines)
{
    QVector<QStringList> rows;
    rows.reserve(lines.size());
    for (const QString& line : lines) {
        QStringList row;
        row.reserve(MeasurementColumn::Count);
        for (int field = 0; field < FieldCount; ++field)
            row.append(FieldSplit(line, field));
        // The cell of the delete-icon column, which linesFromRows never writes back to the file.
        row.append(QString());
        if (holdsData(row))
            rows.append(row);
    }
    return rows;
}

QStringList linesFromRows(const QVector<QStringList>& rows)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList& row : rows) {
        if (!holdsData(row))
            continue;
        QStringList fields;
        for (int field = 0; field < FieldCount; ++field)
            fields.append(StoredField(row.value(field)));
        lines.append(fields.join(u';'));
    }
    return lines;
}

QString storedValue(const QString& typed)
{
    QString value = typed;
    value.replace(u'.', u',');
    return StoredField(value);
}

} // namespace MeasurementFile
