#pragma once

#include <QTcpServer>

// Accepts connections and watches how much each sends for its current
// request: past the limit it answers 413 and drops whatever else comes.
// The count starts again whenever a reply goes out.
class CappedTcpServer : public QTcpServer
{
    Q_OBJECT
public:
    CappedTcpServer(qint64 limit, QObject* parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    qint64 m_limit;
};
