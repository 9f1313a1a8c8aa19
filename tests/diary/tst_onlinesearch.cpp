/*
 * Drives the online product search page of a DiaryTab through its widgets, with a StandInServer
 * answering scripted HTTP replies at the "service" address (and a RunningService in the first
 * test). A search starts when the page's tab is turned to after typing in the product field, or
 * from the search button or Enter. The tests then read the found list, the prompts the fixture
 * records, and the requests the server saw. Pressing a found row in column 0 puts the product in
 * the entry line. Pressing column 5 offers to add it to the user product base and, when the vendor
 * service is reachable, sends a rating call.
 */
#include "core/DayGrids.h"
#include "core/TextFile.h"
#include "diary/DiaryTab.h"
#include "diary/OnlineSearchPage.h"
#include "online/OnlineProductSearch.h"
#include "online/VendorCall.h"
#include "support/RunningService.h"
#include "support/SessionFixture.h"
#include "support/StandInServer.h"
#include "support/Typing.h"
#include "support/Widgets.h"
#include "widgets/LookupPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

namespace {

// Path that every search request goes to on the StandInServer.
const QByteArray kSearch = "/base/search.php";
// Three products as lines with point decimals; the last field of Борщ, 22, is what a rating of it
// sends.
const QByteArray kThreeSoups = "Щи;1.5;2;3;40;21\nБорщ;2.7;3.4;6.4;65;22\nРассольник;2;2;5;45;23\n";

} // namespace

class TestOnlineSearch : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void borschFoundEatenAndAddedOnTheRealService();
    void bothPagesShowTheirWholeTab();
    void searchButtonFollowsTheQuery_data();
    void searchButtonFollowsTheQuery();
    void blanksAroundTheQueryAreNotSent();
    void pointValuesShowWithACommaAndComputeAsNumbers();
    void emptyReplySaysNothingWasFound();
    void failedSearchKeepsTheListAndSaysWhy_data();
    void failedSearchKeepsTheListAndSaysWhy();
    void replacedSearchIsNeverReported();
    void searchDroppedWithTheProfileFreesTheButton();
    void valueThatIsNotANumberIsNeitherChosenNorAdded();
    void addingAsksAndRatesOnlyWhenTheServiceWasReached_data();
    void addingAsksAndRatesOnlyWhenTheServiceWasReached();
    void keysAndWheelMoveTheFoundList();

private:
    // Types text into the product field and turns to the online page, which searches for it.
    void openOnlinePage(const QString& typed);
    // Waits for the button to be enabled again, so that a running search has ended, before
    // clicking it.
    void searchAgain();
    // Names from column 0 of every row of the found list model.
    QStringList foundNames() const;
    // A press and a release at the cell's centre on the viewport, as a mouse click sends.
    void press(int viewRow, int column);
    // Lines of the user base file joined with "\n", with no newline at the end.
    QString userBaseText() const;
    // VendorCall children of the vendor service, counted as the calls still in progress.
    int vendorCallsInFlight() const { return int(m_f->vendor->findChildren<VendorCall*>().size()); }

    LookupPanel* panel() const { return namedChild<LookupPanel>(m_tab.get(), "lookupPanel"); }
    OnlineSearchPage* page() const { return namedChild<OnlineSearchPage>(m_tab.get(), "onlineSearchPage"); }
    QTableView* list() const { return namedChild<QTableView>(m_tab.get(), "onlineList"); }
    QPushButton* button() const { return namedChild<QPushButton>(m_tab.get(), "onlineSearchButton"); }
    QLineEdit* query() const { return namedChild<QLineEdit>(m_tab.get(), "onlineQuery"); }
    template <typename T> T* child(const QString& name) const { return namedChild<T>(m_tab.get(), name); }

    // All three are built fresh in init for each test and destroyed in cleanup.
    std::unique_ptr<SessionFixture> m_f;
    std::unique_ptr<StandInServer> m_server;
    std::unique_ptr<DiaryTab> m_tab;
};

void TestOnlineSearch::init()
{
    m_f = std::make_unique<SessionFixture>();
    // The shipped base holds just one product for every test.
    m_f->session->bases().Products.ShippedTable.setDataRows(
        { { "Щи из квашеной капусты", "1", "2", "3", "4", "5" } });
    // The clock is fixed to 13:00 on the fixture's day.
    m_f->session->clock().setFixed(QDateTime(SessionFixture::day(), QTime(13, 0)));
    m_server = std::make_unique<StandInServer>();
    m_f->store->setValue("service", m_server->address());
    // Default reply for every search: the three soups with status 200; single tests script other
    // replies later.
    m_server->script(kSearch, { 200, kThreeSoups });
    m_tab = std::make_unique<DiaryTab>(*m_f->session, nullptr);
    m_tab->resize(1000, 700);
    m_tab->show();
    // Waits until the tab is shown, so clicks and geometry checks land on real positions.
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
}

void TestOnlineSearch::cleanup()
{
    // The tab goes first, before the server and the session it was built on; then any prompt
    // listed as unexpected fails the test.
    m_tab.reset();
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(" | ")));
    m_server.reset();
    m_f.reset();
}

void TestOnlineSearch::openOnlinePage(const QString& typed)
{
    auto* product = child<QLineEdit>("productField");
    product->setFocus();
    product->clear();
    typeText(product, typed);
    // Typing shows the lookup panel on its first tab; the second tab is the online page.
    QVERIFY(panel()->isVisible());
    QCOMPARE(panel()->currentIndex(), 0);
    QTest::mouseClick(panel()->tabBar(), Qt::LeftButton, {}, panel()->tabBar()->tabRect(1).center());
    QCOMPARE(panel()->currentWidget(), page());
    QCOMPARE(panel()->tabText(1), QStringLiteral("Найти продукты Онлайн"));
}

void TestOnlineSearch::searchAgain()
{
    QTRY_VERIFY(button()->isEnabled());
    button()->click();
}

QStringList TestOnlineSearch::foundNames() const
{
    QStringList names;
    for (int row = 0; row < list()->model()->rowCount(); ++row)
        names.append(list()->model()->index(row, 0).data().toString());
    return names;
}

void TestOnlineSearch::press(int viewRow, int column)
{
    const QRect cell = list()->visualRect(list()->model()->index(viewRow, column));
    QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, cell.center());
}

QString TestOnlineSearch::userBaseText() const
{
    return TextFile::readLines(m_f->session->bases().Products.userBasePath()).lines.join(u'\n');
}

void TestOnlineSearch::borschFoundEatenAndAddedOnTheRealService()
{
    // A RunningService with three products replaces the StandInServer for this test only.
    RunningService service;
    QVERIFY2(service.start({ "Борщ украинский;2,7;3,4;6,4;65;30", "Борщ зеленый;1,2;2;4,8;38,5;15",
                 "Сыр российский;23;29;0;360;0" }),
        qPrintable(service.error()));
    m_f->store->setValue("service", service.address());

    openOnlinePage("борщ");
    QCOMPARE(query()->text(), QStringLiteral("борщ"));
    QVERIFY(query()->hasFocus());
    // Only the two borsch products match; the cheese is not found.
    QTRY_COMPARE(foundNames().size(), 2);
    QVERIFY(foundNames().contains("Борщ украинский"));
    QVERIFY(foundNames().contains("Борщ зеленый"));
    const int ukrainian = int(foundNames().indexOf("Борщ украинский"));
    QCOMPARE(list()->model()->index(ukrainian, 1).data().toString(), QStringLiteral("2,7"));
    QCOMPARE(list()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Найденные продукты"));
    QVERIFY(cellShowsText(list(), ukrainian, 5));

    // Chosen: the entry line takes it, without a glycaemic index.
    press(ukrainian, 0);
    QVERIFY(!panel()->isVisible());
    QCOMPARE(child<QLineEdit>("productField")->text(), QStringLiteral("Борщ украинский"));
    QVERIFY(child<QComboBox>("gramsField")->hasFocus());
    child<QComboBox>("gramsField")->setEditText("300");
    // 65 kcal per 100 g times 300 g gives 195.
    QCOMPARE(child<QLineEdit>("kcalField")->text(), QStringLiteral("195"));
    child<QPushButton>("eatButton")->click();
    const TextGrid& diary = m_f->session->day().DiaryGrid;
    QCOMPARE(diary.cell(1, DiaryColumn::Name), QStringLiteral("Борщ украинский"));
    QCOMPARE(diary.cell(1, DiaryColumn::Kcal), QStringLiteral("195"));
    // The row's last field, 30, does not become a GI; the GI and GL cells stay empty.
    QCOMPARE(diary.cell(1, DiaryColumn::GI), QString());
    QCOMPARE(diary.cell(1, DiaryColumn::GL), QString());

    // Added to the user's products, and at once to userbase.csv.
    m_f->vendor->setReachable(true);
    openOnlinePage("борщ");
    QTRY_COMPARE(foundNames().size(), 2);
    const int green = int(foundNames().indexOf("Борщ зеленый"));
    // The next prompt will be answered OK.
    m_f->prompts.queueAnswer(true);
    press(green, 5);
    QCOMPARE(m_f->prompts.shown.last(), QStringLiteral("Добавить \"Борщ зеленый\" в базу продуктов?"));
    const ProductBase& products = m_f->session->bases().Products;
    QCOMPARE(
        products.UserTable.rowCells(1), (QStringList { "Борщ зеленый", "1,2", "2", "4,8", "38,5", "", "" }));
    QCOMPARE(userBaseText(), QStringLiteral("Борщ зеленый;1,2;2;4,8;38,5;"));
    // The row is written to the file at once, so the base is not left dirty.
    QVERIFY(!products.UserBaseDirty);
    // Its source says the service gave it.
    QCOMPARE(m_f->session->bases().Sources.ofUser("Борщ зеленый"),
        QStringLiteral("Взят из онлайн-поиска по базе сервиса: № 2"));
    // The rating reached the service and was taken.
    QSignalSpy failed(m_f->vendor.get(), &VendorService::pageLoadFailed);
    // Waits until no vendor call remains; no load failure may have been seen by then.
    QTRY_COMPARE(vendorCallsInFlight(), 0);
    QCOMPARE(failed.size(), 0);
}

void TestOnlineSearch::bothPagesShowTheirWholeTab()
{
    // The Meals tab of a main window of 700 pixels: the diary grid is about 390 pixels high.
    m_tab->resize(1000, 600);
    openOnlinePage("суп");
    QVERIFY(child<QTableView>("diaryGrid")->height() < 420);
    const QTabBar* tabs = panel()->tabBar();
    // Both tabs must fit wholly inside the bar, and the bar inside the panel.
    for (int tab = 0; tab < 2; ++tab) {
        const QRect shown = tabs->tabRect(tab);
        QVERIFY2(tabs->rect().contains(shown), qPrintable(tabs->tabText(tab)));
        // Tabs on the left: the text runs down the tab, whole.
        QVERIFY2(shown.height() > tabs->fontMetrics().horizontalAdvance(tabs->tabText(tab)),
            qPrintable(tabs->tabText(tab)));
        QVERIFY(panel()->rect().contains(tabs->geometry()));
    }
}

void TestOnlineSearch::searchButtonFollowsTheQuery_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enabled");
    // Under three characters the button is disabled.
    QTest::newRow("two characters") << "бо" << false;
    QTest::newRow("three characters") << "бор" << true;
    // 60 characters is the longest query allowed; 61 disables the button.
    QTest::newRow("60 characters") << QString(60, u'щ') << true;
    QTest::newRow("61 characters") << QString(61, u'щ') << false;
}

void TestOnlineSearch::searchButtonFollowsTheQuery()
{
    QFETCH(QString, typed);
    QFETCH(bool, enabled);
    openOnlinePage("суп");
    // The first search must finish before the typed query is tried.
    QTRY_COMPARE(foundNames().size(), 3);
    query()->clear();
    typeText(query(), typed);
    QCOMPARE(button()->isEnabled(), enabled);
    // Return sends one request when the button is enabled and none when it is not.
    const qsizetype sent = m_server->requestLines.size();
    QTest::keyClick(query(), Qt::Key_Return);
    // After the reply, the button returns to the state the query gives it.
    QTRY_VERIFY(button()->isEnabled() == enabled);
    QCOMPARE(m_server->requestLines.size(), sent + (enabled ? 1 : 0));
}

void TestOnlineSearch::blanksAroundTheQueryAreNotSent()
{
    // Typed with blanks; the page shows and sends the text trimmed.
    openOnlinePage("  борщ  ");
    QCOMPARE(query()->text(), QStringLiteral("борщ"));
    QTRY_COMPARE(m_server->requestLines.size(), 1);
    // The request carries produkt with the trimmed text and id 1.
    QCOMPARE(StandInServer::queryOf(m_server->requestLines.first()),
        (QList<QPair<QString, QString>> { { "produkt", "борщ" }, { "id", "1" } }));

    // What is left after the blanks may be too short to search.
    QTRY_VERIFY(button()->isEnabled());
    query()->setText("  щи  ");
    // "  щи  " is six characters with its blanks, so the button stays enabled until the click
    // trims it to two.
    QVERIFY(button()->isEnabled());
    button()->click();
    QCOMPARE(query()->text(), QStringLiteral("щи"));
    QVERIFY(!button()->isEnabled());
    // Waits 50 ms so that a request, had one gone out, would have reached the server.
    QTest::qWait(50);
    QCOMPARE(m_server->requestLines.size(), 1);
}

void TestOnlineSearch::pointValuesShowWithACommaAndComputeAsNumbers()
{
    // Two identical lines show as one product.
    m_server->script(kSearch, { 200, "Борщ;12.5;3.4;6.4;65;7\nБорщ;12.5;3.4;6.4;65;7\n" });
    openOnlinePage("борщ");
    QTRY_COMPARE(foundNames(), QStringList { "Борщ" });
    QCOMPARE(list()->model()->index(0, 1).data().toString(), QStringLiteral("12,5"));
    press(0, 1);
    child<QComboBox>("gramsField")->setEditText("200");
    // 12.5 g protein per 100 g times 200 g is 25; 65 kcal times 2 is 130.
    QCOMPARE(child<QLineEdit>("proteinsField")->text(), QStringLiteral("25"));
    QCOMPARE(child<QLineEdit>("kcalField")->text(), QStringLiteral("130"));
    QVERIFY(child<QPushButton>("eatButton")->isEnabled());
}

void TestOnlineSearch::emptyReplySaysNothingWasFound()
{
    openOnlinePage("суп");
    QTRY_COMPARE(foundNames().size(), 3);
    // An empty body with status 200.
    m_server->script(kSearch, { 200, QByteArray() });
    searchAgain();
    QTRY_COMPARE(
        m_f->prompts.shown, QStringList { "Ничего не найдено, попробуйте изменить поисковой запрос." });
    // The list is left with one row whose name is empty, and column 5 of that row shows no text.
    QCOMPARE(foundNames(), QStringList { QString() });
    QVERIFY(!cellShowsText(list(), 0, 5));
}

void TestOnlineSearch::failedSearchKeepsTheListAndSaysWhy_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("timeoutMs"); // 0: the program's own
    QTest::addColumn<QString>("message");
    using Mode = StandInServer::Mode;
    // A 500 status fails even with a usable body.
    QTest::newRow("server error") << 500 << QByteArray("Щи;1;1;1;1;1") << int(Mode::Answer) << 0
                                  << "Сервис ответил ошибкой 500.";
    // Hangs while a time-out of 300 ms is set for this row only.
    QTest::newRow("hangs past the time-out")
        << 200 << QByteArray() << int(Mode::Hang) << 300 << "Сервис не ответил вовремя.";
    // One byte over 1 MiB.
    QTest::newRow("oversized") << 200 << QByteArray(1024 * 1024 + 1, 'a') << int(Mode::Answer) << 0
                               << "Ответ сервиса слишком велик.";
    QTest::newRow("cut short") << 200 << QByteArray(kThreeSoups) << int(Mode::Truncate) << 0
                               << "Ответ сервиса пришёл не полностью.";
}

void TestOnlineSearch::failedSearchKeepsTheListAndSaysWhy()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, mode);
    QFETCH(int, timeoutMs);
    QFETCH(QString, message);
    openOnlinePage("суп");
    QTRY_COMPARE(foundNames(), (QStringList { "Щи", "Борщ", "Рассольник" }));
    // setLimits takes the time-out and a byte limit of 1 MiB; the other rows leave the page's
    // limits as they were.
    if (timeoutMs)
        page()->search().setLimits({ timeoutMs, 1024 * 1024 });
    m_server->script(kSearch, { status, body, StandInServer::Mode(mode) });
    searchAgain();
    // The button stays disabled while the search runs.
    QVERIFY(!button()->isEnabled());
    QTRY_COMPARE(m_f->prompts.shown, QStringList { message });
    // After the failure, the list keeps the three soups of the previous search and one prompt says
    // why.
    QCOMPARE(foundNames(), (QStringList { "Щи", "Борщ", "Рассольник" }));
    QVERIFY(button()->isEnabled());
}

void TestOnlineSearch::replacedSearchIsNeverReported()
{
    // A 300 ms time-out, so the hanging first search would fail well within the 500 ms wait below.
    page()->search().setLimits({ 300, 1024 * 1024 });
    m_server->script(kSearch, { 200, {}, StandInServer::Mode::Hang });
    openOnlinePage("суп");
    QVERIFY(!button()->isEnabled());
    // The page is turned to again with another product: its search replaces the one in flight.
    m_server->script(kSearch, { 200, "Борщ;2.7;3.4;6.4;65;22\n" });
    openOnlinePage("борщ");
    QTRY_COMPARE(foundNames(), QStringList { "Борщ" });
    QVERIFY(button()->isEnabled());
    // Longer than the time-out: a late report from the replaced search would show here as a
    // prompt.
    QTest::qWait(500);
    QCOMPARE(m_f->prompts.shown, QStringList());
    QCOMPARE(foundNames(), QStringList { "Борщ" });
}

void TestOnlineSearch::searchDroppedWithTheProfileFreesTheButton()
{
    m_server->script(kSearch, { 200, {}, StandInServer::Mode::Hang });
    openOnlinePage("суп");
    QVERIFY(!button()->isEnabled());
    // Ends the vendor's calls in flight, the hanging search among them.
    m_f->vendor->dropCalls();
    QTRY_VERIFY(button()->isEnabled());
    // A dropped search frees the button without any message.
    QCOMPARE(m_f->prompts.shown, QStringList());
}

void TestOnlineSearch::valueThatIsNotANumberIsNeitherChosenNorAdded()
{
    // The proteins field holds "abc".
    m_server->script(kSearch, { 200, "Суп;abc;1;2;30;7\n" });
    openOnlinePage("суп");
    QTRY_COMPARE(foundNames(), QStringList { "Суп" });
    press(0, 0);
    // Choosing the row shows the conversion error and leaves the eat button disabled.
    QCOMPARE(m_f->prompts.shown, QStringList { "'abc' is not a valid floating point value" });
    QVERIFY(!child<QPushButton>("eatButton")->isEnabled());

    m_f->prompts.shown.clear();
    openOnlinePage("суп");
    QTRY_COMPARE(foundNames(), QStringList { "Суп" });
    press(0, 5);
    QCOMPARE(m_f->prompts.shown, QStringList { "'abc' is not a valid floating point value" });
    // Adding shows the same error, adds no row and never creates the user base file.
    QCOMPARE(m_f->session->bases().Products.UserTable.usedRows(), 0);
    QVERIFY(!QFileInfo::exists(m_f->session->bases().Products.userBasePath()));
}

void TestOnlineSearch::addingAsksAndRatesOnlyWhenTheServiceWasReached_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<bool>("answer");
    QTest::newRow("reached, OK") << true << true;
    QTest::newRow("not reached, OK") << false << true;
    QTest::newRow("reached, Cancel") << true << false;
}

void TestOnlineSearch::addingAsksAndRatesOnlyWhenTheServiceWasReached()
{
    QFETCH(bool, reachable);
    QFETCH(bool, answer);
    // The user base has a saved product and an edit the Products tab has not saved.
    ProductBase& products = m_f->session->bases().Products;
    QString error;
    // A saved base of one product, loaded into the table; loadbase returns an empty string when it
    // succeeds.
    QVERIFY(TextFile::writeLines(products.userBasePath(), { "Айран;1,1;1,5;1,4;24;15" }, &error));
    QCOMPARE(products.loadbase(), QString());
    // As the Products tab edits a cell.
    products.UserTable.setEditable(true);
    // Changing the kcal cell to 30 makes the base dirty without saving it.
    products.UserTable.setData(products.UserTable.index(0, 4), "30");
    QVERIFY(products.UserBaseDirty);

    m_f->vendor->setReachable(reachable);
    openOnlinePage("суп");
    QTRY_COMPARE(foundNames().size(), 3);
    m_f->prompts.queueAnswer(answer);
    // The count is taken before pressing, so only calls that the add starts are seen.
    const int callsBefore = vendorCallsInFlight();
    // Row 1 is Борщ; column 5 is its add cell.
    press(1, 5);
    QCOMPARE(m_f->prompts.shown, QStringList { "Добавить \"Борщ\" в базу продуктов?" });
    if (reachable && answer) {
        // The search, then the rating to rate.php with id 1 and the row's last field, 22.
        QTRY_COMPARE(m_server->requestLines.size(), 2);
        QCOMPARE(StandInServer::pathOf(m_server->requestLines.last()), QByteArray("/base/rate.php"));
        QCOMPARE(StandInServer::queryOf(m_server->requestLines.last()),
            (QList<QPair<QString, QString>> { { "id", "1" }, { "rate", "22" } }));
    } else {
        // When unreachable or cancelled, no new vendor call starts and only the search request was
        // sent.
        QCOMPARE(vendorCallsInFlight(), callsBefore);
        QCOMPARE(m_server->requestLines.size(), 1);
    }
    if (!answer) {
        // Cancel adds nothing and leaves the file as it was.
        QCOMPARE(products.UserTable.usedRows(), 1);
        QCOMPARE(userBaseText(), QStringLiteral("Айран;1,1;1,5;1,4;24;15"));
        return;
    }
    // The new product is row 2, after Айран.
    QCOMPARE(products.UserTable.rowCells(2), (QStringList { "Борщ", "2,7", "3,4", "6,4", "65", "", "" }));
    // The saved lines and the new one; the unsaved edit stays on screen, unsaved.
    QCOMPARE(userBaseText(), QStringLiteral("Айран;1,1;1,5;1,4;24;15\nБорщ;2,7;3,4;6,4;65;"));
    // The file keeps 24 while the table still shows 30.
    QCOMPARE(products.UserTable.cell(1, 4), QStringLiteral("30"));
    QVERIFY(products.UserBaseDirty);
}

void TestOnlineSearch::keysAndWheelMoveTheFoundList()
{
    openOnlinePage("суп");
    QTRY_COMPARE(foundNames().size(), 3);
    // Current row of the found list; the first search selects row 0.
    const auto selected = [this] { return list()->currentIndex().row(); };
    QCOMPARE(selected(), 0);
    QTest::keyClick(query(), Qt::Key_Down);
    QTest::keyClick(query(), Qt::Key_Down);
    QTest::keyClick(query(), Qt::Key_Down);
    // Three Down presses from row 0 stop at 2, the last of the three rows.
    QCOMPARE(selected(), 2);
    QTest::keyClick(query(), Qt::Key_Up);
    QCOMPARE(selected(), 1);

    // The wheel anywhere in the window while the list does not have the focus.
    QWidget* elsewhere = child<QTableView>("diaryGrid")->viewport();
    const auto wheel = [elsewhere](int delta) {
        const QPointF at(5, 5);
        // A wheel event at (5,5) of the diary grid viewport, with delta as the vertical angle.
        QWheelEvent event(at, elsewhere->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(elsewhere, &event);
    };
    wheel(120);
    wheel(120);
    // From row 1, two steps up reach 0, and the second step stays there.
    QCOMPARE(selected(), 0);
    wheel(-120);
    // A downward step moves back to row 1.
    QCOMPARE(selected(), 1);

    // Enter searches again; Escape hides the panel and leaves the focus in the product field.
    QTRY_VERIFY(button()->isEnabled());
    QTest::keyClick(query(), Qt::Key_Return);
    // Enter sends a second search.
    QTRY_COMPARE(m_server->requestLines.size(), 2);
    QTest::keyClick(query(), Qt::Key_Escape);
    QVERIFY(!panel()->isVisible());
    QVERIFY(child<QLineEdit>("productField")->hasFocus());
}

QTEST_MAIN(TestOnlineSearch)
#include "tst_onlinesearch.moc"
