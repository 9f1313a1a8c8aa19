#pragma once

#include <QString>
#include <QStringList>

class TextGrid;

// What the mixer puts on the clipboard and into an export file. per100g holds
// the four fields of 100 g of the dish as shown.
namespace MixerTexts {

// Lines: the dish name, the grams and name of the header and every ingredient,
// the values of 100 g and, when there are any, the notes.
QString PlainCopy(
    const QString& dishName, const TextGrid& table, const QStringList& per100g, const QString& notes);
// One line of forum markup: the name and values of 100 g, the table with a
// bold header and a red totals row, and a credit line linking downloadPage.
QString ForumCopy(
    const QString& dishName, const TextGrid& table, const QStringList& per100g, const QString& downloadPage);
// Every row of the table, the header and the totals included, as its eight cells each followed by ";".
QStringList ExportLines(const TextGrid& table);

} // namespace MixerTexts
