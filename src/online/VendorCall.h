#pragma once

#include "online/VendorReply.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

class QNetworkReply;

// One request in flight. It reports exactly once through finished, never from
// inside the call that made it, and then deletes itself.
class VendorCall : public QObject
{
    Q_OBJECT
public:
    // A request on its way; the call takes the reply over.
    VendorCall(QNetworkReply* reply, const VendorLimits& limits, QObject* parent);
    // A request that was never sent: it finishes with error at the next turn of the event loop.
    VendorCall(const QString& error, QObject* parent);

    // Ends the request; finished reports it as cancelled.
    void abort();
    // Ends the request without any report (the profile it was for is gone).
    void drop();

signals:
    void progress(qint64 received, qint64 total);
    void finished(const VendorReply& reply);

private:
    void readArrived();
    void checkAnnouncedSize();
    void stop(const QString& error);
    void complete();
    void report(VendorReply reply);

    QNetworkReply* m_reply = nullptr;
    VendorLimits m_limits;
    QTimer m_deadline;
    QByteArray m_body;
    QString m_failure;
    bool m_cancelled = false;
    bool m_reported = false;
};
