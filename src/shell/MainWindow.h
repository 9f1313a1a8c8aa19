#pragma once

#include "online/ForumBrowser.h"
#include "shell/MainTab.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class AboutDialog;
class GoalStatusLabel;
class Autostart;
class MainMenu;
class OnlineUpdates;
class StatusArea;
class UpdateDialog;
class StatusBlink;
class Theme;
class ProgramHelp;
class TipTimer;
class WindowTray;
class MainTabs;
class Prompts;
class QAction;
class QLabel;
class QTabWidget;
class ReminderAlert;
class ReminderSound;
class Session;
class StartWindow;
class SyncDialog;
class Translations;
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
    // Whether the desktop has a notification area; the desktop is asked when none is given.
    std::function<bool()> trayAvailable;
    // Qt's own texts in the interface language; the window keeps its own when none is given.
    Translations* translations = nullptr;
    // The Forum tab's browser view, made when the tab is first shown; none without a maker.
    ForumBrowserMaker forumBrowser;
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
    // The tabs, built first when they are not there yet.
    QTabWidget& tabs();

    // Opens the profile named in the start window on the day chosen there.
    void LoginSequence();
    void switchProfile();
    void deleteProfile();
    // Saves the day shown and opens "Синхронизация".
    void openSyncDialog();
    // Brings the window back from the task bar or the tray, to the front
    // (a second start of the program, a due reminder).
    void bringBack();

    Theme& theme() { return *m_theme; }
    // The tray icon, built first when it is not there yet.
    WindowTray& tray();
    // The status line at the bottom right and its blinking, for the news of an update.
    StatusBlink& statusBlink();
    // The update check, the product-base refresh and what they say.
    OnlineUpdates& updates() { return *m_updates; }
    // Item 0 "Русский" or 1 "English" (anything else counts as 0): reads the
    // language file and sets every text of every window again.
    void chooseLanguage(int index);

signals:
    // The user ended the program from the start window, without opening a profile.
    void quitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void openSettings();

private:
    // The tabs, the menu, the status line and the tray: all of the window the start window hides.
    // Built once the start window is painted, or before when a login or a command needs them.
    void buildFrame();
    void buildMenu();
    void buildStatusBar();
    // Connects a tab, once it is built, to the menu and the status line.
    void wireTab(MainTab which);
    void showGoalStatus();
    // The frame, the tab under the start window and the windows of the menu: what the start
    // window does not need. Built once it is painted, or before when a login needs them.
    void buildRest();
    UpdateDialog& updateDialog();
    // Says that a command of the menu is not there yet.
    void sayComingLater(QAction* item);
    void startCalculator();
    void toggleBorders();
    // The theme, its borders and whether it is off, as the open profile's options say.
    void followThemeOptions();
    bool english() const;
    void retranslate();
    void showTabCaptions();
    void showTitle();
    void openAbout();
    void showStartWindowFirstTime();
    // The login of the open profile again, after its files were replaced.
    void reopenProfile();
    void restoreGeometry();
    void showStoredTab();
    void startSecondTimer(ReminderSound* sound);

    std::unique_ptr<UserStore> m_store;
    std::unique_ptr<Autostart> m_autostart;
    Prompts& m_prompts;
    std::unique_ptr<Translations> m_ownTranslations;
    Translations* m_translations = nullptr;
    std::unique_ptr<Session> m_session;
    StartWindow* m_start = nullptr;
    MainTabs* m_tabs = nullptr;
    ReminderAlert* m_reminders = nullptr;
    QString m_programFolder;
    ForumBrowserMaker m_forumBrowser;
    std::function<bool()> m_trayAvailable;
    MainMenu* m_menu = nullptr;
    WindowTray* m_tray = nullptr;
    TipTimer* m_tips = nullptr;
    OnlineUpdates* m_updates = nullptr;
    StatusArea* m_statusArea = nullptr;
    GoalStatusLabel* m_goalStatus = nullptr;
    UpdateDialog* m_updateDialog = nullptr;
    Theme* m_theme = nullptr;
    ProgramHelp* m_help = nullptr;
    AboutDialog* m_about = nullptr;
    SyncDialog* m_sync = nullptr;
    bool m_firstShow = true;
    bool m_geometryRestored = false;
    bool m_saveFailed = false;
    // The user ended the program in the start window; closing writes nothing.
    bool m_quitWithoutProfile = false;
};
