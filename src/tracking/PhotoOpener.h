#pragma once

#include <QUrl>
#include <functional>

// Opens a photo or the photo folder with the system's default program.
class PhotoOpener
{
public:
    // True when the system took the address.
    using Opener = std::function<bool(const QUrl&)>;

    static bool open(const QString& path);
    // Where addresses go instead of the system, so that tests start no
    // program; an empty opener brings the system back.
    static void setOpener(Opener opener);
};
