#pragma once

#include "online/UpdateTimings.h"

#include <QObject>

class OnlineStatus;
class Session;
struct BaseOffer;
struct VendorReply;

// The product-base exchange with the vendor's service. At login it only
// checks whether a newer base is there and says so in the status line; on the
// user's command it downloads the newer base and installs it. One exchange at
// a time: a command while one runs sends nothing.
class BaseRefresh : public QObject
{
    Q_OBJECT
public:
    BaseRefresh(Session& session, OnlineStatus& status, QObject* parent = nullptr);

    void setTimings(const UpdateTimings& timings) { m_timings = timings; }
    // Asks whether a newer base is there, without downloading it. Sends nothing
    // while the service's address is not set.
    void check();
    // Downloads and installs a newer base, when there is one.
    void refresh();
    bool isBusy() const { return m_busy; }
    // Forgets the exchange in flight; its reply will never come.
    void forget();

signals:
    // The service answered: the version request follows.
    void answered();
    // The service could not be reached, answered with an error or not in time.
    void failed();
    // The download of a new base: its start, its bytes and its end.
    void downloadStarted();
    void downloadProgress(qint64 received, qint64 total);
    void downloadEnded();

private:
    enum class Mode { CheckOnly, Full };
    void send(Mode mode);
    void handleReply(Mode mode, const VendorReply& reply);
    void download(const BaseOffer& offer);
    void install(const QString& stamp, const QByteArray& body);
    void tellFailure();
    int shippedCount() const;

    Session& m_session;
    OnlineStatus& m_status;
    UpdateTimings m_timings;
    bool m_busy = false;
    // Replies of an exchange that was forgotten are not taken.
    int m_exchange = 0;
};
