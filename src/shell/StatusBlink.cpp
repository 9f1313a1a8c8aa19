/*
 * A one-second timer drives tick, which flips m_shown and emits lineShown. Once the count reaches
 * 5, stop halts the timer, shows the line and emits finished.
 */
#include "shell/StatusBlink.h"

#include <QTimer>

StatusBlink::StatusBlink(QObject* parent)
    : QObject(parent)
{
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("statusBlinkTimer"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &StatusBlink::tick);
}

void StatusBlink::start()
{
    m_timer->start();
}

void StatusBlink::stop()
{
    m_timer->stop();
    m_shown = true;
    emit lineShown(true);
    emit finished();
}

bool StatusBlink::isRunning() const
{
    return m_timer->isActive();
}

void StatusBlink::tick()
{
    m_shown = !m_shown;
    emit lineShown(m_shown);
    ++m_ticks;
    if (m_ticks >= 5)
        stop();
}
