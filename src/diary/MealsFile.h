#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class TextGrid;

// The day's meals as a ";"-separated file a spreadsheet opens, and back.
namespace MealsFile {

// Every row of the diary below the header, total rows included, as its twelve
// cells each followed by ";". Empty when the day has no entries.
QStringList exportLines(const TextGrid& diary);

struct Read
{
    bool ok = false;
    // The entries of the file in file order, twelve cells each.
    QVector<QStringList> rows;
    QString error;
};

// Reads an exported file (UTF-8 with or without a byte-order mark, or
// Windows-1251). A file too big or with binary data is refused. Lines whose
// time is not "hh:mm" (the total rows of an export among them) are left out,
// and "%%" is taken out of the cells, so nothing read can break the day file.
Read read(const QString& path);

// Puts the rows at the top of the day one after the other, so that they end
// up above the entries that were there, in reverse order.
void insertAtTop(TextGrid& diary, const QVector<QStringList>& rows);

} // namespace MealsFile
