#include "core/UserStore.h"
#include "online/VendorService.h"
#include "support/StandInServer.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

int pendingReplies(const VendorService& service)
{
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
    QVERIFY2(QRegularExpression("^[A-Za-z0-9%=&._~-]*$").match(query).hasMatch(), qPrintable(query));
    QCOMPARE(StandInServer::queryOf(request), keys);
}

void TestVendorService::deadServiceIsSilentAndHarmless()
{
    quint16 closedPort = 0;
    {
        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress::LocalHost));
        closedPort = gone.serverPort();
    }
    m_store->setValue("service", QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
    VendorService service(*m_store);
    service.pageLoad("/base/add.php", { { "name", "Сыр" } });
    QCOMPARE(pendingReplies(service), 1);
    // The refused connection ends the request and nothing is left behind.
    QTRY_COMPARE(pendingReplies(service), 0);

    StandInServer server;
    m_store->setValue("service", server.address());
    service.pageLoad("/base/add.php", { { "name", "Кефир" } });
    QTRY_COMPARE(server.requestLines.size(), 1);
    QVERIFY(server.requestLines.first().contains("name=%D0%9A%D0%B5%D1%84%D0%B8%D1%80"));
}

void TestVendorService::placeholderSendsNothing()
{
    VendorService service(*m_store);
    service.pageLoad("/base/add.php", { { "name", "Сыр" } });
    QCOMPARE(pendingReplies(service), 0);
}

QTEST_GUILESS_MAIN(TestVendorService)
#include "tst_vendorservice.moc"
