#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The parts of a multipart/form-data body, by field name.
class MultipartForm
{
public:
    struct Part
    {
        QByteArray data;
        QString fileName;
        QByteArray contentType;
    };

    // Parses body sent with contentType; false, with error() saying why, for
    // anything that is not a complete form of at most maxParts parts.
    bool parse(const QByteArray& contentType, const QByteArray& body, int maxParts = 16);
    QString error() const { return m_error; }

    bool has(const QString& name) const { return m_parts.contains(name); }
    Part part(const QString& name) const { return m_parts.value(name); }
    QString text(const QString& name) const { return QString::fromUtf8(m_parts.value(name).data); }

private:
    bool fail(const QString& error);
    bool addPart(const QByteArray& raw);

    QHash<QString, Part> m_parts;
    QString m_error;
};
