#pragma once

#include "shell/MainTab.h"

#include <QMainWindow>
#include <QMap>
#include <memory>

class Autostart;
class ProductsTab;
class ProfileTab;
class DiaryTab;
class Prompts;
class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class ReminderAlert;
class ReminderSound;
class Session;
class StartWindow;
class StatsTab;
class UserStore;

// Where the program's folders and outside connections come from; tests give their own.
struct ShellConfig
{
    QString programFolder;
    QString userDataRoot;
    QString storePath;
    QString autostartFolder;
    QString executable;
    QString commandLineProfile;
    Prompts* prompts = nullptr;
    // The reminders' chime; the sound system when none is given.
    ReminderSound* reminderSound = nullptr;
};

// The main window: ten tabs over the open profile, the menu, and the way in
// and out of profiles through the start window.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(const ShellConfig& config, QWidget* parent = nullptr);
    ~MainWindow() override;

    Session& session() { return *m_session; }
    StartWindow& startWindow() { return *m_start; }
    QTabWidget& tabs() { return *m_tabs; }

    // Opens the profile named in the start window on the day chosen there.
    void LoginSequence();
    void switchProfile();
    void deleteProfile();

signals:
    // The user ended the program from the start window, without opening a profile.
    void quitRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTabs();
    void buildMenu();
    void retranslate();
    void showTitle();
    // What a tab that is not built yet says will be there.
    static QString comingText(MainTab tab);
    void showStartWindowFirstTime();
    void restoreGeometry();
    void showStoredTab();
    void startSecondTimer(ReminderSound* sound);
    // Brings the window back from the task bar or the tray, to the front.
    void comeForward();

    std::unique_ptr<UserStore> m_store;
    std::unique_ptr<Autostart> m_autostart;
    Prompts& m_prompts;
    std::unique_ptr<Session> m_session;
    StartWindow* m_start = nullptr;
    QTabWidget* m_tabs = nullptr;
    ProductsTab* m_productsTab = nullptr;
    ProfileTab* m_profileTab = nullptr;
    DiaryTab* m_diaryTab = nullptr;
    StatsTab* m_statsTab = nullptr;
    QMap<MainTab, QLabel*> m_comingTabs;
    ReminderAlert* m_reminders = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_switchProfileAction = nullptr;
    QAction* m_deleteProfileAction = nullptr;
    QAction* m_ownNormAction = nullptr;
    QAction* m_restoreBaseAction = nullptr;
    QAction* m_exportBaseAction = nullptr;
    QAction* m_importBaseAction = nullptr;
    QAction* m_closeAction = nullptr;
    bool m_firstShow = true;
    bool m_geometryRestored = false;
    bool m_saveFailed = false;
    // The user ended the program in the start window; closing writes nothing.
    bool m_quitWithoutProfile = false;
};
