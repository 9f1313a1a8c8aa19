#pragma once

#include <QWidget>

class QDateEdit;
class QToolButton;
class Session;

// The date field with a day-back and a day-forward button that every dated tab
// shows. Picking a day opens it in the session, which writes the open day
// first; every picker follows each day load.
class DayPicker : public QWidget
{
    Q_OBJECT
public:
    DayPicker(Session& session, QWidget* parent);

signals:
    // One of the step buttons was pressed.
    void stepped();

private:
    void showCurrentDay();
    void step(int days);
    void pick();

    Session& m_session;
    QDateEdit* m_date;
};
