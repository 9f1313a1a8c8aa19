#pragma once

#include <QObject>
#include <QTimer>

class VendorHttpServer;

// Ends a service that nobody asks anything for a while, so that one started
// by a test or by hand does not run on forever.
class IdleExit : public QObject
{
    Q_OBJECT
public:
    // idleMs without a request, counted from now and from every request, ends it.
    IdleExit(VendorHttpServer& server, int idleMs, QObject* parent = nullptr);

signals:
    void idle();

private:
    QTimer m_timer;
};
