#pragma once

#include <QUrl>
#include <functional>

// The "?" buttons of the training plan: a web search for an exercise, opened
// in the user's browser.
class WebSearch
{
public:
    using Opener = std::function<void(const QUrl&)>;

    static QUrl searchUrl(const QString& exercise);
    // Does nothing for an empty name.
    static void open(const QString& exercise);
    // Where addresses go instead of the browser; an empty opener brings the browser back.
    static void setOpener(Opener opener);
};
