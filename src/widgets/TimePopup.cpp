/*
 * Sets up an EditPopup that holds a TimeField seeded with the given text; OK hands the field's
 * "hh:mm" to the callback and closes.
 */
#include "widgets/TimePopup.h"

#include "widgets/TimeField.h"

TimePopup::TimePopup(QWidget* owner, const QString& time, PopupResult onOk)
    : EditPopup(owner, QT_TRANSLATE_NOOP("EditPopup", "Изменить время"), true)
    , m_onOk(std::move(onOk))
{
    setObjectName(QStringLiteral("timePopup"));
    m_time = new TimeField(this);
    m_time->setTimeText(time);
    setField(m_time);
}

bool TimePopup::apply()
{
    m_onOk(m_time->timeText());
    return true;
}
