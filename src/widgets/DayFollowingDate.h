#pragma once

#include <QDateEdit>

class Session;

// A date field that takes the diary's day whenever another day is loaded, and
// otherwise keeps what the user picked: it names what is added (a measurement,
// a photo) without opening that day.
class DayFollowingDate : public QDateEdit
{
    Q_OBJECT
public:
    DayFollowingDate(Session& session, QWidget* parent);

private:
    void followDay();

    Session& m_session;
};
