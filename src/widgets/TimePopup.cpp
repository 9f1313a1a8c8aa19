#include "widgets/TimePopup.h"

#include <QTimeEdit>

TimePopup::TimePopup(QWidget* owner, const QString& time, PopupResult onOk)
    : EditPopup(owner, QStringLiteral("Изменить время"), true)
    , m_onOk(std::move(onOk))
{
    setObjectName(QStringLiteral("timePopup"));
    m_time = new QTimeEdit(this);
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    const QTime initial = QTime::fromString(time, QStringLiteral("HH:mm"));
    m_time->setTime(initial.isValid() ? initial : QTime(0, 0));
    setField(m_time);
}

TimePopup* TimePopup::open(QWidget* owner, const QPoint& globalPos, const QString& time, PopupResult onOk)
{
    auto* popup = new TimePopup(owner, time, std::move(onOk));
    popup->showAt(globalPos, false);
    return popup;
}

void TimePopup::apply()
{
    m_onOk(m_time->time().toString(QStringLiteral("HH:mm")));
}
