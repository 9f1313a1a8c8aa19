#pragma once

#include "online/UpdateTimings.h"

#include <QObject>

class BaseRefresh;
class OnlineStatus;
class Session;
class VersionCheck;

// The update exchanges with the vendor's service and the status they leave:
// the product-base check at login and the refresh on command, each followed
// by the version check; a page load that failed counts as a failed check.
class OnlineUpdates : public QObject
{
    Q_OBJECT
public:
    explicit OnlineUpdates(Session& session, QObject* parent = nullptr);

    OnlineStatus& status() { return *m_status; }
    BaseRefresh& base() { return *m_base; }
    VersionCheck& version() { return *m_version; }
    void setTimings(const UpdateTimings& timings);

private:
    OnlineStatus* m_status = nullptr;
    BaseRefresh* m_base = nullptr;
    VersionCheck* m_version = nullptr;
};
