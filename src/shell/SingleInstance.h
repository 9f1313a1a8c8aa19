#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <memory>

// Keeps a second copy of the program from running for the same user. The
// running copy listens on a local socket; a message there asks it to show its
// main window.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // name identifies the instance; tests use their own.
    explicit SingleInstance(const QString& name, QObject* parent = nullptr);
    // True when this is the only running copy; it then listens for messages.
    bool acquire();
    // Asks the running copy to show its main window.
    bool sendShowMainWindow();

signals:
    void showMainWindowRequested();

private:
    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
};
