/*
 * Sends open requests to a replaceable function kept in a function-local static, and falls back to
 * QDesktopServices when none is set.
 */
#include "widgets/DesktopOpener.h"

#include <QDesktopServices>

namespace {

DesktopOpener::Opener& opener()
{
    static DesktopOpener::Opener current;
    return current;
}

} // namespace

bool DesktopOpener::open(const QUrl& url)
{
    return opener() ? opener()(url) : QDesktopServices::openUrl(url);
}

void DesktopOpener::setOpener(Opener replacement)
{
    opener() = std::move(replacement);
}
