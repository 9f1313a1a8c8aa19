/*
 * Tests the main window's Forum tab with a recording browser injected through the fixture's
 * config, so no browser engine runs. init installs a factory that counts the browsers it makes and
 * stores the service value the default forum address comes from. openForum logs in and shows the
 * tab, and the helpers then find the address list, the buttons and the browser by object name.
 * Each test compares the calls the browser recorded and the prompts the fixture captured.
 */
#include "core/UserStore.h"
#include "online/ForumTab.h"
#include "shell/MainTab.h"
#include "support/ShellFixture.h"

#include <QLabel>

namespace {

// Stands in for the browser engine: it keeps what it was asked to do.
class RecordingBrowser : public ForumBrowser
{
public:
    using ForumBrowser::ForumBrowser;
    // Every load, reload and back is appended in order, so tests can compare whole sequences.
    QStringList calls;
    void load(const QUrl& address) override { calls.append("load " + address.toString()); }
    void reload() override { calls.append("reload"); }
    void back() override { calls.append("back"); }
};

// The expected default forum address: the service value stored in init with forum/ appended.
const QString kForum = QStringLiteral("http://127.0.0.1:9/forum/");

} // namespace

// The Forum tab: the browser made when the tab is first shown, and the address rules.
class TestForumTab : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void browserIsMadeWhenTheTabIsFirstShown();
    void withoutBrowserTheTabSaysSo();
    void listedAddressesLoadAtOnce();
    void typedAddresses_data();
    void typedAddresses();
    void buttonsReloadAndGoBack();
    void loadedPageShowsItsAddress();

private:
    void openForum();
    QComboBox* addressList() const { return m_f->window->findChild<QComboBox*>("forumAddress"); }
    RecordingBrowser* browser() const { return m_f->window->findChild<RecordingBrowser*>(); }
    QPushButton* button(const char* name) const { return m_f->window->findChild<QPushButton*>(name); }

    std::unique_ptr<ShellFixture> m_f;
    // Counts the browsers the factory has built; init resets it for each test.
    int m_made = 0;
};

void TestForumTab::init()
{
    m_f = std::make_unique<ShellFixture>();
    m_made = 0;
    // The lambda captures this; cleanup resets the fixture, so the factory does not outlive the
    // test object.
    m_f->config.forumBrowser = [this](QWidget* parent) {
        ++m_made;
        return new RecordingBrowser(parent);
    };
    // The default forum address the tab loads comes from this stored service value.
    UserStore(m_f->config.storePath).setValue("service", "http://127.0.0.1:9");
}

void TestForumTab::cleanup()
{
    // Any prompt the fixture did not expect fails the test, and the message lists them joined by
    // bars.
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(" | ")));
    m_f.reset();
}

void TestForumTab::openForum()
{
    m_f->loginAs("Анна");
    m_f->window->tabs().setCurrentIndex(int(MainTab::Forum));
    QVERIFY(browser());
    // QTRY_VERIFY keeps processing events until the browser becomes visible or the wait runs out.
    QTRY_VERIFY(browser()->isVisible());
    // Prompts raised while logging in are dropped, so each test sees only those its own steps
    // cause.
    m_f->prompts.shown.clear();
}

void TestForumTab::browserIsMadeWhenTheTabIsFirstShown()
{
    m_f->loginAs("Анна");
    QTabWidget& tabs = m_f->window->tabs();
    // Visiting every tab before Forum must not build a browser; the loop relies on Forum coming
    // after those tabs in MainTab.
    for (int tab = 0; tab < int(MainTab::Forum); ++tab)
        tabs.setCurrentIndex(tab);
    QCOMPARE(m_made, 0);
    // Go stays disabled while no browser exists.
    QVERIFY(!button("forumGoButton")->isEnabled());

    tabs.setCurrentIndex(int(MainTab::Forum));
    QCOMPARE(m_made, 1);
    // The service's forum is the default, loaded because nothing was loaded before.
    QCOMPARE(addressList()->currentText(), kForum);
    QCOMPARE(browser()->calls, QStringList { "load " + kForum });
    QVERIFY(button("forumGoButton")->isEnabled());

    // Shown again, the view keeps its page.
    tabs.setCurrentIndex(int(MainTab::Profile));
    tabs.setCurrentIndex(int(MainTab::Forum));
    QCOMPARE(m_made, 1);
    // Still one recorded call: showing the tab again issued no new load.
    QCOMPARE(browser()->calls.size(), 1);
}

void TestForumTab::withoutBrowserTheTabSaysSo()
{
    // A null factory leaves the tab without a browser, so it shows a label in its place.
    m_f->config.forumBrowser = nullptr;
    m_f->loginAs("Анна");
    m_f->prompts.shown.clear();
    m_f->window->tabs().setCurrentIndex(int(MainTab::Forum));
    auto* note = m_f->window->findChild<QLabel*>("forumWithoutBrowser");
    QVERIFY(note && note->isVisible());
    QVERIFY(!note->text().isEmpty());
    // Nothing to press and nothing said.
    for (const char* name : { "forumGoButton", "forumReloadButton", "forumBackButton" })
        QVERIFY(!button(name)->isEnabled());
    QVERIFY(m_f->prompts.shown.isEmpty());
}

void TestForumTab::listedAddressesLoadAtOnce()
{
    openForum();
    QComboBox* list = addressList();
    // Three entries: the default forum at index 0 and two https entries after it.
    QCOMPARE(list->count(), 3);
    for (int i = 1; i < list->count(); ++i)
        QVERIFY2(list->itemText(i).startsWith("https://"), qPrintable(list->itemText(i)));
    // The key clicks and the focus checks below need the window to be active.
    QApplication::setActiveWindow(m_f->window.get());

    // Picked from the list.
    const QString social = list->itemText(1);
    browser()->calls.clear();
    list->setFocus();
    // Down moves to the second entry, which loads at once and hands focus to the browser.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(browser()->calls, QStringList { "load " + social });
    QCOMPARE(QApplication::focusWidget(), browser());

    // Typed letter by letter: it loads once the text is a listed address, not before.
    browser()->calls.clear();
    list->lineEdit()->clear();
    list->lineEdit()->setFocus();
    // Typing the whole address gives a single load, so the partial texts before it loaded nothing.
    QTest::keyClicks(list->lineEdit(), kForum);
    QCOMPARE(browser()->calls, QStringList { "load " + kForum });
    QCOMPARE(QApplication::focusWidget(), browser());
}

void TestForumTab::typedAddresses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("http") << "http://127.0.0.1:9/forum/topic?id=3"
                          << "http://127.0.0.1:9/forum/topic?id=3";
    QTest::newRow("https") << "https://127.0.0.1:9/"
                           << "https://127.0.0.1:9/";
    // Text without a scheme is loaded as http.
    QTest::newRow("bare host counts as http") << "127.0.0.1:9/forum/"
                                              << "http://127.0.0.1:9/forum/";
    // file, local paths, javascript and ftp are refused; an empty loaded column marks a refused
    // row.
    QTest::newRow("file") << "file:///etc/passwd"
                          << "";
    QTest::newRow("local path") << "/etc/passwd"
                                << "";
    QTest::newRow("script") << "javascript:alert(1)"
                            << "";
    QTest::newRow("ftp") << "ftp://127.0.0.1/"
                         << "";
}

void TestForumTab::typedAddresses()
{
    QFETCH(QString, typed);
    QFETCH(QString, loaded);
    openForum();
    browser()->calls.clear();
    addressList()->setEditText(typed);
    // Go and then Return both submit the same text, so each row expects either two loads or two
    // identical refusals.
    button("forumGoButton")->click();
    // Enter in the list does the same.
    QTest::keyClick(addressList(), Qt::Key_Return);
    if (loaded.isEmpty()) {
        QVERIFY(browser()->calls.isEmpty());
        QCOMPARE(m_f->prompts.shown,
            QStringList(2, "Можно открыть только адрес, который начинается с http:// или https://."));
    } else {
        QCOMPARE(browser()->calls, QStringList(2, "load " + loaded));
        QVERIFY(m_f->prompts.shown.isEmpty());
    }
}

void TestForumTab::buttonsReloadAndGoBack()
{
    openForum();
    browser()->calls.clear();
    button("forumReloadButton")->click();
    button("forumBackButton")->click();
    QCOMPARE(browser()->calls, QStringList({ "reload", "back" }));
}

void TestForumTab::loadedPageShowsItsAddress()
{
    openForum();
    browser()->calls.clear();
    // Acts as though the browser reached a page: the address list shows it and nothing is loaded
    // again.
    emit browser()->pageLoaded(QUrl("http://127.0.0.1:9/forum/topic?id=7"));
    QCOMPARE(addressList()->currentText(), QStringLiteral("http://127.0.0.1:9/forum/topic?id=7"));
    // Showing where the view is loads nothing more.
    QVERIFY(browser()->calls.isEmpty());
}

QTEST_MAIN(TestForumTab)
#include "tst_forumtab.moc"
