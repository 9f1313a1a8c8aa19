#pragma once

#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

// A stand-in for the service on 127.0.0.1 that keeps the request line of every
// GET it is sent and answers each with an empty page.
class StandInServer : public QObject
{
public:
    StandInServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        });
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QList<QByteArray> requestLines;

    // The path of a request line, and its query as it was on the wire.
    static QByteArray pathOf(const QByteArray& requestLine)
    {
        const QByteArray target = requestLine.split(' ').value(1);
        return target.left(target.indexOf('?'));
    }
    static QByteArray rawQueryOf(const QByteArray& requestLine)
    {
        const QByteArray target = requestLine.split(' ').value(1);
        return target.contains('?') ? target.mid(target.indexOf('?') + 1) : QByteArray();
    }
    // The keys and values of the query, percent-decoded from UTF-8, in their order.
    static QList<QPair<QString, QString>> queryOf(const QByteArray& requestLine)
    {
        QList<QPair<QString, QString>> keys;
        for (const QByteArray& pair : rawQueryOf(requestLine).split('&')) {
            const qsizetype equals = pair.indexOf('=');
            keys.append({ QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(equals))),
                QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(equals + 1))) });
        }
        return keys;
    }

private:
    void read(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        requestLines.append(buffer.left(buffer.indexOf("\r\n")));
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};
