/*
 * Checks that with English chosen the program's windows show no Cyrillic text: the start window,
 * each tab, the dialogs and popups, messages, tips and the shipped help pages. init builds English
 * translations from the program folder, hands them to a fresh ShellFixture and stores English as
 * the chosen language; cleanup drops the fixture before the translations it points to. Each check
 * walks a window with interfaceTexts, collecting every shown text with where it is shown, and
 * warns about each Cyrillic one before failing. Two checks switch the language at run time and
 * compare the texts before and after, including windows built only after the switch.
 */
#include "core/UserStore.h"
#include "norms/OwnNormDialog.h"
#include "online/SyncDialog.h"
#include "products/MixerWindow.h"
#include "shell/Translations.h"
#include "support/InterfaceTexts.h"
#include "support/ShellFixture.h"
#include "support/Widgets.h"
#include "widgets/CommentPopup.h"
#include "widgets/QuantityPopup.h"
#include "widgets/TimePopup.h"

#include <QAction>
#include <QDialog>
#include <QFile>

// In English the program shows no Russian: every tab, dialog and message.
// The user's own data here is Latin, so any Cyrillic left is an interface text.
class TestEnglish : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startWindowIsEnglish();
    void everyTabIsEnglish();
    void everyDialogIsEnglish();
    void popupsAreEnglish();
    void messagesAreEnglish_data();
    void messagesAreEnglish();
    void switchToEnglishAndBackChangesEveryTextAtOnce();
    void switchAtTheStartWindowReachesWhatIsBuiltLater_data();
    void switchAtTheStartWindowReachesWhatIsBuiltLater();
    void tipsComeInTheChosenLanguage();
    void everyHelpPageHasAnEnglishCopy_data();
    void everyHelpPageHasAnEnglishCopy();

private:
    // Must outlive the fixture, since the fixture's config holds a raw pointer to it.
    std::unique_ptr<Translations> m_translations;
    // Rebuilt in init for each test, so no window or stored setting carries over.
    std::unique_ptr<ShellFixture> m_f;
    void openLatinProfile();
};

namespace {

// Every Cyrillic interface text of a window, with where it is shown.
QStringList russianTexts(QWidget* window)
{
    // Static, so the pattern is compiled once for every window walked.
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    QStringList russian;
    // The walk is asked to take in grid cells and calendars as well as the usual texts.
    for (const InterfaceText& shown : interfaceTexts(window, Walk::Cells | Walk::Calendars)) {
        if (shown.text.contains(cyrillic))
            russian.append(shown.where + QLatin1String(": ") + shown.text);
    }
    return russian;
}

void reportRussian(const QStringList& russian)
{
    // Each text gets its own warning, so a failing test lists all of them, not just the first.
    for (const QString& text : russian)
        qWarning("Russian in English: %s", qPrintable(text));
}

// Every text of a window with where it is shown, in the order of the walk.
QStringList allTexts(QWidget* window)
{
    // Unlike russianTexts, keeps every text, so two walks of one window can be compared whole.
    QStringList all;
    for (const InterfaceText& shown : interfaceTexts(window, Walk::Cells | Walk::Calendars))
        all.append(shown.where + QLatin1String(": ") + shown.text);
    return all;
}

} // namespace

void TestEnglish::init()
{
    // apply must succeed, or every check below would run on untranslated texts.
    m_translations = std::make_unique<Translations>(QStringLiteral(ZUMO_PROGRAM_FOLDER));
    QVERIFY(m_translations->apply(Translations::English));
    m_f = std::make_unique<ShellFixture>();
    // The window switches these translations, and English was the language chosen last,
    // so the English language file is laid over them.
    m_f->config.translations = m_translations.get();
    // Written to the store before the fixture opens a window, so the window reads English as the
    // last choice.
    UserStore(m_f->config.storePath).setValue(QStringLiteral("language"), int(Translations::English));
}

void TestEnglish::cleanup()
{
    // The fixture goes first, because its config still points to the translations.
    m_f.reset();
    m_translations.reset();
}

// A profile with a filled body and a day of two meals, every name of it Latin.
void TestEnglish::openLatinProfile()
{
    m_f->makeProfile(QStringLiteral("Anna"));
    // The day file is named after today in dd.MM.yyyy, so the diary opens it as the current day.
    const QString day = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    QVERIFY(QFile::copy(QStringLiteral(ZUMO_FIXTURES "/day-latin-entries.txt"),
        m_f->profileDir(QStringLiteral("Anna")) + day + QLatin1String(".txt")));
    m_f->loginAs(QStringLiteral("Anna"));
    // Visiting every tab builds their contents before any check walks them.
    m_f->visitEveryTab();
    QTRY_VERIFY(m_f->window->isVisible());
    // Logging in and building the tabs must raise no message.
    QVERIFY(m_f->prompts.shown.isEmpty());
    // Two meals of one entry each, a total row after each and the day's total.
    QCOMPARE(
        namedChild<QAbstractItemView>(m_f->window.get(), QStringLiteral("diaryGrid"))->model()->rowCount(),
        5);
    QWidget* profile = namedChild<QWidget>(m_f->window.get(), QStringLiteral("profileTab"));
    namedChild<QComboBox>(profile, QStringLiteral("sexList"))->setCurrentIndex(1);
    for (const auto& [field, value] : { std::pair { "ageField", "30" }, { "heightField", "170" },
             { "weightField", "80" }, { "waistField", "80" }, { "neckField", "35" }, { "hipsField", "100" } })
        namedChild<QLineEdit>(profile, QLatin1String(field))->setText(QLatin1String(value));
    namedChild<QComboBox>(profile, QStringLiteral("activityList"))->setCurrentIndex(2);
}

void TestEnglish::startWindowIsEnglish()
{
    // Only the start window is shown; nobody logs in.
    m_f->start();
    const QStringList russian = russianTexts(&m_f->startWindow());
    reportRussian(russian);
    QVERIFY(russian.isEmpty());
}

void TestEnglish::everyTabIsEnglish()
{
    openLatinProfile();
    // Each tab is made current in turn and the whole window walked each time.
    QTabWidget& tabs = m_f->window->tabs();
    QStringList russian;
    for (int index = 0; index < tabs.count(); ++index) {
        tabs.setCurrentIndex(index);
        // Pending events run so the newly current tab is updated before the walk.
        QCoreApplication::processEvents();
        russian += russianTexts(m_f->window.get());
    }
    // Texts outside the tabs are collected on every pass; duplicates are dropped so each is
    // reported once.
    russian.removeDuplicates();
    reportRussian(russian);
    QVERIFY(russian.isEmpty());
    // Messages shown through the prompts during login are checked too.
    QVERIFY(m_f->prompts.shown.filter(QRegularExpression(QStringLiteral("\\p{Cyrillic}"))).isEmpty());
}

void TestEnglish::everyDialogIsEnglish()
{
    openLatinProfile();
    QWidget* window = m_f->window.get();
    QStringList russian;
    // The modal dialogs, each opened by its button on its tab.
    for (const char* opener : { "waterButton", "newPortionButton", "newActivityButton", "exerciseBaseButton",
             "newMedNameButton" }) {
        auto* button = namedChild<QAbstractButton>(window, QLatin1String(opener));
        // The page of the tab the button is on.
        m_f->window->tabs().setCurrentWidget(button->parentWidget()->parentWidget());
        bool opened = false;
        // A modal dialog blocks click until it closes, so the handler is set before the press: it
        // walks the dialog and rejects it.
        onNextModalDialog<QDialog>(this, [&](QDialog& dialog) {
            opened = true;
            russian += russianTexts(&dialog);
            dialog.reject();
        });
        button->click();
        // The opener's name is the failure message when its dialog never appeared.
        QVERIFY2(opened, opener);
    }
    bool backupsListed = false;
    onNextModalDialog<QDialog>(this, [&](QDialog& dialog) {
        backupsListed = true;
        russian += russianTexts(&dialog);
        dialog.reject();
    });
    // The backup list is reached through a menu action and handled the same way.
    namedChild<QAction>(window, QStringLiteral("restoreBackupAction"))->trigger();
    QVERIFY(backupsListed);
    // The remaining windows are not modal: each is found after its button or action, must be
    // visible before it is walked, and is then closed.
    namedChild<QAbstractButton>(window, QStringLiteral("ownNormButton"))->click();
    auto* ownNorm = window->findChild<OwnNormDialog*>();
    QVERIFY(ownNorm && ownNorm->isVisible());
    russian += russianTexts(ownNorm);
    ownNorm->close();
    namedChild<QAbstractButton>(window, QStringLiteral("mixerButton"))->click();
    auto* mixer = window->findChild<MixerWindow*>();
    QVERIFY(mixer && mixer->isVisible());
    russian += russianTexts(mixer);
    mixer->close();
    m_f->window->findChild<QAction*>(QStringLiteral("aboutAction"))->trigger();
    auto* about = namedChild<QDialog>(window, QStringLiteral("aboutDialog"));
    QVERIFY(about->isVisible());
    russian += russianTexts(about);
    about->close();
    m_f->window->tabs().setCurrentIndex(0);
    namedChild<QAbstractButton>(window, QStringLiteral("synchroniseButton"))->click();
    auto* sync = window->findChild<SyncDialog*>();
    QVERIFY(sync && sync->isVisible());
    russian += russianTexts(sync);
    sync->close();
    namedChild<QAction>(window, QStringLiteral("checkUpdateAction"))->trigger();
    QWidget* update = namedChild<QWidget>(window, QStringLiteral("updateDialog"));
    QVERIFY(update->isVisible());
    russian += russianTexts(update);
    update->close();
    reportRussian(russian);
    QVERIFY(russian.isEmpty());
}

void TestEnglish::popupsAreEnglish()
{
    openLatinProfile();
    // One empty callback serves all three popups, so nothing is applied.
    const PopupResult ignored = [](const QString&) {};
    QWidget* window = m_f->window.get();
    QStringList russian;
    for (QWidget* popup : {
             static_cast<QWidget*>(EditPopup::open<QuantityPopup>(
                 QPoint(), window, QStringLiteral("100"), m_f->prompts, ignored)),
             static_cast<QWidget*>(
                 EditPopup::open<TimePopup>(QPoint(), window, QStringLiteral("08:30"), ignored)),
             static_cast<QWidget*>(
                 EditPopup::open<CommentPopup>(QPoint(), window, QStringLiteral("sweet"), ignored)),
         }) {
        russian += russianTexts(popup);
        popup->close();
    }
    reportRussian(russian);
    QVERIFY(russian.isEmpty());
}

void TestEnglish::messagesAreEnglish_data()
{
    // The button pressed, then below, the first message it must show.
    QTest::addColumn<QString>("button");
    // An editable list emptied before the press.
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("message");
    // The workout name list is emptied, so saving has no name.
    QTest::newRow("workout saved without a name") << "saveTrainingButton"
                                                  << "trainingName"
                                                  << "Think of a name for this workout.";
    // No list is emptied for this row.
    QTest::newRow("reading without a name") << "recordReadingButton"
                                            << ""
                                            << "Enter the name of a medicine or of a measured value.";
    QTest::newRow("reminder without a name") << "addReminderButton"
                                             << ""
                                             << "Enter the name of a medicine or of a measured value.";
}

// A message for a step the user got wrong is English too.
void TestEnglish::messagesAreEnglish()
{
    QFETCH(QString, button);
    QFETCH(QString, emptied);
    QFETCH(QString, message);
    openLatinProfile();
    // Only the list named by the row is emptied; other rows press their button with the profile as
    // filled.
    if (!emptied.isEmpty())
        namedChild<QComboBox>(m_f->window.get(), emptied)->setEditText(QString());
    namedChild<QAbstractButton>(m_f->window.get(), button)->click();
    // value(0) gives an empty text when no message was shown, so a missing message fails the
    // comparison instead of reading past the list.
    QCOMPARE(m_f->prompts.shown.value(0), message);
}

void TestEnglish::switchToEnglishAndBackChangesEveryTextAtOnce()
{
    // Russian is stored over the English that init set, so this window starts in Russian.
    UserStore(m_f->config.storePath).setValue(QStringLiteral("language"), int(Translations::Russian));
    openLatinProfile();
    MainWindow* window = m_f->window.get();
    // The full Russian walk is kept to compare with the walk after switching back.
    const QStringList russianTexts = allTexts(window);
    QVERIFY(russianTexts.contains(QStringLiteral("mainTabs tab: Профиль")));

    window->chooseLanguage(Translations::English);
    // The global qualifier picks the function, which the local list of the same name hides.
    const QStringList russian = ::russianTexts(window);
    reportRussian(russian);
    QVERIFY(russian.isEmpty());
    QVERIFY(allTexts(window).contains(QStringLiteral("mainTabs tab: Profile")));
    // The name offered for a new workout plan is no user data yet, so it follows too.
    auto* workout = namedChild<QComboBox>(window, QStringLiteral("trainingName"));
    QCOMPARE(workout->currentText(), QStringLiteral("Main workout"));

    window->chooseLanguage(Translations::Russian);
    // The texts after switching back must match the first walk in count, order and content, so the
    // round trip loses nothing and adds nothing.
    QCOMPARE(allTexts(window), russianTexts);
    QCOMPARE(workout->currentText(), QStringLiteral("Основная тренировка"));
}

void TestEnglish::switchAtTheStartWindowReachesWhatIsBuiltLater_data()
{
    // Whether the main window is shown first, so its tabs and menu exist before the switch.
    QTest::addColumn<bool>("restBuiltFirst");
    QTest::newRow("before the tabs and the menu are built") << false;
    QTest::newRow("after they are built") << true;
}

// The main window builds its tabs, menu and status line once the start window is
// on the screen: a language chosen at the start window reaches them either way.
void TestEnglish::switchAtTheStartWindowReachesWhatIsBuiltLater()
{
    QFETCH(bool, restBuiltFirst);
    UserStore(m_f->config.storePath).setValue(QStringLiteral("language"), int(Translations::Russian));
    m_f->makeProfile(QStringLiteral("Anna"));
    // open gives the main window without showing it.
    MainWindow& window = m_f->open();
    if (restBuiltFirst) {
        window.show();
        // Showing the window builds its tabs; the test waits until the profile tab exists.
        QTRY_VERIFY(window.findChild<QWidget*>(QStringLiteral("profileTab")));
    } else {
        // Here the tabs are not yet built when the language changes.
        QVERIFY(!window.findChild<QTabWidget*>(QStringLiteral("mainTabs")));
    }
    window.chooseLanguage(Translations::English);
    window.show();
    // The start window must come up English in either case.
    QTRY_VERIFY(m_f->startWindow().isVisible());
    QVERIFY(russianTexts(&m_f->startWindow()).isEmpty());

    m_f->typeProfile(QStringLiteral("Anna"));
    // Logging in shows the main window with its tabs and menu.
    m_f->loginButton()->click();
    QTRY_VERIFY(window.isVisible());
    const QStringList russian = russianTexts(&window);
    reportRussian(russian);
    QVERIFY(russian.isEmpty());
    const QStringList shown = allTexts(&window);
    // These titles are checked by name, so the walk must hold the English tab and menu texts and
    // not merely lack Russian ones.
    for (const char* text : { "mainTabs tab: Profile", "mainTabs tab: Forum", "mainMenu menu: Menu" })
        QVERIFY2(shown.contains(QLatin1String(text)), text);
}

// The tip line reads data/en/frase.txt when English was the language chosen last.
void TestEnglish::tipsComeInTheChosenLanguage()
{
    // Both tip files go under the program folder's data folder, the English one into its en
    // folder.
    const QString data = m_f->config.programFolder + QLatin1String("data/");
    QVERIFY(QDir().mkpath(data + QLatin1String("en")));
    QVERIFY(QFile::copy(QStringLiteral(ZUMO_FIXTURES "/tips-ru.txt"), data + QLatin1String("frase.txt")));
    QVERIFY(QFile::copy(QStringLiteral(ZUMO_FIXTURES "/tips-en.txt"), data + QLatin1String("en/frase.txt")));
    UserStore(m_f->config.storePath).setValue(QStringLiteral("language"), int(Translations::English));
    openLatinProfile();
    const QString tip = namedChild<QLabel>(m_f->window.get(), QStringLiteral("tipLine"))->text();
    // Only the English lines may appear; the shown tip is the failure message.
    QVERIFY2(QStringList({ "Drink water.", "Eat slowly." }).contains(tip), qPrintable(tip));
}

void TestEnglish::everyHelpPageHasAnEnglishCopy_data()
{
    QTest::addColumn<QString>("page");
    // Each page path is also the row name.
    for (const char* page : { "0.html", "1.html", "3.html", "guide/index.html" })
        QTest::newRow(page) << QString::fromLatin1(page);
}

// The pages are shipped from data/help/; their English copies from data/help/en/.
void TestEnglish::everyHelpPageHasAnEnglishCopy()
{
    QFETCH(QString, page);
    const QString help = QStringLiteral(ZUMO_SOURCE_DIR "/data/help/");
    // The Russian page must exist as well as its English copy.
    QVERIFY(QFile::exists(help + page));
    QFile english(help + QLatin1String("en/") + page);
    // A missing English copy fails here.
    QVERIFY(english.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(english.readAll());
    const qsizetype russian = text.indexOf(QRegularExpression(QStringLiteral("\\p{Cyrillic}")));
    // On failure the message shows 60 characters starting at the first Cyrillic one.
    QVERIFY2(russian < 0, qPrintable(text.mid(russian, 60)));
}

// QTEST_MAIN makes the application object the windows need.
QTEST_MAIN(TestEnglish)
#include "tst_english.moc"
