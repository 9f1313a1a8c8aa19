#pragma once

#include "online/ForumBrowser.h"

class QWebEngineView;

// The Forum tab's view on the embedded browser engine. It follows only http
// and https addresses and ignores every download.
class WebForumBrowser : public ForumBrowser
{
    Q_OBJECT
public:
    explicit WebForumBrowser(QWidget* parent);

    static ForumBrowser* make(QWidget* parent) { return new WebForumBrowser(parent); }

    void load(const QUrl& address) override;
    void reload() override;
    void back() override;

private:
    QWebEngineView* m_view;
};
