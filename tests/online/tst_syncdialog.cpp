/*
 * Drives the synchronise dialog end to end through a ShellFixture shell and a StandInServer that
 * records each request and answers as the test scripts it. For every test, init builds a fresh
 * server and shell and points ZUMO_SERVICE_URL at the server, and cleanup tears both down.
 * openDialog logs in, fixes the session clock at kToday 10:00, clears the recorded prompts and
 * triggers the menu action. Tests then type an account and click buttons, and check prompts.shown,
 * the server's recorded requests and folder snapshots. The last test uses a RunningService and a
 * second shell to carry one profile between two machines in both directions.
 */
#include "core/DayGrids.h"
#include "core/Folders.h"
#include "core/TextFile.h"
#include "online/SyncDialog.h"
#include "online/SyncFile.h"
#include "shell/MainMenu.h"
#include "support/FileBytes.h"
#include "support/FolderSnapshot.h"
#include "support/RunningService.h"
#include "support/ShellFixture.h"
#include "support/StandInServer.h"
#include "support/Widgets.h"

#include <QAction>
#include <QLabel>
#include <QNetworkProxy>
#include <QToolButton>

namespace {

// A 14-character account, inside the 14 to 16 characters that the upload check accepts, so both
// upload and download go ahead with it.
const QString kAccount = QStringLiteral("k3y-0f-14-char");
// Date fixed on the session clock, and therefore the date expected in day-file names, backup names
// and sync headers, such as 05.03.2026.
const QDate kToday(2026, 3, 5);

// Reads a fixture from the sync subfolder of ZUMO_FIXTURES as raw bytes, so it can be served
// unchanged as a scripted reply body.
QByteArray fixtureBytes(const char* name)
{
    return bytesOf(QStringLiteral(ZUMO_FIXTURES "/sync/") + QLatin1String(name));
}

// The profile's own files, those a sync file carries.
QMap<QString, QByteArray> syncedFiles(const QString& profileDir)
{
    QMap<QString, QByteArray> files = folderSnapshot(profileDir);
    // A key containing '/' lies in a subfolder such as photo/, so it is dropped and only top-level
    // files remain. erase returns the following iterator, which is why the loop advances with
    // std::next only when nothing was erased.
    for (auto it = files.begin(); it != files.end();)
        it = it.key().contains(u'/') ? files.erase(it) : std::next(it);
    return files;
}

} // namespace

// Qt Test calls initTestCase once, then runs each private slot in turn, with init before it and
// cleanup after it. A slot ending in _data supplies the rows for the slot of the same name.
class TestSyncDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuSavesTheDayAndOpensTheDialog();
    void profileButtonOpensTheDialogWithTheStoredAccount();
    void uploadRefusesAnUnfitAccount_data();
    void uploadRefusesAnUnfitAccount();
    void uploadPostsTheProfileUnderItsCode();
    void uploadOfALineTheFileCannotCarryIsRefused();
    void uploadFailuresAreTold_data();
    void uploadFailuresAreTold();
    void downloadAddressOfMariaAndAnyAccount_data();
    void downloadAddressOfMariaAndAnyAccount();
    void downloadWithoutAccountAsksForIt();
    void downloadFailuresWriteNothing_data();
    void downloadFailuresWriteNothing();
    void requestOfALeftProfileEndsSilently();
    void hostileDownloadsWriteNothing_data();
    void hostileDownloadsWriteNothing();
    void cancelledQuestionWritesNothing();
    void fileForIvanWhileMariaIsOpenReturnsToTheStartWindow();
    void fileForTheOpenProfileLogsInAgain();
    void exportAddsTxtAndImportRestores();
    void failedExportIsNoSuccess();
    void laptopAndDesktopThroughTheRealService();

private:
    // Logs into name and opens the dialog from the menu.
    SyncDialog& openDialog(ShellFixture& f, const QString& name);
    // The field is cleared first, so the typed text replaces any account that the dialog filled in
    // from the profile.
    void typeAccount(SyncDialog& dialog, const QString& account);

    // Rebuilt by init for every test, so logins, prompts and files never carry over from one test
    // to the next.
    std::unique_ptr<ShellFixture> m_f;
    // Its address goes into ZUMO_SERVICE_URL. Tests script a reply for each path and read back the
    // requests it received.
    std::unique_ptr<StandInServer> m_server;
};

void TestSyncDialog::initTestCase()
{
    // Only services on this machine are ever asked.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

void TestSyncDialog::init()
{
    // The server starts before the shell is built, so its address is already in the environment
    // when the shell is created.
    m_server = std::make_unique<StandInServer>();
    qputenv("ZUMO_SERVICE_URL", m_server->address().toUtf8());
    m_f = std::make_unique<ShellFixture>();
}

void TestSyncDialog::cleanup()
{
    // Teardown runs in the reverse order of init, and the variable is removed so that no later
    // test inherits the address.
    m_f.reset();
    m_server.reset();
    qunsetenv("ZUMO_SERVICE_URL");
}

SyncDialog& TestSyncDialog::openDialog(ShellFixture& f, const QString& name)
{
    f.loginAs(name);
    // Pinning the clock makes every date-derived name and header equal kToday, whatever day the
    // test actually runs.
    f.window->session().clock().setFixed(QDateTime(kToday, QTime(10, 0)));
    // Clearing the prompts raised by the login means that later comparisons see only the messages
    // caused by the dialog.
    f.prompts.shown.clear();
    f.window->findChild<QAction*>("synchroniseAction")->trigger();
    auto* dialog = namedChild<SyncDialog>(f.window.get(), "syncDialog");
    // qFatal aborts the whole run, because every caller goes on to use the returned reference.
    if (!dialog->isVisible())
        qFatal("the dialog is not shown");
    return *dialog;
}

void TestSyncDialog::typeAccount(SyncDialog& dialog, const QString& account)
{
    auto* field = namedChild<QLineEdit>(&dialog, "syncAccount");
    field->clear();
    typeText(field, account);
}

void TestSyncDialog::menuSavesTheDayAndOpensTheDialog()
{
    m_f->loginAs("Анна");
    m_f->window->session().day().DayComment = QStringLiteral("Поход");
    m_f->prompts.shown.clear();
    m_f->window->findChild<QAction*>("synchroniseAction")->trigger();
    QCOMPARE(TextFile::readLines(m_f->window->session().day().currentDayFile()).lines.value(0), "Поход");
    auto* dialog = namedChild<SyncDialog>(m_f->window.get(), "syncDialog");
    QVERIFY(dialog->isVisible());
    // Opening the dialog raises no prompt at all.
    QCOMPARE(m_f->prompts.shown, QStringList());
    QStringList texts;
    // All label texts are joined, so each expected sentence is found whichever label holds it,
    // including text with a line break inside.
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        texts.append(label->text());
    const QString all = texts.join(u'\n');
    for (const char* text :
        { "Внимание! Синхронизируется только текущий профиль!", "Все совпадающие данные будут заменены.",
            "(база продуктов не синхронизируется, используйте экспорт/импорт\nна вкладке продукты или в "
            "меню программы)",
            "Либо воспользуйтесь возможностью экспорта / импорта данных в файл, чтобы не хранить данные на "
            "сервере." })
        QVERIFY2(all.contains(QString::fromUtf8(text)), text);
    // The warning label alone is checked for bold text.
    QVERIFY(namedChild<QLabel>(dialog, "syncWarning")->font().bold());
    QCOMPARE(namedChild<QPushButton>(dialog, "uploadButton")->text(), "Закачать данные на сервер");
    QCOMPARE(namedChild<QPushButton>(dialog, "downloadButton")->text(), "Скачать данные в программу");
    QCOMPARE(namedChild<QPushButton>(dialog, "exportButton")->text(), "Выгрузить в файл");
    QCOMPARE(namedChild<QPushButton>(dialog, "importButton")->text(), "Загрузить из файла");
    // Escape closes the dialog in the same way as reject.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
}

void TestSyncDialog::profileButtonOpensTheDialogWithTheStoredAccount()
{
    m_f->loginAs("Анна");
    // As settings.ini gave it at the login.
    m_f->window->session().profile().settings.syncAccount = "stored-account-1";
    namedChild<QToolButton>(m_f->window.get(), "synchroniseButton")->click();
    auto* dialog = namedChild<SyncDialog>(m_f->window.get(), "syncDialog");
    QVERIFY(dialog->isVisible());
    auto* field = namedChild<QLineEdit>(dialog, "syncAccount");
    // The field shows the account held in the profile settings when the dialog opens.
    QCOMPARE(field->text(), "stored-account-1");
    // Password echo mode masks the account on screen.
    QCOMPARE(field->echoMode(), QLineEdit::Password);

    // A typed account is the profile's from then on, and the next save keeps it.
    typeAccount(*dialog, "другой-аккаунт-2");
    // reject closes the dialog without any transfer. The typed account is already in the profile
    // settings, and the day save writes settings.ini.
    dialog->reject();
    m_f->window->session().day().save();
    // The test expects the account at line index 41 of the saved settings.ini.
    QCOMPARE(
        TextFile::readLines(m_f->profileDir("Анна") + "settings.ini").lines.value(41), "другой-аккаунт-2");
}

void TestSyncDialog::uploadRefusesAnUnfitAccount_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("told");
    // Empty input and the lengths just outside 14 to 16 (13 and 17) all get the fill-in message. A
    // slash gets the message about forbidden characters instead.
    QTest::newRow("empty") << ""
                           << "Заполните аккаунт.";
    QTest::newRow("13 characters") << "abcdefghijklm"
                                   << "Заполните аккаунт.";
    QTest::newRow("17 characters") << "abcdefghijklmnopq"
                                   << "Заполните аккаунт.";
    QTest::newRow("slash") << "abcdefg/hijklmn"
                           << "Аккаунт не может содержать \"/\", \"\\\" и управляющие символы.";
}

void TestSyncDialog::uploadRefusesAnUnfitAccount()
{
    QFETCH(QString, account);
    QFETCH(QString, told);
    SyncDialog& dialog = openDialog(*m_f, "Мария");
    typeAccount(dialog, account);
    namedChild<QPushButton>(&dialog, "uploadButton")->click();
    // A refused account raises exactly one prompt, with the text from the row.
    QCOMPARE(m_f->prompts.shown, QStringList { told });
    // Focus goes back to the account field so the user can correct it.
    QCOMPARE(dialog.focusWidget(), namedChild<QLineEdit>(&dialog, "syncAccount"));
    // The short wait gives a request sent by mistake time to reach the server before the count is
    // checked.
    QTest::qWait(50);
    QCOMPARE(m_server->requestsTo("/users/").size(), 0);
    QVERIFY(namedChild<QPushButton>(&dialog, "uploadButton")->isEnabled());
}

void TestSyncDialog::uploadPostsTheProfileUnderItsCode()
{
    // A 200 reply whose body is exactly OK is the only reply treated as success, as the failure
    // rows show.
    m_server->script("/users/upload2.php", { 200, "OK" });
    SyncDialog& dialog = openDialog(*m_f, "Мария");
    typeAccount(dialog, "abcdefghijklmn");
    auto* upload = namedChild<QPushButton>(&dialog, "uploadButton");
    upload->click();
    // No second upload while the first one runs.
    QVERIFY(!upload->isEnabled());
    // QTRY_COMPARE runs the event loop until the reply is handled. The button is enabled again
    // only after that.
    QTRY_COMPARE(m_f->prompts.shown, QStringList { "Данные успешно сохранены на сервере." });
    QVERIFY(upload->isEnabled());

    QCOMPARE(m_server->requestsTo("/users/").size(), 1);
    const StandInServer::Request request = m_server->requestsTo("/users/").first();
    QVERIFY(request.line.startsWith("POST /users/upload2.php "));
    const QByteArray& body = request.body;
    // The multipart body carries MAX_FILE_SIZE, KEY with the typed account, PROF with the profile
    // code (mariya for Мария) and a DF2SOW file part sent as text/html.
    QVERIFY(body.contains("name=\"MAX_FILE_SIZE\"\r\n\r\n30000000\r\n"));
    QVERIFY(body.contains("name=\"KEY\"\r\n\r\nabcdefghijklmn\r\n"));
    QVERIFY(body.contains("name=\"PROF\"\r\n\r\nmariya\r\n"));
    QVERIFY(body.contains("name=\"DF2SOW\""));
    QVERIFY(body.contains("Content-Type: text/html"));
    // Packing the same profile for the same date gives the expected content, so the body must
    // contain its encoded bytes.
    const SyncFile::Packed packed = SyncFile::Pack(m_f->profileDir("Мария"), "Мария", kToday);
    QVERIFY(body.contains(SyncFile::Encode(packed.lines)));
    // The settings file travels inside the upload too.
    QVERIFY(body.contains("[FILE=settings.ini]\r\n"));
    // Nothing of the upload is left behind in the data folder.
    QCOMPARE(QDir(m_f->config.userDataRoot + "data").entryList(QDir::Files), QStringList());
}

void TestSyncDialog::uploadOfALineTheFileCannotCarryIsRefused()
{
    m_server->script("/users/upload2.php", { 200, "OK" });
    m_f->loginAs("Мария");
    // A day comment that reads as a file marker would split the day file for the receiver. Packing
    // refuses it, so the upload stops before any request is sent.
    m_f->window->session().day().DayComment = "[FILE=memo.ini]";
    const QString dayFile = QFileInfo(m_f->window->session().day().currentDayFile()).fileName();
    m_f->prompts.shown.clear();
    m_f->window->findChild<QAction*>("synchroniseAction")->trigger();
    auto* dialog = namedChild<SyncDialog>(m_f->window.get(), "syncDialog");
    typeAccount(*dialog, "abcdefghijklmn");
    namedChild<QPushButton>(dialog, "uploadButton")->click();
    QCOMPARE(m_f->prompts.shown.size(), 1);
    // The message starts with the full path of the day file, that is the profile folder plus the
    // day file name, followed by the pack error.
    QVERIFY2(m_f->prompts.shown.first().startsWith("Не удалось подготовить файл \"" + m_f->profileDir("Мария")
                 + dayFile + "\" к синхронизации:"),
        qPrintable(m_f->prompts.shown.first()));
    QTest::qWait(50);
    QCOMPARE(m_server->requestsTo("/users/").size(), 0);
    // After a refusal the button stays enabled for another try.
    QVERIFY(namedChild<QPushButton>(dialog, "uploadButton")->isEnabled());
}

void TestSyncDialog::uploadFailuresAreTold_data()
{
    QTest::addColumn<StandInServer::Script>("script");
    QTest::addColumn<QString>("told");
    // Any body other than exactly OK is quoted back, even one that starts with OK, and an empty
    // body is shown as (пусто). A 500 or no answer at all gets the "could not save" message with
    // its cause on a second line.
    QTest::newRow("other reply") << StandInServer::Script { 200, "Error: disk full" }
                                 << "Сервер не подтвердил, что сохранил данные. Его ответ:\nError: disk full";
    QTest::newRow("OK with more") << StandInServer::Script { 200,
        "OK, but not stored" } << "Сервер не подтвердил, что сохранил данные. Его ответ:\nOK, but not stored";
    QTest::newRow("empty reply") << StandInServer::Script { 200, "" }
                                 << "Сервер не подтвердил, что сохранил данные. Его ответ:\n(пусто)";
    QTest::newRow("500") << StandInServer::Script { 500, "OK" }
                         << "Не удалось сохранить данные на сервере.\nСервис ответил ошибкой 500.";
    QTest::newRow("hang") << StandInServer::Script { 200, "OK", StandInServer::Mode::Hang }
                          << "Не удалось сохранить данные на сервере.\nСервис не ответил вовремя.";
}

void TestSyncDialog::uploadFailuresAreTold()
{
    QFETCH(StandInServer::Script, script);
    QFETCH(QString, told);
    m_server->script("/users/upload2.php", script);
    SyncDialog& dialog = openDialog(*m_f, "Мария");
    dialog.setRequestLimits({ 500, 1 << 20 });
    typeAccount(dialog, "abcdefghijklmn");
    auto* upload = namedChild<QPushButton>(&dialog, "uploadButton");
    upload->click();
    QTRY_COMPARE(m_f->prompts.shown, QStringList { told });
    // Whatever the failure, the button is enabled again at the end.
    QVERIFY(upload->isEnabled());
}

void TestSyncDialog::downloadAddressOfMariaAndAnyAccount_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QByteArray>("path");
    // The path is /users/ followed by the profile code, the account and .txt, with nothing between
    // them. For example mariya plus x gives /users/mariyax.txt. Download accepts any non-empty
    // length, so 13, 17 and 1 characters all go through.
    QTest::newRow("13 characters") << "abcdefghijklm" << QByteArray("/users/mariyaabcdefghijklm.txt");
    QTest::newRow("17 characters") << "abcdefghijklmnopq" << QByteArray("/users/mariyaabcdefghijklmnopq.txt");
    QTest::newRow("one character") << "x" << QByteArray("/users/mariyax.txt");
    // The characters ?, # and % are percent-encoded. They stay part of the path, and no query is
    // sent.
    QTest::newRow("query characters stay in the path")
        << "a?b#c%d" << QByteArray("/users/mariyaa%3Fb%23c%25d.txt");
}

void TestSyncDialog::downloadAddressOfMariaAndAnyAccount()
{
    QFETCH(QString, account);
    QFETCH(QByteArray, path);
    SyncDialog& dialog = openDialog(*m_f, "Мария");
    typeAccount(dialog, account);
    namedChild<QPushButton>(&dialog, "downloadButton")->click();
    QTRY_COMPARE(m_server->requestsTo("/users/").size(), 1);
    QCOMPARE(StandInServer::pathOf(m_server->requestsTo("/users/").first().line), path);
    QCOMPARE(StandInServer::rawQueryOf(m_server->requestsTo("/users/").first().line), QByteArray());
    // Waits until the dialog reports some outcome, so the request is finished before cleanup
    // destroys the server.
    QTRY_VERIFY(!m_f->prompts.shown.isEmpty());
}

void TestSyncDialog::downloadWithoutAccountAsksForIt()
{
    SyncDialog& dialog = openDialog(*m_f, "Мария");
    namedChild<QPushButton>(&dialog, "downloadButton")->click();
    // An empty account fails before any network work, with a message different from the upload's.
    QCOMPARE(m_f->prompts.shown, QStringList { "Не заполнен аккаунт!" });
    QCOMPARE(dialog.focusWidget(), namedChild<QLineEdit>(&dialog, "syncAccount"));
    QTest::qWait(50);
    QCOMPARE(m_server->requestsTo("/users/").size(), 0);
}

void TestSyncDialog::downloadFailuresWriteNothing_data()
{
    QTest::addColumn<StandInServer::Script>("script");
    QTest::addColumn<QString>("told");
    // Every download failure starts with the same no-data text. Causes beyond a plain 404 are
    // added on a second line.
    const QString none = "На сервере не хранится таких данных! Проверьте имя профиля или аккаунт.";
    QTest::newRow("404") << StandInServer::Script { 404, "No data" } << none;
    QTest::newRow("500") << StandInServer::Script { 500, "" } << none + "\nСервис ответил ошибкой 500.";
    QTest::newRow("hang") << StandInServer::Script { 200, "", StandInServer::Mode::Hang }
                          << none + "\nСервис не ответил вовремя.";
    // A complete, valid sync file that the server cuts short must still be refused as incomplete.
    QTest::newRow("cut short") << StandInServer::Script { 200, fixtureBytes("ivan-filet.txt"),
        StandInServer::Mode::Truncate }
                               << none + "\nОтвет сервиса пришёл не полностью.";
}

void TestSyncDialog::downloadFailuresWriteNothing()
{
    QFETCH(StandInServer::Script, script);
    QFETCH(QString, told);
    m_server->script("/users/mariya" + kAccount.toUtf8() + ".txt", script);
    SyncDialog& dialog = openDialog(*m_f, "Мария");
    dialog.setRequestLimits({ 500, 1 << 20 });
    // Snapshot of the whole user data root. Comparing it afterwards proves that a failed download
    // wrote nothing, not even a backup.
    const auto before = folderSnapshot(m_f->config.userDataRoot);
    typeAccount(dialog, kAccount);
    auto* download = namedChild<QPushButton>(&dialog, "downloadButton");
    download->click();
    // The button stays disabled while the request is in flight.
    QVERIFY(!download->isEnabled());
    QTRY_COMPARE(m_f->prompts.shown, QStringList { told });
    QVERIFY(download->isEnabled());
    QCOMPARE(folderSnapshot(m_f->config.userDataRoot), before);
}

void TestSyncDialog::requestOfALeftProfileEndsSilently()
{
    // The reply hangs, so the request is still open when the profile is left.
    m_server->script("/users/mariya" + kAccount.toUtf8() + ".txt", { 200, "", StandInServer::Mode::Hang });
    SyncDialog& dialog = openDialog(*m_f, "Мария");
    dialog.setRequestLimits({ 300, 1 << 20 });
    typeAccount(dialog, kAccount);
    auto* download = namedChild<QPushButton>(&dialog, "downloadButton");
    download->click();
    // Waits until the request has reached the server, so it really is in flight before the dialog
    // closes.
    QTRY_COMPARE(m_server->requestsTo("/users/").size(), 1);
    dialog.reject();
    // Switching profiles closes the open profile and shows the start window.
    m_f->window->findChild<QAction*>("switchProfileAction")->trigger();
    QVERIFY(m_f->startWindow().isVisible());
    QTest::qWait(600);
    // When the hanging request finally ends, no prompt appears for the profile that was left, and
    // the button is usable again.
    QCOMPARE(m_f->prompts.shown, QStringList());
    QVERIFY(download->isEnabled());
}

void TestSyncDialog::hostileDownloadsWriteNothing_data()
{
    QTest::addColumn<QByteArray>("body");
    // Each row serves one malformed sync file from the fixtures, plus an HTML page sent with
    // status 200.
    for (const char* name : { "dotdot-name.txt", "absolute-name.txt", "subfolder-name.txt", "empty-name.txt",
             "not-txt-name.txt", "empty-profile.txt", "profile-dotdot.txt", "profile-path.txt",
             "profile-data.txt", "first-line-without-date.txt", "first-line-unclosed.txt" })
        QTest::newRow(name) << fixtureBytes(name);
    QTest::newRow("a web page") << QByteArray("<html><body>Not found</body></html>");
}

void TestSyncDialog::hostileDownloadsWriteNothing()
{
    QFETCH(QByteArray, body);
    // The row must not carry the <missing> marker.
    QVERIFY(body != "<missing>");
    m_server->script("/users/mariya" + kAccount.toUtf8() + ".txt", { 200, body });
    SyncDialog& dialog = openDialog(*m_f, "Мария");
    // The files around the data root that a hostile name would reach.
    const QDir outside(m_f->tmp.path());
    const auto before = folderSnapshot(outside.path());
    typeAccount(dialog, kAccount);
    namedChild<QPushButton>(&dialog, "downloadButton")->click();
    // Every malformed reply ends with the same generic message, and both the dialog and the main
    // window stay open.
    QTRY_COMPARE(m_f->prompts.shown, QStringList { "Что-то пошло не так!" });
    QCOMPARE(folderSnapshot(outside.path()), before);
    QVERIFY(dialog.isVisible());
    QVERIFY(m_f->window->isVisible());
}

void TestSyncDialog::cancelledQuestionWritesNothing()
{
    // The fixture belongs to Иван, although the file is requested for Мария.
    m_server->script("/users/mariya" + kAccount.toUtf8() + ".txt", { 200, fixtureBytes("ivan-filet.txt") });
    SyncDialog& dialog = openDialog(*m_f, "Мария");
    const auto before = folderSnapshot(m_f->config.userDataRoot);
    typeAccount(dialog, kAccount);
    // Declining the confirmation question, which shows the file's date and profile, must leave the
    // data root exactly as it was.
    m_f->prompts.queueAnswer(false);
    namedChild<QPushButton>(&dialog, "downloadButton")->click();
    QTRY_COMPARE(
        m_f->prompts.shown, QStringList { "[ Дата: 05.03.2026. Профиль: Иван ]  Синхронизировать?" });
    QCOMPARE(folderSnapshot(m_f->config.userDataRoot), before);
    QVERIFY(dialog.isVisible());
}

void TestSyncDialog::fileForIvanWhileMariaIsOpenReturnsToTheStartWindow()
{
    m_server->script("/users/mariya" + kAccount.toUtf8() + ".txt", { 200, fixtureBytes("ivan-filet.txt") });
    SyncDialog& dialog = openDialog(*m_f, "Мария");
    dialog.setRequestLimits({ 5000, 1 << 20 });
    // The day file path is taken now, because the session no longer has an open profile once the
    // sync switches away.
    const QString mariaDay = m_f->window->session().day().currentDayFile();
    m_f->window->session().day().DayComment = "день Марии";
    typeAccount(dialog, kAccount);
    // Confirming writes Иван's files. Мария's profile is then closed and the start window lists
    // Иван.
    m_f->prompts.queueAnswer(true);
    namedChild<QPushButton>(&dialog, "downloadButton")->click();
    QTRY_COMPARE(m_f->prompts.shown,
        QStringList(
            { "[ Дата: 05.03.2026. Профиль: Иван ]  Синхронизировать?", "Синхронизация завершена." }));

    QVERIFY(!dialog.isVisible());
    QVERIFY(!m_f->window->isVisible());
    QVERIFY(m_f->startWindow().isVisible());
    QVERIFY(!m_f->window->session().profile().isOpen());
    QVERIFY(!m_f->startWindow().listedProfile("Иван").isEmpty());
    // Мария's day was saved on leaving, into her own folder.
    QCOMPARE(TextFile::readLines(mariaDay).lines.value(0), "день Марии");
    QCOMPARE(TextFile::readLines(m_f->profileDir("Иван") + "05.03.2026.txt").lines.value(1),
        "FILET;100;20;5;0;130;;;;08:30;;;");
    QCOMPARE(TextFile::readLines(m_f->profileDir("Иван") + "memo.ini").lines,
        QStringList { "08:00;Витамины;;1;;" });
    // The open profile was backed up under its code in data/ before anything was written.
    QVERIFY(QFile::exists(m_f->config.userDataRoot + "data/mariya.bak"));
}

void TestSyncDialog::fileForTheOpenProfileLogsInAgain()
{
    // The open profile is named in lower case, while the downloaded header names it with a capital
    // letter.
    SyncDialog& dialog = openDialog(*m_f, "мария");
    ShellFixture& f = *m_f;
    const QString dayName = QFileInfo(f.window->session().day().currentDayFile()).fileName();
    f.window->session().day().DayComment = "на экране до синхронизации";
    // Written by the other computer: the same profile, in other letter case.
    const QByteArray file = SyncFile::Encode({ "[DATE=04.03.2026. Профиль: Мария]", "[FILE=" + dayName + "]",
        "с другого компьютера", "Гречка;100;12;3;60;320;;;;13:00;;;", "1%%", "320", "71", "12", "3", "60",
        "2%%", "3%%", "0", "750", "4%%", "5%%", "[FILE=memo.ini]", "07:30;Зарядка;;1;;" });
    m_server->script("/users/mariya" + kAccount.toUtf8() + ".txt", { 200, file });
    typeAccount(dialog, kAccount);
    f.prompts.queueAnswer(true);
    namedChild<QPushButton>(&dialog, "downloadButton")->click();
    QTRY_COMPARE(f.prompts.shown,
        QStringList(
            { "[ Дата: 04.03.2026. Профиль: Мария ]  Синхронизировать?", "Синхронизация завершена." }));

    Session& session = f.window->session();
    QVERIFY(f.window->isVisible());
    QVERIFY(!f.startWindow().isVisible());
    // The profile is logged in again under its existing name, and the session shows the downloaded
    // day instead of the edited one.
    QCOMPARE(session.profile().name(), "мария");
    QCOMPARE(session.day().DayComment, "с другого компьютера");
    QCOMPARE(session.day().DiaryGrid.cell(1, DiaryColumn::Name), "Гречка");
    QCOMPARE(session.day().waterToday(), 750);
    QCOMPARE(session.day().RemindersGrid.cell(1, ReminderColumn::Text), "Зарядка");
    // What is on disk is what came, not the day that was on screen.
    QCOMPARE(TextFile::readLines(f.profileDir("мария") + dayName).lines.value(0), "с другого компьютера");
    // No second folder with the header's letter case is created.
    QVERIFY(!QFileInfo::exists(f.config.userDataRoot + "Мария"));
    // The backup holds the day as it was before.
    const SyncFile::Content backup
        = SyncFile::Parse(TextFile::readText(f.config.userDataRoot + "data/mariya.bak").text);
    QVERIFY(backup.ok);
    QCOMPARE(backup.profileName, "мария");
}

void TestSyncDialog::exportAddsTxtAndImportRestores()
{
    SyncDialog& dialog = openDialog(*m_f, "Мария");
    ShellFixture& f = *m_f;
    Session& session = f.window->session();
    const QString dayFile = session.day().currentDayFile();
    session.day().DayComment = "до выгрузки";
    session.day().save();
    // The chosen name has no extension. Export appends .txt and writes nothing under the bare
    // name.
    const QString chosen = f.tmp.filePath("export/Мария_05.03.2026");
    QDir().mkpath(f.tmp.filePath("export"));
    f.prompts.queueFileName(chosen);
    namedChild<QPushButton>(&dialog, "exportButton")->click();
    // The file dialog is recorded as a prompt holding the suggested name and filter, followed by
    // the success message.
    QCOMPARE(f.prompts.shown,
        QStringList({ "Мария_05.03.2026 Текст (*.txt)|*.txt", "Экспорт успешно завершен." }));
    QVERIFY(!QFileInfo::exists(chosen));
    QCOMPARE(bytesOf(chosen + ".txt"),
        SyncFile::Encode(SyncFile::Pack(f.profileDir("Мария"), "Мария", kToday).lines));

    // The day is changed and saved after the export, so the import has something to undo.
    session.day().DayComment = "после выгрузки";
    session.day().save();
    f.prompts.shown.clear();
    f.prompts.queueFileName(chosen + ".txt");
    f.prompts.queueAnswer(true);
    namedChild<QPushButton>(&dialog, "importButton")->click();
    // The import filter accepts .txt and .bak, so backups can be imported like any sync file.
    QCOMPARE(f.prompts.shown,
        QStringList({ "Текст (*.txt *.bak)|*.txt;*.bak",
            "[ Дата: 05.03.2026. Профиль: Мария ]  Синхронизировать?", "Синхронизация завершена." }));
    // The import puts back the exported day, both on disk and in the session.
    QCOMPARE(TextFile::readLines(dayFile).lines.value(0), "до выгрузки");
    QCOMPARE(session.day().DayComment, "до выгрузки");
    // The day as it was before the import is kept, and can be imported back.
    const QString backup = f.config.userDataRoot + "data/05.03.2026.bak";
    QVERIFY(TextFile::readText(backup).text.contains("после выгрузки"));

    // A second import on the same day keeps the first backup.
    f.window->findChild<QAction*>("synchroniseAction")->trigger();
    const QByteArray firstBackup = bytesOf(backup);
    f.prompts.queueFileName(backup);
    f.prompts.queueAnswer(true);
    namedChild<QPushButton>(&dialog, "importButton")->click();
    // Importing the backup brings back the day saved after the export.
    QCOMPARE(session.day().DayComment, "после выгрузки");
    QCOMPARE(bytesOf(backup), firstBackup);
    // The first backup of the day is kept, and the state just replaced goes to the next free name
    // with " (2)".
    QVERIFY(
        TextFile::readText(f.config.userDataRoot + "data/05.03.2026 (2).bak").text.contains("до выгрузки"));
}

void TestSyncDialog::failedExportIsNoSuccess()
{
    SyncDialog& dialog = openDialog(*m_f, "Мария");
    // The folder in this path does not exist, so writing the export fails.
    m_f->prompts.queueFileName(m_f->tmp.filePath("no such folder/Мария.txt"));
    namedChild<QPushButton>(&dialog, "exportButton")->click();
    // The file dialog and one further prompt are recorded, and that last prompt must be the error
    // text, not the success message.
    QCOMPARE(m_f->prompts.shown.size(), 2);
    QVERIFY2(m_f->prompts.shown.last().startsWith("Ошибка. Что-то пошло не так!\n"),
        qPrintable(m_f->prompts.shown.last()));

    m_f->prompts.shown.clear();
    m_f->prompts.queueFileName(m_f->tmp.filePath("no such file.txt"));
    namedChild<QPushButton>(&dialog, "importButton")->click();
    // Importing a file that does not exist gives the generic error as the second prompt, after the
    // file dialog.
    QCOMPARE(m_f->prompts.shown.value(1), "Что-то пошло не так!");
}

void TestSyncDialog::laptopAndDesktopThroughTheRealService()
{
    RunningService service;
    // The service starts with one line of data. If it fails to start, its error text is reported.
    QVERIFY2(service.start({ "Гречка;12,6;3,3;57,1;308;40" }), qPrintable(service.error()));
    // The variable is pointed at the service before the desktop shell is built.
    qputenv("ZUMO_SERVICE_URL", service.address().toUtf8());
    ShellFixture& laptop = *m_f;
    ShellFixture desktop;

    // The laptop's diary: a day, the reminders, the measurements and the settings.
    laptop.makeProfile("Мария");
    QFile::copy(ZUMO_FIXTURES "/zamer-three.ini", laptop.profileDir("Мария") + "zamer.ini");
    QFile::copy(ZUMO_FIXTURES "/day-entries-only.txt", laptop.profileDir("Мария") + "01.03.2026.txt");
    // The dialog is opened once to log in and then closed, so the session can be edited before the
    // upload.
    SyncDialog& laptopDialog = openDialog(laptop, "Мария");
    laptopDialog.reject();
    Session& laptopSession = laptop.window->session();
    laptopSession.day().DayComment = "Ноутбук";
    laptopSession.day().setWaterToday(1250);
    laptopSession.day().RemindersGrid.setDataRows({ { "08:00", "Витамины", "после еды", "1", "" } });
    laptopSession.profile().settings.name = "Мария Иванова";
    // Reopening the dialog from the menu first saves the edited day, which is then uploaded.
    laptop.window->findChild<QAction*>("synchroniseAction")->trigger();
    typeAccount(laptopDialog, kAccount);
    namedChild<QPushButton>(&laptopDialog, "uploadButton")->click();
    // The real service is given more time than the default QTRY timeout.
    QTRY_COMPARE_WITH_TIMEOUT(
        laptop.prompts.shown, QStringList { "Данные успешно сохранены на сервере." }, 20000);
    // The service stores the upload under users/ as code plus account plus .txt, the same path
    // that the download asks for.
    QVERIFY(QFile::exists(service.dataFolder() + "/users/mariya" + kAccount + ".txt"));

    SyncDialog& desktopDialog = openDialog(desktop, "Мария");
    typeAccount(desktopDialog, kAccount);
    desktop.prompts.queueAnswer(true);
    namedChild<QPushButton>(&desktopDialog, "downloadButton")->click();
    // Two prompts are expected: the confirmation question and the completion message.
    QTRY_COMPARE_WITH_TIMEOUT(desktop.prompts.shown.size(), 2, 20000);
    QCOMPARE(desktop.prompts.shown.last(), "Синхронизация завершена.");
    const auto laptopFiles = syncedFiles(laptop.profileDir("Мария"));
    // The laptop must hold all four kinds of top-level file, so the comparison below cannot pass
    // on two near-empty folders.
    for (const char* name : { "settings.ini", "memo.ini", "zamer.ini", "01.03.2026.txt" })
        QVERIFY2(laptopFiles.contains(name), name);
    // The desktop ends up with the same top-level files, byte for byte.
    QCOMPARE(syncedFiles(desktop.profileDir("Мария")), laptopFiles);
    Session& desktopSession = desktop.window->session();
    QCOMPARE(desktopSession.day().DayComment, "Ноутбук");
    QCOMPARE(desktopSession.day().waterToday(), 1250);
    QCOMPARE(desktopSession.day().RemindersGrid.cell(1, ReminderColumn::Text), "Витамины");
    QCOMPARE(desktopSession.profile().settings.name, "Мария Иванова");

    // The way back through a file the person carries.
    desktopSession.day().DayComment = "Компьютер";
    desktopSession.day().save();
    desktop.window->findChild<QAction*>("synchroniseAction")->trigger();
    const QString carried = desktop.tmp.filePath("Мария_carried.txt");
    desktop.prompts.queueFileName(carried);
    namedChild<QPushButton>(&desktopDialog, "exportButton")->click();
    QCOMPARE(desktop.prompts.shown.last(), "Экспорт успешно завершен.");
    laptop.window->findChild<QAction*>("synchroniseAction")->trigger();
    laptop.prompts.queueFileName(carried);
    laptop.prompts.queueAnswer(true);
    namedChild<QPushButton>(&laptopDialog, "importButton")->click();
    QCOMPARE(laptop.prompts.shown.last(), "Синхронизация завершена.");
    // After the import both folders match again, and the laptop session shows the desktop's
    // comment.
    QCOMPARE(syncedFiles(laptop.profileDir("Мария")), syncedFiles(desktop.profileDir("Мария")));
    QCOMPARE(laptopSession.day().DayComment, "Компьютер");
}

QTEST_MAIN(TestSyncDialog)
#include "tst_syncdialog.moc"
