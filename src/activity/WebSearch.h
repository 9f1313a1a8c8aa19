#pragma once

#include <QUrl>

// The "?" buttons of the training plan: a web search for an exercise, opened
// in the user's browser.
class WebSearch
{
public:
    static QUrl searchUrl(const QString& exercise);
    // Does nothing for an empty name.
    static void open(const QString& exercise);
};
