#pragma once

#include <QUrl>
#include <functional>

// Opens a file, a folder or a web address with the system's default program.
class DesktopOpener
{
public:
    // True when the system took the address.
    using Opener = std::function<bool(const QUrl&)>;

    static bool open(const QUrl& url);
    // Where addresses go instead of the system, so that tests start no
    // program; an empty opener brings the system back.
    static void setOpener(Opener opener);
};
