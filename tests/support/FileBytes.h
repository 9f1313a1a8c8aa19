#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The exact bytes of a file, or "<missing>".
inline QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
