/*
 * Checks profiles from the start window through to closing: creating, choosing and refusing
 * profile names, what a new profile writes to disk, the start window's profile list and buttons,
 * opening a profile from the command line, saving, switching and deleting profiles, and what
 * closing stores. Each test makes its own ShellFixture, which owns the temporary program and data
 * folders and the store file; answers to questions are queued in prompts before the click that
 * asks them, and every message shown is recorded in prompts.shown. Many tests end by listing the
 * data root or tmp folder to prove that a refused or cancelled action created nothing.
 */
#include "core/DayGrids.h"
#include "core/Folders.h"
#include "core/TextFile.h"
#include "core/UserStore.h"
#include "shell/MainTab.h"
#include "support/FileBytes.h"
#include "support/RecordingOpener.h"
#include "support/ShellFixture.h"
#include "support/Widgets.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Collects every tab caption in index order, so one comparison checks both the count and the order
// of the tabs.
QStringList tabCaptions(QTabWidget& tabs)
{
    QStringList captions;
    for (int i = 0; i < tabs.count(); ++i)
        captions.append(tabs.tabText(i));
    return captions;
}

} // namespace

class TestProfiles : public QObject
{
    Q_OBJECT
private slots:
    void newProfileOpensAndCloseWritesItsFiles();
    void typedForbiddenCharactersNeverArrive();
    void cancelledCreationKeepsTheStartWindow();
    void closingStartWindowAsksAndWritesNothing();
    void listedNameIgnoresCaseAndBlanks();
    void pastedNameThatLeavesTheDataRootIsRefused_data();
    void pastedNameThatLeavesTheDataRootIsRefused();
    void nameThatCannotBeAFolderKeepsTheStartWindow_data();
    void nameThatCannotBeAFolderKeepsTheStartWindow();
    void megabyteNameIsRefused_data();
    void megabyteNameIsRefused();
    void folderNameOfTheLongestFitOpens();
    void startWindowListsProfileFolders();
    void communityButtonsOpenTheirPages_data();
    void communityButtonsOpenTheirPages();
    void commandLineProfileOpensAfterASecond_data();
    void commandLineProfileOpensAfterASecond();
    void hiddenSaveActionSavesTheDay();
    void closingWithoutAProfileWritesNoDay();
    void profileFolderThatCannotBeMadeEndsTheProgramOnce();
    void switchSavesAndReturnsToStartWindow();
    void switchLeavesNoFieldOfTheOldProfile();
    void deleteRemovesTheProfileAfterTheQuestion();
    void deleteCancelledKeepsEverything();
    void closeWhileMaximisedWritesOnlyFullscreen();
    void savedTabIsShownAgain_data();
    void savedTabIsShownAgain();
};

void TestProfiles::newProfileOpensAndCloseWritesItsFiles()
{
    ShellFixture f;
    f.start();
    // A fresh data root has no profiles, so the list's editable text starts with the placeholder
    // "новый".
    QCOMPARE(f.profileList()->currentText(), QStringLiteral("новый"));
    f.typeProfile("Анна");
    // The answer is queued before the click, because the creation question is asked during the
    // click.
    f.prompts.queueAnswer(true);
    f.loginButton()->click();

    // The only message is the creation question, which quotes the typed name.
    QCOMPARE(f.prompts.shown, QStringList { "Профиля \"Анна\" не существует, создать?" });
    QVERIFY(!f.startWindow().isVisible());
    QVERIFY(f.window->isVisible());
    // The title ends with the opened profile's name.
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Калькулятор калорий Зумо - Анна"));
    QCOMPARE(tabCaptions(f.window->tabs()),
        QStringList({ "Профиль", "Приемы пищи", "Продукты", "Сжигатель", "Тренировки", "Статистика", "Замеры",
            "Фотоотчеты", "Показания", "Форум" }));
    // The new profile is now first in the start window's list.
    QCOMPARE(f.profileList()->itemText(0), QStringLiteral("Анна"));

    // The selected date is read before closing, to work out the day file's name.
    const QDate day = f.startWindow().findChild<QCalendarWidget*>("calendar")->selectedDate();
    f.window->close();
    const QString dir = f.profileDir("Анна");
    // Nothing was entered, so the day gets no file.
    QVERIFY(!QFileInfo::exists(dir + Folders::DayFileName(day)));
    const QByteArray settings = bytesOf(dir + "settings.ini");
    // 48 CRLF pairs and 48 line feeds in total mean that every line ends in CRLF.
    QCOMPARE(settings.count("\r\n"), 48);
    QCOMPARE(settings.count('\n'), 48);
    // Windows-1251: the measurement names are one byte a letter.
    QVERIFY(settings.contains("\xD2\xE0\xEB\xE8\xFF;"));
    // Memo and photo list files are created empty for a new profile.
    QCOMPARE(bytesOf(dir + "memo.ini"), QByteArray());
    QCOMPARE(bytesOf(dir + "photo/list.txt"), QByteArray());
    UserStore store(f.config.storePath);
    // The store keeps the last profile's name, a fullscreen flag of 0 for a normal window, and a
    // language key.
    QCOMPARE(store.value("profile").toString(), QStringLiteral("Анна"));
    QCOMPARE(store.intValue("fullscreen", -1), 0);
    QVERIFY(store.contains("language"));
}

void TestProfiles::typedForbiddenCharactersNeverArrive()
{
    ShellFixture f;
    f.start();
    // Typed characters pass a filter: the slash, colon, star and question mark are dropped,
    // leaving "Анна".
    f.typeProfile("А/н:н*а?");
    QCOMPARE(f.profileList()->currentText(), QStringLiteral("Анна"));
    f.profileList()->lineEdit()->clear();
    // With the text cleared there is nothing to open, so the login button is disabled.
    QVERIFY(!f.loginButton()->isEnabled());
}

void TestProfiles::cancelledCreationKeepsTheStartWindow()
{
    ShellFixture f;
    f.start();
    f.typeProfile("Пётр");
    // A "no" to the creation question must leave the start window up with no folder and no open
    // profile.
    f.prompts.queueAnswer(false);
    f.loginButton()->click();
    QVERIFY(f.startWindow().isVisible());
    QVERIFY(!QFileInfo::exists(f.profileDir("Пётр")));
    QVERIFY(!f.window->session().profile().isOpen());
    // Still no profile: closing asks before the program ends.
    QSignalSpy quit(f.window.get(), &MainWindow::quitRequested);
    f.prompts.queueAnswer(false);
    f.startWindow().close();
    // Answering no keeps the start window visible, and quitRequested is never emitted.
    QVERIFY(f.startWindow().isVisible());
    QCOMPARE(quit.count(), 0);
    QCOMPARE(f.prompts.shown.last(), QStringLiteral("Не выбран не один профиль, закрыть программу?"));
}

void TestProfiles::closingStartWindowAsksAndWritesNothing()
{
    ShellFixture f;
    f.start();
    QSignalSpy quit(f.window.get(), &MainWindow::quitRequested);
    f.prompts.queueAnswer(true);
    // Escape closes the start window, which asks the close question; the queued "yes" answers it.
    QTest::keyClick(&f.startWindow(), Qt::Key_Escape);
    QCOMPARE(f.prompts.shown, QStringList { "Не выбран не один профиль, закрыть программу?" });
    QCOMPARE(quit.count(), 1);
    // The program ends by closing its windows, and the main window has nothing to keep.
    f.window->close();
    QVERIFY(!f.window->isVisible());
    // Only the shared data folder remains, and no store file exists, so closing without a profile
    // wrote nothing.
    QCOMPARE(QDir(f.config.userDataRoot).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        QStringList { "data" });
    QVERIFY(!QFileInfo::exists(f.config.storePath));
}

void TestProfiles::communityButtonsOpenTheirPages_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    QTest::newRow("vk") << "communityVkButton"
                        << "vk";
    QTest::newRow("ok") << "communityOkButton"
                        << "ok";
    QTest::newRow("forum") << "communityForumButton"
                           << "forum";
}

void TestProfiles::communityButtonsOpenTheirPages()
{
    QFETCH(QString, button);
    QFETCH(QString, page);
    // Created before the fixture, so every URL the start window opens is recorded here.
    RecordingOpener opener;
    ShellFixture f;
    f.start();
    auto* clicked = f.startWindow().findChild<QToolButton*>(button);
    QVERIFY(clicked);
    clicked->click();
    // Exactly one URL per click, formed from a fixed base address plus the row's page name.
    QCOMPARE(opener.opened, QList<QUrl>({ QUrl("https://zumo-soft.example/" + page) }));
}

void TestProfiles::listedNameIgnoresCaseAndBlanks()
{
    ShellFixture f;
    f.makeProfile("Анна");
    f.start();
    // Surrounding blanks and letter case are ignored when matching a listed profile, so no
    // creation question is asked.
    f.typeProfile("  анна ");
    f.loginButton()->click();
    QVERIFY(f.prompts.shown.isEmpty());
    // The listed spelling is the one used, and no lowercase folder is made.
    QCOMPARE(f.window->session().profile().name(), QStringLiteral("Анна"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Калькулятор калорий Зумо - Анна"));
    QVERIFY(!QFileInfo::exists(f.profileDir("анна")));
}

void TestProfiles::pastedNameThatLeavesTheDataRootIsRefused_data()
{
    QTest::addColumn<QString>("name");
    // These rows are set through setProfileText, which bypasses the typing filter, so characters
    // that typing would drop still reach the check.
    QTest::newRow("parent folder") << "..";
    QTest::newRow("path") << "../../etc";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("shared data folder") << "data";
    // Differs in case from the "recipes" that the refusal message lists, so the reserved-name
    // check is expected to ignore case.
    QTest::newRow("recipes folder") << "Recipes";
}

void TestProfiles::pastedNameThatLeavesTheDataRootIsRefused()
{
    QFETCH(QString, name);
    ShellFixture f;
    f.start();
    f.startWindow().setProfileText(name);
    f.loginButton()->click();
    QCOMPARE(f.prompts.shown.size(), 1);
    // One refusal message starting with "Имя профиля", and no profile opened.
    QVERIFY(f.prompts.shown.first().startsWith(QStringLiteral("Имя профиля")));
    QVERIFY(f.startWindow().isVisible());
    QVERIFY(!f.window->session().profile().isOpen());
    // The temporary folder holds only "program", so nothing was created next to it.
    QCOMPARE(
        QDir(f.tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList { "program" });
}

void TestProfiles::nameThatCannotBeAFolderKeepsTheStartWindow_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString tooLong = QStringLiteral("Имя профиля слишком длинное, сократите его: в имени папки "
                                           "помещается не больше 255 латинских или 127 русских букв.");
    // 300 letters, far beyond what a folder name holds.
    QTest::newRow("300 letters") << QString(300, u'я') << tooLong;
    // Two bytes a Cyrillic letter in UTF-8: one byte over what a folder name holds.
    QTest::newRow("256 bytes") << QString(128, u'я') << tooLong;
    // A name of blanks only trims to nothing and gets the "enter a name" message instead.
    QTest::newRow("blanks only") << "   "
                                 << "Введите имя профиля.";
}

void TestProfiles::nameThatCannotBeAFolderKeepsTheStartWindow()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    ShellFixture f;
    f.start();
    f.typeProfile(typed);
    f.loginButton()->click();
    QCOMPARE(f.prompts.shown, QStringList { message });
    QVERIFY(f.startWindow().isVisible());
    QVERIFY(f.window->isVisible());
    QVERIFY(!f.window->session().profile().isOpen());
    // The list keeps the trimmed text, so the user can fix the name; for the blank row that text
    // is empty.
    QCOMPARE(f.profileList()->currentText(), typed.trimmed());
    QCOMPARE(QDir(f.config.userDataRoot).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        QStringList { "data" });
    // Nothing of the refused name is offered at the next start.
    QVERIFY(!UserStore(f.config.storePath).contains("profile"));
}

void TestProfiles::megabyteNameIsRefused_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    const QString tooLong = QStringLiteral("Имя профиля слишком длинное, сократите его: в имени папки "
                                           "помещается не больше 255 латинских или 127 русских букв.");
    // About a million characters, so the refusal must be quick and must not try to quote or store
    // the full name.
    const QString longName(1024 * 1024, u'ж');
    QTest::newRow("pasted") << true << longName << tooLong;
    // The command line and the name remembered from the last start come this way.
    QTest::newRow("handed in") << false << longName << tooLong;
    // The message quotes only the start of the name, so that it stays readable.
    QTest::newRow("unfit") << true << "/" + longName
                           << "Имя профиля \"/" + QString(59, u'ж') + QChar(0x2026)
            + "\" не подходит: оно не может содержать символы \" * / : < > ? \\ ` | ; и переносы строк и не "
              "может быть \".\", \"..\" или именем папки или общего файла программы (data, recipes, "
              "userbase.csv, meri.csv, userburn.csv, userex.csv, usermed.csv, usersources.csv).";
}

void TestProfiles::megabyteNameIsRefused()
{
    QFETCH(bool, pasted);
    QFETCH(QString, name);
    QFETCH(QString, message);
    ShellFixture f;
    f.start();
    if (pasted) {
        f.profileList()->lineEdit()->clear();
        // insert() on the cleared line edit stands for a paste, while setProfileText is the route
        // that the comment below describes.
        f.profileList()->lineEdit()->insert(name);
    } else {
        f.startWindow().setProfileText(name);
    }
    f.loginButton()->click();
    QCOMPARE(f.prompts.shown, QStringList { message });
    QVERIFY(!f.window->session().profile().isOpen());
    QCOMPARE(QDir(f.config.userDataRoot).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        QStringList { "data" });
}

void TestProfiles::folderNameOfTheLongestFitOpens()
{
    // 127 Cyrillic letters at two bytes each plus one Latin letter give 254 + 1 = 255 bytes,
    // exactly the most a folder name holds.
    const QString name = QString(127, u'я') + u'a';
    ShellFixture f;
    f.loginAs(name);
    // The single message is the one shown while logging in; no length refusal is added.
    QCOMPARE(f.prompts.shown.size(), 1);
    QCOMPARE(f.window->session().profile().name(), name);
    QVERIFY(QFileInfo(f.profileDir(name)).isDir());
}

void TestProfiles::startWindowListsProfileFolders()
{
    ShellFixture f;
    f.makeProfile("Иван");
    // A folder named "recipes" is reserved, so the list shows only "Иван".
    f.makeProfile("recipes");
    f.start();
    QCOMPARE(f.startWindow().profiles(), QStringList { "Иван" });
}

void TestProfiles::commandLineProfileOpensAfterASecond_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("existing profile") << true;
    QTest::newRow("new profile after the question") << false;
}

void TestProfiles::commandLineProfileOpensAfterASecond()
{
    QFETCH(bool, exists);
    ShellFixture f;
    // A missing profile needs a "yes" to the creation question; an existing one opens without any
    // question.
    if (exists)
        f.makeProfile("Иван");
    else
        f.prompts.queueAnswer(true);
    f.config.commandLineProfile = "Иван";
    f.start();
    // Polled for up to three seconds, because the command-line profile opens after start()
    // returns.
    QTRY_COMPARE_WITH_TIMEOUT(f.window->session().profile().name(), QStringLiteral("Иван"), 3000);
    QVERIFY(!f.startWindow().isVisible());
    // The main window shows the profile with its tabs and menu.
    QVERIFY(namedChild<QWidget>(f.window.get(), "profileTab")->isVisible());
    QVERIFY(f.window->menuBar()->isVisible());
    // Zero messages for the existing profile, one creation question for the new one.
    QCOMPARE(f.prompts.shown.size(), exists ? 0 : 1);
    QVERIFY(QFileInfo(f.profileDir("Иван")).isDir());
}

void TestProfiles::hiddenSaveActionSavesTheDay()
{
    ShellFixture f;
    f.loginAs("Анна");
    auto* save = f.window->findChild<QAction*>("saveAction");
    QCOMPARE(save->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    const QList<QAction*> menuItems = f.window->findChild<QMenu*>("mainMenu")->actions();
    // The save item is in no menu, but its shortcut is Ctrl+S.
    QVERIFY(!menuItems.contains(save));
    // A comment on the unsaved day; triggering save must make it the first line of the day file.
    f.window->session().day().DayComment = "Отпуск";
    save->trigger();
    QCOMPARE(TextFile::readLines(f.window->session().day().currentDayFile()).lines.value(0),
        QStringLiteral("Отпуск"));
}

void TestProfiles::closingWithoutAProfileWritesNoDay()
{
    ShellFixture f;
    f.start();
    f.window->close();
    // Closing with no profile open leaves only the shared data folder in the data root.
    QCOMPARE(QDir(f.config.userDataRoot).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        QStringList { "data" });
}

void TestProfiles::switchSavesAndReturnsToStartWindow()
{
    ShellFixture f;
    f.loginAs("Анна");
    Session& session = f.window->session();
    // The day file path is taken before the switch, since the session then moves on.
    const QString annaDay = session.day().currentDayFile();
    // One burner row is entered so that there is something to save.
    session.day().BurnerGrid.setDataRows({ { "Ходьба", "30", "120", "", "" } });
    f.window->findChild<QAction*>("switchProfileAction")->trigger();
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.startWindow().isVisible());
    // Switching saved that row to the old profile's day file and then emptied the grid.
    QVERIFY(TextFile::readLines(annaDay).lines.contains("Ходьба;30;120;"));
    QCOMPARE(session.day().BurnerGrid.usedRows(), 0);

    f.typeProfile("Иван");
    f.prompts.queueAnswer(true);
    f.loginButton()->click();
    QVERIFY(f.window->isVisible());
    QCOMPARE(session.profile().name(), QStringLiteral("Иван"));
    // The new profile starts with no burner rows, so nothing carried over.
    QCOMPARE(session.day().BurnerGrid.usedRows(), 0);
}

void TestProfiles::switchLeavesNoFieldOfTheOldProfile()
{
    ShellFixture f;
    f.loginAs("Анна");
    // Every tab is built first, so the fields below exist and belong to the old profile.
    f.visitEveryTab();
    auto* activity = f.window->findChild<QLineEdit*>("activityField");
    auto* breadUnits = f.window->findChild<QLineEdit*>("breadUnitsField");
    // One field gets typed keystrokes and the other a direct setText, covering both ways a value
    // can enter.
    typeText(activity, "Бег");
    breadUnits->setText("2,5");

    f.window->switchProfile();
    f.typeProfile("Иван");
    f.prompts.queueAnswer(true);
    f.loginButton()->click();
    QCOMPARE(f.window->session().profile().name(), QStringLiteral("Иван"));
    // After logging into another profile, both fields are empty.
    QCOMPARE(activity->text(), QString());
    QCOMPARE(breadUnits->text(), QString());
}

void TestProfiles::deleteRemovesTheProfileAfterTheQuestion()
{
    ShellFixture f;
    // A second profile exists, so deletion must remove only the open one.
    f.makeProfile("Иван");
    f.loginAs("Анна");
    f.prompts.queueAnswer(true);
    f.window->findChild<QAction*>("deleteProfileAction")->trigger();
    QCOMPARE(f.prompts.shown.last(),
        QStringLiteral(
            "Вы точно хотите удалить профиль \"Анна\" и все данные без возможности восстановиления?"));
    QVERIFY(!QFileInfo::exists(f.profileDir("Анна")));
    QVERIFY(QFileInfo(f.profileDir("Иван")).isDir());
    QVERIFY(f.startWindow().isVisible());
    QCOMPARE(f.startWindow().profiles(), QStringList { "Иван" });
    // The start window comes back with no profile chosen, and only "Иван" is listed.
    QCOMPARE(f.profileList()->currentText(), QString());
    // After deletion, profile.ini lists only the remaining profile.
    QCOMPARE(TextFile::readLines(f.config.userDataRoot + "data/profile.ini").lines, QStringList { "Иван" });
}

void TestProfiles::deleteCancelledKeepsEverything()
{
    ShellFixture f;
    f.loginAs("Анна");
    f.prompts.queueAnswer(false);
    f.window->findChild<QAction*>("deleteProfileAction")->trigger();
    // A "no" keeps the profile's files and the open window.
    QVERIFY(QFileInfo::exists(f.profileDir("Анна") + "settings.ini"));
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.window->session().profile().name(), QStringLiteral("Анна"));
}

void TestProfiles::closeWhileMaximisedWritesOnlyFullscreen()
{
    ShellFixture f;
    {
        UserStore store(f.config.storePath);
        store.setValue("aleft", 33);
        store.setValue("width", 777);
    }
    f.loginAs("Анна");
    f.window->showMaximized();
    QTRY_VERIFY(f.window->isMaximized());
    f.window->close();
    UserStore store(f.config.storePath);
    // Closing while maximised sets fullscreen to 1 but leaves the earlier position and width
    // untouched, so the normal geometry is not overwritten by maximised values.
    QCOMPARE(store.intValue("fullscreen", -1), 1);
    QCOMPARE(store.intValue("aleft", -1), 33);
    QCOMPARE(store.intValue("width", -1), 777);
}

void TestProfiles::savedTabIsShownAgain_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("shown");
    // Indices follow the caption order: 4 is Тренировки, 5 Статистика, 6 Замеры, 9 Форум.
    QTest::newRow("trainings") << 4 << 4;
    QTest::newRow("measurements") << 6 << 6;
    QTest::newRow("statistics") << 5 << 5;
    QTest::newRow("forum") << 9 << 9;
}

void TestProfiles::savedTabIsShownAgain()
{
    QFETCH(int, left);
    QFETCH(int, shown);
    ShellFixture f;
    f.loginAs("Анна");
    f.window->tabs().setCurrentIndex(left);
    f.window->close();

    ShellFixture again;
    // The copied config points the second fixture at the first one's folders and store, which stay
    // on disk while f is still in scope.
    again.config = f.config;
    again.loginAs("Анна");
    QCOMPARE(again.window->tabs().currentIndex(), shown);
}

void TestProfiles::profileFolderThatCannotBeMadeEndsTheProgramOnce()
{
    ShellFixture f;
    // A file where the data root should be: no profile folder can be made in it.
    QDir(f.config.userDataRoot).removeRecursively();
    TextFile::writeLines(f.tmp.filePath("program/nk"), { "x" });
    f.start();
    f.typeProfile("Анна");
    f.prompts.queueAnswer(true);
    f.loginButton()->click();
    // The first message is the creation question; the second is the failure to make the folder.
    QCOMPARE(f.prompts.shown.value(1),
        QStringLiteral("Не могу создать папку для профиля, возможно не обладаю достаточными правами."));
    QVERIFY(f.window->isVisible());
    // Saving with no usable folder ends the program: the window closes.
    f.window->findChild<QAction*>("saveAction")->trigger();
    QTRY_VERIFY(!f.window->isVisible());
    // A short wait lets any repeated message arrive; three messages in total means the ending
    // message quoting the name is shown only once.
    QTest::qWait(50);
    QCOMPARE(f.prompts.shown.size(), 3);
    QVERIFY(f.prompts.shown.last().startsWith(QStringLiteral("Не могу создать папку для профиля \"")));
}

QTEST_MAIN(TestProfiles)
#include "tst_profiles.moc"
