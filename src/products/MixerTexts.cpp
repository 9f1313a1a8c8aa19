/*
 * Turns the mixer's grid and the dish's per-100 g values into three text forms: a plain multi-line
 * copy, one line of forum markup, and semicolon-separated export lines. Each function reads the
 * grid by row, with row 0 as the header and lastRow() as the totals row.
 */
#include "products/MixerTexts.h"

#include "core/TextGrid.h"
#include "products/MixerTable.h"

#include <QCoreApplication>

namespace MixerTexts {

namespace {

// Delete is column index 7, so the forum table shows the seven columns from Name to GI and leaves
// out the delete icon column.
constexpr int ShownColumns = MixerColumn::Delete;

} // namespace

QString PlainCopy(
    const QString& dishName, const TextGrid& table, const QStringList& per100g, const QString& notes)
{
    QStringList lines = { dishName, QString() };
    // Stopping before lastRow() leaves out the totals row. Row 0 puts the header's grams and name
    // captions first.
    for (int row = 0; row < table.lastRow(); ++row)
        lines.append(
            table.cell(row, MixerColumn::Grams) + QLatin1String("   ") + table.cell(row, MixerColumn::Name));
    lines.append(QString());
    // value() gives an empty string for a missing entry, so a per100g shorter than four leaves
    // that placeholder blank instead of failing.
    lines.append(QCoreApplication::translate(
        "MixerTexts", "На 100 грамм микса (белки: %1 гр. жиры: %2 гр. углеводы:%3 гр. калорийность: %4 ккал)")
                     .arg(per100g.value(0), per100g.value(1), per100g.value(2), per100g.value(3)));
    if (!notes.isEmpty()) {
        lines.append(QString());
        lines.append(notes);
    }
    return lines.join(u'\n');
}

QString ForumCopy(
    const QString& dishName, const TextGrid& table, const QStringList& per100g, const QString& downloadPage)
{
    QString text = QLatin1String("[b][color=blue]") + dishName + QLatin1String("[/color][/b] /  ")
        + QCoreApplication::translate("MixerTexts", "Белки") + QLatin1String(" [b]") + per100g.value(0)
        + QLatin1String("[/b]  ") + QCoreApplication::translate("MixerTexts", "Жиры:") + QLatin1String(" [b]")
        + per100g.value(1) + QLatin1String("[/b]  ") + QCoreApplication::translate("MixerTexts", "Углеводы:")
        + QLatin1String(" [b]") + per100g.value(2) + QLatin1String("[/b]  |  ")
        + QCoreApplication::translate("MixerTexts", "ккал:") + QLatin1String(" [b]") + per100g.value(3)
        + QLatin1String("[/b]");
    text += QLatin1String("[table]");
    // No line breaks are added, so the whole result stays on one line.
    for (int row = 0; row < table.rows(); ++row) {
        const bool header = row == 0;
        const bool totals = row == table.lastRow();
        text += QLatin1String("[tr]");
        for (int column = 0; column < ShownColumns; ++column) {
            const QString cell = table.cell(row, column);
            if (header)
                text += QLatin1String("[td][b]") + cell + QLatin1String("[/b][/td]");
            else if (totals)
                text += QLatin1String("[td][color=red][b]") + cell + QLatin1String("[/b][/color][/td]");
            else
                text += QLatin1String("[td]") + cell + QLatin1String("[/td]");
        }
        text += QLatin1String("[/tr]");
    }
    text += QLatin1String("[/table]");
    text += QCoreApplication::translate("MixerTexts", "Микс составлен в программе ") + QLatin1String("[URL=")
        + downloadPage + u']' + QCoreApplication::translate("MixerTexts", "Калькулятор калорий Zumo")
        + QLatin1String("[/URL]");
    return text;
}

QStringList ExportLines(const TextGrid& table)
{
    QStringList lines;
    for (int row = 0; row < table.rows(); ++row) {
        QString line;
        // Takes all eight columns, the delete column included, so every line holds eight fields
        // and ends in ";".
        for (int column = 0; column < MixerColumn::Count; ++column)
            line += table.cell(row, column) + u';';
        lines.append(line);
    }
    return lines;
}

} // namespace MixerTexts
