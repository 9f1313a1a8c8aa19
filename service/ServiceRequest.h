#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

// One request as the service's logic sees it, free of any socket.
struct ServiceRequest
{
    enum class Method { Get, Post, Other };
    Method method = Method::Get;
    // The decoded path, for example "/users/mariyaABCDEFGHIJKLMN.txt".
    QString path;
    // The raw query text after "?", for example "history.htm" or "produkt=%D0%B1&id=1".
    QString queryText;
    QByteArray contentType;
    // The Host header, used for the addresses the service hands out.
    QByteArray host;
    QByteArray body;

    // The value of key from the query, or for a form POST from the body; fully decoded.
    QString field(const QString& key) const;
    bool hasField(const QString& key) const;

private:
    QUrlQuery fields() const;
};

// The reply to one request.
struct ServiceReply
{
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    // Pages written by users are published on the service's own site: they may not run scripts there.
    bool untrustedPage = false;

    static ServiceReply text(const QString& text, int status = 200);
    static ServiceReply bytes(const QByteArray& body, const QByteArray& contentType);
};
