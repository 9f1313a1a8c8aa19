#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

class TextGrid;

// A reminder that is due: its time, text and comment.
struct ReminderAnnouncement
{
    QString time;
    QString text;
    QString comment;

    // "[hh:mm] text (comment)", as the announcement reads.
    QString message() const;
};

// Decides, once a second, whether a reminder is due. The first tick in each
// minute looks for the topmost active reminder of that minute, whatever its
// second, so a late tick misses nothing; a minute is announced at most once,
// also when the clock is set back into it.
class ReminderCheck
{
public:
    std::optional<ReminderAnnouncement> due(const TextGrid& reminders, const QDateTime& now);

private:
    // "yyyy-MM-dd hh:mm" of the last minute looked at and of the last one announced.
    QString m_checkedMinute;
    QString m_announcedMinute;
};
