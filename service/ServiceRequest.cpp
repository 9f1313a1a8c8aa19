/*
 * Reads request fields from the query text or from a URL-encoded POST body, and builds replies
 * from text or from raw bytes.
 */
#include "ServiceRequest.h"

QUrlQuery ServiceRequest::fields() const
{
    // startsWith also accepts a type with parameters such as "; charset=UTF-8". A POST of any
    // other type reads the query text instead.
    if (method == Method::Post && contentType.startsWith("application/x-www-form-urlencoded"))
        return QUrlQuery(QString::fromUtf8(body));
    return QUrlQuery(queryText);
}

QString ServiceRequest::field(const QString& key) const
{
    // A missing key gives an empty string, the same as an empty value, so hasField is needed to
    // tell the two apart.
    return fields().queryItemValue(key, QUrl::FullyDecoded);
}

bool ServiceRequest::hasField(const QString& key) const
{
    return fields().hasQueryItem(key);
}

ServiceReply ServiceReply::text(const QString& text, int status)
{
    ServiceReply reply;
    reply.status = status;
    reply.body = text.toUtf8();
    return reply;
}

ServiceReply ServiceReply::bytes(const QByteArray& body, const QByteArray& contentType)
{
    ServiceReply reply;
    reply.body = body;
    reply.contentType = contentType;
    return reply;
}
