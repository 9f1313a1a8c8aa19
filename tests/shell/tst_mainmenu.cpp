/*
 * Checks the main window's menu bar and menus, the window-level shortcuts of hidden items, the
 * Profile tab's button row, the theory and help windows, the guide and calculator commands, and
 * the goal, tip and status lines at the bottom. Each test gets a fresh ShellFixture from init(),
 * usually logs in as one profile, then triggers an action or clicks a named child and checks
 * visible state, recorded prompts or recorded URLs. URL opening is routed into m_opened for every
 * test, so no test starts a real browser. cleanup() drops the fixture and then clears the opener,
 * so no later test records into a finished one.
 */
#include "core/TextFile.h"
#include "shell/MainTab.h"
#include "shell/SettingsDialog.h"
#include "shell/StatusBlink.h"
#include "support/ShellFixture.h"
#include "support/Widgets.h"
#include "widgets/DesktopOpener.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>

// The main window's menu, the Profile tab's button row, the help windows and
// the lines at the bottom of the window.
class TestMainMenu : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so each row starts from a new window and
    // an empty list of opened URLs.
    void init();
    void cleanup();
    void menusHoldTheirItems_data();
    void menusHoldTheirItems();
    void hiddenItemsKeepTheirKeys_data();
    void hiddenItemsKeepTheirKeys();
    void unbuiltFunctionsSaySoAndNothingElse_data();
    void unbuiltFunctionsSaySoAndNothingElse();
    void exportsAndImportsAreConnected_data();
    void exportsAndImportsAreConnected();
    void synchronisationSavesTheDayFirst();
    void profileButtonsStandInOrderWithHints();
    void profileButtonsLeadWhereTheySay();
    void theoryPagesOpen_data();
    void theoryPagesOpen();
    void missingTheoryPageSaysSo();
    void helpWindowHasFiveTabsAndCloses();
    void guideOpensInTheBrowser_data();
    void guideOpensInTheBrowser();
    void calculatorMissingIsSaid();
    void goalLineHidesAndLeadsToStatistics();
    void tipLineNeedsTwoTips_data();
    void tipLineNeedsTwoTips();
    void statusLineBlinks();

private:
    void writeProgramFile(const QString& file, const QString& text);
    // Looks up a QAction by object name anywhere under the main window, including actions that sit
    // in no menu.
    QAction* action(const QString& name) { return namedChild<QAction>(m_f->window.get(), name); }

    // Owned here so cleanup() can destroy the whole window tree between rows.
    std::unique_ptr<ShellFixture> m_f;
    // URLs passed to the desktop opener, in call order; a test expecting nothing opened checks
    // this stays empty.
    QList<QUrl> m_opened;
};

void TestMainMenu::init()
{
    // A new fixture per row, so state from a previous row such as an open dialog or a changed
    // session cannot leak in.
    m_f = std::make_unique<ShellFixture>();
    m_opened.clear();
    // Replaces the real desktop opener: each URL is recorded and reported as opened successfully,
    // so the guide tests can compare exact URLs without any program starting.
    DesktopOpener::setOpener([this](const QUrl& url) {
        m_opened.append(url);
        return true;
    });
}

void TestMainMenu::cleanup()
{
    // The fixture goes first, while the recording opener is still installed, and only then is the
    // opener reset to an empty function.
    m_f.reset();
    DesktopOpener::setOpener({});
}

void TestMainMenu::writeProgramFile(const QString& file, const QString& text)
{
    // Files land under the configured program folder, for example "data/guide/index.html" becomes
    // programFolder + "data/guide/index.html".
    const QString path = m_f->config.programFolder + file;
    // The parent folder must exist before writing; a failed QVERIFY here returns only from this
    // helper, but the test is still marked failed.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(TextFile::writeLines(path, { text }));
}

namespace {

// What a menu shows, one entry an item: "-" a separator, "[…]" a hidden item,
// a shortcut after the caption; an item without a caption by its hint.
QStringList describe(const QList<QAction*>& actions)
{
    // One string per action, in menu order, so a QCOMPARE failure prints the whole menu and shows
    // exactly where it differs.
    QStringList items;
    for (const QAction* action : actions) {
        if (action->isSeparator()) {
            items.append(QStringLiteral("-"));
            continue;
        }
        // An item with an empty caption is described by its tooltip, so it still gets a readable
        // entry instead of an empty string.
        QString item = action->text().isEmpty() ? action->toolTip() : action->text();
        if (!action->shortcut().isEmpty())
            item += u' ' + action->shortcut().toString();
        // Hidden items stay listed in brackets, so a test also checks that an item exists but is
        // not shown; for example a hidden "Экспортировать базу" becomes "[Экспортировать базу]",
        // and "Закрыть" with Alt+F4 becomes "Закрыть Alt+F4".
        items.append(action->isVisible() ? item : u'[' + item + u']');
    }
    return items;
}

} // namespace

void TestMainMenu::menusHoldTheirItems_data()
{
    // An empty name selects the menu bar's own actions, whose separator shows up as "-" between
    // the settings entry and the help entry.
    QTest::addColumn<QString>("menu"); // object name; empty: the menu bar itself
    QTest::addColumn<QStringList>("items");
    QTest::newRow("menu bar") << QString()
                              << QStringList { "Меню", "Настройки", "-", "Помощь", "Калькулятор" };
    // Entries are in exact order: separators, bracketed hidden items and shortcut suffixes must
    // all match, so moving or hiding an item means changing this list.
    QTest::newRow("Меню") << "mainMenu"
                          << QStringList { "Проверить обновление", "Синхронизация", "Выбрать профиль",
                                 "Удалить профиль", "-", "Соотношение БЖУ", "-", "Обновить базу продуктов",
                                 "Восстановить базу продуктов", "Восстановить из резервной копии", "-",
                                 "Экспортировать приемы пищи в Excel", "Импортировать приемы пищи в Excel",
                                 "Отчет для диетолога (PDF)...", "-", "[Экспортировать базу]",
                                 "[Импортировать базу]", "[Экспортировать статистику]", "-", "Закрыть Alt+F4" };
    QTest::newRow("Помощь") << "helpMenu"
                            << QStringList { "Справка F1", "Описание F2", "Теория F3", "-", "F.A.Q.",
                                   "О программе" };
}

void TestMainMenu::menusHoldTheirItems()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    m_f->loginAs("Анна");
    // The menu bar's top-level entries come from menuBar(); a named menu is looked up as a child
    // QMenu of the window.
    const QList<QAction*> actions = menu.isEmpty() ? m_f->window->menuBar()->actions()
                                                   : namedChild<QMenu>(m_f->window.get(), menu)->actions();
    QCOMPARE(describe(actions), items);
}

void TestMainMenu::hiddenItemsKeepTheirKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("keys");
    QTest::newRow("save") << "saveAction"
                          << "Сохранить"
                          << "Ctrl+S";
    QTest::newRow("borders") << "bordersAction"
                             << "Убрать края"
                             << "Ctrl+B";
    QTest::newRow("clear the entry line") << "clearProductAction"
                                          << "Очистка в приемах пищи"
                                          << "Ctrl+Q";
}

void TestMainMenu::hiddenItemsKeepTheirKeys()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, keys);
    m_f->loginAs("Анна");
    MainWindow& window = *m_f->window;
    QAction* item = action(name);
    QCOMPARE(item->text(), caption);
    // Comparing QKeySequence values rather than strings avoids differences in how the platform
    // formats a shortcut.
    QCOMPARE(item->shortcut(), QKeySequence(keys));
    // In no menu, so nobody sees it; a keyboard shortcut of the window all the same.
    for (const QMenu* menu : window.findChildren<QMenu*>())
        QVERIFY(!menu->actions().contains(item));
    // The item must also be absent from the menu bar's own action list, not only from every QMenu.
    QVERIFY(window.menuBar()->actions().indexOf(item) < 0);
    // Being added to the window itself is what keeps the shortcut live while the item appears in
    // no menu.
    QVERIFY(window.actions().contains(item));
    // Window shortcuts only fire for the active window, so the window is activated and the test
    // waits until that takes effect before sending keys.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy triggered(item, &QAction::triggered);
    QTest::keySequence(&window, QKeySequence(keys));
    // Exactly one trigger: a shortcut registered twice would be ambiguous and fire no trigger at
    // all.
    QCOMPARE(triggered.size(), 1);
}

void TestMainMenu::unbuiltFunctionsSaySoAndNothingElse_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("questions and answers") << "faqAction"
                                           << "F.A.Q.";
}

void TestMainMenu::unbuiltFunctionsSaySoAndNothingElse()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    m_f->loginAs("Анна");
    // Login may already have shown prompts, so they are cleared to count only what the action
    // itself says.
    m_f->prompts.shown.clear();
    action(name)->trigger();
    QCOMPARE(m_f->prompts.shown,
        QStringList { QStringLiteral("«%1» появится в одной из следующих версий программы.").arg(caption) });
    // Besides the single message, the action must neither close the main window nor open any URL.
    QVERIFY(m_f->window->isVisible());
    QVERIFY(m_opened.isEmpty());
}

void TestMainMenu::exportsAndImportsAreConnected_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("meals export") << "exportMealsAction";
    QTest::newRow("meals import") << "importMealsAction";
    QTest::newRow("statistics export") << "exportStatisticsAction";
}

void TestMainMenu::exportsAndImportsAreConnected()
{
    QFETCH(QString, name);
    m_f->loginAs("Анна");
    m_f->prompts.shown.clear();
    // Only the absence of the placeholder message is checked; the fixture cancels whatever dialog
    // the real function opens.
    action(name)->trigger();
    // The function itself starts (and is cancelled here), not a promise of it.
    for (const QString& shown : m_f->prompts.shown)
        QVERIFY2(!shown.contains(QStringLiteral("появится")), qPrintable(shown));
    // Dialogs the function left visible are closed here so they do not stay on screen into the
    // next data row; the main window itself is skipped.
    for (QWidget* open : QApplication::topLevelWidgets()) {
        if (open->isVisible() && open != m_f->window.get() && qobject_cast<QDialog*>(open))
            open->close();
    }
}

void TestMainMenu::synchronisationSavesTheDayFirst()
{
    m_f->loginAs("Анна");
    // A comment is put on the open day without saving, so the day file can only hold it if
    // synchronisation saves first.
    m_f->window->session().day().DayComment = QStringLiteral("Поход");
    m_f->prompts.shown.clear();
    action("synchroniseAction")->trigger();
    // The first line of the day file must be the comment, which proves the day was written before
    // the sync dialog came up.
    QCOMPARE(TextFile::readLines(m_f->window->session().day().currentDayFile()).lines.value(0),
        QStringLiteral("Поход"));
    // No prompt at all, and the sync dialog is visible, so the save happened silently.
    QCOMPARE(m_f->prompts.shown, QStringList());
    QVERIFY(namedChild<QDialog>(m_f->window.get(), "syncDialog")->isVisible());
}

void TestMainMenu::profileButtonsStandInOrderWithHints()
{
    m_f->loginAs("Анна");
    // The expected left-to-right order of the row, each button paired with its tooltip.
    const QList<std::pair<QString, QString>> row = { { "mealsButton", "Приемы пищи" },
        { "ownNormButton", "Норма БЖУ (установить свой баланс)" }, { "theoryButton", "Теория" },
        { "synchroniseButton", "Синхронизация" }, { "forumButton", "Форум" },
        { "descriptionButton", "Описание" }, { "settingsButton", "Настройки" } };
    // Starting at -1 lets a first button at x = 0 pass; each later button must then lie strictly
    // to the right of the previous one.
    int left = -1;
    for (const auto& [name, hint] : row) {
        auto* button = namedChild<QToolButton>(m_f->window.get(), name);
        QCOMPARE(button->toolTip(), hint);
        // Every button in the row must carry an icon, not just a tooltip.
        QVERIFY(!button->icon().isNull());
        QVERIFY2(button->x() > left, qPrintable(name));
        left = button->x();
    }
}

void TestMainMenu::profileButtonsLeadWhereTheySay()
{
    m_f->loginAs("Анна");
    MainWindow& window = *m_f->window;
    QTabWidget& tabs = window.tabs();
    namedChild<QToolButton>(&window, "mealsButton")->click();
    QCOMPARE(tabs.currentIndex(), int(MainTab::Meals));
    namedChild<QToolButton>(&window, "forumButton")->click();
    QCOMPARE(tabs.currentIndex(), int(MainTab::Forum));
    namedChild<QToolButton>(&window, "descriptionButton")->click();
    // Polled, because the help window may appear only after the event loop has run.
    QTRY_VERIFY(namedChild<QDialog>(&window, "helpWindow")->isVisible());
    // Rejecting closes the help window so it does not cover the settings checks that follow.
    namedChild<QDialog>(&window, "helpWindow")->reject();

    // The settings dialog, from the button and from the menu's item.
    m_f->prompts.shown.clear();
    // The same check runs twice, once through the Profile tab's button and once through the menu's
    // settings item.
    for (const std::function<void()>& open :
        { std::function<void()>([&window] { namedChild<QToolButton>(&window, "settingsButton")->click(); }),
            std::function<void()>([this] { action("settingsAction")->trigger(); }) }) {
        bool opened = false;
        // The handler is registered before open() so that it is ready when the settings dialog
        // appears; it records that the dialog opened and rejects it, which lets open() return.
        onNextModalDialog<SettingsDialog>(&window, [&opened](SettingsDialog& dialog) {
            opened = true;
            dialog.reject();
        });
        open();
        QVERIFY(opened);
    }
    // Neither route to the settings dialog may show a prompt.
    QCOMPARE(m_f->prompts.shown, QStringList());
}

void TestMainMenu::theoryPagesOpen_data()
{
    // The value picks the route: "link X" activates link X on the Meals tab, a name ending in
    // "Button" clicks that button, and anything else triggers the action of that name.
    QTest::addColumn<QString>("how"); // an action, a button, or a link of the Meals tab
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("modal");
    QTest::newRow("menu Теория") << "theoryAction"
                                 << "0.html" << true;
    QTest::newRow("Profile tab button") << "theoryButton"
                                        << "0.html" << true;
    QTest::newRow("weights of products") << "link 3.html"
                                         << "3.html" << false;
    QTest::newRow("glycaemic index") << "link 9.html"
                                     << "9.html" << false;
}

void TestMainMenu::theoryPagesOpen()
{
    QFETCH(QString, how);
    QFETCH(QString, page);
    QFETCH(bool, modal);
    // Four pages are written, including 1.html, which the theory window shows before any route is
    // taken.
    for (const char* file : { "0.html", "1.html", "3.html", "9.html" })
        writeProgramFile(QStringLiteral("data/") + file, QStringLiteral("<p>Страница %1</p>").arg(file));
    m_f->loginAs("Анна");
    MainWindow& window = *m_f->window;
    auto* theory = namedChild<QDialog>(&window, "theoryWindow");
    // The window has its first page from the start.
    QCOMPARE(namedChild<QTextBrowser>(theory, "theoryView")->toPlainText().trimmed(),
        QStringLiteral("Страница 1.html"));
    if (how.startsWith("link ")) {
        m_f->showTab(MainTab::Meals);
        // mid(5) strips "link ", so the row "link 3.html" emits linkActivated("3.html"), just as
        // clicking that link would.
        emit namedChild<QLabel>(&window, "helpLinks")->linkActivated(how.mid(5));
    }
    else if (how.endsWith("Button"))
        namedChild<QToolButton>(&window, how)->click();
    else
        action(how)->trigger();
    QVERIFY(theory->isVisible());
    QCOMPARE(theory->windowTitle(), QStringLiteral("Теория"));
    // Each route must load its own page: 0.html for the menu and the button, and the linked file
    // for links.
    QCOMPARE(namedChild<QTextBrowser>(theory, "theoryView")->toPlainText().trimmed(), "Страница " + page);
    // The menu item and the button open the window modally; links from the Meals tab open it
    // without blocking.
    QCOMPARE(theory->isModal(), modal);
    QCOMPARE(theory->size(), QSize(580, 480));
    // The theory window must be centred on the main window, within 2 pixels of summed horizontal
    // and vertical offset between the two frame centres.
    QVERIFY((theory->frameGeometry().center() - window.frameGeometry().center()).manhattanLength() <= 2);
    if (!modal)
        QCOMPARE(window.tabs().currentIndex(), int(MainTab::Meals));
}

void TestMainMenu::missingTheoryPageSaysSo()
{
    m_f->loginAs("Анна");
    // No page files are written in this test, so 0.html cannot be found.
    action("theoryAction")->trigger();
    auto* view = namedChild<QTextBrowser>(m_f->window.get(), "theoryView");
    // The view names the missing file instead of staying empty.
    QVERIFY(view->toPlainText().contains("0.html"));
}

void TestMainMenu::helpWindowHasFiveTabsAndCloses()
{
    m_f->loginAs("Анна");
    auto* help = namedChild<QDialog>(m_f->window.get(), "helpWindow");
    auto* tabs = namedChild<QTabWidget>(help, "helpTabs");
    QStringList captions;
    for (int t = 0; t < tabs->count(); ++t) {
        captions.append(tabs->tabText(t));
        // Each tab must be a QTextBrowser with more than 200 characters of text, which catches a
        // tab whose text failed to load.
        QVERIFY(qobject_cast<QTextBrowser*>(tabs->widget(t))->toPlainText().size() > 200);
    }
    QCOMPARE(captions, (QStringList { "О программе", "Описание", "ГИ и ГН", "Краткое руководство", "ХЕ" }));
    action("descriptionAction")->trigger();
    QVERIFY(help->isVisible());
    QVERIFY(help->isModal());
    // Escape closes the modal help window, like the OK button that follows.
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    action("descriptionAction")->trigger();
    auto* ok = namedChild<QPushButton>(help, "helpOkButton");
    QCOMPARE(ok->text(), QStringLiteral("ОК"));
    ok->click();
    QVERIFY(!help->isVisible());
}

void TestMainMenu::guideOpensInTheBrowser_data()
{
    QTest::addColumn<bool>("russian");
    QTest::addColumn<bool>("englishCopy");
    QTest::addColumn<int>("language");
    // Empty means the guide must not open; instead, exactly one message starting with "Руководство
    // не найдено" is expected.
    QTest::addColumn<QString>("opened"); // empty: nothing opened, a message instead
    QTest::newRow("Russian guide") << true << false << 0 << "data/guide/index.html";
    // The English copy is used only when it exists and language index 1 is chosen; without it the
    // row below falls back to the Russian guide.
    QTest::newRow("English guide in English") << true << true << 1 << "data/en/guide/index.html";
    QTest::newRow("English without a copy") << true << false << 1 << "data/guide/index.html";
    QTest::newRow("no guide") << false << false << 0 << QString();
}

void TestMainMenu::guideOpensInTheBrowser()
{
    QFETCH(bool, russian);
    QFETCH(bool, englishCopy);
    QFETCH(int, language);
    QFETCH(QString, opened);
    if (russian)
        writeProgramFile("data/guide/index.html", "<p>Руководство</p>");
    if (englishCopy)
        writeProgramFile("data/en/guide/index.html", "<p>Guide</p>");
    m_f->loginAs("Анна");
    // The language is set on the session after login, so the guide action reads the current value
    // when it runs.
    m_f->window->session().languageIndex = language;
    m_f->prompts.shown.clear();
    action("guideAction")->trigger();
    if (opened.isEmpty()) {
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(m_f->prompts.shown.size(), 1);
        QVERIFY(m_f->prompts.shown.first().startsWith(QStringLiteral("Руководство не найдено")));
    } else {
        // Exactly one URL, the local file under the program folder, and no message.
        QCOMPARE(m_opened, QList<QUrl> { QUrl::fromLocalFile(m_f->config.programFolder + opened) });
        QCOMPARE(m_f->prompts.shown, QStringList());
    }
}

void TestMainMenu::calculatorMissingIsSaid()
{
    // An empty temporary folder as the whole PATH, so no calculator program can be found; it is
    // removed when the test returns.
    QTemporaryDir emptyBin;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(emptyBin.path()));
    m_f->loginAs("Анна");
    m_f->prompts.shown.clear();
    action("calculatorAction")->trigger();
    // PATH is restored before any QCOMPARE, since a failing comparison returns at once and would
    // leave the process with the empty PATH.
    qputenv("PATH", path);
    // Exactly one message, starting with "Калькулятор не найден".
    QCOMPARE(m_f->prompts.shown.size(), 1);
    QVERIFY(m_f->prompts.shown.first().startsWith(QStringLiteral("Калькулятор не найден")));
}

void TestMainMenu::goalLineHidesAndLeadsToStatistics()
{
    m_f->loginAs("Анна");
    MainWindow& window = *m_f->window;
    auto* goal = namedChild<QLabel>(&window, "goalStatus");
    auto* toggle = namedChild<QToolButton>(&window, "goalToggle");
    QVERIFY(goal->isVisible());
    // The toggle button hides the goal line, and a second click shows it again.
    toggle->click();
    QVERIFY(!goal->isVisible());
    toggle->click();
    QVERIFY(goal->isVisible());
    // A click on the goal line itself switches to the Statistics tab.
    QTest::mouseClick(goal, Qt::LeftButton);
    QCOMPARE(window.tabs().currentIndex(), int(MainTab::Statistics));
}

void TestMainMenu::tipLineNeedsTwoTips_data()
{
    QTest::addColumn<QStringList>("tips");
    // An empty list means no tips file is written at all.
    QTest::newRow("no file") << QStringList();
    QTest::newRow("one tip is never shown") << QStringList { "Единственный совет" };
    QTest::newRow("two tips") << QStringList { "Совет первый", "Совет второй" };
}

void TestMainMenu::tipLineNeedsTwoTips()
{
    QFETCH(QStringList, tips);
    if (!tips.isEmpty()) {
        QVERIFY(QDir().mkpath(m_f->config.programFolder + "data"));
        QVERIFY(TextFile::writeLines(m_f->config.programFolder + "data/frase.txt", tips));
    }
    m_f->loginAs("Анна");
    const QString shown = namedChild<QLabel>(m_f->window.get(), "tipLine")->text();
    // Some text is shown in every case, even with no file.
    QVERIFY(!shown.isEmpty());
    // A tip from the file is shown only when the file has two or more; for example with one tip,
    // contains() is false and size() > 1 is false, so both sides agree.
    QCOMPARE(tips.contains(shown), tips.size() > 1);
}

void TestMainMenu::statusLineBlinks()
{
    m_f->loginAs("Анна");
    auto* line = namedChild<QLabel>(m_f->window.get(), "statusLine");
    // The "news" property is set by hand before the blink starts, so the test can see it cleared
    // at the end.
    line->setProperty("news", true);
    StatusBlink& blink = m_f->window->statusBlink();
    // Ticks are driven by hand instead of waiting for a timer, so each visibility step is checked
    // in sequence.
    blink.start();
    // First tick hides the line, second shows it again.
    blink.tick();
    QVERIFY(!line->isVisible());
    blink.tick();
    QVERIFY(line->isVisible());
    blink.tick();
    blink.tick();
    // After four ticks the blink has stopped, leaves the line visible and has cleared the "news"
    // property.
    QVERIFY(!blink.isRunning());
    QVERIFY(line->isVisible());
    QCOMPARE(line->property("news").toBool(), false);
}

QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
