#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>

// The web view of the Forum tab. The program's view is an embedded browser
// engine, created only when the tab is first shown; tests give their own.
class ForumBrowser : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void load(const QUrl& address) = 0;
    virtual void reload() = 0;
    virtual void back() = 0;

signals:
    // A page has finished loading; address is where the view ended up.
    void pageLoaded(const QUrl& address);
};

// Makes the view inside parent.
using ForumBrowserMaker = std::function<ForumBrowser*(QWidget* parent)>;
