#pragma once

#include <QString>
#include <QStringList>

class TextGrid;

// Columns of the training plan: a mark, the exercise and its numbers, notes,
// and the delete icon.
namespace PlanColumn {
enum { Mark, Exercise, Weight, Sets, Repetitions, Minutes, Notes, Delete, Count };
}

// The training plan's table and the texts made from it.
namespace TrainingPlan {

// Marks of column 0: the exercise is done, or its limit is reached.
inline const QString DoneMark = QStringLiteral("1");
inline const QString LimitMark = QStringLiteral("2");

// The plan's header texts in the interface language.
QStringList headers();

// Puts exercise, weight, sets, repetitions and minutes into the last row, a new one when the last row is
// named.
void addExercise(TextGrid& plan, const QStringList& fields);
// No mark becomes done, done becomes limit reached, anything else no mark.
void cycleMark(TextGrid& plan, int row);
// One line per row, the header included: weight, sets, repetitions, minutes and exercise, three blanks apart.
QString copyAllText(const TextGrid& plan);

// A training file: exercise;weight;sets;repetitions;minutes for every row. Marks and notes are not kept.
QStringList fileLines(const TextGrid& plan);
// The plan for the lines of a training file, one row per line, without marks or notes.
void fillFromFile(TextGrid& plan, const QStringList& lines);

// An exported plan: every row, the header included, as columns 0 to 6 joined by ";".
QStringList exportLines(const TextGrid& plan);
// The plan for an exported file: every line but the first (the header) is a
// row of its first seven fields, and one empty row follows.
void importLines(TextGrid& plan, const QStringList& lines);

} // namespace TrainingPlan
