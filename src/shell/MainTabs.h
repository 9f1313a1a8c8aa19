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
// never opened takes no memory. The tabs that keep state of the open day
// are built before a profile opens.
class MainTabs : public QTabWidget
{
    Q_OBJECT
public:
    MainTabs(Session& session, ForumBrowserMaker forumBrowser, QWidget* parent = nullptr);

    bool isBuilt(MainTab which) const { return m_tabs[int(which)] != nullptr; }
    // The tab, built first if need be.
    QWidget& tab(MainTab which);
    // The tabs that follow the open profile and day: the Profile tab, the
    // diary and its totals, the statistics and what they give the lookup,
    // the readings and the order of the reminders.
    void buildOpeningTabs();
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
