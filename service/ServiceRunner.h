#pragma once

#include "ProductStore.h"
#include "ServiceConfig.h"
#include "StoredFiles.h"
#include "VendorHttpServer.h"
#include "VendorRoutes.h"

#include <QHostAddress>
#include <memory>

// One running service: its store, its files, its addresses and its listener.
class ServiceRunner
{
public:
    struct Options
    {
        QString dataFolder;
        QHostAddress address = QHostAddress::LocalHost;
        quint16 port = 0;
        // Unset name: the SQLite file service.sqlite in the data folder.
        StoreOptions store;
        // A scrambled shipped base that fills an empty product table.
        QString seedFile;
    };

    // Opens everything and starts listening; false with error() when any step fails.
    bool start(const Options& options);
    QString error() const { return m_error; }
    quint16 port() const { return m_port; }
    ProductStore& store() { return m_store; }
    VendorHttpServer& server() { return *m_server; }

private:
    bool fail(const QString& error);

    ProductStore m_store;
    std::unique_ptr<StoredFiles> m_files;
    std::unique_ptr<VendorRoutes> m_routes;
    std::unique_ptr<VendorHttpServer> m_server;
    QString m_error;
    quint16 m_port = 0;
};
