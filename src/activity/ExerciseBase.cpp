/*
 * Loads the exercise lines from data/exercise.csv and the user's userex.csv, and keeps the first
 * field of each line as its name. It splits a line into FieldCount fields, finds an exercise by
 * name, and UserFileLines writes the dialog's table back as lines.
 */
#include "activity/ExerciseBase.h"

#include "core/Fields.h"
#include "core/TextGrid.h"
#include "products/BaseLines.h"

#include <QCoreApplication>

QString ExerciseBase::userFile(const QString& userDataRoot)
{
    return userDataRoot + QLatin1String("userex.csv");
}

QStringList ExerciseBase::headers()
{
    return { QCoreApplication::translate("ExerciseBase", "Упражнение"),
        QCoreApplication::translate("ExerciseBase", "Снаряд"),
        QCoreApplication::translate("ExerciseBase", "Часть тела"),
        QCoreApplication::translate("ExerciseBase", "Мышца") };
}

QStringList ExerciseBase::ExerciseFields(const QString& line)
{
    QStringList fields;
    for (int i = 0; i < FieldCount; ++i)
        fields.append(FieldSplit(line, i));
    return fields;
}

QString ExerciseBase::loadexe(const QString& programFolder, const QString& userDataRoot)
{
    QStringList errors;
    ExerciseList = LoadBaseLines(programFolder + QLatin1String("data/exercise.csv"),
        QCoreApplication::translate("ExerciseBase", "базу упражнений"), userFile(userDataRoot),
        QCoreApplication::translate("ExerciseBase", "ваши упражнения"), &errors);
    ExerciseNames.clear();
    ExerciseNames.reserve(ExerciseList.size());
    for (const QString& line : std::as_const(ExerciseList))
        ExerciseNames.append(FieldSplit(line, 0));
    return errors.join(u'\n');
}

QStringList ExerciseBase::UserFileLines(const TextGrid& table)
{
    QStringList lines;
    for (int row = 1; row < table.rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < FieldCount; ++column)
            cells.append(table.cell(row, column));
        // The cells are joined with ";" and one more ";" is added at the end, so a row with cells
        // a and b would give "a;b;"; unlike the activity lines, rows keep table order and are not
        // sorted.
        lines.append(cells.join(u';') + u';');
    }
    return lines;
}

QStringList ExerciseBase::find(const QString& name) const
{
    for (const QString& line : ExerciseList) {
        // The first line whose name equals the given one, ignoring case, is used; no match gives
        // an empty list, not FieldCount empty strings.
        if (FieldSplit(line, 0).compare(name, Qt::CaseInsensitive) == 0)
            return ExerciseFields(line);
    }
    return {};
}
