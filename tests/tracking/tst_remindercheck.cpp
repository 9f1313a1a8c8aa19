/*
 * Tests ReminderCheck::due, which takes the reminder grid and the current time on each tick and
 * returns at most one ReminderAnnouncement. The cases show each due reminder announced once in its
 * minute, even when ticks are late or skip second 00. They also show silenced rows passed over,
 * the same minute announced again on a new date, and a minute that was already examined left
 * quiet. Each ReminderCheck remembers what it has seen between calls, so every test builds a fresh
 * one.
 */
#include "core/DayFile.h"
#include "core/DayGrids.h"
#include "core/TextFile.h"
#include "core/TextGrid.h"
#include "tracking/ReminderCheck.h"

#include <QTest>

namespace {

// ZUMO_FIXTURES comes from the build; the trailing slash lets fixture names be appended directly.
const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';
// A fixed day keeps results independent of the real date.
const QDate kDay(2026, 12, 12);

// Builds a time on the given day with milliseconds, e.g. at("10:01:00.500") is 10:01:00.500 on
// kDay.
QDateTime at(const QString& time, const QDate& day = kDay)
{
    return QDateTime(day, QTime::fromString(time, "HH:mm:ss.zzz"));
}

} // namespace

class TestReminderCheck : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void eachReminderOnceInItsMinute_data();
    void eachReminderOnceInItsMinute();
    void theUpperOfTwoAtOneMinuteIsTheOnlyOne();
    void silencedRemindersAreSkipped();
    void nextDayAnnouncesAgain();
    void clockSetBackIntoAnAnnouncedMinuteStaysQuiet();
    void aReminderAddedLaterInItsMinuteWaitsForTomorrow();
    void messageReadsTimeTextAndComment();

private:
    // QTest calls init before every test, so each test starts from the same two rows unless it
    // replaces them.
    TextGrid m_reminders { ReminderColumn::Count };
};

void TestReminderCheck::init()
{
    // Fields are time, text, comment and two flags; a fourth field of "0" marks a silenced row
    // (see silencedRemindersAreSkipped).
    m_reminders.setDataRows(
        { { "10:01", "Таблетка", "после еды", "1", "2" }, { "10:03", "Капли", "", "1", "1" } });
}

void TestReminderCheck::eachReminderOnceInItsMinute_data()
{
    // Ticks of the one-second timer, and what each of them announces.
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<QStringList>("announced");
    // 10:00:59.500 is before the reminder, 10:01:00.500 announces it, and 10:01:01.500 stays quiet
    // because 10:01 was already announced.
    QTest::newRow("on the minute") << QStringList { "10:00:59.500", "10:01:00.500", "10:01:01.500" }
                                   << QStringList { "", "10:01", "" };
    QTest::newRow("two ticks within second 00")
        << QStringList { "10:01:00.050", "10:01:00.950" } << QStringList { "10:01", "" };
    // A tick at 10:01:01.010 still announces, so due does not require second 00.
    QTest::newRow("a tick that skips second 00")
        << QStringList { "10:00:59.990", "10:01:01.010", "10:01:02.000" } << QStringList { "", "10:01", "" };
    // Even 17 seconds late, the first tick inside 10:01 announces it.
    QTest::newRow("a tick many seconds late")
        << QStringList { "10:00:58.000", "10:01:17.000", "10:01:18.000" } << QStringList { "", "10:01", "" };
    QTest::newRow("the whole minute ticking") << QStringList { "10:01:00.000", "10:01:30.000", "10:01:59.999",
        "10:02:00.000" } << QStringList { "10:01", "", "", "" };
    // 10:02 holds no reminder, so that tick is empty; 10:03:03 announces the second row and
    // 10:03:04 repeats nothing.
    QTest::newRow("two reminders, two minutes apart") << QStringList { "10:01:02.000", "10:02:02.000",
        "10:03:03.000", "10:03:04.000" } << QStringList { "10:01", "", "10:03", "" };
    QTest::newRow("minutes without a reminder")
        << QStringList { "09:59:00.000", "10:00:00.000", "10:02:00.000" } << QStringList { "", "", "" };
}

void TestReminderCheck::eachReminderOnceInItsMinute()
{
    QFETCH(QStringList, ticks);
    QFETCH(QStringList, announced);
    // A fresh check per data row, since it keeps state from earlier calls.
    ReminderCheck check;
    QStringList seen;
    for (const QString& tick : ticks) {
        const std::optional<ReminderAnnouncement> due = check.due(m_reminders, at(tick));
        // An empty string marks "nothing due", so seen lines up with announced tick by tick.
        seen.append(due ? due->time : QString());
    }
    QCOMPARE(seen, announced);
}

void TestReminderCheck::theUpperOfTwoAtOneMinuteIsTheOnlyOne()
{
    // The fixture holds two reminders at 08:00; the one listed first is expected.
    const QStringList lines = TextFile::readLines(kFixtures + "memo-two-at-eight.ini").lines;
    TextGrid reminders(ReminderColumn::Count);
    DayFile::parseReminders(lines, reminders);
    ReminderCheck check;
    const std::optional<ReminderAnnouncement> due = check.due(reminders, at("08:00:00.100"));
    QVERIFY(due);
    QCOMPARE(due->text, QStringLiteral("Таблетка"));
    // The second 08:00 reminder never follows later in the same minute.
    for (const char* later : { "08:00:01.100", "08:00:30.000", "08:00:59.900" })
        QVERIFY(!check.due(reminders, at(later)));
}

void TestReminderCheck::silencedRemindersAreSkipped()
{
    // At 10:01 the silenced Таблетка is skipped in favour of Капли; at 10:02 the only row, Мазь,
    // is silenced.
    m_reminders.setDataRows({ { "10:01", "Таблетка", "", "0", "2" }, { "10:01", "Капли", "", "1", "2" },
        { "10:02", "Мазь", "", "0", "1" } });
    ReminderCheck check;
    const std::optional<ReminderAnnouncement> due = check.due(m_reminders, at("10:01:05.000"));
    QVERIFY(due);
    QCOMPARE(due->text, QStringLiteral("Капли"));
    QVERIFY(!check.due(m_reminders, at("10:02:00.000")));
}

void TestReminderCheck::nextDayAnnouncesAgain()
{
    ReminderCheck check;
    QVERIFY(check.due(m_reminders, at("10:01:00.200")));
    QVERIFY(!check.due(m_reminders, at("10:01:01.200")));
    // The same minute on the next date counts as new, so the remembered minute includes the date.
    const std::optional<ReminderAnnouncement> tomorrow
        = check.due(m_reminders, at("10:01:00.200", kDay.addDays(1)));
    QVERIFY(tomorrow);
    QCOMPARE(tomorrow->text, QStringLiteral("Таблетка"));
}

void TestReminderCheck::clockSetBackIntoAnAnnouncedMinuteStaysQuiet()
{
    ReminderCheck check;
    QVERIFY(check.due(m_reminders, at("10:01:00.100")));
    // The system clock is corrected by a second, back over the minute and forward again.
    QVERIFY(!check.due(m_reminders, at("10:00:59.600")));
    // Returning to 10:01 after stepping back does not repeat the announcement.
    QVERIFY(!check.due(m_reminders, at("10:01:00.600")));
}

void TestReminderCheck::aReminderAddedLaterInItsMinuteWaitsForTomorrow()
{
    m_reminders.setDataRows({ { "10:05", "Капли", "", "1", "1" } });
    ReminderCheck check;
    QVERIFY(!check.due(m_reminders, at("10:01:00.000")));
    // Added at 10:01:20 for 10:01: the minute was already looked at.
    m_reminders.setDataRows({ { "10:01", "Таблетка", "", "1", "1" } });
    QVERIFY(!check.due(m_reminders, at("10:01:21.000")));
    // The row added late is announced only at its minute on the following day.
    QVERIFY(check.due(m_reminders, at("10:01:00.000", kDay.addDays(1))));
}

void TestReminderCheck::messageReadsTimeTextAndComment()
{
    ReminderCheck check;
    const std::optional<ReminderAnnouncement> due = check.due(m_reminders, at("10:01:00.000"));
    QVERIFY(due);
    QCOMPARE(due->message(), QStringLiteral("[10:01] Таблетка (после еды)"));
    // An empty comment still yields "()".
    QCOMPARE((ReminderAnnouncement { "10:03", "Капли", "" }.message()), QStringLiteral("[10:03] Капли ()"));
}

// QTest main without a GUI; the moc include is needed because Q_OBJECT is declared in this .cpp.
QTEST_GUILESS_MAIN(TestReminderCheck)
#include "tst_remindercheck.moc"
