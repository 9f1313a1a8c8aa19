/*
 * Lists the Forum tab's offered addresses and turns typed text into either a web address or an
 * invalid QUrl.
 */
#include "online/ForumAddresses.h"

#include "online/VendorService.h"

QStringList ForumAddresses::offered(const QUrl& service)
{
    const QString forum
        = service.toString(QUrl::StripTrailingSlash | QUrl::RemoveQuery | QUrl::RemoveFragment)
        + QLatin1String("/forum/");
    return { forum, QStringLiteral("https://social.zumo-soft.example/group"),
        QStringLiteral("https://video.zumo-soft.example/channel") };
}

QUrl ForumAddresses::typed(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QUrl address = QUrl::fromUserInput(trimmed);
    return VendorService::isWebAddress(address) ? address : QUrl();
}
