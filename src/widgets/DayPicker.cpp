/*
 * Builds a back button, a date edit and a forward button. The buttons, a finished edit and a
 * calendar click all ask the session's day to change. Each dayLoaded signal writes the loaded day
 * back into the edit, so the field shows the day the session actually opened.
 */
#include "widgets/DayPicker.h"

#include "document/Session.h"
#include "widgets/CalendarLanguage.h"
#include "widgets/LanguageFollower.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QToolButton>

DayPicker::DayPicker(Session& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("dayPicker"));
    auto* back = new QToolButton(this);
    back->setObjectName(QStringLiteral("previousDay"));
    back->setArrowType(Qt::LeftArrow);
    m_date = new QDateEdit(this);
    m_date->setObjectName(QStringLiteral("dayEdit"));
    m_date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_date->setCalendarPopup(true);
    FollowLanguageInCalendar(m_date->calendarWidget());
    auto* forward = new QToolButton(this);
    forward->setObjectName(QStringLiteral("nextDay"));
    forward->setArrowType(Qt::RightArrow);

    // The tooltip is set now and again after every language switch.
    FollowLanguage(this, [this] { m_date->setToolTip(tr("Выбрать другой день")); });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(back);
    row->addWidget(m_date);
    row->addWidget(forward);

    connect(back, &QToolButton::clicked, this, [this] { step(-1); });
    connect(forward, &QToolButton::clicked, this, [this] { step(1); });
    // Typing a date digit by digit passes through other valid dates; only the
    // finished edit or a calendar click opens a day.
    connect(m_date, &QDateEdit::editingFinished, this, &DayPicker::pick);
    connect(m_date->calendarWidget(), &QCalendarWidget::clicked, this, &DayPicker::pick);
    // pick can run more than once for a single choice; for example, a calendar double click emits
    // both clicked and activated.
    connect(m_date->calendarWidget(), &QCalendarWidget::activated, this, &DayPicker::pick);
    connect(&m_session.day(), &OpenDay::dayLoaded, this, &DayPicker::showCurrentDay);
    // Called once here so that the field starts on the day that is already open.
    showCurrentDay();
}

void DayPicker::showCurrentDay()
{
    const QDate day = m_session.day().date();
    // A day equal to the shown one is not written again.
    if (day.isValid() && day != m_date->date()) {
        // Blocks the edit's signals while the session's day is written in, so nothing connected to
        // them reacts to a date that did not come from the user.
        QSignalBlocker quiet(m_date);
        m_date->setDate(day);
    }
}

void DayPicker::step(int days)
{
    // Emitted before changeDay, so listeners run before the new day is asked for.
    emit stepped();
    // The step counts from the date in the field, not from the session's day. QDate::addDays rolls
    // over months and years, so the last day of a month plus one is the first day of the next
    // month.
    m_session.day().changeDay(m_date->date().addDays(days));
}

void DayPicker::pick()
{
    m_session.day().changeDay(m_date->date());
}
