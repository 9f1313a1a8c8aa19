#pragma once

#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

// A stand-in for the service on 127.0.0.1. It keeps every request it is sent
// and answers each as scripted for its path; a path without a script gets an
// empty page.
class StandInServer : public QObject
{
public:
    enum class Mode {
        Answer, // the status and body, with their length
        Hang, // read the request and never answer
        Truncate, // announce the body's length, send half of it and close
        Unannounced, // send the body without a length and close
    };
    struct Script
    {
        int status = 200;
        QByteArray body;
        Mode mode = Mode::Answer;
    };
    struct Request
    {
        QByteArray line;
        QByteArray headers;
        QByteArray body;
    };

    StandInServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        });
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    void script(const QByteArray& path, const Script& script) { m_scripts.insert(path, script); }

    QList<QByteArray> requestLines;
    QList<Request> requests;

    // The requests whose path starts with prefix: those of one feature, without
    // the update check every login sends.
    QList<Request> requestsTo(const QByteArray& prefix) const
    {
        QList<Request> found;
        for (const Request& request : requests) {
            if (pathOf(request.line).startsWith(prefix))
                found.append(request);
        }
        return found;
    }

    // The path of a request line, and its query as it was on the wire.
    static QByteArray pathOf(const QByteArray& requestLine)
    {
        const QByteArray target = requestLine.split(' ').value(1);
        return target.contains('?') ? target.left(target.indexOf('?')) : target;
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
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QByteArray head = buffer.left(headEnd);
        if (buffer.size() - headEnd - 4 < contentLengthOf(head))
            return;
        Request request { head.left(head.indexOf("\r\n")), head, buffer.mid(headEnd + 4) };
        requestLines.append(request.line);
        requests.append(request);
        buffer.clear();
        answer(socket, m_scripts.value(pathOf(request.line)));
    }

    static qsizetype contentLengthOf(const QByteArray& head)
    {
        for (const QByteArray& line : head.split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                return line.mid(15).trimmed().toLongLong();
        }
        return 0;
    }

    static void answer(QTcpSocket* socket, const Script& script)
    {
        if (script.mode == Mode::Hang)
            return;
        QByteArray response = "HTTP/1.1 " + QByteArray::number(script.status) + " Scripted\r\n";
        if (script.mode != Mode::Unannounced)
            response += "Content-Length: " + QByteArray::number(script.body.size()) + "\r\n";
        response += "Connection: close\r\n\r\n";
        response += script.mode == Mode::Truncate ? script.body.left(script.body.size() / 2) : script.body;
        socket->write(response);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QHash<QByteArray, Script> m_scripts;
};
