#pragma once

#include <QString>
#include <QStringList>

class TextGrid;

// The exercises the training plan offers: the shipped ones from the program
// folder, sorted, followed by the user's own from userex.csv in file order. A
// line holds name, apparatus, body part and muscle, separated by ";".
class ExerciseBase
{
public:
    static constexpr int FieldCount = 4;

    // Empty, or why an existing file could not be read.
    QString loadexe(const QString& programFolder, const QString& userDataRoot);

    static QString userFile(const QString& userDataRoot);
    static QStringList headers();
    // The four fields of a line; missing ones are empty.
    static QStringList ExerciseFields(const QString& line);
    // The lines of userex.csv for the rows of the exercise dialog's table: every
    // row, an empty one too, as its four fields and an empty fifth, in table order.
    static QStringList UserFileLines(const TextGrid& table);

    // The fields of the first exercise whose name equals name, ignoring case; empty when there is none.
    QStringList find(const QString& name) const;

    QStringList ExerciseList;
    QStringList ExerciseNames;
};
