/*
 * Adapts Qt's HTTP server to VendorRoutes. Each parsed request is copied into a socket-free
 * ServiceRequest, answered by the routes, and written back with its status and headers. start
 * creates a CappedTcpServer limited to the given request size and binds it to this server.
 */
#include "VendorHttpServer.h"

#include "CappedTcpServer.h"
#include "VendorRoutes.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>

namespace {

ServiceRequest::Method methodOf(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
    // HEAD is handled as GET, so it reaches the same routes.
    case QHttpServerRequest::Method::Head:
        return ServiceRequest::Method::Get;
    case QHttpServerRequest::Method::Post:
        return ServiceRequest::Method::Post;
    default:
        return ServiceRequest::Method::Other;
    }
}

} // namespace

VendorHttpServer::VendorHttpServer(VendorRoutes& routes, qint64 maxRequestBytes, QObject* parent)
    : QAbstractHttpServer(parent)
    , m_routes(routes)
    , m_maxRequestBytes(maxRequestBytes)
{
}

quint16 VendorHttpServer::start(const QHostAddress& address, quint16 port)
{
    auto* server = new CappedTcpServer(m_maxRequestBytes, this);
    if (!server->listen(address, port)) {
        // A server that could not listen is deleted here; on success it stays a child of this
        // object.
        delete server;
        return 0;
    }
    bind(server);
    return server->serverPort();
}

bool VendorHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // Emitted before any checks, so rejected requests count as well.
    emit requestArrived();
    ServiceRequest plain;
    plain.method = methodOf(request.method());
    plain.path = request.url().path(QUrl::FullyDecoded);
    plain.queryText = request.url().query(QUrl::FullyEncoded);
    plain.contentType = request.value("content-type");
    plain.host = request.value("host");
    plain.body = request.body();
    // Methods other than GET, HEAD and POST are answered 405 without reaching the routes.
    const ServiceReply reply = plain.method == ServiceRequest::Method::Other
        ? ServiceReply::text(QStringLiteral("Only GET and POST are served"), 405)
        : m_routes.handle(plain);

    const auto status = QHttpServerResponder::StatusCode(reply.status);
    QHttpServerResponder responder = makeResponder(request, socket);
    // Pages written by users get a policy that allows no scripts: only images from any source,
    // including data: URLs, and inline styles.
    if (reply.untrustedPage) {
        responder.write(reply.body,
            { { "Content-Type", reply.contentType }, { "X-Content-Type-Options", "nosniff" },
                { "Content-Security-Policy",
                    "default-src 'none'; img-src * data:; style-src 'unsafe-inline'" } },
            status);
    } else {
        responder.write(reply.body,
            { { "Content-Type", reply.contentType }, { "X-Content-Type-Options", "nosniff" } }, status);
    }
    // Returning true marks the request as answered.
    return true;
}

void VendorHttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    makeResponder(request, socket)
        .write(QByteArray("Unknown address"), "text/plain; charset=utf-8",
            QHttpServerResponder::StatusCode::NotFound);
}
