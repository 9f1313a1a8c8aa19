/*
 * Builds the status, the base refresh and the version check, all owned by this object, and wires
 * them together. Each answer or failure of the base refresh starts the version check or fails it.
 * A failed page load of the vendor service fails the version check too, and dropped calls make
 * both checks forget what they wait for.
 */
#include "online/OnlineUpdates.h"

#include "document/Session.h"
#include "online/BaseRefresh.h"
#include "online/OnlineStatus.h"
#include "online/VendorService.h"
#include "online/VersionCheck.h"

OnlineUpdates::OnlineUpdates(Session& session, QObject* parent)
    : QObject(parent)
{
    // The status is created first because both checks take a reference to it.
    m_status = new OnlineStatus(this);
    m_base = new BaseRefresh(session, *m_status, this);
    m_version = new VersionCheck(session, *m_status, this);
    connect(m_base, &BaseRefresh::answered, m_version, &VersionCheck::send);
    connect(m_base, &BaseRefresh::failed, m_version, &VersionCheck::fail);
    VendorService& vendor = session.vendor();
    connect(&vendor, &VendorService::pageLoadFailed, m_version, &VersionCheck::fail);
    // The replies of dropped calls never come: nothing may wait for them.
    connect(&vendor, &VendorService::callsDropped, m_base, &BaseRefresh::forget);
    connect(&vendor, &VendorService::callsDropped, m_version, &VersionCheck::forget);
}

void OnlineUpdates::setTimings(const UpdateTimings& timings)
{
    m_base->setTimings(timings);
    m_version->setTimings(timings);
}
