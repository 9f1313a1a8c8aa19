/*
 * Lets one copy of the program hold a lock file in the temp folder and listen on a local socket of
 * the same name. A later copy, failing acquire, sends the show message to that socket instead of
 * starting.
 */
#include "shell/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>

namespace {
const QByteArray kShowMainWindow = "1026\n";
}

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent)
    , m_name(name)
{
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // Each chunk of data read is searched for the message without its newline, and any
                // match asks for the main window.
                if (socket->readAll().contains(kShowMainWindow.trimmed()))
                    emit showMainWindowRequested();
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool SingleInstance::acquire()
{
    m_lock = std::make_unique<QLockFile>(QDir::temp().absoluteFilePath(m_name + QLatin1String(".lock")));
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0))
        return false;
    // Clears a socket name a previous run may have left behind, so that listen can take it.
    QLocalServer::removeServer(m_name);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.listen(m_name);
    return true;
}

bool SingleInstance::sendShowMainWindow()
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(kShowMainWindow);
    const bool sent = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return sent;
}
