#pragma once

#include "core/ProgramVersion.h"
#include "online/VendorReply.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class UserStore;
class VendorCall;

using VendorKeys = QList<QPair<QString, QString>>;

// The vendor's web service. Its address is the per-user value "service", or
// else the environment variable ZUMO_SERVICE_URL; without either it is a
// placeholder host, and nothing is sent at all.
//
// Every request is asynchronous and ends in its own VendorCall's finished,
// with a time-out and a cap on the reply's size. Values travel percent-encoded
// as UTF-8.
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
    QUrl requestUrl(const QString& path, const VendorKeys& keys) const;
    // An address the program may follow: an absolute http or https address with a host.
    static bool isWebAddress(const QUrl& address);

    // A GET of path on the service.
    VendorCall* get(const QString& path, const VendorKeys& keys, const VendorLimits& limits = {});
    // A GET of an address the service handed out; anything but http(s) fails without being sent.
    VendorCall* getAddress(const QUrl& address, const VendorLimits& limits = {});
    // A multipart POST of the text fields, in their order, and one file part.
    VendorCall* post(const QString& path, const VendorKeys& fields, const VendorFilePart& file,
        const VendorLimits& limits = {});

    // A page load whose reply nobody waits for: it returns at once. A failure
    // of the service or the network is only told through pageLoadFailed.
    void pageLoad(const QString& path, const VendorKeys& keys);

    // Whether the service answered the last version request: the connection
    // indicator of the status area. Off until the first answer.
    bool isReachable() const { return m_reachable; }
    void setReachable(bool reachable);

    // Ends every request in flight without reporting any of them: their replies
    // belong to a profile that has been left or to a program that is closing.
    void dropCalls();

signals:
    // A page load of pageLoad failed: the service cannot be reached.
    void pageLoadFailed();
    void reachableChanged(bool reachable);
    // dropCalls ended the calls in flight: whoever waits for one of them stops waiting.
    void callsDropped();

private:
    VendorCall* send(QNetworkReply* reply, const VendorLimits& limits);
    VendorCall* refuse(const QString& error);
    QNetworkAccessManager& network();

    UserStore& m_store;
    QNetworkAccessManager* m_network = nullptr;
    bool m_reachable = false;
};
