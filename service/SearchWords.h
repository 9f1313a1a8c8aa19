#pragma once

#include "core/LookupText.h"

#include <QRegularExpression>
#include <QStringList>

// The words of a search query, folded like every lookup of the program
// (lower case, "ё" read as "е"), each at most once, at most maxWords of them.
inline QStringList SearchWords(const QString& query, int maxWords = 8)
{
    QStringList words
        = LookupQuery(query).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    words.removeDuplicates();
    return words.mid(0, maxWords);
}
