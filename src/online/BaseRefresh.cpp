/*
 * Runs the product-base exchange with the vendor's service. A version query goes to
 * /base/update.php; in Full mode a download of the offered base follows, which is then installed
 * and its stamp stored. m_busy covers the whole exchange and m_exchange numbers it. Every reply
 * handler compares its captured number with m_exchange, so forget() drops late replies by
 * incrementing it. Results reach the user through Session prompts, the OnlineStatus line and the
 * signals.
 */
#include "online/BaseRefresh.h"

#include "core/Prompts.h"
#include "core/UserStore.h"
#include "document/Session.h"
#include "online/OnlineStatus.h"
#include "online/ShippedBaseInstall.h"
#include "online/UpdateReplies.h"
#include "online/VendorCall.h"
#include "online/VendorService.h"

namespace {

// The stamp of the installed base; a version reply with a different stamp means a newer base is
// offered.
const QString kStampKey = QStringLiteral("base_upd_date");

} // namespace

BaseRefresh::BaseRefresh(Session& session, OnlineStatus& status, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_status(status)
{
}

void BaseRefresh::check()
{
    // The login check stays silent when no address is set, unlike refresh, which tells the user.
    if (m_busy || !m_session.vendor().isConfigured())
        return;
    send(Mode::CheckOnly);
}

void BaseRefresh::refresh()
{
    if (m_busy)
        return;
    if (!m_session.vendor().isConfigured()) {
        m_session.prompts().message(tr("Адрес сервиса не задан, база продуктов не может быть обновлена."));
        return;
    }
    send(Mode::Full);
}

void BaseRefresh::forget()
{
    if (!m_busy)
        return;
    // Incrementing the number makes every handler of the current exchange ignore its reply;
    // downloadEnded is emitted even when only the version query was running.
    ++m_exchange;
    m_busy = false;
    emit downloadEnded();
}

void BaseRefresh::send(Mode mode)
{
    m_busy = true;
    // Both this version reply and any download that follows it capture this number.
    const int exchange = ++m_exchange;
    // The time makes every request a new address, so nothing on the way answers from a cache.
    const VendorKeys keys = { { QStringLiteral("id"), QStringLiteral("1") },
        { QStringLiteral("base"), QStringLiteral("1") },
        { QStringLiteral("time"), m_session.clock().now().toString(QStringLiteral("ddMMyyyyhhmmss")) } };
    VendorCall* call = m_session.vendor().get(
        QStringLiteral("/base/update.php"), keys, { m_timings.replyTimeoutMs, m_timings.replyMaxBytes });
    // The mode travels with its own request, so no other exchange can change it.
    connect(call, &VendorCall::finished, this, [this, mode, exchange](const VendorReply& reply) {
        if (exchange == m_exchange)
            handleReply(mode, reply);
    });
}

void BaseRefresh::handleReply(Mode mode, const VendorReply& reply)
{
    const QString text = QString::fromUtf8(reply.body);
    // A failed call or an error text in the body ends the exchange; only Full mode, started by the
    // user, shows a message, while failed() is emitted in both modes.
    if (!reply.ok || SaysError(text)) {
        m_busy = false;
        if (mode == Mode::Full)
            tellFailure();
        emit failed();
        return;
    }
    emit answered();
    const BaseOffer offer = BaseOffer::parse(text);
    const QString stored = m_session.store().value(kStampKey).toString();
    // CheckOnly ends here: a stamp that differs from the stored one shows the news text, otherwise
    // the status shows the count of shipped products.
    if (mode == Mode::CheckOnly) {
        if (stored != offer.stamp)
            m_status.showNews(&OnlineStatus::newBaseText);
        else
            m_status.show([products = shippedCount()] { return OnlineStatus::currentBaseText(products); });
        m_busy = false;
        return;
    }
    // When the service offers no download, the exchange ends without a message.
    if (!offer.downloadAllowed) {
        m_busy = false;
        return;
    }
    if (stored == offer.stamp) {
        m_busy = false;
        m_session.prompts().message(tr("База актуальна."));
        return;
    }
    // m_busy stays true through the download; its finished handler clears it.
    download(offer);
}

void BaseRefresh::download(const BaseOffer& offer)
{
    // Reuses the version request's number rather than taking a new one, so forget() during the
    // download drops it too.
    const int exchange = m_exchange;
    VendorCall* call = m_session.vendor().getAddress(
        QUrl(offer.address), { m_timings.downloadTimeoutMs, m_timings.downloadMaxBytes });
    emit downloadStarted();
    connect(call, &VendorCall::progress, this, [this, exchange](qint64 received, qint64 total) {
        if (exchange == m_exchange)
            emit downloadProgress(received, total);
    });
    connect(
        call, &VendorCall::finished, this, [this, exchange, stamp = offer.stamp](const VendorReply& reply) {
            if (exchange != m_exchange)
                return;
            // The flag is cleared and downloadEnded emitted before installing, so the progress
            // display closes even when installing fails.
            m_busy = false;
            emit downloadEnded();
            if (reply.ok)
                install(stamp, reply.body);
            else
                tellFailure();
        });
}

void BaseRefresh::install(const QString& stamp, const QByteArray& body)
{
    const ProductBase& products = m_session.bases().Products;
    const ShippedBaseInstall installed
        = ShippedBaseInstall::install(body, products.shippedPath(), products.backupPath());
    // A body the installer rejects is reported like a failed download; other install errors show
    // the installer's own text. In both cases the stored stamp stays, so the next check still
    // offers this base.
    if (installed.rejected) {
        tellFailure();
        return;
    }
    if (!installed.ok) {
        m_session.prompts().message(installed.error);
        return;
    }
    // The stamp is stored only after the install succeeded and the shipped products were reloaded.
    m_session.bases().loadShippedProducts();
    m_session.store().setValue(kStampKey, stamp);
    m_session.prompts().message(tr("База успешно обновлена! Продукты добавлены к текущей базе)."));
    m_status.show([products = shippedCount()] { return OnlineStatus::currentBaseText(products); });
}

void BaseRefresh::tellFailure()
{
    // Names the service's host, taken from its base address, for the user to try in a browser.
    m_session.prompts().message(tr("Попытка обновить базу не удалась. Проверьте доступность сайта %1 в "
                                   "браузере\nили попробуйте обновиться позднее. Возможно ведутся работы на "
                                   "сервере.")
                                    .arg(m_session.vendor().baseUrl().host()));
}

int BaseRefresh::shippedCount() const
{
    return m_session.bases().Products.shippedCount();
}
