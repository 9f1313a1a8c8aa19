/*
 * Drives the main window's about dialog through Qt Test: opening and closing it, the feedback
 * form's refusals, and sending to /base/comment.php. It covers success, an error status and a
 * dropped call, along with keeping the e-mail address in the profile and the mail button. init
 * builds a fresh ShellFixture and RecordingOpener for each test, openDialog logs in and shows the
 * dialog, and send fills and submits the form. cleanup fails the test if any prompt arrived that
 * the fixture did not expect.
 */
#include "core/TextFile.h"
#include "core/UserStore.h"
#include "online/AboutDialog.h"
#include "online/VendorService.h"
#include "support/RecordingOpener.h"
#include "support/RunningService.h"
#include "support/ShellFixture.h"
#include "support/StandInServer.h"

#include <QAction>
#include <QNetworkProxy>
#include <QPlainTextEdit>
#include <QSignalSpy>

namespace {

// The prompt shown once the service has accepted a message; the feedback test waits for exactly
// this text.
const QString kThanks = QStringLiteral("Спасибо, Ваше сообщение отправлено!");

} // namespace

// "О программе" and its feedback form, in the main window.
class TestAboutDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensFromTheMenuWithItsTitle();
    void sendFollowsTheConnection();
    void refusals_data();
    void refusals();
    void feedbackIsStoredByTheService();
    void failedReplyKeepsTheText_data();
    void failedReplyKeepsTheText();
    void droppedCallFreesTheButton();
    void addressIsKeptInTheProfile();
    void oldHintIsNoAddress();
    void mailButtonOpensTheMailProgram();

private:
    // Logs in with the service at address and opens the dialog, the service reachable.
    void openDialog(const QString& address);
    QLineEdit* email() const { return m_dialog->findChild<QLineEdit*>("feedbackEmail"); }
    QPlainTextEdit* message() const { return m_dialog->findChild<QPlainTextEdit*>("feedbackMessage"); }
    QPushButton* sendButton() const { return m_dialog->findChild<QPushButton*>("sendFeedbackButton"); }
    VendorService& vendor() const { return m_f->window->session().vendor(); }
    // Types the form's fields and sends.
    void send(const QString& address, const QString& text);

    std::unique_ptr<ShellFixture> m_f;
    std::unique_ptr<RecordingOpener> m_opener;
    AboutDialog* m_dialog = nullptr;
};

void TestAboutDialog::initTestCase()
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

void TestAboutDialog::init()
{
    m_f = std::make_unique<ShellFixture>();
    m_opener = std::make_unique<RecordingOpener>();
}

void TestAboutDialog::cleanup()
{
    // Checked before the fixture is reset, while this test's unexpected prompts are still there to
    // report.
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(" | ")));
    // The dialog was found under the window the fixture holds, so the pointer is cleared before
    // the fixture is reset.
    m_dialog = nullptr;
    m_f.reset();
    m_opener.reset();
}

void TestAboutDialog::openDialog(const QString& address)
{
    UserStore(m_f->config.storePath).setValue("service", address);
    m_f->loginAs("Мария");
    // The profile name differs from the login name, so the stored feedback shows both, as "Мария |
    // Маша".
    m_f->window->session().profile().settings.name = "Маша";
    // The send button follows this flag, so the form starts out able to send.
    vendor().setReachable(true);
    m_f->window->findChild<QAction*>("aboutAction")->trigger();
    m_dialog = m_f->window->findChild<AboutDialog*>();
    QVERIFY(m_dialog);
    QTRY_VERIFY(m_dialog->isVisible());
    // Prompts from the login are dropped so that each test compares only what the dialog shows.
    m_f->prompts.shown.clear();
}

void TestAboutDialog::send(const QString& address, const QString& text)
{
    // Cleared first, because an address kept in the profile is already in the field when the
    // dialog opens.
    email()->clear();
    typeText(email(), address);
    message()->setPlainText(text);
    sendButton()->click();
}

void TestAboutDialog::opensFromTheMenuWithItsTitle()
{
    openDialog("http://127.0.0.1:9");
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Калькулятор калорий Zumo 2.61"));
    QVERIFY(m_f->prompts.shown.isEmpty());
    // Esc closes it, and so does "Закрыть".
    QTest::keyClick(m_dialog, Qt::Key_Escape);
    QVERIFY(!m_dialog->isVisible());
    m_f->window->findChild<QAction*>("aboutAction")->trigger();
    QTRY_VERIFY(m_dialog->isVisible());
    m_dialog->findChild<QPushButton*>("closeAboutButton")->click();
    QVERIFY(!m_dialog->isVisible());
}

void TestAboutDialog::sendFollowsTheConnection()
{
    openDialog("http://127.0.0.1:9");
    // The button is enabled only while the vendor service is reachable, and it follows each change
    // at once.
    QVERIFY(sendButton()->isEnabled());
    vendor().setReachable(false);
    QVERIFY(!sendButton()->isEnabled());
    vendor().setReachable(true);
    QVERIFY(sendButton()->isEnabled());
}

void TestAboutDialog::refusals_data()
{
    // Each row gives the form input, the single prompt expected, and the objectName of the widget
    // that must hold focus afterwards.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("focus");
    QTest::newRow("no address")
        << ""
        << "Привет"
        << "Заполните e-mail адрес, нам бы хотелось иметь возможность ответить на ваше "
           "сообщение."
        << "feedbackEmail";
    QTest::newRow("no @") << "maria.example.org"
                          << "Привет"
                          << "Неправильный адрес!"
                          << "feedbackEmail";
    // An @ alone is not enough: a trailing comma still makes the address wrong.
    QTest::newRow("comma despite @") << "maria@example.org,"
                                     << "Привет"
                                     << "Неправильный адрес!"
                                     << "feedbackEmail";
    // "m@" passes the address check, so only the empty message is refused.
    QTest::newRow("no message") << "m@"
                                << ""
                                << "Введите текст сообщения! Зачем отправлять пустое сообщение?"
                                << "feedbackMessage";
    // 1001 characters is one past the 1000 that the prompt allows.
    QTest::newRow("too long for the address of a request")
        << "m@" << QString(1001, u'ж') << "Сообщение слишком длинное: не больше 1000 знаков."
        << "feedbackMessage";
}

void TestAboutDialog::refusals()
{
    QFETCH(QString, address);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, focus);
    StandInServer server;
    openDialog(server.address());
    // QApplication::focusWidget reports only the active window's focus, so the dialog is made
    // active before sending.
    QApplication::setActiveWindow(m_dialog);
    send(address, text);
    QCOMPARE(m_f->prompts.shown, QStringList { shown });
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // A refusal keeps the text the user typed.
    QCOMPARE(message()->toPlainText(), text);
    // Gives any request that did go out time to reach the server before the log is read.
    QTest::qWait(50);
    // The login's update check may have gone out; no message did.
    for (const QByteArray& line : server.requestLines)
        QVERIFY(StandInServer::pathOf(line) != "/base/comment.php");
}

void TestAboutDialog::feedbackIsStoredByTheService()
{
    RunningService running;
    // The service must start with one product record; error() explains a failed start.
    QVERIFY2(running.start({ "Сыр;25;30;0;360;0" }), qPrintable(running.error()));
    openDialog(running.address());
    // An address as short as it gets still passes.
    send("m@", "Спасибо за программу\nОчень удобно & понятно #1 +50% =");
    // Nothing is said and nothing emptied before the service has taken it.
    QVERIFY(m_f->prompts.shown.isEmpty());
    QVERIFY(!sendButton()->isEnabled());
    QTRY_COMPARE(m_f->prompts.shown, QStringList { kThanks });
    QCOMPARE(message()->toPlainText(), QString());
    QTRY_VERIFY(sendButton()->isEnabled());
    // The stored record holds the login and profile names, then the address, then the text with
    // its line break turned into a space and a version note appended; &, #, + and % arrive
    // unchanged.
    const QList<QStringList> stored = running.runner().store().contributions("comment");
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first(),
        QStringList({ "Мария | Маша", "m@",
            "Спасибо за программу Очень удобно & понятно #1 +50% =  | Версия: 2.61" }));
}

void TestAboutDialog::failedReplyKeepsTheText_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("shown");
    // The prompt names the status the service replied with.
    QTest::newRow("server error") << 500 << "Сообщение не отправлено: Сервис ответил ошибкой 500.";
    QTest::newRow("refused") << 400 << "Сообщение не отправлено: Сервис ответил ошибкой 400.";
}

void TestAboutDialog::failedReplyKeepsTheText()
{
    QFETCH(int, status);
    QFETCH(QString, shown);
    StandInServer server;
    server.script("/base/comment.php", { status, "Error", StandInServer::Mode::Answer });
    openDialog(server.address());
    send("maria@example.org", "Не теряйте меня");
    QTRY_COMPARE(m_f->prompts.shown, QStringList { shown });
    // A failed reply keeps the message so it can be sent again, and the button comes back.
    QCOMPARE(message()->toPlainText(), QStringLiteral("Не теряйте меня"));
    QTRY_VERIFY(sendButton()->isEnabled());
    // The request did reach the service, so the prompt comes from its reply and not from a
    // refusal.
    QVERIFY(std::any_of(server.requestLines.cbegin(), server.requestLines.cend(),
        [](const QByteArray& line) { return StandInServer::pathOf(line) == "/base/comment.php"; }));
}

void TestAboutDialog::droppedCallFreesTheButton()
{
    StandInServer server;
    server.script("/base/comment.php", { 200, "OK", StandInServer::Mode::Hang });
    openDialog(server.address());
    send("maria@example.org", "Привет");
    // Waiting for the request to arrive makes sure the call is under way before it is dropped.
    QTRY_VERIFY(std::any_of(server.requestLines.cbegin(), server.requestLines.cend(),
        [](const QByteArray& line) { return StandInServer::pathOf(line) == "/base/comment.php"; }));
    QVERIFY(!sendButton()->isEnabled());
    // Dropping calls ends the pending send with no prompt, re-enables the button and leaves the
    // text in place.
    vendor().dropCalls();
    QTRY_VERIFY(sendButton()->isEnabled());
    QVERIFY(m_f->prompts.shown.isEmpty());
    QCOMPARE(message()->toPlainText(), QStringLiteral("Привет"));
}

void TestAboutDialog::addressIsKeptInTheProfile()
{
    openDialog("http://127.0.0.1:9");
    typeText(email(), "maria@example.org");
    // Saving the day writes the profile's settings, where the address is the line at index 12.
    m_f->window->session().day().save();
    const TextFile::LinesResult settings = TextFile::readLines(m_f->profileDir("Мария") + "settings.ini");
    QVERIFY(settings.ok);
    // value(12) gives an empty string if the file has fewer lines, so a short file fails this
    // comparison.
    QCOMPARE(settings.lines.value(12), QStringLiteral("maria@example.org"));
    // Shown again the next time the dialog opens.
    m_dialog->reject();
    // Cleared so that the address seen on reopening must come from the profile.
    email()->clear();
    m_f->window->findChild<QAction*>("aboutAction")->trigger();
    QTRY_VERIFY(m_dialog->isVisible());
    QCOMPARE(email()->text(), QStringLiteral("maria@example.org"));
}

void TestAboutDialog::oldHintIsNoAddress()
{
    m_f->makeProfile("Мария");
    QStringList lines(48);
    lines[12] = "Напишите ваш e-mail адрес";
    QVERIFY(TextFile::writeLines(m_f->profileDir("Мария") + "settings.ini", lines));
    openDialog("http://127.0.0.1:9");
    // The hint becomes the placeholder and is not taken as an address, so sending asks for one.
    QCOMPARE(email()->text(), QString());
    QCOMPARE(email()->placeholderText(), QStringLiteral("Напишите ваш e-mail адрес"));
    message()->setPlainText("Привет");
    sendButton()->click();
    QCOMPARE(m_f->prompts.shown.value(0),
        QStringLiteral(
            "Заполните e-mail адрес, нам бы хотелось иметь возможность ответить на ваше сообщение."));
}

void TestAboutDialog::mailButtonOpensTheMailProgram()
{
    openDialog("http://127.0.0.1:9");
    m_dialog->findChild<QPushButton*>("mailButton")->click();
    QCOMPARE(m_opener->opened, QList<QUrl> { QUrl("mailto:" + QLatin1String(AboutDialog::MailAddress)) });
    // With the opener failing, exactly one prompt is shown, and it still gives the mail address.
    m_opener->works = false;
    m_dialog->findChild<QPushButton*>("mailButton")->click();
    QCOMPARE(m_f->prompts.shown.size(), 1);
    QVERIFY(m_f->prompts.shown.first().contains(QLatin1String(AboutDialog::MailAddress)));
}

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
