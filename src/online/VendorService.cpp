/*
 * Sends the program's requests to the vendor's service and hands each out as a VendorCall. The
 * base address is read again for every request, so a changed per-user value takes effect at the
 * next one. With no usable address, the request becomes a call that fails at once. Every call is
 * created as a direct child of the service, which is how dropCalls finds them. The network manager
 * is created on the first request that is really sent.
 */
#include "online/VendorService.h"

#include "core/UserStore.h"
#include "online/VendorCall.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

const QString kPlaceholder = QStringLiteral("http://zumo-service.invalid");

// A page load nobody waits for may be small and is given up soon.
const VendorLimits kPageLoadLimits { 30000, 64 * 1024 };

QHttpPart textPart(const QString& name, const QString& value)
{
    QHttpPart part;
    part.setHeader(
        QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
    part.setBody(value.toUtf8());
    return part;
}

} // namespace

VendorService::VendorService(UserStore& store, QObject* parent)
    : QObject(parent)
    , m_store(store)
{
}

VendorService::~VendorService() = default;

QUrl VendorService::baseUrl() const
{
    QString address = m_store.value(QStringLiteral("service")).toString().trimmed();
    if (address.isEmpty())
        address = qEnvironmentVariable("ZUMO_SERVICE_URL").trimmed();
    if (address.isEmpty())
        address = kPlaceholder;
    return QUrl(address);
}

bool VendorService::isConfigured() const
{
    const QUrl base = baseUrl();
    // A host under .invalid counts as not configured, which keeps the placeholder from being
    // contacted by get, getAddress or post.
    return isWebAddress(base) && !base.host().endsWith(QLatin1String(".invalid"));
}

bool VendorService::isWebAddress(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    return address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !address.host().isEmpty();
}

QUrl VendorService::requestUrl(const QString& path, const VendorKeys& keys) const
{
    QByteArray address
        = baseUrl().toEncoded(QUrl::StripTrailingSlash | QUrl::RemoveQuery | QUrl::RemoveFragment);
    // The path is percent-encoded except for "/", and each key and value fully. So a space becomes
    // %20, and a "&" in a value cannot start a new key.
    address += QUrl::toPercentEncoding(path, "/");
    QByteArray query;
    for (const auto& [key, value] : keys) {
        if (!query.isEmpty())
            query += '&';
        query += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    if (!query.isEmpty())
        address += '?' + query;
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

VendorCall* VendorService::get(const QString& path, const VendorKeys& keys, const VendorLimits& limits)
{
    if (!isConfigured())
        return refuse(tr("Адрес сервиса не задан."));
    return send(network().get(QNetworkRequest(requestUrl(path, keys))), limits);
}

VendorCall* VendorService::getAddress(const QUrl& address, const VendorLimits& limits)
{
    if (!isConfigured())
        return refuse(tr("Адрес сервиса не задан."));
    // Both the service and the handed-out address are checked: an unconfigured service refuses
    // even a valid address elsewhere.
    if (!isWebAddress(address))
        return refuse(tr("Сервис дал неверный адрес."));
    return send(network().get(QNetworkRequest(address)), limits);
}

VendorCall* VendorService::post(
    const QString& path, const VendorKeys& fields, const VendorFilePart& file, const VendorLimits& limits)
{
    if (!isConfigured())
        return refuse(tr("Адрес сервиса не задан."));
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto& [name, value] : fields)
        form->append(textPart(name, value));
    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
        QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(file.fieldName, file.fileName));
    filePart.setHeader(QNetworkRequest::ContentTypeHeader, file.contentType);
    filePart.setBody(file.content);
    form->append(filePart);
    QNetworkReply* reply = network().post(QNetworkRequest(requestUrl(path, {})), form);
    // The form must outlive the upload, so the reply owns it and it goes with the reply, which the
    // call in turn owns.
    form->setParent(reply);
    return send(reply, limits);
}

void VendorService::pageLoad(const QString& path, const VendorKeys& keys)
{
    // Checked here as well because get would otherwise return a refused call whose failure emits
    // pageLoadFailed.
    if (!isConfigured())
        return;
    VendorCall* call = get(path, keys, kPageLoadLimits);
    connect(call, &VendorCall::finished, this, [this](const VendorReply& reply) {
        if (!reply.ok)
            emit pageLoadFailed();
    });
}

void VendorService::setReachable(bool reachable)
{
    // Only a change is announced, so repeated answers do not emit reachableChanged again.
    if (reachable == m_reachable)
        return;
    m_reachable = reachable;
    emit reachableChanged(reachable);
}

void VendorService::dropCalls()
{
    // Only direct children are searched. Each VendorCall created by send or refuse is one, and
    // drop schedules its deletion.
    for (VendorCall* call : findChildren<VendorCall*>(Qt::FindDirectChildrenOnly))
        call->drop();
    emit callsDropped();
}

VendorCall* VendorService::send(QNetworkReply* reply, const VendorLimits& limits)
{
    return new VendorCall(reply, limits, this);
}

VendorCall* VendorService::refuse(const QString& error)
{
    return new VendorCall(error, this);
}

QNetworkAccessManager& VendorService::network()
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    return *m_network;
}
