/*
 * Starts the program: creates the application, finds the program folder and sets the window icon,
 * then makes sure only one copy runs. A second copy tells the user in the stored language, asks
 * the running copy to show its main window and exits with 0. The first copy fills a ShellConfig
 * with folders, paths, the command line profile and shared services, and runs the main window
 * until quit.
 */
#include "core/Folders.h"
#include "core/UserStore.h"
#include "online/WebForumBrowser.h"
#include "shell/Autostart.h"
#include "shell/MainWindow.h"
#include "shell/ProgramIcon.h"
#include "shell/ProgramSetup.h"
#include "shell/SingleInstance.h"
#include "widgets/DialogPrompts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString programFolder = Folders::ProgramFolderFor(QApplication::applicationDirPath());
    ProgramSetup setup(programFolder);
    // Every window, the task bar and the tray show the program's icon; the desktop entry's
    // name lets a Wayland task bar find it too.
    QApplication::setWindowIcon(ProgramIcon::Load(programFolder));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.zumo_soft.Zumo"));

    DialogPrompts prompts;
    // The key holds the USER variable, falling back to a fixed word, so each user account has its
    // own instance.
    SingleInstance instance(
        QStringLiteral("zumo-kk-") + qEnvironmentVariable("USER", QStringLiteral("user")));
    if (!instance.acquire()) {
        // Said in the language the user chose last.
        const int language = UserStore(UserStore::defaultPath()).intValue(QStringLiteral("language"), 0);
        // Any stored value other than English falls back to Russian.
        setup.translations().apply(
            language == Translations::English ? Translations::English : Translations::Russian);
        prompts.message(QCoreApplication::translate(
            "main", "ВНИМАНИЕ !!! Программа уже запущена (возможно она свернута)"));
        instance.sendShowMainWindow();
        return 0;
    }

    ShellConfig config;
    config.programFolder = programFolder;
    config.userDataRoot = Folders::ChooseUserDataRoot(config.programFolder, Folders::AppDataFolder());
    config.storePath = UserStore::defaultPath();
    config.autostartFolder = Autostart::defaultFolder();
    config.executable = QApplication::applicationFilePath();
    // The first argument after the program path; empty when none is given.
    config.commandLineProfile = QApplication::arguments().value(1);
    config.prompts = &prompts;
    config.translations = &setup.translations();
    config.forumBrowser = &WebForumBrowser::make;

    MainWindow window(config);
    QObject::connect(&window, &MainWindow::quitRequested, &app, &QApplication::quit, Qt::QueuedConnection);
    QObject::connect(&instance, &SingleInstance::showMainWindowRequested, &window, &MainWindow::bringBack);
    window.show();
    return app.exec();
}
