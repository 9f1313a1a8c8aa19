#pragma once

#include <QAbstractHttpServer>
#include <QHostAddress>

class VendorRoutes;

// The thin layer between sockets and VendorRoutes. A connection that sends
// more than maxRequestBytes for one request is answered 413 and closed
// before the rest of its body is kept in memory.
class VendorHttpServer : public QAbstractHttpServer
{
    Q_OBJECT
public:
    VendorHttpServer(VendorRoutes& routes, qint64 maxRequestBytes, QObject* parent = nullptr);

    // The port listened on (a free one for port 0), or 0 when it cannot listen.
    quint16 start(const QHostAddress& address, quint16 port);

signals:
    // A request came in, whatever its answer.
    void requestArrived();

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    VendorRoutes& m_routes;
    qint64 m_maxRequestBytes;
};
