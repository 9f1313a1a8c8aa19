/*
 * Restarts a single-shot timer on every request the server reports, and emits idle when the timer
 * runs out.
 */
#include "IdleExit.h"

#include "VendorHttpServer.h"

IdleExit::IdleExit(VendorHttpServer& server, int idleMs, QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(idleMs);
    connect(&m_timer, &QTimer::timeout, this, &IdleExit::idle);
    connect(&server, &VendorHttpServer::requestArrived, &m_timer, qOverload<>(&QTimer::start));
    m_timer.start();
}
