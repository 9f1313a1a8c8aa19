/*
 * Builds a ServiceConfig from its defaults and, when the data folder holds service.ini, from that
 * INI file. Each announced text passes through replyField, and the two limits are clamped to fixed
 * ranges.
 */
#include "ServiceConfig.h"

#include <QDir>
#include <QSettings>

namespace {

// Reply fields are ";"-separated single lines.
QString replyField(const QSettings& settings, const QString& key, const QString& fallback)
{
    QString value = settings.value(key, fallback).toString();
    // "a;b\nc" becomes "a,b c", so a value can neither split a reply into extra fields nor into
    // extra lines.
    value.replace(u';', u',').replace(u'\r', u' ').replace(u'\n', u' ');
    return value;
}

} // namespace

ServiceConfig ServiceConfig::load(const QString& dataFolder)
{
    ServiceConfig config;
    const QString path = QDir(dataFolder).filePath(QStringLiteral("service.ini"));
    // Without the file, the defaults are returned unchanged.
    if (!QFile::exists(path))
        return config;
    const QSettings settings(path, QSettings::IniFormat);
    // build is a number and does not pass through replyField; a value that is not a number gives
    // 0.
    config.build = settings.value(QStringLiteral("version/build"), config.build).toInt();
    config.version = replyField(settings, QStringLiteral("version/version"), config.version);
    config.date = replyField(settings, QStringLiteral("version/date"), config.date);
    config.page = replyField(settings, QStringLiteral("version/page"), config.page);
    config.updater = replyField(settings, QStringLiteral("version/updater"), config.updater);
    config.program = replyField(settings, QStringLiteral("version/program"), config.program);
    config.message = replyField(settings, QStringLiteral("version/message"), config.message);
    config.link = replyField(settings, QStringLiteral("version/link"), config.link);
    config.publicUrl = settings.value(QStringLiteral("site/public_url")).toString();
    while (config.publicUrl.endsWith(u'/'))
        config.publicUrl.chop(1);
    const qint64 upload
        = settings.value(QStringLiteral("limits/upload_bytes"), config.uploadBytes).toLongLong();
    // Upload sizes are bounded to between 1024 and 30000000 bytes, so 500 becomes 1024. Search
    // results are bounded to between 1 and 1000, so 0 becomes 1.
    config.uploadBytes = qBound(qint64(1024), upload, qint64(30000000));
    const int results = settings.value(QStringLiteral("limits/search_results"), config.searchResults).toInt();
    config.searchResults = qBound(1, results, 1000);
    return config;
}
