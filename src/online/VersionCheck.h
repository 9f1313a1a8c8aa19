#pragma once

#include "online/UpdateReplies.h"
#include "online/UpdateTimings.h"

#include <QObject>
#include <QUrl>
#include <optional>

class OnlineStatus;
class QTimer;
class Session;
struct VendorReply;

// What the update dialog says about the newest version.
struct UpdateOffer
{
    QString headline;
    QString versionLine;
    QString dateLine;
    // The vendor's page for the new version; empty when none was given.
    QUrl page;
};

// The version exchange with the vendor's service: whether it can be reached
// (the connection indicator), the vendor's short note for the start window
// and the status line, and whether a newer version is offered. After a failed
// exchange the request goes out once more a while later.
class VersionCheck : public QObject
{
    Q_OBJECT
public:
    VersionCheck(Session& session, OnlineStatus& status, QObject* parent = nullptr);

    void setTimings(const UpdateTimings& timings);
    // Sends the version request, unless one is on its way.
    void send();
    // The exchange with the service failed: offline, and a retry later.
    void fail();
    // Forgets the request in flight; its reply will never come.
    void forget();

    // The texts of the last version reply, for the update dialog.
    UpdateOffer offer() const;
    bool isRetryPending() const;

signals:
    // The vendor's note and its link, for the start window's greeting line.
    void greetingChanged(const QString& text, const QUrl& link);
    // A newer version is there and the user has not put it off for today.
    void updateOffered();

private:
    void handleReply(const VendorReply& reply);

    Session& m_session;
    OnlineStatus& m_status;
    UpdateTimings m_timings;
    QTimer* m_retry = nullptr;
    std::optional<VersionReply> m_last;
    bool m_inFlight = false;
    int m_request = 0;
};
