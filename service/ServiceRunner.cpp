/*
 * Brings up one service in a fixed order: the data folder, its config, the product store, the
 * optional seed, the stored files, the routes and finally the HTTP listener. A failing step stops
 * the sequence and records its message through fail, so start returns false and error() explains
 * why. Parts opened before the failure stay open in the members.
 */
#include "ServiceRunner.h"

#include "core/TextFile.h"
#include "products/Unscramble.h"

#include <QDir>

bool ServiceRunner::fail(const QString& error)
{
    m_error = error;
    return false;
}

bool ServiceRunner::start(const Options& options)
{
    // An empty folder name is refused outright, as is a folder that cannot be created.
    if (options.dataFolder.isEmpty() || !QDir().mkpath(options.dataFolder))
        return fail(QStringLiteral("Cannot use the data folder \"%1\"").arg(options.dataFolder));
    const QString dataFolder = QDir(options.dataFolder).absolutePath();
    const ServiceConfig config = ServiceConfig::load(dataFolder);

    StoreOptions storeOptions = options.store;
    if (storeOptions.name.isEmpty())
        storeOptions.name = QDir(dataFolder).filePath(QStringLiteral("service.sqlite"));
    if (!m_store.open(storeOptions))
        return fail(m_store.error());
    if (!options.seedFile.isEmpty()) {
        QByteArray seed;
        const TextFile::ReadResult read = TextFile::readBytes(options.seedFile, &seed);
        if (!read.ok)
            return fail(
                QStringLiteral("Cannot read the product base %1: %2").arg(options.seedFile, read.error));
        if (!m_store.seedIfEmpty(Unscramble(seed)))
            return fail(m_store.error());
    }

    // The routes keep references to m_store and *m_files, and the server keeps one to *m_routes,
    // so this order of construction is required.
    m_files = std::make_unique<StoredFiles>(dataFolder);
    m_routes = std::make_unique<VendorRoutes>(config, m_store, *m_files);
    // Room for the multipart framing and the headers around the largest upload.
    m_server = std::make_unique<VendorHttpServer>(*m_routes, config.uploadBytes + VendorRoutes::FormBytes);
    m_port = m_server->start(options.address, options.port);
    // VendorHttpServer::start returns 0 only when listening fails, so a requested port 0 still
    // yields the real port on success.
    if (m_port == 0)
        return fail(
            QStringLiteral("Cannot listen on %1 port %2").arg(options.address.toString()).arg(options.port));
    return true;
}
