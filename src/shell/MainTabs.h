#pragma once

#include "online/ForumBrowser.h"
#include "shell/MainTab.h"

#include <QTabWidget>

class DiaryTab;
class ProductsTab;
class ProfileTab;
class Session;
class StatsTab;

// The main window's ten tabs. Each page starts empty and its tab is built the
// first time it is shown or asked for, so the window shows at once and a tab
// never opened takes no memory. What the tabs show is kept by the session, so
// a tab built late shows the same as one built at the start.
class MainTabs : public QTabWidget
{
    Q_OBJECT
public:
    MainTabs(Session& session, ForumBrowserMaker forumBrowser, QWidget* parent = nullptr);

    bool isBuilt(MainTab which) const { return m_tabs[int(which)] != nullptr; }
    // The tab, built first if need be.
    QWidget& tab(MainTab which);
    void buildAll();

    ProfileTab& profile();
    DiaryTab& diary();
    ProductsTab& products();
    StatsTab& stats();
    void showTab(MainTab which);

signals:
    // The tab has just been built.
    void built(MainTab which);

private:
    QWidget* make(MainTab which, QWidget* page);

    Session& m_session;
    ForumBrowserMaker m_forumBrowser;
    QWidget* m_tabs[MainTabCount] = {};
};
