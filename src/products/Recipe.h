#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// A dish of the mixer as its recipe file keeps it: one line per ingredient
// (name;grams;proteins;fats;carbohydrates;kcal;GI;weight change, the weight
// change of the dish repeated on every line), the line "1%%", the notes line
// by line, and the line "2%%".
struct Recipe
{
    QVector<QStringList> ingredients; // the seven cells of each ingredient row
    QString weightChange;
    QStringList notes;

    QStringList lines() const;
    // Ingredient lines end at the first line that starts with "1%%"; a file
    // that starts with it has neither ingredients nor notes.
    static Recipe fromLines(const QStringList& lines);
};
