#pragma once

#include <QString>
#include <QStringList>

class TextGrid;

// Household portions: a name and the grams of one portion, one "name;weight"
// line each in meri.csv, shared by all profiles.
namespace Portions {

// The names of the portion lines, in file order.
QStringList names(const QStringList& portionLines);

struct Grams
{
    bool chosen = false; // false: no portion is chosen and nothing changes
    QString count; // the count to show: "1" when it was empty or "0"
    QString grams; // the quantity, cut to two decimals
    QString error; // the number parser's message; the quantity keeps its value
};

// The weight of count portions of the named portion; the last line with that exact name wins,
// and a name without a line weighs 0.
Grams PortionToGrams(const QStringList& portionLines, const QString& portion, const QString& count);

// The dialog's table from the portion lines, and the lines to store from the table.
void fillGrid(const QStringList& portionLines, TextGrid& grid);
QStringList linesFromGrid(const TextGrid& grid);

} // namespace Portions
