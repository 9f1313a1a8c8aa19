/*
 * Tests BaseRefresh through a fresh UpdateRig per test. check is the silent login check and
 * refresh is the user's command; both ask /base/update.php, and when the reply offers a new stamp,
 * refresh downloads and installs the file. The cases follow the status line and its blink signal,
 * the prompts, the shipped file, its backup and the stored stamp across good, failing, oversized,
 * hanging and dropped exchanges. Each failing case confirms that the old base stays in place.
 * waitUntilDone polls isBusy, which stays true until an exchange ends.
 */
#include "UpdateRig.h"
#include "online/BaseRefresh.h"
#include "online/OnlineStatus.h"
#include "online/VendorService.h"
#include "online/VersionCheck.h"
#include "support/FileBytes.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The prompts a refresh ends with (base installed, base already current), then the status text
// after a failed exchange.
const QString kUpdated = QStringLiteral("База успешно обновлена! Продукты добавлены к текущей базе).");
const QString kCurrent = QStringLiteral("База актуальна.");
const QString kUnreachable = QStringLiteral("Невозможно подключиться к сайту");

// Only the start and the closing line are matched, so the wording between them about the cause
// does not matter.
bool isDownloadFailure(const QString& text)
{
    return text.startsWith(
               QStringLiteral("Попытка обновить базу не удалась. Проверьте доступность сайта 127.0.0.1"))
        && text.contains(QStringLiteral("\nили попробуйте обновиться позднее."));
}

} // namespace

class TestBaseRefresh : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loginCheckTellsWhetherANewerBaseIsThere_data();
    void loginCheckTellsWhetherANewerBaseIsThere();
    void failedBaseRepliesChangeNothing_data();
    void failedBaseRepliesChangeNothing();
    void refreshInstallsTheNewBase();
    void unsavedUserProductsSurviveTheRefresh();
    void anEarlierCopyOfTheBaseIsKept();
    void failedDownloadsChangeNothing_data();
    void failedDownloadsChangeNothing();
    void replyWithoutMarkDownloadsNothing();
    void sameStampSaysTheBaseIsCurrent();
    void secondCommandWhileBusySendsNothing();
    void failedLoginCheckDoesNotTurnTheRefreshIntoACheck();
    void droppedCallsLeaveNothingWaiting();
    void withoutAServiceAddressNothingIsSent();

private:
    void waitUntilDone();
    BaseRefresh& refresh() { return m_rig->updates.base(); }
    const OnlineStatus& status() { return m_rig->updates.status(); }
    ScriptedPrompts& prompts() { return m_rig->f.prompts; }

    std::unique_ptr<UpdateRig> m_rig;
};

void TestBaseRefresh::init()
{
    m_rig = std::make_unique<UpdateRig>();
}

void TestBaseRefresh::cleanup()
{
    // Checked before the rig is reset, because the prompts belong to its fixture.
    QVERIFY2(prompts().unexpected.isEmpty(), qPrintable(prompts().unexpected.join(" | ")));
    m_rig.reset();
}

void TestBaseRefresh::waitUntilDone()
{
    // 20 seconds is far beyond the rig's 700 and 1500 ms time-outs, so even a hang finishes inside
    // it.
    QTRY_VERIFY_WITH_TIMEOUT(!refresh().isBusy(), 20000);
}

void TestBaseRefresh::loginCheckTellsWhetherANewerBaseIsThere_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("news");
    // No stored stamp, or any stamp that differs from the offered "s1", counts as news.
    QTest::newRow("never updated") << QString() << true;
    QTest::newRow("older stamp") << "s0" << true;
    QTest::newRow("same stamp") << "s1" << false;
}

void TestBaseRefresh::loginCheckTellsWhetherANewerBaseIsThere()
{
    QFETCH(QString, stored);
    QFETCH(bool, news);
    // An empty row value leaves the key unset, which is the never-updated case.
    if (!stored.isEmpty())
        m_rig->f.store->setValue("base_upd_date", stored);
    m_rig->offerBase("s1", UpdateRig::scrambled(UpdateRig::newBase()));
    QSignalSpy blink(&status(), &OnlineStatus::blinkWanted);

    refresh().check();
    // check starts its exchange at once and stays busy until the reply is handled.
    QVERIFY(refresh().isBusy());
    waitUntilDone();

    QCOMPARE(status().isNews(), news);
    // "(1)" is the product count of the loaded base, which is the old base's single record.
    QCOMPARE(status().text(),
        news ? QStringLiteral("Доступна новая база продуктов")
             : QStringLiteral("База продуктов актуальна (1)"));
    QCOMPARE(blink.count(), news ? 1 : 0);
    // A check downloads nothing and changes nothing.
    QCOMPARE(m_rig->requestsTo("/base/new.csv"), 0);
    QCOMPARE(bytesOf(m_rig->shippedPath()), UpdateRig::scrambled(UpdateRig::oldBase()));
    QCOMPARE(m_rig->stamp(), stored);
    QCOMPARE(prompts().shown, QStringList());

    // The first logged request is the base query: id=1, base=1 and a 14-character time value, in
    // that order.
    const auto query = StandInServer::queryOf(m_rig->server.requestLines.first());
    QCOMPARE(query.value(0), qMakePair(QStringLiteral("id"), QStringLiteral("1")));
    QCOMPARE(query.value(1), qMakePair(QStringLiteral("base"), QStringLiteral("1")));
    QCOMPARE(query.value(2).first, QStringLiteral("time"));
    QCOMPARE(query.value(2).second.size(), 14);
    // The version check follows every base reply that is no error.
    QTRY_COMPARE(m_rig->requestsTo("/base/ver.php"), 1);
}

void TestBaseRefresh::failedBaseRepliesChangeNothing_data()
{
    QTest::addColumn<bool>("command");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("mode");

    const QByteArray offer = "!;http://127.0.0.1:1/base/new.csv;s1";
    const auto answer = int(StandInServer::Mode::Answer);
    // Each failure is tried both as a check and as a refresh, because only the refresh reports it
    // to the user.
    for (const bool command : { false, true }) {
        const char* kind = command ? "refresh: " : "check: ";
        // A status of 200 whose body is not an offer still counts as a failed reply.
        QTest::addRow("%sError body", kind)
            << command << 200 << QByteArray("Error: database is down") << answer;
        QTest::addRow("%sstatus 500", kind) << command << 500 << offer << answer;
        QTest::addRow("%sstatus 404", kind) << command << 404 << offer << answer;
        QTest::addRow("%shang past the time-out", kind)
            << command << 200 << offer << int(StandInServer::Mode::Hang);
        QTest::addRow("%struncated", kind) << command << 200 << offer << int(StandInServer::Mode::Truncate);
        // 5000 separators take the reply past the rig's 1024-byte limit.
        QTest::addRow("%soversized", kind) << command << 200 << offer + QByteArray(5000, ';') << answer;
    }
}

void TestBaseRefresh::failedBaseRepliesChangeNothing()
{
    QFETCH(bool, command);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, mode);
    m_rig->server.script("/base/update.php", { status, body, StandInServer::Mode(mode) });
    // Set reachable first, so that the failure can be seen turning it off.
    m_rig->f.session->vendor().setReachable(true);

    command ? refresh().refresh() : refresh().check();
    waitUntilDone();

    QCOMPARE(this->status().text(), kUnreachable);
    QVERIFY(!m_rig->f.session->vendor().isReachable());
    // A failed base reply leaves the version check waiting to retry instead of sending it.
    QVERIFY(m_rig->updates.version().isRetryPending());
    QCOMPARE(m_rig->requestsTo("/base/ver.php"), 0);
    QCOMPARE(bytesOf(m_rig->shippedPath()), UpdateRig::scrambled(UpdateRig::oldBase()));
    QVERIFY(!QFile::exists(m_rig->backupPath()));
    QVERIFY(m_rig->stamp().isEmpty());
    // Only the user's own command is answered with a message.
    QCOMPARE(prompts().shown.size(), command ? 1 : 0);
    if (command)
        QVERIFY2(isDownloadFailure(prompts().shown.first()), qPrintable(prompts().shown.first()));
}

void TestBaseRefresh::refreshInstallsTheNewBase()
{
    const QByteArray file = UpdateRig::scrambled(UpdateRig::newBase());
    m_rig->offerBase("s2", file);
    // News is shown before the refresh so that the test can see it end.
    m_rig->updates.status().showNews(&OnlineStatus::newBaseText);
    QSignalSpy progress(&refresh(), &BaseRefresh::downloadProgress);
    QSignalSpy ended(&refresh(), &BaseRefresh::downloadEnded);
    QSignalSpy blink(&status(), &OnlineStatus::blinkWanted);

    refresh().refresh();
    waitUntilDone();

    QCOMPARE(prompts().shown, QStringList { kUpdated });
    QCOMPARE(bytesOf(m_rig->shippedPath()), file);
    // The previous shipped bytes end up in the backup file under the user's data folder.
    QCOMPARE(bytesOf(m_rig->backupPath()), UpdateRig::scrambled(UpdateRig::oldBase()));
    QCOMPARE(m_rig->stamp(), QStringLiteral("s2"));
    const ProductBase& products = m_rig->f.session->bases().Products;
    // Four rows for the three new records, just as the old base gave two rows for one.
    QCOMPARE(products.ShippedTable.rows(), 4);
    QCOMPARE(products.ShippedTable.cell(1, 0), QStringLiteral("Борщ"));
    // The news is over: the line says how many products the new base has.
    QCOMPARE(status().text(), QStringLiteral("База продуктов актуальна (3)"));
    QVERIFY(!status().isNews());
    QCOMPARE(blink.count(), 1);
    // The single blinkWanted signal carries false, because the news has ended.
    QCOMPARE(blink.first().first().toBool(), false);
    QVERIFY(!progress.isEmpty());
    // The last progress report's first argument equals the file size, so progress reaches the
    // whole file.
    QCOMPARE(progress.last().at(0).toLongLong(), qint64(file.size()));
    QCOMPARE(ended.count(), 1);
    QTRY_COMPARE(m_rig->requestsTo("/base/ver.php"), 1);
}

void TestBaseRefresh::unsavedUserProductsSurviveTheRefresh()
{
    ProductBase& products = m_rig->f.session->bases().Products;
    QVERIFY(TextFile::writeLines(products.userBasePath(), { "Сырники;18;10;12;220;" }));
    m_rig->f.session->bases().loadProductBase();
    // Edits the loaded user record and adds another without saving, which makes the user base
    // dirty.
    products.UserTable.setCell(1, 4, "230");
    products.addUserProduct({ "Оладьи", "6", "8", "40", "250", "" });
    QVERIFY(products.UserBaseDirty);
    m_rig->offerBase("s2", UpdateRig::scrambled(UpdateRig::newBase()));

    refresh().refresh();
    waitUntilDone();

    QCOMPARE(prompts().shown, QStringList { kUpdated });
    // Unsaved user edits and the dirty flag survive the reload of the shipped base.
    QVERIFY(products.UserBaseDirty);
    QCOMPARE(products.UserTable.cell(1, 4), QStringLiteral("230"));
    QCOMPARE(products.UserTable.cell(2, 0), QStringLiteral("Оладьи"));
    // The lookup's names: the user's first, then the new shipped ones, each once.
    QStringList names;
    for (const ProductName& name : products.ProductNameList)
        names.append(name.name + (name.user ? "*" : ""));
    // The shipped names come in alphabetical order, not in the file's order of Гречка, Борщ, Щи.
    QCOMPARE(names, QStringList({ "Сырники*", "Борщ", "Гречка", "Щи" }));
}

void TestBaseRefresh::anEarlierCopyOfTheBaseIsKept()
{
    // A backup that is already there is not replaced by a later refresh.
    QVERIFY(TextFile::writeBytes(m_rig->backupPath(), "the base the program came with"));
    m_rig->offerBase("s2", UpdateRig::scrambled(UpdateRig::newBase()));
    refresh().refresh();
    waitUntilDone();
    QCOMPARE(prompts().shown, QStringList { kUpdated });
    QCOMPARE(bytesOf(m_rig->backupPath()), QByteArray("the base the program came with"));
}

void TestBaseRefresh::failedDownloadsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("mode");

    const QByteArray good = UpdateRig::scrambled(UpdateRig::newBase());
    const QByteArray here = "/base/new.csv";
    const auto answer = int(StandInServer::Mode::Answer);
    QTest::newRow("status 500") << here << 500 << good << answer;
    QTest::newRow("hang past the time-out") << here << 200 << good << int(StandInServer::Mode::Hang);
    QTest::newRow("truncated") << here << 200 << good << int(StandInServer::Mode::Truncate);
    // 5000 extra bytes take the file past the 4096-byte download limit, with a length announced
    // here and with none in the next row.
    QTest::newRow("oversized") << here << 200 << good + QByteArray(5000, 'x') << answer;
    QTest::newRow("oversized without length")
        << here << 200 << good + QByteArray(5000, 'x') << int(StandInServer::Mode::Unannounced);
    QTest::newRow("error page") << here << 200 << QByteArray("<html>Service Unavailable</html>") << answer;
    QTest::newRow("empty") << here << 200 << QByteArray() << answer;
    // A second record with two fields and no numbers makes the whole file fail.
    QTest::newRow("a broken record") << here << 200
                                     << UpdateRig::scrambled({ "Борщ;1,1;2,2;5,1;49;", "Щи;много" })
                                     << answer;
    // These two rows replace the offered address with one that is not an http address on the
    // service.
    QTest::newRow("file address") << QByteArray("file:///etc/passwd") << 200 << good << answer;
    QTest::newRow("relative address") << QByteArray("new.csv") << 200 << good << answer;
}

void TestBaseRefresh::failedDownloadsChangeNothing()
{
    QFETCH(QByteArray, address);
    QFETCH(int, status);
    QFETCH(QByteArray, file);
    QFETCH(int, mode);
    m_rig->offerBase("s2", file, StandInServer::Mode(mode), status);
    // Rows whose address is a path keep offerBase's reply; the others get an offer that names
    // their address with stamp s2.
    if (!address.startsWith('/'))
        m_rig->server.script("/base/update.php", { 200, "!;" + address + ";s2" });
    QSignalSpy ended(&refresh(), &BaseRefresh::downloadEnded);

    refresh().refresh();
    waitUntilDone();

    QCOMPARE(prompts().shown.size(), 1);
    QVERIFY2(isDownloadFailure(prompts().shown.first()), qPrintable(prompts().shown.first()));
    QCOMPARE(bytesOf(m_rig->shippedPath()), UpdateRig::scrambled(UpdateRig::oldBase()));
    QVERIFY(!QFile::exists(m_rig->backupPath()));
    QVERIFY(m_rig->stamp().isEmpty());
    // Still the two rows of the old base.
    QCOMPARE(m_rig->f.session->bases().Products.ShippedTable.rows(), 2);
    QCOMPARE(ended.count(), 1);
    // The service itself answered: it is reachable, whatever its file was.
    QTRY_COMPARE(m_rig->requestsTo("/base/ver.php"), 1);
}

void TestBaseRefresh::replyWithoutMarkDownloadsNothing()
{
    m_rig->offerBase("s2", UpdateRig::scrambled(UpdateRig::newBase()));
    m_rig->server.script(
        "/base/update.php", { 200, ";" + m_rig->server.address().toUtf8() + "/base/new.csv;s2" });

    refresh().refresh();
    waitUntilDone();

    // Without the leading ! the reply offers nothing: no download, no prompt and no new stamp.
    QCOMPARE(m_rig->requestsTo("/base/new.csv"), 0);
    QCOMPARE(prompts().shown, QStringList());
    QCOMPARE(bytesOf(m_rig->shippedPath()), UpdateRig::scrambled(UpdateRig::oldBase()));
    QVERIFY(m_rig->stamp().isEmpty());
}

void TestBaseRefresh::sameStampSaysTheBaseIsCurrent()
{
    m_rig->f.store->setValue("base_upd_date", "s2");
    m_rig->offerBase("s2", UpdateRig::scrambled(UpdateRig::newBase()));

    refresh().refresh();
    waitUntilDone();

    // An equal stored stamp makes refresh report a current base without downloading anything.
    QCOMPARE(prompts().shown, QStringList { kCurrent });
    QCOMPARE(m_rig->requestsTo("/base/new.csv"), 0);
    QCOMPARE(bytesOf(m_rig->shippedPath()), UpdateRig::scrambled(UpdateRig::oldBase()));
}

void TestBaseRefresh::secondCommandWhileBusySendsNothing()
{
    m_rig->offerBase("s2", UpdateRig::scrambled(UpdateRig::newBase()), StandInServer::Mode::Hang);
    refresh().refresh();
    // Waits until the download hangs on the server, so the refresh is in the middle of its
    // exchange.
    QTRY_COMPARE(m_rig->requestsTo("/base/new.csv"), 1);
    QVERIFY(refresh().isBusy());

    refresh().refresh();
    refresh().check();
    // Leaves time for any second request to arrive before the count is read.
    QTest::qWait(100);
    QCOMPARE(m_rig->requestsTo("/base/update.php"), 1);

    // The time-out of the download ends the exchange; then a command goes out again.
    waitUntilDone();
    // The one prompt is the download failure when the 1500 ms time-out ends the exchange.
    QCOMPARE(prompts().shown.size(), 1);
    // Rescripted so the file is answered this time.
    m_rig->server.script("/base/new.csv", { 200, UpdateRig::scrambled(UpdateRig::newBase()) });
    refresh().refresh();
    waitUntilDone();
    QCOMPARE(m_rig->requestsTo("/base/update.php"), 2);
    QCOMPARE(prompts().shown.last(), kUpdated);
}

void TestBaseRefresh::failedLoginCheckDoesNotTurnTheRefreshIntoACheck()
{
    m_rig->server.script("/base/update.php", { 200, "Error" });
    refresh().check();
    waitUntilDone();
    QCOMPARE(status().text(), kUnreachable);

    m_rig->offerBase("s2", UpdateRig::scrambled(UpdateRig::newBase()));
    // A refresh after a failed check still downloads and installs; it does not stop at a check.
    refresh().refresh();
    waitUntilDone();

    QCOMPARE(prompts().shown, QStringList { kUpdated });
    QCOMPARE(m_rig->stamp(), QStringLiteral("s2"));
}

void TestBaseRefresh::droppedCallsLeaveNothingWaiting()
{
    m_rig->offerBase("s2", UpdateRig::scrambled(UpdateRig::newBase()), StandInServer::Mode::Hang);
    QSignalSpy ended(&refresh(), &BaseRefresh::downloadEnded);
    refresh().refresh();
    QTRY_COMPARE(m_rig->requestsTo("/base/new.csv"), 1);

    m_rig->f.session->vendor().dropCalls();
    // Dropping calls ends the exchange at once: isBusy turns false and downloadEnded is emitted
    // once, without waiting for a reply.
    QVERIFY(!refresh().isBusy());
    QCOMPARE(ended.count(), 1);
    // Past the time-out of the dropped download nothing more is said or changed.
    QTest::qWait(2000);
    QCOMPARE(prompts().shown, QStringList());
    // The status line was never set and stays empty.
    QCOMPARE(status().text(), QString());
    QCOMPARE(bytesOf(m_rig->shippedPath()), UpdateRig::scrambled(UpdateRig::oldBase()));

    // A later refresh works normally once the file is answered.
    m_rig->server.script("/base/new.csv", { 200, UpdateRig::scrambled(UpdateRig::newBase()) });
    refresh().refresh();
    waitUntilDone();
    QCOMPARE(prompts().shown, QStringList { kUpdated });
}

void TestBaseRefresh::withoutAServiceAddressNothingIsSent()
{
    m_rig->f.store->remove("service");
    qunsetenv("ZUMO_SERVICE_URL");
    refresh().check();
    // Without an address neither call starts an exchange, so isBusy is false right after each one.
    QVERIFY(!refresh().isBusy());
    refresh().refresh();
    QVERIFY(!refresh().isBusy());
    QTest::qWait(100);
    QCOMPARE(m_rig->server.requestLines.size(), 0);
    QCOMPARE(status().text(), QString());
    // The two calls together show only this one prompt.
    QCOMPARE(prompts().shown,
        QStringList { QStringLiteral("Адрес сервиса не задан, база продуктов не может быть обновлена.") });
}

QTEST_MAIN(TestBaseRefresh)
#include "tst_baserefresh.moc"
