/*
 * Sends a local file address either to a replacement opener kept in one function-local static or
 * to the system.
 */
#include "tracking/PhotoOpener.h"

#include <QDesktopServices>

namespace {

PhotoOpener::Opener& opener()
{
    static PhotoOpener::Opener current;
    return current;
}

} // namespace

bool PhotoOpener::open(const QString& path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    // An empty std::function tests false, which routes the address to QDesktopServices.
    return opener() ? opener()(url) : QDesktopServices::openUrl(url);
}

void PhotoOpener::setOpener(Opener replacement)
{
    opener() = std::move(replacement);
}
