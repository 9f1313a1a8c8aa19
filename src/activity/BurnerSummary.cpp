/*
 * Free functions behind the burner tab. Sum totals the table's kcal and minutes columns,
 * EntryMinutes turns the hours and minutes boxes into one minute count, and Kcal turns minutes,
 * rate and weight into a kcal text. The two text functions format the summary lines in the
 * interface language.
 */
#include "activity/BurnerSummary.h"

#include "core/DayGrids.h"
#include "core/Numbers.h"
#include "core/TextGrid.h"

#include <QCoreApplication>
#include <limits>

namespace {

// The summary lines are the interface's, in its language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(BurnerSummary)
};

} // namespace

namespace BurnerSummary {

Totals Sum(const TextGrid& burner)
{
    Totals totals;
    // Row 0 is skipped. The first cell that fails to parse ends the sum with ok false and the
    // partial totals left in the struct.
    for (int row = 1; row < burner.rows(); ++row) {
        const QString kcal = burner.cell(row, BurnerColumn::Kcal);
        if (!kcal.isEmpty()) {
            const DecimalResult number = ParseDecimal(kcal);
            if (!number.ok) {
                totals.error = number.error;
                return totals;
            }
            totals.kcal += number.value;
        }
        const QString minutes = burner.cell(row, BurnerColumn::Minutes);
        if (!minutes.isEmpty()) {
            const IntegerResult number = ParseInteger(minutes);
            if (!number.ok) {
                totals.error = number.error;
                return totals;
            }
            totals.minutes += number.value;
        }
    }
    totals.ok = true;
    return totals;
}

QString BurnedText(double kcal, qint64 minutes)
{
    QString text = Texts::tr("Вы примерно сожгли: %1 ккал | ").arg(RoundHalfEven(kcal));
    // Hours appear only above 60 minutes: 130 gives "2 часов, 10 минут.", but exactly 60 stays "60
    // минут.".
    if (minutes > 60) {
        text += Texts::tr("%1 часов, ").arg(minutes / 60);
        minutes %= 60;
    }
    return text + Texts::tr("%1 минут.").arg(minutes);
}

QString WeightText(double weight)
{
    return Texts::tr("Расчет для указаного веса (%1 кг)").arg(RoundHalfEven(weight));
}

Minutes EntryMinutes(const QString& hours, const QString& minutes)
{
    Minutes result;
    qint64 total = 0;
    // Each box is multiplied into a qint64 total before the range check, so only a total outside
    // int is refused; 2 hours and 15 minutes give 135.
    for (const auto& [text, factor] : { std::pair { hours, 60 }, std::pair { minutes, 1 } }) {
        if (text.isEmpty())
            continue;
        const IntegerResult number = ParseInteger(text);
        if (!number.ok) {
            result.error = number.error;
            return result;
        }
        total += qint64(number.value) * factor;
    }
    if (total > std::numeric_limits<int>::max() || total < std::numeric_limits<int>::min()) {
        result.error
            = QCoreApplication::translate("BurnerSummary", "Слишком большое время: %1 минут.").arg(total);
        return result;
    }
    result.ok = true;
    result.value = int(total);
    return result;
}

QString Kcal(int minutes, double rate, double weight)
{
    // Example: 30 minutes at 12,9 kcal per kg and hour for 70 kg gives 30 × 12.9 × 70 / 60 =
    // 451.5, which is then passed to FormatNum with 2.
    return FormatNum(2, minutes * rate * weight / 60);
}

} // namespace BurnerSummary
