#pragma once

#include <QString>

class TextGrid;

// The burner's sums and texts, and the kcal of one activity.
namespace BurnerSummary {

struct Totals
{
    bool ok = false;
    QString error; // the number parser's message of the first cell that does not parse
    double kcal = 0;
    qint64 minutes = 0;
};
// The sums of the kcal and minutes cells that are not empty.
Totals Sum(const TextGrid& burner);

// "Вы примерно сожгли: 84 ккал | 1 часов, 10 минут."
QString BurnedText(double kcal, qint64 minutes);
// "Расчет для указаного веса (70 кг)"
QString WeightText(double weight);

struct Minutes
{
    bool ok = false;
    QString error;
    int value = 0;
};
// hours × 60 + minutes; an empty box counts as 0.
Minutes EntryMinutes(const QString& hours, const QString& minutes);

// The kcal burned in minutes at a rate in kcal per kg and hour, cut to 2 decimals.
QString Kcal(int minutes, double rate, double weight);

} // namespace BurnerSummary
