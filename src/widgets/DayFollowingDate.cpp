#include "widgets/DayFollowingDate.h"

#include "document/Session.h"

DayFollowingDate::DayFollowingDate(Session& session, QWidget* parent)
    : QDateEdit(parent)
    , m_session(session)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    connect(&m_session.day(), &OpenDay::dayLoaded, this, &DayFollowingDate::followDay);
    followDay();
}

void DayFollowingDate::followDay()
{
    const QDate day = m_session.day().date();
    if (day.isValid())
        setDate(day);
}
