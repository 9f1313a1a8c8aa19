#include "online/DayPageUpload.h"

#include "online/VendorReply.h"
#include "online/VendorService.h"

#include <QCoreApplication>

namespace {

// The reply is one short line; anything large is not a link.
const VendorLimits kUploadLimits { 60000, 16 * 1024 };

} // namespace

VendorCall* DayPageUpload::send(VendorService& service, const QByteArray& page)
{
    return service.post(QStringLiteral("/share/upload2.php"),
        { { QStringLiteral("MAX_FILE_SIZE"), QStringLiteral("30000000") } },
        { QStringLiteral("DF2SOW"), QStringLiteral("share.htm"), "text/html", page }, kUploadLimits);
}

DayPageUpload::Link DayPageUpload::linkOf(const VendorReply& reply)
{
    if (!reply.ok)
        return { {}, reply.error };
    // Line ends and blanks around the address are the reply's own.
    const QString text = QString::fromUtf8(reply.body).trimmed();
    const QUrl address(text, QUrl::StrictMode);
    if (text.isEmpty() || text.size() > MaxLinkChars || text.contains(u'\n') || text.contains(u'\r')
        || !VendorService::isWebAddress(address))
        return { {}, QCoreApplication::translate("DayPageUpload", "Сервис не вернул ссылку на страницу.") };
    return { address, QString() };
}
