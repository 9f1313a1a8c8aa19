/*
 * Reads and guards the ";"-separated lines the program stores. FieldSplitBy walks a line once,
 * counts separators and keeps only the characters of the wanted field. BreaksStoredLine tells
 * whether a text could split or end a stored line, and StoredLine and StoredField rewrite such a
 * text so that it cannot. StoredLineRefusal is the message for the places that refuse such a text.
 */
#include "core/Fields.h"

#include <QCoreApplication>

QString FieldSplitBy(const QString& line, const QString& separator, int n)
{
    const QString sep = separator.isEmpty() ? QStringLiteral(";") : separator;
    if (n < 0)
        return QString();
    QString field;
    int count = 0;
    for (const QChar c : line) {
        if (sep.size() == 1 && c == sep.at(0)) {
            // The loop stops at the separator after field n: for "a;b;c" with n = 1 it collects
            // "b" and never reads "c".
            if (++count > n)
                break;
            continue;
        }
        if (count == n)
            field += c;
    }
    // Only a single blank reads as empty; two blanks come back unchanged.
    if (field == QLatin1String(" "))
        return QString();
    return field;
}

QString FieldSplit(const QString& line, int n)
{
    return FieldSplitBy(line, QStringLiteral(";"), n);
}

bool BreaksStoredLine(const QString& text)
{
    for (const QChar c : text) {
        if (c == u';' || c == u'\r' || c == u'\n')
            return true;
    }
    return false;
}

QString StoredLineRefusal()
{
    return QCoreApplication::translate("Fields",
        "Текст не может содержать точку с запятой \";\" или перенос строки: "
        "ими разделяются записи в файлах программы.");
}

QString StoredLine(const QString& text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString safe = text;
    // "\r\n" is replaced first, so that one break becomes one blank and not two.
    safe.replace(QLatin1String("\r\n"), QLatin1String(" "));
    safe.replace(u'\r', u' ');
    safe.replace(u'\n', u' ');
    return safe;
}

QString StoredField(const QString& text)
{
    const QLatin1String marker("%%");
    if (!BreaksStoredLine(text) && !text.contains(marker))
        return text;
    QString safe = StoredLine(text);
    safe.replace(u';', u',');
    // One pass leaves "%%" behind for an odd run, so it repeats: "%%%%%" becomes "%%%", then "%%",
    // then "%".
    while (safe.contains(marker))
        safe.replace(marker, QLatin1String("%"));
    return safe;
}
