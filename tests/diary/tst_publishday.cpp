/*
 * Tests the Meals tab's publish button from the click to the published link. Each test builds a
 * fresh ShellFixture with one profile and stores the service address in the UserStore. It then
 * logs in with today's day file copied from a fixture and clicks the button. A StandInServer
 * scripted for the upload path either hangs, so the posted file can be examined mid-call, or
 * answers with a given status and body; the data-driven test then checks the prompts shown, the
 * clipboard and the URLs handed to RecordingOpener. The last test publishes to a RunningService
 * and fetches the link back through the vendor to compare it with the local page.
 */
#include "core/UserStore.h"
#include "online/VendorCall.h"
#include "online/VendorService.h"
#include "support/FileBytes.h"
#include "support/RecordingOpener.h"
#include "support/RunningService.h"
#include "support/ShellFixture.h"
#include "support/StandInServer.h"

#include <QClipboard>
#include <QNetworkProxy>

namespace {

const QString kProfile = QStringLiteral("Анна");
// The question that follows a usable link; only rows expecting it queue an answer for it.
const QString kAskToOpen = QStringLiteral("Ссылка скопирована в буфер обмена. Открыть страницу?");
// Shown for every reply body that is not a single http or https link, as the data rows below spell
// out.
const QString kNoLink = QStringLiteral("Не удалось выложить рацион: Сервис не вернул ссылку на страницу.");

} // namespace

// The Meals tab's button that publishes the day's page and hands out its link.
class TestPublishDay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pageIsPostedAsAFile();
    void link_data();
    void link();
    void publishedPageCanBeFetchedBack();

private:
    // Logs in with today's day holding two entries, the service at address.
    void loginWithADay(const QString& address);
    QPushButton* publishButton() const { return m_f->window->findChild<QPushButton*>("publishDayButton"); }
    QString sharePath() const { return m_f->config.userDataRoot + "data/share.htm"; }

    // Rebuilt in init for each test function and data row, so no profile, file or prompt carries
    // over.
    std::unique_ptr<ShellFixture> m_f;
    // Records the URLs it is asked to open instead of opening them; its works flag decides whether
    // opening reports success.
    std::unique_ptr<RecordingOpener> m_opener;
};

void TestPublishDay::initTestCase()
{
    // Keeps requests to the test servers from going through any system-wide proxy.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

void TestPublishDay::init()
{
    m_f = std::make_unique<ShellFixture>();
    m_f->makeProfile(kProfile);
    m_opener = std::make_unique<RecordingOpener>();
}

void TestPublishDay::cleanup()
{
    // Checked before teardown, so the failure text joins every unexpected prompt the fixture
    // recorded.
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(" | ")));
    m_f.reset();
    m_opener.reset();
}

void TestPublishDay::loginWithADay(const QString& address)
{
    // Written before loginAs, so the address is already stored when the session logs in.
    UserStore(m_f->config.storePath).setValue("service", address);
    // Today's file is named dd.MM.yyyy.txt inside the profile folder, the name the session looks
    // for on login.
    QVERIFY(QFile::copy(QStringLiteral(ZUMO_FIXTURES "/day-entries-only.txt"),
        m_f->profileDir(kProfile) + QDate::currentDate().toString("dd.MM.yyyy") + ".txt"));
    m_f->loginAs(kProfile);
    m_f->showTab(MainTab::Meals);
    // Drops the prompts shown during login, so each test compares only what the button itself
    // shows.
    m_f->prompts.shown.clear();
    // A known earlier text lets tests tell whether the button replaced the clipboard.
    QGuiApplication::clipboard()->setText("прежнее");
}

void TestPublishDay::pageIsPostedAsAFile()
{
    StandInServer server;
    // Hang mode keeps the upload pending, so the disabled button and the posted body can be
    // checked while the call is still open.
    server.script("/share/upload2.php", { 200, {}, StandInServer::Mode::Hang });
    loginWithADay(server.address());
    publishButton()->click();
    // The login's update check goes to other addresses.
    const auto uploads = [&server] {
        QList<StandInServer::Request> found;
        for (const StandInServer::Request& request : server.requests)
            if (StandInServer::pathOf(request.line) == "/share/upload2.php")
                found.append(request);
        return found;
    };
    QTRY_COMPARE(uploads().size(), 1);
    // One upload at a time.
    QVERIFY(!publishButton()->isEnabled());

    // The page is written under data/share.htm before the upload; its body has exactly three CR LF
    // line ends.
    const QByteArray page = bytesOf(sharePath());
    QVERIFY2(page.startsWith(
                 "<div class=\"contentall\">\r\n<table class=\"simple-little-table\" cellspacing=\"0\">"),
        page.constData());
    QVERIFY(page.endsWith("</a>\r\n</div>\r\n"));
    QVERIFY(page.contains("<td>Кефир</td>"));
    QCOMPARE(page.count("\r\n"), 3);

    const StandInServer::Request request = uploads().first();
    QVERIFY(request.line.startsWith("POST /share/upload2.php "));
    // The multipart form carries a MAX_FILE_SIZE field, then a file part named DF2SOW holding
    // share.htm as text/html, byte for byte the local file.
    QVERIFY(request.body.contains("name=\"MAX_FILE_SIZE\"\r\n\r\n30000000\r\n"));
    QVERIFY(request.body.contains("name=\"DF2SOW\"; filename=\"share.htm\""));
    QVERIFY(request.body.contains("Content-Type: text/html\r\n\r\n" + page));

    // A call ended with the profile frees the button without a word.
    m_f->window->session().vendor().dropCalls();
    QTRY_VERIFY(publishButton()->isEnabled());
    QVERIFY(m_f->prompts.shown.isEmpty());
    // The earlier clipboard text is still there, so a dropped call copies nothing.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("прежнее"));
}

void TestPublishDay::link_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("shown");
    const QString link = QStringLiteral("http://127.0.0.1:9/share/5f2c.htm");
    QTest::newRow("one line, opened") << 200 << link.toUtf8() << true << link << QStringList { kAskToOpen };
    // A trailing CR LF is trimmed, and https counts as well as http.
    QTest::newRow("line end after the link")
        << 200 << QByteArray("https://127.0.0.1:9/share/5f2c.htm\r\n") << true
        << "https://127.0.0.1:9/share/5f2c.htm" << QStringList { kAskToOpen };
    QTest::newRow("copied, not opened")
        << 200 << link.toUtf8() << false << link << QStringList { kAskToOpen };
    // Two links are not accepted, even when each would pass on its own.
    QTest::newRow("two lines") << 200 << QByteArray("http://127.0.0.1:9/a.htm\nhttp://127.0.0.1:9/b.htm")
                               << true << "" << QStringList { kNoLink };
    QTest::newRow("ftp") << 200 << QByteArray("ftp://127.0.0.1/share/5f2c.htm") << true << ""
                         << QStringList { kNoLink };
    QTest::newRow("a page instead of a link")
        << 200 << QByteArray("<html><body>Ошибка</body></html>") << true << "" << QStringList { kNoLink };
    QTest::newRow("empty") << 200 << QByteArray() << true << "" << QStringList { kNoLink };
    // A body of 2000 characters after the host part is refused as a link.
    QTest::newRow("too long") << 200 << "http://127.0.0.1:9/" + QByteArray(2000, 'x') << true << ""
                              << QStringList { kNoLink };
    // A 500 status wins even though the body holds a valid link.
    QTest::newRow("server error") << 500 << link.toUtf8() << true << ""
                                  << QStringList {
                                         "Не удалось выложить рацион: Сервис ответил ошибкой 500."
                                     };
}

void TestPublishDay::link()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, open);
    QFETCH(QString, link);
    QFETCH(QStringList, shown);
    StandInServer server;
    server.script("/share/upload2.php", { status, body, StandInServer::Mode::Answer });
    loginWithADay(server.address());
    // Only rows that expect a link also expect the question, so only they queue an answer.
    if (!link.isEmpty())
        m_f->prompts.queueAnswer(open);
    publishButton()->click();
    // Nothing is said before the reply.
    QVERIFY(m_f->prompts.shown.isEmpty());
    QTRY_COMPARE(m_f->prompts.shown, shown);
    // Without a usable link the earlier clipboard text stays; otherwise the clipboard holds
    // exactly the trimmed link.
    QCOMPARE(QGuiApplication::clipboard()->text(), link.isEmpty() ? QStringLiteral("прежнее") : link);
    // The opener is asked for the link only when the user answered yes and a link exists.
    QCOMPARE(m_opener->opened, open && !link.isEmpty() ? QList<QUrl> { QUrl(link) } : QList<QUrl> {});
    QTRY_VERIFY(publishButton()->isEnabled());
}

void TestPublishDay::publishedPageCanBeFetchedBack()
{
    RunningService running;
    // The service starts with one product line; on failure, error() gives the reason for the test
    // message.
    QVERIFY2(running.start({ "Сыр;25;30;0;360;0" }), qPrintable(running.error()));
    loginWithADay(running.address());
    m_f->prompts.queueAnswer(true);
    // Makes opening fail, which brings up the second message carrying the link.
    m_opener->works = false;
    publishButton()->click();
    QTRY_COMPARE(m_opener->opened.size(), 1);
    const QUrl link = m_opener->opened.first();
    QCOMPARE(QGuiApplication::clipboard()->text(), link.toString());
    QVERIFY2(link.toString().startsWith(running.address() + "/share/"), qPrintable(link.toString()));
    // A browser that does not start is told, with the link to open by hand.
    QCOMPARE(m_f->prompts.shown,
        QStringList({ kAskToOpen, "Не удалось открыть страницу в браузере: " + link.toString() }));

    VendorReply fetched;
    bool done = false;
    // Captures locals by reference; this holds because QTRY_VERIFY keeps the function alive until
    // finished has fired.
    connect(m_f->window->session().vendor().getAddress(link), &VendorCall::finished, this,
        [&](const VendorReply& reply) {
            fetched = reply;
            done = true;
        });
    QTRY_VERIFY(done);
    QVERIFY2(fetched.ok, qPrintable(fetched.error));
    // The served page equals the local share.htm, so the upload reached the service unchanged.
    QCOMPARE(fetched.body, bytesOf(sharePath()));
}

QTEST_MAIN(TestPublishDay)
#include "tst_publishday.moc"
