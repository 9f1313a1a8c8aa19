/*
 * Returns one of four listed site pages from the :/site/ resources, or empty bytes for other
 * names.
 */
#include "SitePages.h"

#include <QFile>

QByteArray SitePage(const QString& name)
{
    static const QStringList pages = { QStringLiteral("index.htm"), QStringLiteral("history.htm"),
        QStringLiteral("forum.htm"), QStringLiteral("download.htm") };
    if (!pages.contains(name))
        return {};
    QFile file(QStringLiteral(":/site/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
