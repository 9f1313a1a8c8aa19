/*
 * Drives a logged-in main window through minimising with the minimiseToTray setting, then checks
 * each way back: a click on the tray icon, bringBack, a ReminderAlert's windowWanted signal, and
 * the single close action in the tray menu. ShellFixture supplies the window, its config and the
 * user store. loginToTray has to run before minimise, so that trayAvailable reports a notification
 * area and the setting is on. Being in the tray shows as tray().inTray() with the window hidden
 * but not minimised. Every way back is checked to leave the window visible, not minimised and out
 * of the tray.
 */
#include "core/TextFile.h"
#include "core/UserStore.h"
#include "shell/WindowTray.h"
#include "support/ShellFixture.h"
#include "support/Widgets.h"
#include "tracking/ReminderAlert.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

// Minimising to the notification area and coming back from it.
class TestTray : public QObject
{
    Q_OBJECT
private slots:
    void minimiseGoesToTheTrayOnlyWhereThereIsOne_data();
    void minimiseGoesToTheTrayOnlyWhereThereIsOne();
    void trayIconClickBringsTheWindowBack();
    void secondStartAndReminderBringTheWindowBack_data();
    void secondStartAndReminderBringTheWindowBack();
    void trayMenuClosesTheProgram();
    void closingFromTheTrayStoresTheNormalPlace();
    void secondStartBeforeLoginRaisesTheStartWindow();

private:
    // Logs in with the tray option and a desktop with a notification area.
    static void loginToTray(ShellFixture& f);
    static void minimise(MainWindow& window);
};

void TestTray::loginToTray(ShellFixture& f)
{
    // trayAvailable lives on the fixture config and is set before login. minimiseToTray belongs to
    // the opened profile's settings, so it can only be set once loginAs has opened the profile.
    f.config.trayAvailable = [] { return true; };
    f.loginAs("Анна");
    f.window->session().profile().settings.minimiseToTray = true;
}

void TestTray::minimise(MainWindow& window)
{
    // OR-ing adds the minimised bit and keeps any other state bits the window already has.
    // processEvents lets the window react to the change before the caller checks it.
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    QCoreApplication::processEvents();
}

void TestTray::minimiseGoesToTheTrayOnlyWhereThereIsOne_data()
{
    QTest::addColumn<bool>("option");
    QTest::addColumn<int>("desktopTray"); // -1: ask the desktop (offscreen has none)
    QTest::addColumn<bool>("toTray");
    QTest::newRow("option off") << false << 1 << false;
    QTest::newRow("option on, a tray") << true << 1 << true;
    QTest::newRow("option on, no tray: minimised as usual") << true << 0 << false;
    // With -1, trayAvailable is left as the fixture sets it, so the answer comes from the desktop
    // itself, and the window only minimises.
    QTest::newRow("option on, the desktop asked") << true << -1 << false;
}

void TestTray::minimiseGoesToTheTrayOnlyWhereThereIsOne()
{
    QFETCH(bool, option);
    QFETCH(int, desktopTray);
    QFETCH(bool, toTray);
    ShellFixture f;
    // Only 0 and 1 replace the check: 1 reports a notification area and 0 reports none.
    if (desktopTray >= 0)
        f.config.trayAvailable = [desktopTray] { return desktopTray == 1; };
    f.loginAs("Анна");
    MainWindow& window = *f.window;
    window.session().profile().settings.minimiseToTray = option;
    minimise(window);
    // QTRY_COMPARE retries until the value matches or the timeout runs out, so a move to the tray
    // that happens after further events still passes.
    QTRY_COMPARE(window.tray().inTray(), toTray);
    if (toTray) {
        QTRY_VERIFY(window.isHidden());
        // In the tray the window is hidden and no longer minimised; the tray state replaces the
        // minimised one instead of being added to it.
        QVERIFY(!window.isMinimized());
    } else {
        // Minimised on the task bar, never out of reach.
        QVERIFY(window.isVisible());
        QVERIFY(window.isMinimized());
        // The tray icon stays hidden while the window is only minimised.
        QVERIFY(!window.tray().icon()->isVisible());
    }
}

void TestTray::trayIconClickBringsTheWindowBack()
{
    ShellFixture f;
    loginToTray(f);
    MainWindow& window = *f.window;
    minimise(window);
    QTRY_VERIFY(window.isHidden());
    // Emitting activated with Trigger is what a single click on the icon produces. The checks
    // follow without QTRY, so the window has to be restored within the handling of that signal.
    emit window.tray().icon()->activated(QSystemTrayIcon::Trigger);
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
    // Once the window is back, the icon leaves the notification area.
    QVERIFY(!window.tray().icon()->isVisible());
}

void TestTray::secondStartAndReminderBringTheWindowBack_data()
{
    QTest::addColumn<bool>("reminder");
    QTest::newRow("second start") << false;
    QTest::newRow("reminder due") << true;
}

void TestTray::secondStartAndReminderBringTheWindowBack()
{
    QFETCH(bool, reminder);
    ShellFixture f;
    loginToTray(f);
    MainWindow& window = *f.window;
    minimise(window);
    QTRY_VERIFY(window.isHidden());
    if (reminder)
        emit namedChild<ReminderAlert>(&window, QString())->windowWanted();
    else
        window.bringBack();
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
    QVERIFY(!window.tray().inTray());
}

void TestTray::trayMenuClosesTheProgram()
{
    ShellFixture f;
    loginToTray(f);
    MainWindow& window = *f.window;
    // A day comment gives the day something to save, so the file check after closing shows that
    // the close went through the ordinary save.
    window.session().day().DayComment = QStringLiteral("Из трея");
    minimise(window);
    QTRY_VERIFY(window.isHidden());
    QMenu* menu = window.tray().icon()->contextMenu();
    // The tray menu holds exactly one action, and it is the close command.
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Закрыть"));
    menu->actions().first()->trigger();
    QVERIFY(!window.tray().inTray());
    // Closed as every close: the day is saved.
    QCOMPARE(TextFile::readLines(window.session().day().currentDayFile()).lines.value(0),
        QStringLiteral("Из трея"));
}

void TestTray::closingFromTheTrayStoresTheNormalPlace()
{
    ShellFixture f;
    loginToTray(f);
    MainWindow& window = *f.window;
    // The geometry is set while the window is in its normal state, so frameGeometry records the
    // normal place that closing from the tray must store.
    window.setGeometry(40, 50, 700, 500);
    const QRect frame = window.frameGeometry();
    minimise(window);
    QTRY_VERIFY(window.isHidden());
    window.close();
    UserStore store(f.config.storePath);
    // The -1 defaults make a missing key fail the compare instead of reading as 0.
    QCOMPARE(store.intValue("fullscreen", -1), 0);
    QCOMPARE(QRect(store.intValue("aleft", -1), store.intValue("atop", -1), store.intValue("width", -1),
                 store.intValue("height", -1)),
        frame);
}

void TestTray::secondStartBeforeLoginRaisesTheStartWindow()
{
    ShellFixture f;
    // start() shows the start window with no profile logged in. bringBack must then raise that
    // window instead of opening a profile.
    f.start();
    f.window->bringBack();
    QVERIFY(f.startWindow().isVisible());
    QVERIFY(!f.window->session().profile().isOpen());
}

QTEST_MAIN(TestTray)
#include "tst_tray.moc"
