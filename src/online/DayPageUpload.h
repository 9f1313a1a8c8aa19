#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

class VendorCall;
class VendorService;
struct VendorReply;

// Publishing the day's page: the page goes up as a file, and the reply is the
// address where it can be seen.
namespace DayPageUpload {

// A link longer than this is not an address the service would hand out.
constexpr int MaxLinkChars = 2000;

// Posts the page (the bytes of data/share.htm).
VendorCall* send(VendorService& service, const QByteArray& page);

struct Link
{
    QUrl address; // valid only when error is empty
    QString error;
};

// The address of the published page, taken only when the reply succeeded and
// its text is one http(s) address of reasonable length.
Link linkOf(const VendorReply& reply);

} // namespace DayPageUpload
