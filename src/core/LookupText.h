#pragma once

#include <QString>

// The rules every "type part of a name" field shares.

// One or two typed letters change nothing; the lookup waits for the third.
inline bool WaitsForMoreLetters(const QString& typed)
{
    return typed.size() == 1 || typed.size() == 2;
}

// A lower-case text with "ё" read as "е".
inline QString FoldLowerCase(QString lower)
{
    lower.replace(QChar(0x0451), QChar(0x0435));
    return lower;
}

// The form a typed text and the names it is looked for in are compared in:
// lower case, with "ё" read as "е", so "тушенка" and "тушёнка" find "Тушёнка".
inline QString LookupQuery(const QString& typed)
{
    return FoldLowerCase(typed.toLower());
}
