/*
 * Maps each request path to a handler and builds its reply, without touching sockets. handle first
 * rejects oversized bodies and non-POST uploads. It then compares the path with fixed addresses in
 * order, falls through to the /users/ and /share/ prefixes, and ends with a 404. Product data goes
 * through ProductStore and uploaded files through StoredFiles. Handed-out addresses are made
 * absolute from the config's publicUrl or the request's Host header. The downloadable base is
 * cached in m_baseFile with its stamp until the store's revision changes.
 */
#include "VendorRoutes.h"

#include "MultipartForm.h"
#include "SearchWords.h"
#include "SitePages.h"
#include "core/Cp1251.h"
#include "products/Unscramble.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace {

// Character limits for contribution fields, for any field named "text", and for a search query.
constexpr int maxFieldChars = 200;
constexpr int maxMessageChars = 10000;
constexpr int maxQueryChars = 200;
const char htmlType[] = "text/html; charset=utf-8";

ServiceReply page(const QString& name)
{
    return ServiceReply::bytes(SitePage(name), htmlType);
}

ServiceReply missingField(const QString& key)
{
    return ServiceReply::text(QStringLiteral("Missing field: %1").arg(key), 400);
}

// A shipped-base record of the downloadable base: "," decimals like the program's own files.
QString baseRecord(const ProductStore::Product& product)
{
    // Only the fields from index 1 on get "," decimals: the name keeps its dots, and gi is
    // appended afterwards unchanged. For example "Milk", "3.2", "3.6", "4.8", "64" plus gi "30"
    // becomes "Milk;3,2;3,6;4,8;64;30".
    QStringList fields
        = { product.name, product.proteins, product.fats, product.carbohydrates, product.kcal };
    for (int i = 1; i < fields.size(); ++i)
        fields[i].replace(u'.', u',');
    fields.append(product.gi);
    return fields.join(u';');
}

} // namespace

VendorRoutes::VendorRoutes(const ServiceConfig& config, ProductStore& store, StoredFiles& files)
    : m_config(config)
    , m_store(store)
    , m_files(files)
{
}

ServiceReply VendorRoutes::handle(const ServiceRequest& request)
{
    const QString& path = request.path;
    const bool upload
        = path == QLatin1String("/users/upload2.php") || path == QLatin1String("/share/upload2.php");
    // An upload may carry uploadBytes plus FormBytes of framing. With uploadBytes of 1000000 the
    // limit is 1065536 bytes, while every other request stops at 65536.
    if (request.body.size() > (upload ? m_config.uploadBytes + FormBytes : FormBytes))
        return ServiceReply::text(QStringLiteral("The request is too large"), 413);
    // The upload routes below match on the path only, so this check keeps a GET from being parsed
    // as a multipart upload.
    if (upload && request.method != ServiceRequest::Method::Post)
        return ServiceReply::text(QStringLiteral("Send the file with POST"), 405);

    // The start page takes the query "history.htm" as a request for the history page, so
    // "/?history.htm" serves history.htm.
    if (path == QLatin1String("/") || path == QLatin1String("/index.htm"))
        return page(request.queryText == QLatin1String("history.htm") ? QStringLiteral("history.htm")
                                                                      : QStringLiteral("index.htm"));
    if (path == QLatin1String("/history.htm") || path == QLatin1String("/download.htm"))
        return page(path.mid(1));
    if (path == QLatin1String("/forum") || path == QLatin1String("/forum/"))
        return page(QStringLiteral("forum.htm"));
    if (path == QLatin1String("/base/ver.php"))
        return version(request);
    if (path == QLatin1String("/base/update.php"))
        return baseOffer(request);
    if (path == QLatin1String("/base/base.csv"))
        return baseFile();
    if (path == QLatin1String("/base/search.php"))
        return search(request);
    if (path == QLatin1String("/base/rate.php"))
        return rate(request);
    // Each contribution kind lists its required field keys in the order they are stored.
    if (path == QLatin1String("/base/add.php"))
        return contribution(request, QStringLiteral("product"),
            { QStringLiteral("name"), QStringLiteral("bel"), QStringLiteral("jir"), QStringLiteral("ugl"),
                QStringLiteral("kk"), QStringLiteral("gi"), QStringLiteral("im") });
    if (path == QLatin1String("/base/addburn.php"))
        return contribution(request, QStringLiteral("activity"),
            { QStringLiteral("name"), QStringLiteral("kk"), QStringLiteral("im") });
    if (path == QLatin1String("/base/addex.php"))
        return contribution(request, QStringLiteral("exercise"),
            { QStringLiteral("name"), QStringLiteral("snar"), QStringLiteral("body"), QStringLiteral("mish"),
                QStringLiteral("im") });
    if (path == QLatin1String("/base/comment.php"))
        return contribution(request, QStringLiteral("comment"),
            { QStringLiteral("name"), QStringLiteral("mail"), QStringLiteral("text") });
    if (path == QLatin1String("/users/upload2.php"))
        return syncUpload(request);
    if (path == QLatin1String("/share/upload2.php"))
        return shareUpload(request);
    // The prefix routes come after the exact upload addresses. mid(7) drops the seven characters
    // of "/users/" or "/share/", and StoredFiles checks the rest.
    if (path.startsWith(QLatin1String("/users/")))
        return syncDownload(path.mid(7));
    if (path.startsWith(QLatin1String("/share/")))
        return sharedPage(path.mid(7));
    return ServiceReply::text(QStringLiteral("Unknown address: %1").arg(path.left(maxFieldChars)), 404);
}

ServiceReply VendorRoutes::version(const ServiceRequest& request) const
{
    // Builds one ";"-separated line that starts with "!" and the build number, so build 42 gives
    // "!42;...". Addresses starting with "/" become absolute, and the seventh field is always
    // empty.
    const QStringList fields = { u'!' + QString::number(m_config.build), m_config.version, m_config.date,
        absolute(request, m_config.page), absolute(request, m_config.updater),
        absolute(request, m_config.program), QString(), m_config.message, m_config.link };
    return ServiceReply::text(fields.join(u';'));
}

QString VendorRoutes::siteAddress(const ServiceRequest& request) const
{
    if (!m_config.publicUrl.isEmpty())
        return m_config.publicUrl;
    // The Host header comes from the client: only a plain host and port is echoed back.
    static const QRegularExpression plainHost(
        QStringLiteral("^[A-Za-z0-9.\\-]+(:[0-9]{1,5})?$|^\\[[0-9A-Fa-f:.]+\\](:[0-9]{1,5})?$"));
    // For example "example.org:8080" and "[::1]:8080" are echoed, while a value containing a
    // slash, a space or a scheme falls back to 127.0.0.1.
    const QString host = QString::fromLatin1(request.host);
    return QStringLiteral("http://")
        + (plainHost.match(host).hasMatch() ? host : QStringLiteral("127.0.0.1"));
}

QString VendorRoutes::absolute(const ServiceRequest& request, const QString& address) const
{
    // An address without a leading "/" is taken as complete and returned unchanged.
    return address.startsWith(u'/') ? siteAddress(request) + address : address;
}

void VendorRoutes::refreshBase()
{
    const QString revision = m_store.revision();
    // The cached file is rebuilt only when it is empty or when the store's revision has changed
    // since the last build.
    if (!m_baseFile.isEmpty() && revision == m_baseRevision)
        return;
    QStringList records;
    for (const ProductStore::Product& product : m_store.allProducts()) {
        const QString record = baseRecord(product);
        // Records that Cp1251 cannot encode are left out of the file rather than failing the whole
        // base.
        if (Cp1251::canEncode(record))
            records.append(record);
    }
    const ScrambleResult scrambled = Scramble(records);
    // A failed Scramble leaves m_baseFile empty. The callers answer that with 503, and the next
    // call rebuilds it.
    m_baseFile = scrambled.ok ? scrambled.bytes : QByteArray();
    // The stamp is the first 12 hex digits of the SHA-1 of the file bytes.
    m_baseStamp = QString::fromLatin1(
        QCryptographicHash::hash(m_baseFile, QCryptographicHash::Sha1).toHex().left(12));
    m_baseRevision = revision;
}

ServiceReply VendorRoutes::baseOffer(const ServiceRequest& request)
{
    refreshBase();
    if (m_baseFile.isEmpty())
        return ServiceReply::text(QStringLiteral("The product base is not available"), 503);
    return ServiceReply::text(
        QStringLiteral("!;%1;%2").arg(siteAddress(request) + QLatin1String("/base/base.csv"), m_baseStamp));
}

ServiceReply VendorRoutes::baseFile()
{
    refreshBase();
    if (m_baseFile.isEmpty())
        return ServiceReply::text(QStringLiteral("The product base is not available"), 503);
    return ServiceReply::bytes(m_baseFile, "application/octet-stream");
}

ServiceReply VendorRoutes::search(const ServiceRequest& request)
{
    if (!request.hasField(QStringLiteral("produkt")))
        return missingField(QStringLiteral("produkt"));
    // The query is trimmed before the 200-character check, so surrounding spaces do not count.
    const QString query = request.field(QStringLiteral("produkt")).trimmed();
    if (query.size() > maxQueryChars)
        return ServiceReply::text(QStringLiteral("The query is too long"), 400);
    const QStringList words = SearchWords(query);
    if (words.isEmpty())
        return ServiceReply::text(QStringLiteral("The query is empty"), 400);
    QString lines;
    // m_config.searchResults is passed as the limit. Each product is one
    // "name;proteins;fats;carbohydrates;kcal;id" line, and no match gives an empty body with
    // status 200.
    for (const ProductStore::Product& product : m_store.search(words, m_config.searchResults)) {
        lines += QStringList { product.name, product.proteins, product.fats, product.carbohydrates,
            product.kcal, QString::number(product.id) }
                     .join(u';');
        lines += u'\n';
    }
    return ServiceReply::text(lines);
}

ServiceReply VendorRoutes::rate(const ServiceRequest& request)
{
    if (!request.hasField(QStringLiteral("rate")))
        return missingField(QStringLiteral("rate"));
    bool ok = false;
    // toLongLong rejects text such as "12a" or an empty value, which is answered 400. A number the
    // store does not know is answered 404.
    const qint64 id = request.field(QStringLiteral("rate")).toLongLong(&ok);
    if (!ok)
        return ServiceReply::text(QStringLiteral("The product number is not a number"), 400);
    if (!m_store.rate(id))
        return ServiceReply::text(QStringLiteral("No product has that number"), 404);
    return ServiceReply::text(QStringLiteral("OK"));
}

ServiceReply VendorRoutes::contribution(
    const ServiceRequest& request, const QString& kind, const QStringList& keys)
{
    QStringList fields;
    // Fields are checked in the order of keys, so the first missing or overlong one is the one
    // reported.
    for (const QString& key : keys) {
        if (!request.hasField(key))
            return missingField(key);
        const QString value = request.field(key).trimmed();
        const int limit = key == QLatin1String("text") ? maxMessageChars : maxFieldChars;
        if (value.size() > limit)
            return ServiceReply::text(
                QStringLiteral("The field %1 is longer than %2 characters").arg(key).arg(limit), 400);
        fields.append(value);
    }
    // The first field, the name, must not be empty for any kind. A comment also needs a non-empty
    // last field, its text. The error names the key that failed, checking the name first.
    if (fields.first().isEmpty() || (kind == QLatin1String("comment") && fields.last().isEmpty()))
        return ServiceReply::text(QStringLiteral("The field %1 is empty")
                                      .arg(fields.first().isEmpty() ? keys.first() : keys.last()),
            400);
    // A false from the store is reported as a temporary 503 rather than a client error.
    if (!m_store.addContribution(kind, fields))
        return ServiceReply::text(QStringLiteral("Cannot store it now, please try later"), 503);
    return ServiceReply::text(QStringLiteral("OK"));
}

ServiceReply VendorRoutes::syncUpload(const ServiceRequest& request)
{
    MultipartForm form;
    if (!form.parse(request.contentType, request.body))
        return ServiceReply::text(form.error(), 400);
    // DF2SOW carries the file bytes, and PROF and KEY form its stored name.
    for (const char* key : { "KEY", "PROF", "DF2SOW" }) {
        if (!form.has(QLatin1String(key)))
            return missingField(QLatin1String(key));
    }
    const QByteArray file = form.part(QStringLiteral("DF2SOW")).data;
    // The file part is capped again here, because the body limit in handle also allowed FormBytes
    // of framing.
    if (file.size() > m_config.uploadBytes)
        return ServiceReply::text(
            QStringLiteral("The file is larger than %1 bytes").arg(m_config.uploadBytes), 413);
    // PROF "p1" and KEY "k2" give "p1k2.txt". An empty, overlong or unfit name comes back empty
    // and is refused.
    const QString name
        = StoredFiles::syncFileName(form.text(QStringLiteral("PROF")), form.text(QStringLiteral("KEY")));
    if (name.isEmpty())
        return ServiceReply::text(QStringLiteral("Bad profile or account name"), 400);
    QString error;
    if (!m_files.writeSync(name, file, &error))
        return ServiceReply::text(error, 500);
    return ServiceReply::text(QStringLiteral("OK"));
}

ServiceReply VendorRoutes::syncDownload(const QString& fileName) const
{
    QByteArray body;
    if (!m_files.readSync(fileName, &body))
        return ServiceReply::text(QStringLiteral("No data is stored for this profile and account"), 404);
    return ServiceReply::bytes(body, "text/plain");
}

ServiceReply VendorRoutes::shareUpload(const ServiceRequest& request)
{
    MultipartForm form;
    if (!form.parse(request.contentType, request.body))
        return ServiceReply::text(form.error(), 400);
    if (!form.has(QStringLiteral("DF2SOW")))
        return missingField(QStringLiteral("DF2SOW"));
    const QByteArray file = form.part(QStringLiteral("DF2SOW")).data;
    if (file.size() > m_config.uploadBytes)
        return ServiceReply::text(
            QStringLiteral("The file is larger than %1 bytes").arg(m_config.uploadBytes), 413);
    QString error;
    const QString name = m_files.publishPage(file, &error);
    if (name.isEmpty())
        return ServiceReply::text(error, 500);
    // The reply is the page's full address, built from the same site address as the other
    // handed-out links.
    return ServiceReply::text(siteAddress(request) + QLatin1String("/share/") + name);
}

ServiceReply VendorRoutes::sharedPage(const QString& fileName) const
{
    QByteArray body;
    if (!m_files.readPage(fileName, &body))
        return ServiceReply::text(QStringLiteral("No page is published under this address"), 404);
    ServiceReply reply = ServiceReply::bytes(body, htmlType);
    // This flag makes VendorHttpServer add the script-blocking policy header.
    reply.untrustedPage = true;
    return reply;
}
