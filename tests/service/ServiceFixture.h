#pragma once

// A service data folder with a small product table, shared by the service tests.

#include "ProductStore.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

// The records of the product fixture: nine products, one with a value that is
// not a number and one without a name.
inline QStringList fixtureProducts()
{
    QFile file(QStringLiteral(ZUMO_FIXTURES "/service/products.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

inline void writeServiceIni(const QString& folder, const QByteArray& text)
{
    QFile file(folder + QStringLiteral("/service.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

struct MultipartBody
{
    QByteArray contentType;
    QByteArray body;
};

// A multipart/form-data body as a browser or the program sends it.
inline MultipartBody multipart(const QList<QPair<QByteArray, QByteArray>>& fields,
    const QByteArray& fileField = QByteArray(), const QByteArray& fileData = QByteArray())
{
    const QByteArray boundary = "----boundary7MA4YWxkTrZu0gW";
    QByteArray body;
    for (const auto& field : fields)
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + field.first + "\"\r\n\r\n"
            + field.second + "\r\n";
    if (!fileField.isEmpty())
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + fileField
            + "\"; filename=\"day.txt\"\r\nContent-Type: text/html\r\n\r\n" + fileData + "\r\n";
    body += "--" + boundary + "--\r\n";
    return { "multipart/form-data; boundary=" + boundary, body };
}
