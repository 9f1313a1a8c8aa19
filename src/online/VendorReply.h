#pragma once

#include <QByteArray>
#include <QString>

// What one request to the vendor's service ended with.
struct VendorReply
{
    // The transport succeeded, the status was 2xx and the whole body arrived within its cap.
    bool ok = false;
    // The HTTP status, 0 when none arrived.
    int status = 0;
    // The body; empty unless ok.
    QByteArray body;
    // Why the request failed, in words for the user; empty when ok.
    QString error;
    // The caller aborted the request.
    bool cancelled = false;
};

// How long a request may take as a whole, and how large its reply may be.
struct VendorLimits
{
    int timeoutMs = 30000;
    qint64 maxBytes = 1 << 20;
};

// A file sent as one part of a multipart form.
struct VendorFilePart
{
    QString fieldName;
    QString fileName;
    QByteArray contentType;
    QByteArray content;
};
