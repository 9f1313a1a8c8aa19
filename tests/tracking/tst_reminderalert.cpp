/*
 * Qt Test suite for reminder alerts, run against the full main window from a ShellFixture, with
 * RecordedSound in place of the real player. Before each test, init logs in, waits for the
 * profile, writes alert.wav into the program's data folder and fixes the clock at 10:00:40, before
 * any test minute. Each test adds reminders through the Readings tab's inputs, moves the fixed
 * clock into a reminder's minute and waits with QTRY for the "reminderMessage" box. It checks that
 * the window comes back, that the message reads "[time] text (comment)" with one line per
 * reminder, and how many chimes were recorded.
 */
#include "core/DayGrids.h"
#include "core/TextFile.h"
#include "shell/MainTab.h"
#include "support/ShellFixture.h"
#include "support/Widgets.h"
#include "tracking/ReminderSound.h"
#include "widgets/TimeField.h"

#include <QMessageBox>
#include <QTabWidget>

namespace {

// Notes every chime instead of making a sound.
struct RecordedSound : ReminderSound
{
    // Paths passed to play, in call order; the tests count these and compare them.
    QStringList played;
    void play(const QString& wavFile) override { played.append(wavFile); }
};

// Every fixed clock time in these tests falls on this day.
const QDate kDay(2026, 12, 12);

} // namespace

class TestReminderAlert : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void minimisedWindowComesBackWithChimeAndMessage();
    void laterRemindersJoinTheOneOpenMessageWithoutBlocking();
    void withoutAChimeFileTheMessageStillComes();
    void hiddenWindowIsShown();

private:
    void setTime(int hour, int minute, int second)
    {
        m_f->window->session().clock().setFixed(QDateTime(kDay, QTime(hour, minute, second)));
    }
    // Fills the Readings tab's reminder inputs and clicks its add button, as a user would.
    void remind(const QString& time, const QString& text, const QString& comment)
    {
        QWidget* tab = m_f->window->tabs().widget(int(MainTab::Readings));
        namedChild<TimeField>(tab, "reminderTime")->setTimeText(time);
        namedChild<QComboBox>(tab, "reminderText")->setEditText(text);
        namedChild<QLineEdit>(tab, "reminderComment")->setText(comment);
        namedChild<QPushButton>(tab, "addReminderButton")->click();
    }
    // Null when no reminder message exists; the tests rely on a closed message being destroyed.
    QMessageBox* message() const { return m_f->window->findChild<QMessageBox*>("reminderMessage"); }

    std::unique_ptr<ShellFixture> m_f;
    // config.reminderSound points here, and cleanup destroys the window with m_f before this
    // member goes.
    RecordedSound m_sound;
};

void TestReminderAlert::init()
{
    m_f = std::make_unique<ShellFixture>();
    // The member lives on across tests, so chimes from the last test are cleared.
    m_sound.played.clear();
    m_f->config.reminderSound = &m_sound;
    QDir().mkpath(m_f->config.programFolder + "data");
    // The file only has to exist for a chime to be played with its path.
    QVERIFY(TextFile::writeBytes(m_f->config.programFolder + "data/alert.wav", "RIFF"));
    m_f->loginAs("Анна");
    // QTRY keeps polling until login has opened the profile.
    QTRY_VERIFY(m_f->window->session().profile().isOpen());
    // Prompts from logging in are dropped so each test starts with an empty list.
    m_f->prompts.shown.clear();
    // At 10:00:40 a reminder at 10:01 is not yet due.
    setTime(10, 0, 40);
    m_f->window->tabs().setCurrentIndex(int(MainTab::Readings));
}

void TestReminderAlert::cleanup()
{
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(" | ")));
    m_f.reset();
}

void TestReminderAlert::minimisedWindowComesBackWithChimeAndMessage()
{
    remind("10:01", "Таблетка", "после еды");
    m_f->window->showMinimized();
    QTRY_VERIFY(m_f->window->isMinimized());
    // 1.5 seconds of ticks still inside 10:00 bring neither message nor chime.
    QTest::qWait(1500);
    QVERIFY(!message());
    QVERIFY(m_sound.played.isEmpty());

    // The second timer is late: its first tick in 10:01 comes at 10:01:03.
    setTime(10, 1, 3);
    QTRY_VERIFY(message());
    // The alert restores the minimised window and shows the message on it.
    QVERIFY(!m_f->window->isMinimized());
    QVERIFY(m_f->window->isVisible());
    QVERIFY(message()->isVisible());
    // The text format is "[time] text (comment)".
    QCOMPARE(message()->text(), QStringLiteral("[10:01] Таблетка (после еды)"));
    QCOMPARE(m_sound.played, QStringList { m_f->config.programFolder + "data/alert.wav" });

    // Once for the minute, however many ticks follow in it.
    QTest::qWait(1500);
    QCOMPARE(m_sound.played.size(), 1);
    QCOMPARE(message()->text(), QStringLiteral("[10:01] Таблетка (после еды)"));
    QVERIFY(m_f->prompts.shown.isEmpty());
}

void TestReminderAlert::laterRemindersJoinTheOneOpenMessageWithoutBlocking()
{
    remind("10:01", "Таблетка", "после еды");
    remind("10:02", "Капли", "");
    setTime(10, 1, 0);
    QTRY_VERIFY(message());
    // The message is not modal, so the rest of the window keeps working.
    QVERIFY(!QApplication::activeModalWidget());

    // The day is saved as usual while the message is open.
    QWidget* tab = m_f->window->tabs().widget(int(MainTab::Readings));
    namedChild<QComboBox>(tab, "readingName")->setEditText("Пульс");
    namedChild<QPushButton>(tab, "recordReadingButton")->click();
    const QString day = m_f->window->session().day().currentDayFile();
    // The reading takes the fixed clock's 10:01 and is saved with group 1.
    QVERIFY(TextFile::readLines(day).lines.contains("10:01;Пульс;;;1;"));

    setTime(10, 2, 1);
    // The 10:02 reminder joins the open box as a new line; an empty comment shows as "()". Each
    // reminder chimes, which makes two in all.
    QTRY_COMPARE(message()->text(), QStringLiteral("[10:01] Таблетка (после еды)\n[10:02] Капли ()"));
    QCOMPARE(m_f->window->findChildren<QMessageBox*>("reminderMessage").size(), 1);
    QCOMPARE(m_sound.played.size(), 2);

    // Once read and closed, the next reminder opens a message of its own.
    message()->close();
    QTRY_VERIFY(!message());
    remind("10:03", "Мазь", "на ночь");
    setTime(10, 3, 0);
    QTRY_VERIFY(message());
    QCOMPARE(message()->text(), QStringLiteral("[10:03] Мазь (на ночь)"));
}

void TestReminderAlert::withoutAChimeFileTheMessageStillComes()
{
    // Without alert.wav no chime is played, but the message is still shown.
    QVERIFY(QFile::remove(m_f->config.programFolder + "data/alert.wav"));
    remind("10:01", "Таблетка", "");
    setTime(10, 1, 0);
    QTRY_VERIFY(message());
    QVERIFY(m_sound.played.isEmpty());
}

void TestReminderAlert::hiddenWindowIsShown()
{
    remind("10:01", "Таблетка", "");
    // A hidden window, unlike a minimised one, must be shown again for the message.
    m_f->window->hide();
    setTime(10, 1, 0);
    QTRY_VERIFY(m_f->window->isVisible());
    QVERIFY(message());
}

QTEST_MAIN(TestReminderAlert)
#include "tst_reminderalert.moc"
