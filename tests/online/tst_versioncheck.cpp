#include "UpdateRig.h"
#include "online/OnlineStatus.h"
#include "online/VendorService.h"
#include "online/VersionCheck.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Status text the tests expect once a check or a page load has failed.
const QString kUnreachable = QStringLiteral("Невозможно подключиться к сайту");
// A reply the tests treat as newer than the running build. It holds the leading mark and build
// number, then the version and date that dialogTexts expects in its lines, a download page, empty
// fields, the note that becomes the greeting and a news address.
const QByteArray kNewer
    = "!262;2.62;01.12.2026;http://127.0.0.1:1/download.htm;;;;Вышла версия 2.62;https://h/news";

} // namespace

class TestVersionCheck : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void versionReplies_data();
    void versionReplies();
    void failedVersionReplies_data();
    void failedVersionReplies();
    void retryGoesOutOnceAfterAFailure();
    void aRequestOnItsWayIsNotSentAgain();
    void failedPageLoadCountsAsAFailedCheck();
    void contributionReplyIsNeverAVersionReply();
    void newBaseNewsKeepsTheStatusLine();
    void requestCarriesVersionAndName();
    void dialogTexts_data();
    void dialogTexts();

private:
    // Shortcuts into the rig so each test reads as calls on the version check, its status line and
    // the vendor service.
    VersionCheck& version() { return m_rig->updates.version(); }
    const OnlineStatus& status() { return m_rig->updates.status(); }
    VendorService& vendor() { return m_rig->f.session->vendor(); }
    void answer(int status, const QByteArray& body, StandInServer::Mode mode = StandInServer::Mode::Answer)
    {
        m_rig->server.script("/base/ver.php", { status, body, mode });
    }

    std::unique_ptr<UpdateRig> m_rig;
};

void TestVersionCheck::init()
{
    m_rig = std::make_unique<UpdateRig>();
    // Fixes the session clock to one day. A stored put-off value equal to that day then counts as
    // today in versionReplies, and the day before counts as yesterday.
    m_rig->f.session->clock().setFixed(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
}

void TestVersionCheck::cleanup()
{
    // A prompt reaching the user during any test fails it here, before the rig is torn down.
    QCOMPARE(m_rig->f.prompts.shown, QStringList());
    m_rig.reset();
}

// Each row gives a reply body and an optional put-off value stored under the "upd" key. It also
// states whether an offer must follow and the greeting expected, empty meaning none.
void TestVersionCheck::versionReplies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("putOff");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("greeting");

    const QString note = QStringLiteral("Вышла версия 2.62");
    QTest::newRow("newer build") << kNewer << QString() << true << note;
    // Only a put-off value equal to the fixed day suppresses the offer; the day before, 1 and 0
    // all still offer.
    QTest::newRow("newer, put off today") << kNewer << "12.12.2026" << false << note;
    QTest::newRow("newer, put off yesterday") << kNewer << "11.12.2026" << true << note;
    QTest::newRow("newer, put off value 1") << kNewer << "1" << true << note;
    QTest::newRow("newer, put off value 0") << kNewer << "0" << true << note;
    // Build 261 is the running build, so there is no offer, but the note still greets.
    QTest::newRow("this build") << QByteArray("!261;2.61;;;;;;Все в порядке;") << QString() << false
                                << "Все в порядке";
    // A build field that is no number gives no offer yet keeps the note as the greeting.
    QTest::newRow("build that is no number")
        << QByteArray("!2x62;2.62;;;;;;Заметка;") << QString() << false << "Заметка";
    // No note means no greeting, so the status line must keep its earlier text.
    QTest::newRow("without a note") << QByteArray("!262;2.62;;;;;;;") << QString() << true << QString();
    // Without the leading mark the reply gives neither offer nor greeting, though versionReplies
    // still expects the vendor to become reachable.
    QTest::newRow("no mark") << QByteArray("262;2.62;;;;;;Заметка;") << QString() << false << QString();
    QTest::newRow("empty page") << QByteArray() << QString() << false << QString();
}

void TestVersionCheck::versionReplies()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, putOff);
    QFETCH(bool, offered);
    QFETCH(QString, greeting);
    // The value goes into the store only when a row gives one, so the other rows run with nothing
    // stored.
    if (!putOff.isEmpty())
        m_rig->f.store->setValue("upd", putOff);
    // Puts a known text on the status line, so rows without a greeting can prove that it stayed.
    m_rig->updates.status().show([] { return QStringLiteral("База продуктов актуальна (1)"); });
    answer(200, body);
    QSignalSpy offers(&version(), &VersionCheck::updateOffered);
    QSignalSpy greetings(&version(), &VersionCheck::greetingChanged);
    QSignalSpy reachable(&vendor(), &VendorService::reachableChanged);

    version().send();
    // Waits for the single reachability change, then gives any later signals a moment before they
    // are counted.
    QTRY_COMPARE(reachable.count(), 1);
    QVERIFY(vendor().isReachable());
    QTest::qWait(50);

    QCOMPARE(offers.count(), offered ? 1 : 0);
    QCOMPARE(greetings.count(), greeting.isEmpty() ? 0 : 1);
    if (!greeting.isEmpty()) {
        QCOMPARE(greetings.first().at(0).toString(), greeting);
        QCOMPARE(status().text(), greeting);
    } else {
        QCOMPARE(status().text(), QStringLiteral("База продуктов актуальна (1)"));
    }
    // A reply that arrived leaves no retry pending, whatever it held.
    QVERIFY(!version().isRetryPending());
}

// Each row must end the check in failure: an Error text anywhere in the body, status 500, a server
// hanging past the request time-out, a body cut short, or one padded with 5000 spaces.
void TestVersionCheck::failedVersionReplies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("mode");
    const auto answer = int(StandInServer::Mode::Answer);
    QTest::newRow("Error body") << 200 << QByteArray("Error") << answer;
    QTest::newRow("Error inside a version reply") << 200 << kNewer + "; Error" << answer;
    QTest::newRow("status 500") << 500 << kNewer << answer;
    QTest::newRow("hang past the time-out") << 200 << kNewer << int(StandInServer::Mode::Hang);
    QTest::newRow("truncated") << 200 << kNewer << int(StandInServer::Mode::Truncate);
    QTest::newRow("oversized") << 200 << kNewer + QByteArray(5000, ' ') << answer;
}

void TestVersionCheck::failedVersionReplies()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, mode);
    answer(status, body, StandInServer::Mode(mode));
    // Starts reachable so the wait below sees the change to unreachable.
    vendor().setReachable(true);
    QSignalSpy offers(&version(), &VersionCheck::updateOffered);
    QSignalSpy greetings(&version(), &VersionCheck::greetingChanged);

    version().send();
    // The long timeout leaves room for the hanging row to reach the request's own time-out.
    QTRY_VERIFY_WITH_TIMEOUT(!vendor().isReachable(), 10000);

    QCOMPARE(this->status().text(), kUnreachable);
    QVERIFY(version().isRetryPending());
    QCOMPARE(offers.count(), 0);
    QCOMPARE(greetings.count(), 0);
}

void TestVersionCheck::retryGoesOutOnceAfterAFailure()
{
    UpdateTimings timings;
    // A short retry interval lets the retry timer, found by its object name, fire within the test.
    timings.retryMs = 300;
    m_rig->updates.setTimings(timings);
    QCOMPARE(m_rig->updates.findChild<QTimer*>("versionRetryTimer")->interval(), 300);
    // The first reply fails and arms the retry; the script is then changed so the retry gets a
    // good answer.
    answer(200, "Error");
    version().send();
    QTRY_VERIFY(version().isRetryPending());

    answer(200, kNewer);
    QTRY_VERIFY_WITH_TIMEOUT(vendor().isReachable(), 10000);
    // Exactly two requests: the failed one and the single retry.
    QCOMPARE(m_rig->requestsTo("/base/ver.php"), 2);
    QVERIFY(!version().isRetryPending());
    // Once it answered, nothing more is sent.
    QTest::qWait(600);
    QCOMPARE(m_rig->requestsTo("/base/ver.php"), 2);
}

void TestVersionCheck::aRequestOnItsWayIsNotSentAgain()
{
    // The server hangs, so the first request is still on its way when send is called again.
    answer(200, kNewer, StandInServer::Mode::Hang);
    version().send();
    version().send();
    QTRY_COMPARE(m_rig->requestsTo("/base/ver.php"), 1);
    QTest::qWait(100);
    // After waiting, still only one request reached the server.
    QCOMPARE(m_rig->requestsTo("/base/ver.php"), 1);
}

// A failed load of some other page counts as a failed check. Reachability drops, the status shows
// the unreachable text and a version retry is armed.
void TestVersionCheck::failedPageLoadCountsAsAFailedCheck()
{
    vendor().setReachable(true);
    m_rig->server.script("/base/rate.php", { 502, "Bad Gateway" });
    vendor().pageLoad("/base/rate.php", { { "id", "1" }, { "rate", "5" } });
    QTRY_VERIFY(!vendor().isReachable());
    QCOMPARE(status().text(), kUnreachable);
    QVERIFY(version().isRetryPending());
}

// A reply from the contribution page is not read as a version reply, even with a version-shaped
// body. Expected: no signals, no reachability change, an empty status line and an empty offer.
void TestVersionCheck::contributionReplyIsNeverAVersionReply()
{
    m_rig->server.script("/base/add.php", { 200, kNewer });
    QSignalSpy offers(&version(), &VersionCheck::updateOffered);
    QSignalSpy greetings(&version(), &VersionCheck::greetingChanged);
    QSignalSpy reachable(&vendor(), &VendorService::reachableChanged);

    vendor().pageLoad("/base/add.php", { { "name", "Борщ" }, { "bel", "1,1" } });
    QTRY_COMPARE(m_rig->requestsTo("/base/add.php"), 1);
    QTest::qWait(200);

    QCOMPARE(offers.count(), 0);
    QCOMPARE(greetings.count(), 0);
    QCOMPARE(reachable.count(), 0);
    QCOMPARE(status().text(), QString());
    QCOMPARE(version().offer().versionLine, QString());
}

void TestVersionCheck::newBaseNewsKeepsTheStatusLine()
{
    // With new-base news on the status line, the greeting from the version reply is emitted but
    // does not replace the line, which stays marked as news.
    m_rig->updates.status().showNews(&OnlineStatus::newBaseText);
    answer(200, kNewer);
    QSignalSpy greetings(&version(), &VersionCheck::greetingChanged);
    version().send();
    QTRY_COMPARE(greetings.count(), 1);
    QCOMPARE(status().text(), QStringLiteral("Доступна новая база продуктов"));
    QVERIFY(status().isNews());
}

void TestVersionCheck::requestCarriesVersionAndName()
{
    m_rig->f.session->profile().settings.name = QStringLiteral("Анна & Co #1+%");
    answer(200, kNewer);
    version().send();
    QTRY_COMPARE(m_rig->requestsTo("/base/ver.php"), 1);
    // The query must hold exactly id, ver and name, in that order. The name must arrive intact
    // despite its ampersand, hash, plus and percent signs.
    const auto keys = StandInServer::queryOf(m_rig->server.requestLines.first());
    QCOMPARE(keys.size(), 3);
    QCOMPARE(keys.value(0), qMakePair(QStringLiteral("id"), QStringLiteral("1")));
    QCOMPARE(keys.value(1), qMakePair(QStringLiteral("ver"), QStringLiteral("2.61")));
    QCOMPARE(keys.value(2), qMakePair(QStringLiteral("name"), QStringLiteral("Анна & Co #1+%")));
}

void TestVersionCheck::dialogTexts_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("versionLine");
    QTest::addColumn<QString>("dateLine");
    // A newer build gives the outdated headline and a matching build the up-to-date one. Both take
    // their version and date lines from the reply.
    QTest::newRow("newer") << kNewer << "Версия устарела, обновите программу!"
                           << "Версия: 2.62"
                           << "Дата: 01.12.2026";
    QTest::newRow("this one") << QByteArray("!261;2.61;20.01.2014;;;;;;")
                              << "Версия актуальна, обновление не требуется."
                              << "Версия: 2.61"
                              << "Дата: 20.01.2014";
}

void TestVersionCheck::dialogTexts()
{
    QFETCH(QByteArray, body);
    // Before any reply the offer is empty and carries no valid page address.
    const UpdateOffer before = version().offer();
    QCOMPARE(before.versionLine, QString());
    QVERIFY(!before.page.isValid());

    answer(200, body);
    version().send();
    QTRY_VERIFY(vendor().isReachable());
    const UpdateOffer offer = version().offer();
    QTEST(offer.headline, "headline");
    QTEST(offer.versionLine, "versionLine");
    QTEST(offer.dateLine, "dateLine");
}

QTEST_MAIN(TestVersionCheck)
#include "tst_versioncheck.moc"
