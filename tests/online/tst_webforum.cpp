#include "online/WebForumBrowser.h"
#include "support/RunningService.h"

#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineView>

// The Forum tab's view on the real browser engine, against the project's service.
class TestWebForum : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void showsTheServicesForumPage();
    void leavesTheWebForNothing();
    void downloadsAreIgnored();

private:
    // Loads address and waits for the page to finish; the address the view shows then.
    QUrl loaded(const QUrl& address);

    RunningService m_service;
    std::unique_ptr<WebForumBrowser> m_browser;
};

void TestWebForum::initTestCase()
{
    QVERIFY2(m_service.start({ "Сыр;25;30;0;360;0" }), qPrintable(m_service.error()));
    m_browser = std::make_unique<WebForumBrowser>(nullptr);
    m_browser->resize(800, 600);
    m_browser->show();
}

QUrl TestWebForum::loaded(const QUrl& address)
{
    QSignalSpy pages(m_browser.get(), &ForumBrowser::pageLoaded);
    m_browser->load(address);
    if (!pages.wait(30000))
        return {};
    return pages.takeLast().value(0).toUrl();
}

void TestWebForum::showsTheServicesForumPage()
{
    const QUrl forum(m_service.address() + "/forum/");
    QCOMPARE(loaded(forum), forum);
    auto* view = m_browser->findChild<QWebEngineView*>();
    QVERIFY(view);
    QCOMPARE(view->title(), QStringLiteral("Форум"));

    // Back to the page before.
    const QUrl home(m_service.address() + "/");
    QCOMPARE(loaded(home), home);
    QSignalSpy pages(m_browser.get(), &ForumBrowser::pageLoaded);
    m_browser->back();
    QVERIFY(pages.wait(30000));
    QCOMPARE(pages.last().value(0).toUrl(), forum);
}

void TestWebForum::leavesTheWebForNothing()
{
    const QUrl forum(m_service.address() + "/forum/");
    QCOMPARE(loaded(forum), forum);
    for (const char* elsewhere : { "file:///etc/passwd", "data:text/html,<p>x</p>" }) {
        QSignalSpy pages(m_browser.get(), &ForumBrowser::pageLoaded);
        m_browser->load(QUrl(elsewhere));
        pages.wait(3000);
        QCOMPARE(m_browser->findChild<QWebEngineView*>()->url(), forum);
    }
}

void TestWebForum::downloadsAreIgnored()
{
    QTemporaryDir downloads;
    auto* view = m_browser->findChild<QWebEngineView*>();
    view->page()->profile()->setDownloadPath(downloads.path());
    QSignalSpy asked(view->page()->profile(), &QWebEngineProfile::downloadRequested);
    // The product base is sent as a file to save, not as a page.
    view->load(QUrl(m_service.address() + "/base/base.csv"));
    QVERIFY(asked.wait(30000));
    QTest::qWait(500);
    QCOMPARE(QDir(downloads.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

int main(int argc, char* argv[])
{
    // The engine runs without its sandbox, which needs privileges a test run has not.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestWebForum test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webforum.moc"
