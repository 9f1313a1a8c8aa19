/*
 * Runs VendorService against a StandInServer on this machine, and once against a RunningService,
 * checking where it sends requests and what each VendorCall reports. The base address comes from
 * the stored "service" setting, else from ZUMO_SERVICE_URL, else from a placeholder that sends
 * nothing. pageLoad fires a GET with no call to wait on and signals pageLoadFailed; get, post and
 * getAddress return a VendorCall whose finished signal carries one VendorReply, and the pair of
 * limits passed to get holds a time-out in milliseconds and a byte cap. Each test starts with a
 * fresh store in a new temporary directory and a cleared environment variable, so settings never
 * carry over between rows.
 */
#include "core/UserStore.h"
#include "online/VendorCall.h"
#include "online/VendorService.h"
#include "support/RunningService.h"
#include "support/StandInServer.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The one report of a call, waited for.
VendorReply waitFor(VendorCall* call)
{
    // The connection is made after the call has started, so this only sees reports that come from
    // the event loop; after 20 s without one the error reads "no report" so the comparison fails
    // readably.
    VendorReply result;
    bool done = false;
    QObject::connect(call, &VendorCall::finished, [&](const VendorReply& reply) {
        result = reply;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 20000))
        result.error = QStringLiteral("no report");
    return result;
}

int pendingReplies(const VendorService& service)
{
    // findChildren searches recursively, so every reply parented anywhere under the service counts
    // as a request still in flight.
    return int(service.findChildren<QNetworkReply*>().size());
}

} // namespace

class TestVendorService : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void address_data();
    void address();
    void pageLoadSendsEveryValuePercentEncoded();
    void deadServiceIsSilentAndHarmless();
    void placeholderSendsNothing();
    void failedRequests_data();
    void failedRequests();
    void oversizedReplyStopsEarly();
    void abortReportsCancelled();
    void droppedCallsNeverReport();
    void pageLoadFailureIsTold();
    void addressesFromRepliesMustBeWebAddresses_data();
    void addressesFromRepliesMustBeWebAddresses();
    void postSendsFieldsAndFilePart();
    void searchOnTheRealService();

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<UserStore> m_store;
};

void TestVendorService::initTestCase()
{
    // Only the stand-in on this machine is ever asked.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

void TestVendorService::init()
{
    qunsetenv("ZUMO_SERVICE_URL");
    m_tmp = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<UserStore>(m_tmp->filePath("store.ini"));
}

void TestVendorService::cleanup()
{
    qunsetenv("ZUMO_SERVICE_URL");
}

// Precedence is stored value, then environment, then the placeholder, and only the placeholder
// leaves the service unconfigured.
void TestVendorService::address_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("configured");
    QTest::newRow("stored value wins") << "http://127.0.0.1:8081"
                                       << "http://127.0.0.1:9090"
                                       << "http://127.0.0.1:8081" << true;
    QTest::newRow("environment without stored value") << ""
                                                      << "http://127.0.0.1:9090"
                                                      << "http://127.0.0.1:9090" << true;
    QTest::newRow("placeholder without either") << ""
                                                << ""
                                                << "http://zumo-service.invalid" << false;
}

void TestVendorService::address()
{
    QFETCH(QString, stored);
    QFETCH(QString, environment);
    QFETCH(QString, base);
    QFETCH(bool, configured);
    if (!stored.isEmpty())
        m_store->setValue("Service", stored);
    if (!environment.isEmpty())
        qputenv("ZUMO_SERVICE_URL", environment.toUtf8());
    VendorService service(*m_store);
    QCOMPARE(service.baseUrl(), QUrl(base));
    QCOMPARE(service.isConfigured(), configured);
}

void TestVendorService::pageLoadSendsEveryValuePercentEncoded()
{
    StandInServer server;
    // The key is found whatever its letter case; a trailing "/" does not double.
    m_store->setValue("SERVICE", server.address() + u'/');
    VendorService service(*m_store);
    // The values hold characters that mean something in a query string (; & + = ? # %), non-ASCII
    // text and one empty value.
    const QList<QPair<QString, QString>> keys
        = { { "name", "Творог 5%; сладкий & мягкий + изюм = ?#" }, { "bel", "17,2" }, { "jir", "5" },
              { "ugl", "" }, { "kk", "121" }, { "gi", "30" }, { "im", "Анна | 2.61" } };
    service.pageLoad("/base/add.php", keys);
    QTRY_COMPARE(server.requestLines.size(), 1);

    const QByteArray request = server.requestLines.first();
    QVERIFY(request.startsWith("GET "));
    QCOMPARE(StandInServer::pathOf(request), QByteArray("/base/add.php"));
    // Nothing but unreserved characters and escapes reaches the wire.
    const QString query = QString::fromLatin1(StandInServer::rawQueryOf(request));
    // Only unreserved characters, '%', '=' and '&' may appear, so every reserved character inside
    // a value must arrive escaped; queryOf then has to give back the exact pairs in order, the
    // empty one included.
    QVERIFY2(QRegularExpression("^[A-Za-z0-9%=&._~-]*$").match(query).hasMatch(), qPrintable(query));
    QCOMPARE(StandInServer::queryOf(request), keys);
}

void TestVendorService::deadServiceIsSilentAndHarmless()
{
    // The listener closes at the end of this scope, leaving a free port with nothing listening, so
    // the connection is refused.
    quint16 closedPort = 0;
    {
        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress::LocalHost));
        closedPort = gone.serverPort();
    }
    m_store->setValue("service", QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
    VendorService service(*m_store);
    service.pageLoad("/base/add.php", { { "name", "Сыр" } });
    // The request is started at once: one reply object exists right after pageLoad returns.
    QCOMPARE(pendingReplies(service), 1);
    // The refused connection ends the request and nothing is left behind.
    QTRY_COMPARE(pendingReplies(service), 0);

    // The same service object is reused after the stored address changes, so the address is read
    // per request, not only at construction.
    StandInServer server;
    m_store->setValue("service", server.address());
    service.pageLoad("/base/add.php", { { "name", "Кефир" } });
    QTRY_COMPARE(server.requestLines.size(), 1);
    QVERIFY(server.requestLines.first().contains("name=%D0%9A%D0%B5%D1%84%D0%B8%D1%80"));
}

void TestVendorService::placeholderSendsNothing()
{
    // With nothing stored and the variable cleared, the placeholder base is used and not even a
    // reply object is made.
    VendorService service(*m_store);
    service.pageLoad("/base/add.php", { { "name", "Сыр" } });
    QCOMPARE(pendingReplies(service), 0);
}

void TestVendorService::failedRequests_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ok");
    // An error of "*" means any non-empty text is accepted.
    QTest::addColumn<QString>("error");
    using Mode = StandInServer::Mode;
    QTest::newRow("2xx with its body") << 200 << QByteArray("!262;2.62") << int(Mode::Answer) << true << "";
    QTest::newRow("body without a length") << 200 << QByteArray("OK") << int(Mode::Unannounced) << true << "";
    QTest::newRow("server error") << 500 << QByteArray("!262;2.62") << int(Mode::Answer) << false
                                  << "Сервис ответил ошибкой 500.";
    QTest::newRow("not found") << 404 << QByteArray() << int(Mode::Answer) << false
                               << "Сервис ответил ошибкой 404.";
    // Truncate gives no fixed message, hence "*".
    QTest::newRow("truncated body") << 200 << QByteArray(4000, 'x') << int(Mode::Truncate) << false << "*";
    QTest::newRow("hang past the time-out")
        << 200 << QByteArray() << int(Mode::Hang) << false << "Сервис не ответил вовремя.";
}

void TestVendorService::failedRequests()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, mode);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    StandInServer server;
    server.script("/base/ver.php", { status, body, StandInServer::Mode(mode) });
    m_store->setValue("service", server.address());
    VendorService service(*m_store);
    // The 1500 ms time-out is what the Hang row runs into; the 1 MiB cap (1 << 20 bytes) is far
    // above every body here.
    const VendorReply reply = waitFor(service.get("/base/ver.php", { { "id", "1" } }, { 1500, 1 << 20 }));
    QCOMPARE(reply.ok, ok);
    // A failed reply carries no body, even when the server sent one as in the 500 row.
    QCOMPARE(reply.body, ok ? body : QByteArray());
    if (error == u'*')
        QVERIFY(!reply.error.isEmpty());
    else
        QCOMPARE(reply.error, error);
    QVERIFY(!reply.cancelled);
}

void TestVendorService::oversizedReplyStopsEarly()
{
    StandInServer server;
    server.script("/base/search.php", { 200, QByteArray(5000, 'a'), StandInServer::Mode::Answer });
    server.script("/big", { 200, QByteArray(5000, 'a'), StandInServer::Mode::Unannounced });
    m_store->setValue("service", server.address());
    VendorService service(*m_store);
    // Refused by the announced length, and by the bytes counted when none is announced.
    for (const char* path : { "/base/search.php", "/big" }) {
        // Both bodies are 5000 bytes against a cap of 1000, one refused by its announced length,
        // the other by counted bytes.
        const VendorReply reply = waitFor(service.get(path, {}, { 5000, 1000 }));
        QVERIFY(!reply.ok);
        QCOMPARE(reply.error, QStringLiteral("Ответ сервиса слишком велик."));
        QVERIFY(reply.body.isEmpty());
    }
}

void TestVendorService::abortReportsCancelled()
{
    StandInServer server;
    server.script("/base/update.php", { 200, {}, StandInServer::Mode::Hang });
    m_store->setValue("service", server.address());
    VendorService service(*m_store);
    VendorCall* call = service.get("/base/update.php", {});
    // Waiting until the server has seen the request makes the abort hit a call that is in flight.
    QTRY_COMPARE(server.requestLines.size(), 1);
    VendorReply result;
    int reports = 0;
    connect(call, &VendorCall::finished, [&](const VendorReply& reply) {
        result = reply;
        ++reports;
    });
    call->abort();
    QTRY_COMPARE(reports, 1);
    QVERIFY(result.cancelled);
    QVERIFY(!result.ok);
    // The short wait gives a second report the chance to arrive; there must be none.
    QTest::qWait(50);
    QCOMPARE(reports, 1);
}

void TestVendorService::droppedCallsNeverReport()
{
    StandInServer server;
    server.script("/slow", { 200, {}, StandInServer::Mode::Hang });
    m_store->setValue("service", server.address());
    VendorService service(*m_store);
    int reports = 0;
    for (int i = 0; i < 3; ++i)
        connect(service.get("/slow", {}, { 300, 1000 }), &VendorCall::finished, [&] { ++reports; });
    QTRY_COMPARE(server.requestLines.size(), 3);
    service.dropCalls();
    // Not even the time-out reports a call that was dropped.
    QTest::qWait(600);
    QCOMPARE(reports, 0);
    // Polled, because the calls may leave the service only after control returns to the event
    // loop.
    QTRY_COMPARE(service.findChildren<VendorCall*>().size(), 0);
}

void TestVendorService::pageLoadFailureIsTold()
{
    StandInServer server;
    // Only the scripted 503 path may count as a failure; the other pageLoad must not raise
    // pageLoadFailed, checked again after 50 ms.
    server.script("/base/addburn.php", { 503, "Error", StandInServer::Mode::Answer });
    m_store->setValue("service", server.address());
    VendorService service(*m_store);
    int failures = 0;
    connect(&service, &VendorService::pageLoadFailed, [&] { ++failures; });
    service.pageLoad("/base/addburn.php", { { "name", "Бег" } });
    service.pageLoad("/base/add.php", { { "name", "Сыр" } });
    QTRY_COMPARE(server.requestLines.size(), 2);
    QTRY_COMPARE(failures, 1);
    QTest::qWait(50);
    QCOMPARE(failures, 1);
}

void TestVendorService::addressesFromRepliesMustBeWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("sent");
    // %1 is filled with the server address; rows without it pass through arg unchanged.
    QTest::newRow("http") << "%1/base/new.csv" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("no scheme") << "base/new.csv" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    // Every row but http must be refused before any request is made, with the fixed message.
    QTest::newRow("ftp") << "ftp://127.0.0.1/base.csv" << false;
}

void TestVendorService::addressesFromRepliesMustBeWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, sent);
    StandInServer server;
    server.script("/base/new.csv", { 200, "data", StandInServer::Mode::Answer });
    m_store->setValue("service", server.address());
    VendorService service(*m_store);
    const VendorReply reply = waitFor(service.getAddress(QUrl(address.arg(server.address()))));
    QCOMPARE(reply.ok, sent);
    QCOMPARE(server.requestLines.size(), sent ? 1 : 0);
    if (!sent)
        QCOMPARE(reply.error, QStringLiteral("Сервис дал неверный адрес."));
}

void TestVendorService::postSendsFieldsAndFilePart()
{
    StandInServer server;
    server.script("/users/upload2.php", { 200, "OK", StandInServer::Mode::Answer });
    m_store->setValue("service", server.address());
    VendorService service(*m_store);
    // The content holds CRLF and non-ASCII text and must appear byte for byte in the body.
    const QByteArray content = "[DATE=01.12.2026. Профиль: Мария]\r\n[FILE=settings.ini]\r\n";
    const VendorReply reply = waitFor(service.post("/users/upload2.php",
        { { "MAX_FILE_SIZE", "30000000" }, { "KEY", "abc&def#ghi+jk%" }, { "PROF", "mariya" } },
        { "DF2SOW", "sync.txt", "text/html", content }));
    QVERIFY2(reply.ok, qPrintable(reply.error));
    QCOMPARE(reply.body, QByteArray("OK"));
    QCOMPARE(server.requests.size(), 1);
    const StandInServer::Request& request = server.requests.first();
    QVERIFY(request.line.startsWith("POST /users/upload2.php "));
    QVERIFY(request.headers.contains("multipart/form-data"));
    // Multipart fields go out raw, not percent-encoded as in pageLoad.
    QVERIFY(request.body.contains("name=\"KEY\"\r\n\r\nabc&def#ghi+jk%\r\n"));
    QVERIFY(request.body.contains("name=\"DF2SOW\"; filename=\"sync.txt\""));
    QVERIFY(request.body.contains("Content-Type: text/html\r\n\r\n" + content));
    // Fields keep the order they were given in.
    QVERIFY(request.body.indexOf("MAX_FILE_SIZE") < request.body.indexOf("KEY"));
}

void TestVendorService::searchOnTheRealService()
{
    RunningService running;
    // start returns false and fills error() when the service cannot be brought up with these two
    // rows.
    QVERIFY2(running.start({ "Борщ украинский;2,7;3,4;6,4;65;30", "Сыр;25;30;0;360;0" }),
        qPrintable(running.error()));
    m_store->setValue("service", running.address());
    VendorService service(*m_store);
    const VendorReply reply
        = waitFor(service.get("/base/search.php", { { "produkt", "БОРЩ" }, { "id", "1" } }));
    QVERIFY2(reply.ok, qPrintable(reply.error));
    QVERIFY2(
        reply.body.startsWith(QString("Борщ украинский;2.7;3.4;6.4;65;").toUtf8()), reply.body.constData());
}

QTEST_GUILESS_MAIN(TestVendorService)
#include "tst_vendorservice.moc"
