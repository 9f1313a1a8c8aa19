// The real service on 127.0.0.1, driven over HTTP.

#include "IdleExit.h"
#include "ServiceFixture.h"
#include "ServiceRunner.h"
#include "UploadForm.h"
#include "products/Unscramble.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// Runs one ServiceRunner over a temporary data folder for the whole case and drives it with a
// QNetworkAccessManager. Some tests also start the service program as a separate process, with its
// own data folder and the seed written in initTestCase.
class TestServiceHttp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void searchTakesUtf8PercentEncodedQueries();
    void syncFileUploadThenDownload();
    void oversizedUploadsAreRefusedAndTheServiceGoesOn_data();
    void oversizedUploadsAreRefusedAndTheServiceGoesOn();
    void unknownAddressIsNotFound();
    void burstOfConcurrentRequestsIsAnsweredInFull();
    void programPrintsItsPortAndServes();
    void programEndsWhenNobodyAsks();
    void idleExitRefusesBadValues_data();
    void idleExitRefusesBadValues();
    void everyRequestPutsTheIdleExitOff();

private:
    QUrl url(const QString& path, const QUrlQuery& query = QUrlQuery()) const;
    QNetworkReply* upload(const QString& path, const QByteArray& prof, const QByteArray& file);
    static bool finish(QNetworkReply* reply);

    // Holds the seed file and the data folders. Being declared before m_service, it is destroyed
    // after it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ServiceRunner> m_service;
    QNetworkAccessManager m_network;
    // Path of the scrambled product table, read both by the in-process service and by the spawned
    // programs.
    QString m_seed;
};

void TestServiceHttp::initTestCase()
{
    m_network.setProxy(QNetworkProxy::NoProxy);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_seed = m_dir->filePath(QStringLiteral("seed.csv"));
    QFile seed(m_seed);
    QVERIFY(seed.open(QIODevice::WriteOnly));
    // The seed holds the fixture records passed through Scramble.
    seed.write(Scramble(fixtureProducts()).bytes);
    seed.close();
    const QString data = m_dir->filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(data));
    // Sets the 100000-byte upload limit that the oversized-upload rows sit around.
    writeServiceIni(data, "[limits]\nupload_bytes=100000\n");

    ServiceRunner::Options options;
    options.dataFolder = data;
    options.seedFile = m_seed;
    m_service = std::make_unique<ServiceRunner>();
    // On failure, start returns false and error() explains why. On success, port() gives the
    // listening port, which must not be zero.
    QVERIFY2(m_service->start(options), qPrintable(m_service->error()));
    QVERIFY(m_service->port() != 0);
}

void TestServiceHttp::cleanupTestCase()
{
    // Stops the service before the temporary folder it writes to is removed.
    m_service.reset();
}

QUrl TestServiceHttp::url(const QString& path, const QUrlQuery& query) const
{
    // The query is set apart from the address string, so its encoding is kept as given.
    QUrl address(QStringLiteral("http://127.0.0.1:%1%2").arg(m_service->port()).arg(path));
    address.setQuery(query);
    return address;
}

QNetworkReply* TestServiceHttp::upload(const QString& path, const QByteArray& prof, const QByteArray& file)
{
    return postUploadForm(m_network, url(path), prof, file);
}

bool TestServiceHttp::finish(QNetworkReply* reply)
{
    // Returns at once if the reply is done; otherwise it runs the event loop for up to 30 seconds.
    // false means the request never ended.
    return reply->isFinished() || QTest::qWaitFor([reply] { return reply->isFinished(); }, 30000);
}

// Yields 0 when the reply carries no HTTP status.
static int statusOf(QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

void TestServiceHttp::searchTakesUtf8PercentEncodedQueries()
{
    QUrlQuery query;
    // The value is percent-encoded here, so the server receives UTF-8 escapes. The upper-case
    // query must find the mixed-case name, so the match ignores case.
    query.addQueryItem(
        QStringLiteral("produkt"), QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("БОРЩ со"))));
    query.addQueryItem(QStringLiteral("id"), QStringLiteral("1"));
    std::unique_ptr<QNetworkReply> reply(
        m_network.get(QNetworkRequest(url(QStringLiteral("/base/search.php"), query))));
    QVERIFY(finish(reply.get()));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    // The first ';'-separated field of the answer is the product name.
    QCOMPARE(QString::fromUtf8(reply->readAll()).section(u';', 0, 0), QStringLiteral("Борщ со сметаной"));
}

void TestServiceHttp::syncFileUploadThenDownload()
{
    // The day file holds single-byte non-ASCII text, which the download must return byte for byte.
    const QByteArray day
        = "[DATE=01.02.2026. \xcf\xf0\xee\xf4\xe8\xeb\xfc: \xc8\xe2\xe0\xed]\r\n[FILE=settings.ini]\r\n1\r\n";
    std::unique_ptr<QNetworkReply> sent(upload(QStringLiteral("/users/upload2.php"), "ivan", day));
    QVERIFY(finish(sent.get()));
    QCOMPARE(sent->readAll(), QByteArray("OK"));
    // The upload is stored under the PROF value followed by the KEY that postUploadForm sends.
    std::unique_ptr<QNetworkReply> got(
        m_network.get(QNetworkRequest(url(QStringLiteral("/users/ivanabcdefghijklmn.txt")))));
    QVERIFY(finish(got.get()));
    QCOMPARE(got->error(), QNetworkReply::NoError);
    QCOMPARE(got->readAll(), day);
    // A profile that never uploaded gives 404.
    std::unique_ptr<QNetworkReply> missing(
        m_network.get(QNetworkRequest(url(QStringLiteral("/users/petrabcdefghijklmn.txt")))));
    QVERIFY(finish(missing.get()));
    QCOMPARE(statusOf(missing.get()), 404);
}

void TestServiceHttp::oversizedUploadsAreRefusedAndTheServiceGoesOn_data()
{
    QTest::addColumn<int>("bytes");
    // Past the upload limit but inside the connection's room: the whole request is read, then refused.
    QTest::newRow("just past the limit") << 100001;
    // Past the connection's room: refused while it is still coming in, and the rest is not kept.
    QTest::newRow("far past the limit") << 3000000;
}

// Whether the body is refused after being read or while still arriving, the reply has status 413
// and a body mentioning "large". Nothing is stored for the profile, and the next request still
// succeeds.
void TestServiceHttp::oversizedUploadsAreRefusedAndTheServiceGoesOn()
{
    QFETCH(int, bytes);
    std::unique_ptr<QNetworkReply> sent(
        upload(QStringLiteral("/users/upload2.php"), "big", QByteArray(bytes, 'x')));
    QVERIFY(finish(sent.get()));
    // A 4xx status is reported by QNetworkReply as an error.
    QVERIFY(sent->error() != QNetworkReply::NoError);
    QCOMPARE(statusOf(sent.get()), 413);
    QVERIFY(sent->readAll().contains("large"));
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("data/users/bigabcdefghijklmn.txt"))));

    std::unique_ptr<QNetworkReply> after(
        m_network.get(QNetworkRequest(url(QStringLiteral("/base/ver.php")))));
    QVERIFY(finish(after.get()));
    QCOMPARE(after->error(), QNetworkReply::NoError);
}

void TestServiceHttp::unknownAddressIsNotFound()
{
    std::unique_ptr<QNetworkReply> reply(
        m_network.get(QNetworkRequest(url(QStringLiteral("/base/nothing.php")))));
    QVERIFY(finish(reply.get()));
    QCOMPARE(statusOf(reply.get()), 404);
}

// Sends 200 requests before waiting on any. Every fourth is a sync upload and the next a shared
// page, while the other two of each four are searches. Each must finish without error and with its
// expected answer.
void TestServiceHttp::burstOfConcurrentRequestsIsAnsweredInFull()
{
    struct Sent
    {
        std::unique_ptr<QNetworkReply> reply;
        QByteArray expected;
        bool exact = true;
    };
    std::vector<Sent> sent;
    for (int i = 0; i < 200; ++i) {
        // The uploads use only i = 0, 4, 8 and so on, so i % 20 gives profiles burst0, burst4,
        // burst8, burst12 and burst16. burst4 receives the same file from i = 4, 24, 44 and
        // onward.
        const QByteArray prof = "burst" + QByteArray::number(i % 20);
        if (i % 4 == 0) {
            const QByteArray file = "sync file " + prof + '\n' + QByteArray(2000, 'd');
            sent.push_back(
                { std::unique_ptr<QNetworkReply>(upload(QStringLiteral("/users/upload2.php"), prof, file)),
                    "OK" });
        } else if (i % 4 == 1) {
            sent.push_back({ std::unique_ptr<QNetworkReply>(
                                 upload(QStringLiteral("/share/upload2.php"), {}, "<p>page</p>")),
                "http://127.0.0.1:" + QByteArray::number(m_service->port()) + "/share/", false });
        } else {
            QUrlQuery query;
            query.addQueryItem(
                QStringLiteral("produkt"), QStringLiteral("%D1%82%D1%83%D1%88%D0%B5%D0%BD%D0%BA%D0%B0"));
            sent.push_back({ std::unique_ptr<QNetworkReply>(m_network.get(
                                 QNetworkRequest(url(QStringLiteral("/base/search.php"), query)))),
                "Тушенка свиная;", false });
        }
    }
    for (Sent& one : sent) {
        QVERIFY(finish(one.reply.get()));
        QCOMPARE(one.reply->error(), QNetworkReply::NoError);
        const QByteArray body = one.reply->readAll();
        if (one.exact)
            QCOMPARE(body, one.expected);
        else
            QVERIFY2(body.startsWith(one.expected), body.constData());
    }
    // All of burst4's uploads carry the same content, so whichever was stored last, the file
    // starts with this line.
    std::unique_ptr<QNetworkReply> stored(
        m_network.get(QNetworkRequest(url(QStringLiteral("/users/burst4abcdefghijklmn.txt")))));
    QVERIFY(finish(stored.get()));
    QVERIFY(stored->readAll().startsWith("sync file burst4\n"));
}

// Starts the program on port 0 and reads its first output line to learn the chosen port. It then
// sends a search to that port.
void TestServiceHttp::programPrintsItsPortAndServes()
{
    QProcess program;
    program.start(QStringLiteral(ZUMO_SERVICE_PROGRAM),
        { QStringLiteral("--data"), m_dir->filePath(QStringLiteral("program")), QStringLiteral("--port"),
            QStringLiteral("0"), QStringLiteral("--seed"), m_seed });
    QVERIFY(program.waitForStarted());
    // Waits for a line or for the program to stop, so an early exit is caught by the next check
    // instead of waiting.
    QVERIFY(QTest::qWaitFor(
        [&program] { return program.canReadLine() || program.state() != QProcess::Running; }, 20000));
    const QString line = QString::fromUtf8(program.readLine()).trimmed();
    // The port is everything after " port ".
    const QString port = line.section(QStringLiteral(" port "), 1);
    QVERIFY2(
        line.startsWith(QLatin1String("Listening on 127.0.0.1 port ")) && port.toInt() > 0, qPrintable(line));

    QUrlQuery query;
    query.addQueryItem(QStringLiteral("produkt"), QStringLiteral("%D0%B3%D0%BE%D1%80%D0%BE%D1%85"));
    std::unique_ptr<QNetworkReply> reply(
        m_network.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/base/search.php?%2")
                                               .arg(port, query.toString(QUrl::FullyEncoded))))));
    QVERIFY(finish(reply.get()));
    QVERIFY(reply->readAll().startsWith("Суп гороховый;4.4;2.4;12;94;"));
    // The program has no idle exit here, so it must be killed.
    program.kill();
    program.waitForFinished();
}

// With --idle-exit 1 and no requests, the program must end by itself with a normal exit and code
// 0, and say why.
void TestServiceHttp::programEndsWhenNobodyAsks()
{
    QProcess program;
    program.start(QStringLiteral(ZUMO_SERVICE_PROGRAM),
        { QStringLiteral("--data"), m_dir->filePath(QStringLiteral("idle")), QStringLiteral("--port"),
            QStringLiteral("0"), QStringLiteral("--seed"), m_seed, QStringLiteral("--idle-exit"),
            QStringLiteral("1") });
    QVERIFY(program.waitForStarted());
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(output.startsWith(QLatin1String("Listening on 127.0.0.1 port ")), qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("No request for 1 seconds, exiting")), qPrintable(output));
}

// Each value must make the program exit with code 2 and name the option on standard error.
void TestServiceHttp::idleExitRefusesBadValues_data()
{
    QTest::addColumn<QString>("seconds");
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-5";
    QTest::newRow("letters") << "soon";
    QTest::newRow("more than a day") << "86401";
}

void TestServiceHttp::idleExitRefusesBadValues()
{
    QFETCH(QString, seconds);
    QProcess program;
    program.start(QStringLiteral(ZUMO_SERVICE_PROGRAM),
        { QStringLiteral("--data"), m_dir->filePath(QStringLiteral("idle")), QStringLiteral("--port"),
            QStringLiteral("0"), QStringLiteral("--idle-exit"), seconds });
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 2);
    QVERIFY(QString::fromUtf8(program.readAllStandardError()).contains(QLatin1String("--idle-exit")));
}

void TestServiceHttp::everyRequestPutsTheIdleExitOff()
{
    // The shared service gets an idle limit of 3 seconds. The request at 2 s restarts the count,
    // so nothing has fired at 3.5 s, and exactly one idle signal follows about 3 s after the
    // request.
    IdleExit exit(m_service->server(), 3000);
    QSignalSpy idle(&exit, &IdleExit::idle);
    QTest::qWait(2000);
    std::unique_ptr<QNetworkReply> reply(
        m_network.get(QNetworkRequest(url(QStringLiteral("/base/ver.php")))));
    QVERIFY(finish(reply.get()));
    // Without the request the service would have ended by now.
    QTest::qWait(1500);
    QCOMPARE(idle.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(idle.count(), 1, 10000);
}

QTEST_GUILESS_MAIN(TestServiceHttp)
#include "tst_servicehttp.moc"
