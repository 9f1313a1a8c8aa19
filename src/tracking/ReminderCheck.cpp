/*
 * Builds the announcement text and finds, at most once per minute, the first active reminder whose
 * time equals the current minute.
 */
#include "tracking/ReminderCheck.h"

#include "core/DayGrids.h"
#include "core/TextGrid.h"

namespace {

const QString kActive = QStringLiteral("1");

} // namespace

QString ReminderAnnouncement::message() const
{
    return u'[' + time + QLatin1String("] ") + text + QLatin1String(" (") + comment + u')';
}

std::optional<ReminderAnnouncement> ReminderCheck::due(const TextGrid& reminders, const QDateTime& now)
{
    // Grid times are compared as "HH:mm" strings, so they must be stored in that form.
    const QString time = now.time().toString(QStringLiteral("HH:mm"));
    // The date is part of the key, so the same clock minute on the next day is checked again.
    const QString minute = now.date().toString(Qt::ISODate) + u' ' + time;
    if (minute == m_checkedMinute)
        return std::nullopt;
    // Only the first call in a given minute gets past here.
    m_checkedMinute = minute;
    if (minute == m_announcedMinute)
        return std::nullopt;
    // Row 0 is skipped. The scan stops at the first match, so of two reminders with the same time
    // only the upper one is announced.
    for (int row = 1; row < reminders.rows(); ++row) {
        if (reminders.cell(row, ReminderColumn::Active) == kActive
            && reminders.cell(row, ReminderColumn::Time) == time) {
            m_announcedMinute = minute;
            return ReminderAnnouncement { time, reminders.cell(row, ReminderColumn::Text),
                reminders.cell(row, ReminderColumn::Comment) };
        }
    }
    return std::nullopt;
}
