#pragma once

#include "widgets/DesktopOpener.h"

#include <QList>
#include <QUrl>

// While it lives, every address the program hands to the desktop (browser,
// mail program, file manager) is kept here instead of opening anything.
struct RecordingOpener
{
    QList<QUrl> opened;
    // Whether the desktop takes the address; false plays a system without a browser.
    bool works = true;

    RecordingOpener()
    {
        DesktopOpener::setOpener([this](const QUrl& url) {
            opened.append(url);
            return works;
        });
    }
    ~RecordingOpener() { DesktopOpener::setOpener({}); }
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;
};
