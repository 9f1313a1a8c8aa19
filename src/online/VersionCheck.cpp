/*
 * Asks the vendor's service for the newest version and acts on the answer. At most one request is
 * out at a time. Each request carries a number, and forget bumps the counter so that a reply
 * arriving later is ignored. A failed or "Error" reply marks the service unreachable and starts
 * the single-shot retry timer, whose timeout calls send again. A good reply marks it reachable,
 * keeps the parsed reply for offer, passes on the vendor's note and may emit updateOffered.
 */
#include "online/VersionCheck.h"

#include "core/ProgramVersion.h"
#include "core/UserStore.h"
#include "document/Session.h"
#include "online/OnlineStatus.h"
#include "online/VendorCall.h"
#include "online/VendorService.h"

#include <QTimer>

VersionCheck::VersionCheck(Session& session, OnlineStatus& status, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_status(status)
{
    m_retry = new QTimer(this);
    m_retry->setObjectName(QStringLiteral("versionRetryTimer"));
    m_retry->setSingleShot(true);
    m_retry->setInterval(m_timings.retryMs);
    connect(m_retry, &QTimer::timeout, this, &VersionCheck::send);
}

void VersionCheck::setTimings(const UpdateTimings& timings)
{
    m_timings = timings;
    m_retry->setInterval(timings.retryMs);
}

void VersionCheck::send()
{
    // A placeholder address sends nothing and starts no retry.
    if (m_inFlight || !m_session.vendor().isConfigured())
        return;
    m_inFlight = true;
    const int request = ++m_request;
    const VendorKeys keys = { { QStringLiteral("id"), QStringLiteral("1") },
        { QStringLiteral("ver"), QString::fromLatin1(ProgramVersion) },
        { QStringLiteral("name"), m_session.profile().settings.name } };
    VendorCall* call = m_session.vendor().get(
        QStringLiteral("/base/ver.php"), keys, { m_timings.replyTimeoutMs, m_timings.replyMaxBytes });
    connect(call, &VendorCall::finished, this, [this, request](const VendorReply& reply) {
        // A reply to a request that forget abandoned changes neither m_inFlight nor the
        // reachability.
        if (request != m_request)
            return;
        m_inFlight = false;
        handleReply(reply);
    });
}

void VersionCheck::forget()
{
    ++m_request;
    m_inFlight = false;
}

void VersionCheck::fail()
{
    m_status.show(&OnlineStatus::unreachableText);
    m_session.vendor().setReachable(false);
    m_retry->start();
}

bool VersionCheck::isRetryPending() const
{
    return m_retry->isActive();
}

void VersionCheck::handleReply(const VendorReply& reply)
{
    const QString text = QString::fromUtf8(reply.body);
    // A 2xx reply that still contains "Error" counts as failed.
    if (!reply.ok || SaysError(text)) {
        fail();
        return;
    }
    m_retry->stop();
    m_session.vendor().setReachable(true);
    const std::optional<VersionReply> version = VersionReply::parse(text);
    // A reply without a leading "!" keeps the service reachable but leaves the last version and
    // the offer as they were.
    if (!version)
        return;
    m_last = version;
    // Without a note the greeting and the status line keep what they say.
    if (!version->message.isEmpty()) {
        emit greetingChanged(version->message, QUrl(version->link));
        if (!m_status.isNews())
            m_status.replaceText(version->message);
    }
    const QString putOff = m_session.store().value(QStringLiteral("upd")).toString();
    // Remind later stored today's date under "upd". While it matches, the newer build is not
    // offered again.
    if (putOff == m_session.clock().today().toString(QStringLiteral("dd.MM.yyyy")))
        return;
    // With ProgramBuild 261, a build of 262 offers the update and 261 does not.
    if (!version->offersNewerBuild())
        return;
    emit updateOffered();
}

UpdateOffer VersionCheck::offer() const
{
    UpdateOffer offer;
    if (!m_last) {
        offer.headline = tr("Версия еще не проверена: сайт программы не ответил.");
        return offer;
    }
    // The headline compares the reply's version text with this program's version string, not the
    // build numbers.
    offer.headline = m_last->version == QLatin1String(ProgramVersion)
        ? tr("Версия актуальна, обновление не требуется.")
        : tr("Версия устарела, обновите программу!");
    offer.versionLine = tr("Версия: ") + m_last->version;
    offer.dateLine = tr("Дата: ") + m_last->date;
    offer.page = QUrl(m_last->page);
    return offer;
}
