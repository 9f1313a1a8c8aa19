/*
 * A date edit with a calendar popup that copies the session's open day at construction and on each
 * dayLoaded signal. Between loads it keeps whatever the user sets.
 */
#include "widgets/DayFollowingDate.h"

#include "document/Session.h"
#include "widgets/CalendarLanguage.h"

#include <QCalendarWidget>

DayFollowingDate::DayFollowingDate(Session& session, QWidget* parent)
    : QDateEdit(parent)
    , m_session(session)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    FollowLanguageInCalendar(calendarWidget());
    connect(&m_session.day(), &OpenDay::dayLoaded, this, &DayFollowingDate::followDay);
    followDay();
}

void DayFollowingDate::followDay()
{
    const QDate day = m_session.day().date();
    // An invalid session date leaves the field's current date untouched.
    if (day.isValid())
        setDate(day);
}
