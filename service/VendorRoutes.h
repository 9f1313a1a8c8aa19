#pragma once

#include "ProductStore.h"
#include "ServiceConfig.h"
#include "ServiceRequest.h"
#include "StoredFiles.h"

// Every address of the service: what each request asks for and what it gets
// back. Knows nothing of sockets, so it is driven directly by the tests.
class VendorRoutes
{
public:
    VendorRoutes(const ServiceConfig& config, ProductStore& store, StoredFiles& files);

    ServiceReply handle(const ServiceRequest& request);

    // Bodies of requests other than the two uploads stay below this.
    static constexpr qint64 FormBytes = 64 * 1024;

private:
    ServiceReply version(const ServiceRequest& request) const;
    ServiceReply baseOffer(const ServiceRequest& request);
    ServiceReply baseFile();
    ServiceReply search(const ServiceRequest& request);
    ServiceReply rate(const ServiceRequest& request);
    ServiceReply contribution(const ServiceRequest& request, const QString& kind, const QStringList& keys);
    ServiceReply syncUpload(const ServiceRequest& request);
    ServiceReply syncDownload(const QString& fileName) const;
    ServiceReply shareUpload(const ServiceRequest& request);
    ServiceReply sharedPage(const QString& fileName) const;
    QString siteAddress(const ServiceRequest& request) const;
    QString absolute(const ServiceRequest& request, const QString& address) const;
    void refreshBase();

    ServiceConfig m_config;
    ProductStore& m_store;
    StoredFiles& m_files;
    QByteArray m_baseFile;
    QString m_baseStamp;
    QString m_baseRevision;
};
