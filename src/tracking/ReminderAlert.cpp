/*
 * Turns a due reminder into a window brought forward, a chime and one non-modal message box. Each
 * second tick asks ReminderCheck for a due reminder. A reminder that comes while the box is open
 * is appended to the same box.
 */
#include "tracking/ReminderAlert.h"

#include "document/Session.h"
#include "tracking/ReminderSound.h"

#include <QFileInfo>
#include <QMessageBox>

ReminderAlert::ReminderAlert(Session& session, ReminderSound& sound, QWidget* window)
    : QObject(window)
    , m_session(session)
    , m_sound(sound)
    , m_window(window)
{
}

QMessageBox* ReminderAlert::message() const
{
    return m_message;
}

// The window signal is sent before the chime and the message, so the message opens over a window
// that is already shown.
void ReminderAlert::tick()
{
    const std::optional<ReminderAnnouncement> due
        = m_check.due(m_session.day().RemindersGrid, m_session.clock().now());
    if (!due)
        return;
    emit windowWanted();
    const QString chime = m_session.programFolder() + QLatin1String("data/alert.wav");
    // If the sound file is missing, there is no chime, but the message is still shown.
    if (QFileInfo::exists(chime))
        m_sound.play(chime);
    showMessage(*due);
}

void ReminderAlert::showMessage(const ReminderAnnouncement& due)
{
    // m_message is a QPointer, and the box deletes itself on close, so after the user closes it
    // the pointer is null and the next reminder builds a new box. While the box is open, a
    // reminder at 08:05 goes on a new line under the one from 08:00.
    if (m_message) {
        m_message->setText(m_message->text() + u'\n' + due.message());
    } else {
        m_message = new QMessageBox(
            QMessageBox::Information, tr("Напоминание"), due.message(), QMessageBox::Ok, m_window);
        m_message->setObjectName(QStringLiteral("reminderMessage"));
        // A reminder's text is shown as typed, never read as markup.
        m_message->setTextFormat(Qt::PlainText);
        m_message->setAttribute(Qt::WA_DeleteOnClose);
        m_message->setWindowModality(Qt::NonModal);
    }
    m_message->show();
    m_message->raise();
    m_message->activateWindow();
}
