#include "online/VendorService.h"

#include "core/UserStore.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

const QString kPlaceholder = QStringLiteral("http://zumo-service.invalid");

// A page load that hangs is given up after this time.
constexpr int kTransferTimeoutMs = 30000;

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
    return base.isValid() && !base.host().isEmpty() && !base.host().endsWith(QLatin1String(".invalid"));
}

QUrl VendorService::requestUrl(const QString& path, const QList<QPair<QString, QString>>& keys) const
{
    QByteArray address
        = baseUrl().toEncoded(QUrl::StripTrailingSlash | QUrl::RemoveQuery | QUrl::RemoveFragment);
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

void VendorService::pageLoad(const QString& path, const QList<QPair<QString, QString>>& keys)
{
    if (!isConfigured())
        return;
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(requestUrl(path, keys));
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}
