#include "CappedTcpServer.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

struct RequestCount
{
    qint64 received = 0;
    bool refused = false;
};

const QByteArray tooLarge = "HTTP/1.1 413 Payload Too Large\r\nContent-Type: text/plain; charset=utf-8\r\n"
                            "Content-Length: 24\r\nConnection: close\r\n\r\nThe request is too large";

constexpr int refusedLinger = 30000;

} // namespace

CappedTcpServer::CappedTcpServer(qint64 limit, QObject* parent)
    : QTcpServer(parent)
    , m_limit(limit)
{
}

void CappedTcpServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    auto count = std::make_shared<RequestCount>();
    // Connected before the HTTP server's own reader, so this sees every chunk first.
    connect(socket, &QTcpSocket::readyRead, socket, [socket, count, limit = m_limit] {
        if (!count->refused) {
            count->received += socket->bytesAvailable();
            if (count->received <= limit)
                return;
            count->refused = true;
            socket->write(tooLarge);
            // Closing at once would reset the connection under a client that is still
            // sending, and it would never read the refusal: the rest is read and dropped
            // until the client closes, for at most a while.
            QTimer::singleShot(refusedLinger, socket, &QTcpSocket::abort);
        }
        socket->readAll();
    });
    connect(socket, &QTcpSocket::bytesWritten, socket, [count] {
        if (!count->refused)
            count->received = 0;
    });
    addPendingConnection(socket);
}
