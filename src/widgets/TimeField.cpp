#include "widgets/TimeField.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

const QString TimeFormat = QStringLiteral("HH:mm");

} // namespace

TimeField::TimeField(QWidget* parent)
    : QTimeEdit(QTime(0, 0), parent)
{
    setDisplayFormat(TimeFormat);
    lineEdit()->installEventFilter(this);
}

QString TimeField::timeText() const
{
    return time().toString(TimeFormat);
}

void TimeField::setTimeText(const QString& text)
{
    const QTime typed = QTime::fromString(text, TimeFormat);
    setTime(typed.isValid() ? typed : QTime(0, 0));
}

void TimeField::focusInEvent(QFocusEvent* event)
{
    QTimeEdit::focusInEvent(event);
    setSelectedSection(HourSection);
    m_typing = false;
}

bool TimeField::eventFilter(QObject* watched, QEvent* event)
{
    // A click puts the cursor somewhere new: the next digit starts a new time.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress)
        m_typing = false;
    return QTimeEdit::eventFilter(watched, event);
}

void TimeField::keyPressEvent(QKeyEvent* event)
{
    // The first digit typed with the cursor behind the minutes, where a full
    // section takes nothing more, starts the time from the hours.
    const bool digit = event->text().size() == 1 && event->text().at(0).isDigit();
    const QLineEdit* edit = lineEdit();
    if (digit && !m_typing && !edit->hasSelectedText() && edit->cursorPosition() == edit->text().size())
        setSelectedSection(HourSection);
    m_typing = digit;
    QTimeEdit::keyPressEvent(event);
}
