/*
 * Runs the main window against a RunningService or a scripted StandInServer and checks the online
 * area: the offline and online icons, the status line and its blink, the base download progress
 * bar, the program update dialog and the start window greeting. init builds a fresh ShellFixture
 * with one profile and a one-product base in the program folder. Tests call pointAt or
 * scriptStandIn before loginAs, so the service address is already in the user store at login.
 * RecordingOpener collects every URL the program asks to open. cleanup fails the test if the
 * fixture saw an unexpected prompt, then drops every per-test object.
 */
#include "core/TextFile.h"
#include "core/UserStore.h"
#include "online/BaseRefresh.h"
#include "online/OnlineUpdates.h"
#include "online/VendorService.h"
#include "products/Unscramble.h"
#include "shell/StatusBlink.h"
#include "shell/Translations.h"
#include "support/RecordingOpener.h"
#include "support/RunningService.h"
#include "support/ShellFixture.h"
#include "support/StandInServer.h"
#include "support/Widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QProgressBar>
#include <QTableView>
#include <QTest>

namespace {

// There are three products with Борщ first, so a refreshed base shows 3 rows starting with Борщ.
// The base written in init holds only Гречка.
const QStringList kServiceProducts = { QStringLiteral("Борщ;2,27;1,91;3,51;39;"),
    QStringLiteral("Гречка;12,6;3,3;57,1;308;40"), QStringLiteral("Щи;0,8;2,4;4,2;40;") };
// This is the prompt shown after a refresh has completed.
const QString kUpdated = QStringLiteral("База успешно обновлена! Продукты добавлены к текущей базе).");

} // namespace

class TestUpdateShell : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void withoutAServiceTheAreaStaysOffline();
    void loginShowsTheServiceOnlineAndANewerBase();
    void statusLineClickRefreshesTheBaseWithProgress();
    void everyRefreshCommandAsksTheService_data();
    void everyRefreshCommandAsksTheService();
    void newerVersionOpensTheUpdateDialog();
    void checkUpdateShowsTheLastReplyWithoutAsking();
    void greetingFollowsOnlyWebLinks_data();
    void greetingFollowsOnlyWebLinks();
    void switchingProfileDropsARunningRefresh();

private:
    void pointAt(const QString& address);
    // These helpers find children of the main window by object name.
    QLabel* label(const char* name) { return namedChild<QLabel>(m_f->window.get(), name); }
    QAction* action(const char* name) { return namedChild<QAction>(m_f->window.get(), name); }
    QWidget* updateDialog() { return namedChild<QWidget>(m_f->window.get(), "updateDialog"); }
    // Clicks at the centre of the widget's own rectangle, with no modifiers.
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
    int requestsTo(const QByteArray& path) const
    {
        // Counts the recorded request lines whose path equals the given one. For example, two
        // calls to /base/update.php give 2 for that path.
        int count = 0;
        for (const QByteArray& line : m_standIn->requestLines)
            count += StandInServer::pathOf(line) == path ? 1 : 0;
        return count;
    }
    // A stand-in that offers a newer base at /base/new.csv and answers the version request.
    void scriptStandIn(const QByteArray& version, StandInServer::Mode baseFile = StandInServer::Mode::Answer);

    // m_translations is set by one test only. Every member is reset in cleanup so that no test
    // sees another test's objects.
    std::unique_ptr<Translations> m_translations;
    std::unique_ptr<ShellFixture> m_f;
    std::unique_ptr<StandInServer> m_standIn;
    std::unique_ptr<RecordingOpener> m_opener;
};

void TestUpdateShell::initTestCase()
{
    // No proxy is used for the whole run, so requests reach the local servers directly.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

void TestUpdateShell::init()
{
    // The variable is cleared before each test, so only the address written by pointAt takes part.
    qunsetenv("ZUMO_SERVICE_URL");
    m_f = std::make_unique<ShellFixture>();
    m_f->makeProfile("Анна");
    // The program folder gets a base of one product, so a newer three-product base from the
    // service is a visible change.
    QDir().mkpath(m_f->config.programFolder + "data");
    TextFile::writeBytes(m_f->config.programFolder + "data/base.csv",
        Scramble({ QStringLiteral("Гречка;12,6;3,3;57,1;308;40") }).bytes);
    m_opener = std::make_unique<RecordingOpener>();
}

void TestUpdateShell::cleanup()
{
    // Unexpected prompts are joined with " | " into the failure message. This check runs before
    // the fixture is reset, while the list still exists.
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(" | ")));
    m_f.reset();
    m_translations.reset();
    m_standIn.reset();
    m_opener.reset();
}

void TestUpdateShell::pointAt(const QString& address)
{
    // Writes the address under the service key of the user store that the fixture's config points
    // at.
    UserStore(m_f->config.storePath).setValue("service", address);
}

void TestUpdateShell::scriptStandIn(const QByteArray& version, StandInServer::Mode baseFile)
{
    m_standIn = std::make_unique<StandInServer>();
    // The base offer points back at this same server, so the later download of /base/new.csv is
    // served and counted here as well.
    m_standIn->script("/base/update.php", { 200, "!;" + m_standIn->address().toUtf8() + "/base/new.csv;s2" });
    // With Mode::Hang the download stays open, so a refresh stays busy for as long as the test
    // needs.
    m_standIn->script("/base/new.csv", { 200, Scramble(kServiceProducts).bytes, baseFile });
    m_standIn->script("/base/ver.php", { 200, version });
    pointAt(m_standIn->address());
}

void TestUpdateShell::withoutAServiceTheAreaStaysOffline()
{
    m_f->loginAs("Анна");
    // With no address stored, only the offline icon shows; the status line and the bar stay hidden
    // and no refresh is running.
    QVERIFY(label("offlineIcon")->isVisible());
    QVERIFY(!label("onlineIcon")->isVisible());
    QVERIFY(!label("statusLine")->isVisible());
    QVERIFY(!namedChild<QProgressBar>(m_f->window.get(), "baseDownloadProgress")->isVisible());
    QVERIFY(!m_f->window->updates().base().isBusy());
    // Asked for, the refresh says why it cannot be done.
    action("updateProductBaseAction")->trigger();
    QCOMPARE(m_f->prompts.shown,
        QStringList { QStringLiteral("Адрес сервиса не задан, база продуктов не может быть обновлена.") });
}

void TestUpdateShell::loginShowsTheServiceOnlineAndANewerBase()
{
    RunningService service;
    QVERIFY2(service.start(kServiceProducts), qPrintable(service.error()));
    pointAt(service.address());
    // The program's own translations, for the change of language at the end.
    m_translations = std::make_unique<Translations>(QStringLiteral(ZUMO_PROGRAM_FOLDER));
    // The translations are handed to the config before login, so the logged-in window can switch
    // languages.
    m_f->config.translations = m_translations.get();

    m_f->loginAs("Анна");
    // Right after login the window is still offline. The online icon appears only once the service
    // has answered, hence the 20 second wait.
    QVERIFY(label("offlineIcon")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(label("onlineIcon")->isVisible(), 20000);
    QVERIFY(!label("offlineIcon")->isVisible());
    QLabel* line = label("statusLine");
    QCOMPARE(line->text(), QStringLiteral("Доступна новая база продуктов"));
    // The news property marks the line as an offer, and the blink runs while there is one.
    QCOMPARE(line->property("news").toBool(), true);
    QVERIFY(m_f->window->statusBlink().isRunning());
    // The line follows a change of language at once.
    m_f->window->chooseLanguage(Translations::English);
    QCOMPARE(line->text(), QStringLiteral("A new product base is available"));
    m_f->window->chooseLanguage(Translations::Russian);
    QCOMPARE(line->text(), QStringLiteral("Доступна новая база продуктов"));
    // An offered base on its own raises no prompt.
    QCOMPARE(m_f->prompts.shown, QStringList());
}

void TestUpdateShell::statusLineClickRefreshesTheBaseWithProgress()
{
    RunningService service;
    QVERIFY2(service.start(kServiceProducts), qPrintable(service.error()));
    pointAt(service.address());
    m_f->loginAs("Анна");
    // All tabs are visited before the refresh, so the Products check at the end shows that an
    // already built tab follows the new base.
    m_f->visitEveryTab();
    QLabel* line = label("statusLine");
    QTRY_COMPARE_WITH_TIMEOUT(line->text(), QStringLiteral("Доступна новая база продуктов"), 20000);
    auto* bar = namedChild<QProgressBar>(m_f->window.get(), "baseDownloadProgress");
    bool barShown = false;
    // barShown records whether, at any progress report, the bar was visible with a positive
    // maximum and received was not above total. For example, 512 of 2048 bytes with the bar
    // visible sets it, and once it is true it stays true.
    connect(&m_f->window->updates().base(), &BaseRefresh::downloadProgress, this,
        [&](qint64 received, qint64 total) {
            barShown = barShown || (bar->isVisible() && total > 0 && bar->maximum() > 0 && received <= total);
        });
    // The blink is stopped so that the line is visible at the moment of the click.
    m_f->window->statusBlink().stop();
    QVERIFY(line->isVisible());

    click(line);
    QTRY_COMPARE_WITH_TIMEOUT(m_f->prompts.shown, QStringList { kUpdated }, 20000);

    QVERIFY(barShown);
    // After the refresh the bar is hidden, the line reports the current base with its 3 products,
    // news is false and the blink has stopped.
    QVERIFY(!bar->isVisible());
    QCOMPARE(line->text(), QStringLiteral("База продуктов актуальна (3)"));
    QCOMPARE(line->property("news").toBool(), false);
    QVERIFY(!m_f->window->statusBlink().isRunning());
    // The previous base is kept as base.bak in the user data folder, and the store gains a
    // base_upd_date value.
    QVERIFY(QFile::exists(m_f->config.userDataRoot + "data/base.bak"));
    QVERIFY(!UserStore(m_f->config.storePath).value("base_upd_date").toString().isEmpty());
    // The Products tab shows the new base at once.
    auto* shipped = namedChild<QTableView>(m_f->window.get(), "shippedTable");
    QCOMPARE(shipped->model()->rowCount(), 3);
    QCOMPARE(shipped->model()->index(0, 0).data().toString(), QStringLiteral("Борщ"));

    // Asked again, the base is current.
    click(line);
    // The second click raises a second prompt, and it says the base is current.
    QTRY_COMPARE_WITH_TIMEOUT(m_f->prompts.shown.size(), 2, 20000);
    QCOMPARE(m_f->prompts.shown.last(), QStringLiteral("База актуальна."));
}

void TestUpdateShell::everyRefreshCommandAsksTheService_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("menu") << "menu";
    QTest::newRow("Products tab") << "button";
    QTest::newRow("online icon") << "onlineIcon";
    QTest::newRow("status line") << "statusLine";
}

void TestUpdateShell::everyRefreshCommandAsksTheService()
{
    QFETCH(QString, command);
    // Mode::Hang keeps each refresh busy, so one command makes one download request and the bar
    // stays up.
    scriptStandIn("!261;2.61;;;;;;;", StandInServer::Mode::Hang);
    m_f->loginAs("Анна");
    QTRY_VERIFY_WITH_TIMEOUT(label("onlineIcon")->isVisible(), 20000);
    // Login asks /base/update.php once. Each command must ask again, so that count becomes 2 while
    // /base/new.csv is asked once.
    QCOMPARE(requestsTo("/base/update.php"), 1);

    if (command == "menu") {
        action("updateProductBaseAction")->trigger();
    } else if (command == "button") {
        // The Products tab is made current first, so the button is pressed from the tab where it
        // lives.
        m_f->window->tabs().setCurrentIndex(int(MainTab::Products));
        namedChild<QPushButton>(m_f->window.get(), "updateBaseButton")->click();
    } else {
        // For the last two rows the command is the object name of the label to click.
        click(label(qPrintable(command)));
    }
    QTRY_COMPARE(requestsTo("/base/new.csv"), 1);
    QCOMPARE(requestsTo("/base/update.php"), 2);
    QTRY_VERIFY(namedChild<QProgressBar>(m_f->window.get(), "baseDownloadProgress")->isVisible());
}

void TestUpdateShell::newerVersionOpensTheUpdateDialog()
{
    RunningService service;
    // The version section offers a newer version, a download page path and a greeting message.
    QVERIFY2(service.start(kServiceProducts,
                 "[version]\nbuild=262\nversion=2.62\ndate=01.12.2026\npage=/download.htm\n"
                 "message=\"Вышла версия 2.62\"\nlink=https://zumo.example/news\n"),
        qPrintable(service.error()));
    pointAt(service.address());
    m_f->loginAs("Анна");

    // Login alone opens the dialog once the service has answered.
    QTRY_VERIFY_WITH_TIMEOUT(updateDialog()->isVisible(), 20000);
    QWidget* dialog = updateDialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Обновление программы"));
    QCOMPARE(label("updateHeadline")->text(), QStringLiteral("Версия устарела, обновите программу!"));
    QCOMPARE(label("updateVersion")->text(), QStringLiteral("Версия: 2.62"));
    QCOMPARE(label("updateDate")->text(), QStringLiteral("Дата: 01.12.2026"));
    QCOMPARE(label("updateAdvice")->text(),
        QStringLiteral(
            "Настоятельно рекомендуется устанавливать все обновления!\nВ них исправляются ошибки, и "
            "расширяется функционал программы."));
    // Both folder fields show native separators, and the data root field cannot be edited.
    QCOMPARE(namedChild<QLineEdit>(dialog, "programFolderField")->text(),
        QDir::toNativeSeparators(m_f->config.programFolder));
    QCOMPARE(namedChild<QLineEdit>(dialog, "dataRootField")->text(),
        QDir::toNativeSeparators(m_f->config.userDataRoot));
    QVERIFY(namedChild<QLineEdit>(dialog, "dataRootField")->isReadOnly());
    // The base offer stays on the status line, and the service message becomes the start window
    // greeting.
    QCOMPARE(label("statusLine")->text(), QStringLiteral("Доступна новая база продуктов"));
    QCOMPARE(namedChild<QLabel>(&m_f->startWindow(), "greetingLabel")->text(),
        QStringLiteral("Вышла версия 2.62"));

    // "Скачать" opens the page of the new version and keeps the dialog; nothing is downloaded.
    namedChild<QPushButton>(dialog, "downloadUpdateButton")->click();
    // The page path is resolved against the service address.
    QCOMPARE(m_opener->opened, QList<QUrl> { QUrl(service.address() + "/download.htm") });
    QVERIFY(dialog->isVisible());
    // Pressing the button writes an install key to the store and leaves no .exe or .new file in
    // the data root.
    QVERIFY(UserStore(m_f->config.storePath).contains("install"));
    QVERIFY(QDir(m_f->config.userDataRoot).entryList({ "*.exe", "*.new" }, QDir::Files).isEmpty());

    click(label("versionHistoryLink"));
    QCOMPARE(m_opener->opened.last(), QUrl(service.address() + "/?history.htm"));

    auto* autoInstall = namedChild<QCheckBox>(dialog, "autoInstallBox");
    // The box starts checked, and clicking it clears autoUpdate in the profile settings at once.
    QVERIFY(autoInstall->isChecked());
    QCOMPARE(autoInstall->toolTip(),
        QStringLiteral("Выключите эту опцию если наблюдаются проблемы с обновлением"));
    autoInstall->click();
    QCOMPARE(m_f->window->session().profile().settings.autoUpdate, false);

    // Remind later hides the dialog and stores today's date under upd, in day.month.year form.
    namedChild<QPushButton>(dialog, "remindLaterButton")->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(UserStore(m_f->config.storePath).value("upd").toString(),
        m_f->window->session().clock().today().toString("dd.MM.yyyy"));

    // Check update reopens the same dialog, which keeps the box unchecked. Open site closes it and
    // opens the download page again.
    action("checkUpdateAction")->trigger();
    QVERIFY(dialog->isVisible());
    QVERIFY(!autoInstall->isChecked());
    namedChild<QPushButton>(dialog, "openSiteButton")->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(m_opener->opened.last(), QUrl(service.address() + "/download.htm"));
    QCOMPARE(m_f->prompts.shown, QStringList());
}

void TestUpdateShell::checkUpdateShowsTheLastReplyWithoutAsking()
{
    // The default mode answers the base download, and this version reply reports that the program
    // is current.
    scriptStandIn("!261;2.61;20.01.2014;;;;;;");
    m_f->loginAs("Анна");
    QTRY_VERIFY_WITH_TIMEOUT(label("onlineIcon")->isVisible(), 20000);
    // The requests made so far are counted, so that any request sent by the check action would
    // show up in the count.
    const qsizetype asked = m_standIn->requestLines.size();
    QVERIFY(!updateDialog()->isVisible());

    action("checkUpdateAction")->trigger();
    QVERIFY(updateDialog()->isVisible());
    QCOMPARE(label("updateHeadline")->text(), QStringLiteral("Версия актуальна, обновление не требуется."));
    QCOMPARE(label("updateVersion")->text(), QStringLiteral("Версия: 2.61"));
    // The wait gives a request sent by the action time to reach the server before the count is
    // compared.
    QTest::qWait(100);
    QCOMPARE(m_standIn->requestLines.size(), asked);
    namedChild<QPushButton>(updateDialog(), "cancelUpdateButton")->click();
    QVERIFY(!updateDialog()->isVisible());
}

void TestUpdateShell::greetingFollowsOnlyWebLinks_data()
{
    QTest::addColumn<QByteArray>("link");
    QTest::addColumn<bool>("followed");
    QTest::newRow("https") << QByteArray("https://zumo.example/news") << true;
    QTest::newRow("http") << QByteArray("http://zumo.example/news") << true;
    QTest::newRow("script") << QByteArray("javascript:alert(1)") << false;
    QTest::newRow("file") << QByteArray("file:///etc/passwd") << false;
    QTest::newRow("program") << QByteArray("/usr/bin/xterm") << false;
    QTest::newRow("none") << QByteArray() << false;
}

void TestUpdateShell::greetingFollowsOnlyWebLinks()
{
    QFETCH(QByteArray, link);
    QFETCH(bool, followed);
    // The note carries markup and a link of its own. Both must show as literal text, and only the
    // row's link, never the one inside the note, may be opened.
    const QString note = QStringLiteral("<b>Скидки</b> & <a href=\"file:///etc\">новости</a>");
    // The note and the row's link go into the version reply after the other fields.
    scriptStandIn("!261;2.61;;;;;;" + note.toUtf8() + ";" + link);
    // The base is current, so the line is free for the note.
    UserStore(m_f->config.storePath).setValue("base_upd_date", "s2");
    m_f->loginAs("Анна");
    QLabel* line = label("statusLine");
    QTRY_COMPARE_WITH_TIMEOUT(line->text(), note, 20000);
    // With plain text format the markup appears as typed instead of being rendered.
    QCOMPARE(line->textFormat(), Qt::PlainText);

    // Switching profile shows the start window, where the greeting repeats the same note.
    action("switchProfileAction")->trigger();
    QVERIFY(m_f->startWindow().isVisible());
    auto* greeting = namedChild<QLabel>(&m_f->startWindow(), "greetingLabel");
    QCOMPARE(greeting->text(), note);
    QCOMPARE(greeting->textFormat(), Qt::PlainText);
    click(greeting);
    // Only http and https links are opened. The https row expects exactly one URL, while the
    // script, file, program and empty rows expect an empty list.
    QCOMPARE(m_opener->opened, followed ? QList<QUrl> { QUrl(QString::fromUtf8(link)) } : QList<QUrl>());
}

void TestUpdateShell::switchingProfileDropsARunningRefresh()
{
    scriptStandIn("!261;2.61;;;;;;;", StandInServer::Mode::Hang);
    m_f->loginAs("Анна");
    QTRY_VERIFY_WITH_TIMEOUT(label("onlineIcon")->isVisible(), 20000);
    action("updateProductBaseAction")->trigger();
    QTRY_COMPARE(requestsTo("/base/new.csv"), 1);
    // The download is held open, so the refresh is still busy.
    QVERIFY(m_f->window->updates().base().isBusy());

    action("switchProfileAction")->trigger();
    // Switching profile ends the refresh at once: it is no longer busy and the bar is hidden.
    QVERIFY(!m_f->window->updates().base().isBusy());
    QVERIFY(!namedChild<QProgressBar>(m_f->window.get(), "baseDownloadProgress")->isVisible());

    // The next profile's refresh goes out again, and its download is taken.
    m_standIn->script("/base/new.csv", { 200, Scramble(kServiceProducts).bytes });
    m_f->typeProfile("Анна");
    m_f->loginButton()->click();
    // This is the third request to /base/update.php: the first login, the manual refresh and the
    // new login.
    QTRY_COMPARE(requestsTo("/base/update.php"), 3);
    action("updateProductBaseAction")->trigger();
    // The refresh after the new login ends with the same prompt as an ordinary one.
    QTRY_COMPARE_WITH_TIMEOUT(m_f->prompts.shown, QStringList { kUpdated }, 20000);
}

QTEST_MAIN(TestUpdateShell)
#include "tst_updateshell.moc"
