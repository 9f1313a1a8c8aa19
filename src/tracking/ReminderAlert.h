#pragma once

#include "tracking/ReminderCheck.h"

#include <QObject>
#include <QPointer>

class QMessageBox;
class QWidget;
class ReminderSound;
class Session;

// Announces the reminders: called every second, it asks ReminderCheck whether
// one is due and then brings the window forward, plays data/alert.wav and
// shows the reminder. The message never blocks the timers or the day's saves:
// it is one window that stays open beside the program, and a reminder that
// comes while it is open is added to it under the earlier ones.
class ReminderAlert : public QObject
{
    Q_OBJECT
public:
    ReminderAlert(Session& session, ReminderSound& sound, QWidget* window);

    void tick();
    // The open announcement, or null.
    QMessageBox* message() const;

signals:
    // A reminder is due: the window is to be shown, restored and brought forward.
    void windowWanted();

private:
    void showMessage(const ReminderAnnouncement& due);

    Session& m_session;
    ReminderSound& m_sound;
    QWidget* m_window;
    ReminderCheck m_check;
    QPointer<QMessageBox> m_message;
};
