/*
 * Runs searches of the shared base one at a time. m_call holds the call in flight, and its
 * finished and destroyed handlers act only while it is still that call, so a dropped search
 * reports nothing.
 */
#include "online/OnlineProductSearch.h"

#include "online/FoundProducts.h"
#include "online/VendorCall.h"
#include "online/VendorService.h"

#include <utility>

OnlineProductSearch::OnlineProductSearch(VendorService& vendor, QObject* parent)
    : QObject(parent)
    , m_vendor(vendor)
{
}

OnlineProductSearch::~OnlineProductSearch()
{
    if (m_call)
        m_call->drop();
}

void OnlineProductSearch::search(const QString& query)
{
    if (m_call)
        std::exchange(m_call, nullptr)->drop();
    VendorCall* call = m_vendor.get(QStringLiteral("/base/search.php"),
        { { QStringLiteral("produkt"), query }, { QStringLiteral("id"), QStringLiteral("1") } }, m_limits);
    m_call = call;
    connect(
        call, &VendorCall::finished, this, [this, call](const VendorReply& reply) { finish(call, reply); });
    // A call dropped with the profile it was for ends without a report.
    connect(call, &QObject::destroyed, this, [this, call] {
        if (m_call != call)
            return;
        m_call = nullptr;
        emit busyChanged(false);
    });
    emit busyChanged(true);
}

void OnlineProductSearch::finish(VendorCall* call, const VendorReply& reply)
{
    // A late reply of a replaced search ends here.
    if (m_call != call)
        return;
    m_call = nullptr;
    emit busyChanged(false);
    if (reply.ok)
        emit found(FoundProducts::rows(reply.body));
    else
        emit failed(reply.error);
}

void OnlineProductSearch::rate(const QString& id)
{
    // Nothing is sent while the service has not been reached in this run, and the result of
    // pageLoad is not kept.
    if (m_vendor.isReachable())
        m_vendor.pageLoad(QStringLiteral("/base/rate.php"),
            { { QStringLiteral("id"), QStringLiteral("1") }, { QStringLiteral("rate"), id } });
}
