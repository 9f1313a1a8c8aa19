#include "core/EntryTime.h"

QString EntryTime(const QString& fieldTime, const QDateTime& now)
{
    const QString format = QStringLiteral("HH:mm");
    // A field caught halfway through an edit holds no time; the row would get none and be lost on saving.
    const QTime typed = QTime::fromString(fieldTime, format);
    if (typed.isValid() && typed != QTime(0, 0))
        return typed.toString(format);
    return now.time().toString(format);
}

bool IsEntryTime(const QString& text)
{
    return text.size() == 5 && text.at(2) == u':'
        && QTime::fromString(text, QStringLiteral("HH:mm")).isValid();
}
