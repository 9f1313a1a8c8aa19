#pragma once

#include "core/ProgramVersion.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QUrl>

class QNetworkAccessManager;
class UserStore;

// The vendor's web service. Its address is the per-user value "service", or
// else the environment variable ZUMO_SERVICE_URL; without either it is a
// placeholder host, and nothing is sent at all.
class VendorService : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* ProgramVersion = ::ProgramVersion;

    explicit VendorService(UserStore& store, QObject* parent = nullptr);
    ~VendorService() override;

    QUrl baseUrl() const;
    // False while the address is the placeholder.
    bool isConfigured() const;
    // The address of path with the keys as its query; every value is percent-encoded as UTF-8.
    QUrl requestUrl(const QString& path, const QList<QPair<QString, QString>>& keys) const;

    // A page load whose reply nobody waits for: it returns at once, and a
    // failure of the service or the network is never reported.
    void pageLoad(const QString& path, const QList<QPair<QString, QString>>& keys);

private:
    UserStore& m_store;
    QNetworkAccessManager* m_network = nullptr;
};
