/*
 * Reads a multipart/form-data body into named parts: parse finds the boundary in the content type,
 * walks the body from delimiter to delimiter, and hands each part's raw bytes to addPart, which
 * reads its headers. Every failure goes through fail, which empties the parts and keeps the
 * reason. A failed parse therefore never leaves a partial form behind.
 */
#include "MultipartForm.h"

#include <QList>

namespace {

// The value of attribute in a header such as: form-data; name="KEY"; filename="a.txt".
QByteArray headerAttribute(const QByteArray& header, const QByteArray& attribute)
{
    const QList<QByteArray> items = header.split(';');
    for (const QByteArray& item : items) {
        const QByteArray trimmed = item.trimmed();
        const int equals = trimmed.indexOf('=');
        // Attribute names are compared in lower case, and items without "=", such as the leading
        // form-data, are skipped. The first matching item wins.
        if (equals < 0 || trimmed.left(equals).trimmed().toLower() != attribute)
            continue;
        QByteArray value = trimmed.mid(equals + 1).trimmed();
        // Quotes are removed only when they open and close the value. A lone '"' has size 1 and is
        // kept as it is.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

} // namespace

bool MultipartForm::fail(const QString& error)
{
    m_parts.clear();
    m_error = error;
    return false;
}

bool MultipartForm::parse(const QByteArray& contentType, const QByteArray& body, int maxParts)
{
    m_parts.clear();
    m_error.clear();
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data"))
        return fail(QStringLiteral("Expected a multipart/form-data body"));
    const QByteArray boundary = headerAttribute(contentType, "boundary");
    if (boundary.isEmpty() || boundary.size() > 200)
        return fail(QStringLiteral("The multipart body has no usable boundary"));

    const QByteArray delimiter = "--" + boundary;
    qsizetype position = body.indexOf(delimiter);
    if (position < 0)
        return fail(QStringLiteral("The multipart body holds no part"));
    int count = 0;
    for (;;) {
        // Each delimiter is followed either by "--", which closes the body, or by CRLF, which
        // starts another part. Anything else is malformed.
        position += delimiter.size();
        if (body.mid(position, 2) == "--")
            return count > 0 ? true : fail(QStringLiteral("The multipart body holds no part"));
        if (body.mid(position, 2) != "\r\n")
            return fail(QStringLiteral("The multipart body is malformed"));
        position += 2;
        // A part ends at the CRLF that comes before the next delimiter. That CRLF belongs to the
        // delimiter, so it is not part of the data.
        const qsizetype next = body.indexOf("\r\n" + delimiter, position);
        if (next < 0)
            return fail(QStringLiteral("The multipart body is cut short"));
        // The count goes up before the part is added. With maxParts 16, the seventeenth part fails
        // the whole form.
        if (++count > maxParts)
            return fail(QStringLiteral("The multipart body has too many parts"));
        if (!addPart(body.mid(position, next - position)))
            return false;
        // Skipping only the CRLF leaves position at the next "--boundary". The top of the loop
        // then steps over that delimiter.
        position = next + 2;
    }
}

bool MultipartForm::addPart(const QByteArray& raw)
{
    const qsizetype headerEnd = raw.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return fail(QStringLiteral("A multipart part has no header"));
    Part part;
    QByteArray name;
    bool named = false;
    // Header lines are split on '\n'. The trailing '\r' of each line is removed when the key and
    // value are trimmed.
    const QList<QByteArray> headers = raw.left(headerEnd).split('\n');
    for (const QByteArray& line : headers) {
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray key = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (key == "content-disposition") {
            name = headerAttribute(value, "name");
            named = !name.isEmpty();
            part.fileName = QString::fromUtf8(headerAttribute(value, "filename"));
        } else if (key == "content-type") {
            part.contentType = value;
        }
    }
    if (!named)
        return fail(QStringLiteral("A multipart part has no name"));
    part.data = raw.mid(headerEnd + 4);
    // A repeated field name replaces the earlier part under that name.
    m_parts.insert(QString::fromUtf8(name), part);
    return true;
}
