/*
 * Converts the plan grid into its text forms and back. Grid row 0 is the header row: fileLines
 * starts at row 1, while copyAllText and exportLines include it. Training files keep only the five
 * kFileColumns, so marks and notes are lost on save. Exported files keep columns Mark through
 * Notes, which importLines reads back, and only the Delete column is dropped.
 */
#include "activity/TrainingPlan.h"

#include "core/Fields.h"
#include "core/TextGrid.h"

#include <QCoreApplication>
#include <QVector>

namespace TrainingPlan {

namespace {

// The field order of a training file and of addExercise's fields: exercise, weight, sets,
// repetitions, minutes.
constexpr int kFileColumns[] = { PlanColumn::Exercise, PlanColumn::Weight, PlanColumn::Sets,
    PlanColumn::Repetitions, PlanColumn::Minutes };

} // namespace

QStringList headers()
{
    // One header for each of the eight columns; Mark and Delete have empty titles.
    return { QString(), QCoreApplication::translate("TrainingPlan", "Упражнение"),
        QCoreApplication::translate("TrainingPlan", "Вес"),
        QCoreApplication::translate("TrainingPlan", "Подходы"),
        QCoreApplication::translate("TrainingPlan", "х Раз"),
        QCoreApplication::translate("TrainingPlan", "Минут"),
        QCoreApplication::translate("TrainingPlan", "Примечания"), QString() };
}

void addExercise(TextGrid& plan, const QStringList& fields)
{
    // The grid grows only when the last row already names an exercise; an empty last row, such as
    // the one importLines appends, is filled instead.
    if (!plan.cell(plan.lastRow(), PlanColumn::Exercise).isEmpty())
        plan.setRows(plan.rows() + 1);
    const int row = plan.lastRow();
    for (int i = 0; i < int(std::size(kFileColumns)); ++i)
        plan.setCell(row, kFileColumns[i], fields.value(i));
}

void cycleMark(TextGrid& plan, int row)
{
    // The mark cycles "" to DoneMark to LimitMark to ""; any other text, for example one read from
    // an imported file, goes back to "".
    const QString mark = plan.cell(row, PlanColumn::Mark);
    if (mark.isEmpty())
        plan.setCell(row, PlanColumn::Mark, DoneMark);
    else if (mark == DoneMark)
        plan.setCell(row, PlanColumn::Mark, LimitMark);
    else
        plan.setCell(row, PlanColumn::Mark, QString());
}

QString copyAllText(const TextGrid& plan)
{
    QString text;
    for (int row = 0; row < plan.rows(); ++row) {
        const QStringList cells = { plan.cell(row, PlanColumn::Weight), plan.cell(row, PlanColumn::Sets),
            plan.cell(row, PlanColumn::Repetitions), plan.cell(row, PlanColumn::Minutes),
            plan.cell(row, PlanColumn::Exercise) };
        // For a row with weight 20, 3 sets, 10 repetitions, 0 minutes and "Squat", the line is "20
        // 3   10   0   Squat".
        text += cells.join(QLatin1String("   ")) + u'\n';
    }
    return text;
}

QStringList fileLines(const TextGrid& plan)
{
    QStringList lines;
    // Starts at 1 so the header row is never saved.
    for (int row = 1; row < plan.rows(); ++row) {
        QStringList cells;
        for (const int column : kFileColumns)
            cells.append(plan.cell(row, column));
        // For example "Squat;20;3;10;0".
        lines.append(cells.join(u';'));
    }
    return lines;
}

void fillFromFile(TextGrid& plan, const QStringList& lines)
{
    QVector<QStringList> rows;
    rows.reserve(lines.size());
    for (const QString& line : lines) {
        // Every row is built full width, so Mark, Notes and Delete are present but empty.
        QStringList cells(PlanColumn::Count, QString());
        for (int i = 0; i < int(std::size(kFileColumns)); ++i)
            cells[kFileColumns[i]] = FieldSplit(line, i);
        rows.append(cells);
    }
    plan.setDataRows(rows);
}

QStringList exportLines(const TextGrid& plan)
{
    QStringList lines;
    for (int row = 0; row < plan.rows(); ++row)
        lines.append(plan.rowCells(row).mid(PlanColumn::Mark, PlanColumn::Notes + 1).join(u';'));
    return lines;
}

void importLines(TextGrid& plan, const QStringList& lines)
{
    QVector<QStringList> rows;
    rows.reserve(lines.size());
    // Starts at 1 to skip the header line that exportLines writes.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QStringList cells;
        for (int column = PlanColumn::Mark; column <= PlanColumn::Notes; ++column)
            cells.append(FieldSplit(lines.at(i), column));
        rows.append(cells);
    }
    // The trailing empty row gives addExercise a row to fill; an input with only a header yields
    // just this row.
    rows.append(QStringList());
    plan.setDataRows(rows);
}

} // namespace TrainingPlan
