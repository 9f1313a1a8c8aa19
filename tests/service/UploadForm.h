#pragma once

// Posts a file the way the program uploads sync files and day pages.

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>

// Posts the form MAX_FILE_SIZE, then KEY and PROF when prof is given, then the
// file part DF2SOW (text/html) to address.
inline QNetworkReply* postUploadForm(
    QNetworkAccessManager& network, const QUrl& address, const QByteArray& prof, const QByteArray& file)
{
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    const auto field = [form](const QByteArray& name, const QByteArray& value) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"" + name + "\"");
        part.setBody(value);
        form->append(part);
    };
    field("MAX_FILE_SIZE", "30000000");
    if (!prof.isEmpty()) {
        field("KEY", "abcdefghijklmn");
        field("PROF", prof);
    }
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, "text/html");
    part.setHeader(
        QNetworkRequest::ContentDispositionHeader, "form-data; name=\"DF2SOW\"; filename=\"sync.txt\"");
    part.setBody(file);
    form->append(part);
    QNetworkReply* reply = network.post(QNetworkRequest(address), form);
    form->setParent(reply);
    return reply;
}
