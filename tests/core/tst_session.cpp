/*
 * Tests a Session against real files in a temporary folder. A Session opens a profile folder below
 * a root. Its OpenDay loads and saves the day's grids and fields, while the profile's settings,
 * reminder list and photo list are written beside the day file. init builds a fresh folder,
 * UserStore, ScriptedPrompts and Session for every test, and cleanup destroys the Session before
 * checking that no unscripted prompt appeared. The tests cover which files a save writes, when a
 * day gets no file, round trips through disk, unreadable files whose later changes go to a
 * .unsaved file beside them, random bytes, and leaving or deleting a profile.
 */
#include "core/DayGrids.h"
#include "core/TextFile.h"
#include "core/UserStore.h"
#include "document/Session.h"
#include "support/FileBytes.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// This is the one day every test opens, and the day files checked below are named after it.
const QDate kDay(2026, 12, 12);

} // namespace

class TestSession : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void emptyDaySavesFourFiles();
    void untouchedDayWithoutFileGetsNone();
    void dayRoundTripThroughDisk();
    void dayWithoutFileKeepsRemindersAndWeight();
    void unreadableDayFileIsNeverOverwritten();
    void unreadableFileKeepsChangesBesideIt_data();
    void unreadableFileKeepsChangesBesideIt();
    void profileFolderThatCannotBeMadeStopsTheSave();
    void badSettingsNumberIsShownAndTheDayStillOpens();
    void binaryFilesOpenWithoutACrash();
    void leavingEmptiesTheProfileButKeepsOptions();
    void deleteRemovesOnlyThatProfile();

private:
    // Recreated in init, so each test starts with an empty folder; QTemporaryDir deletes the
    // previous one when it is replaced.
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<UserStore> m_store;
    ScriptedPrompts m_prompts;
    std::unique_ptr<Session> m_session;
    QString m_root;
};

void TestSession::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    // Profiles live under the nk folder. The temporary folder itself is passed as the first
    // Session path, and store.ini sits beside it.
    m_root = m_tmp->filePath("nk") + u'/';
    QDir().mkpath(m_root);
    m_store = std::make_unique<UserStore>(m_tmp->filePath("store.ini"));
    // Reassigning clears whatever the previous test scripted and recorded.
    m_prompts = ScriptedPrompts();
    m_session = std::make_unique<Session>(m_tmp->path() + u'/', m_root, *m_store, m_prompts);
}

void TestSession::cleanup()
{
    // The Session is reset first, so it is gone before init replaces the store and folder it
    // refers to. Any prompt raised while it is destroyed still counts in the check.
    m_session.reset();
    QVERIFY2(m_prompts.unexpected.isEmpty(), qPrintable(m_prompts.unexpected.join(" | ")));
}

void TestSession::emptyDaySavesFourFiles()
{
    // Saving one entry first gives the day a file. Once a day has a file, emptying it still writes
    // that file, while an untouched day without a file gets none.
    QVERIFY(m_session->profile().createFolder("Анна"));
    m_session->openProfile("Анна", kDay);
    // The last entry of a day that has a file is deleted.
    m_session->day().DiaryGrid.setDataRows({ { "19:30", "Торт", "100" } });
    m_session->day().save();
    m_session->day().DiaryGrid.setDataRows({});
    QVERIFY(m_session->day().savedata(m_session->day().currentDayFile()));
    const QString dir = m_root + "Анна/";
    QCOMPARE(m_session->day().currentDayFile(), dir + "12.12.2026.txt");
    // An emptied day file still carries its fixed lines and section markers, written with CR LF.
    QCOMPARE(bytesOf(dir + "12.12.2026.txt"),
        QByteArray("\r\n1%%\r\n0\r\n\r\n0\r\n0\r\n0\r\n2%%\r\n3%%\r\n0\r\n0\r\n4%%\r\n5%%\r\n"));
    QCOMPARE(TextFile::readLines(dir + "settings.ini").lines.size(), 48);
    QVERIFY(bytesOf(dir + "settings.ini").endsWith("\r\n"));
    QCOMPARE(bytesOf(dir + "memo.ini"), QByteArray());
    QCOMPARE(bytesOf(dir + "photo/list.txt"), QByteArray());
    // A data folder is also created under the root.
    QVERIFY(QFileInfo(m_root + "data").isDir());
    QVERIFY(m_prompts.shown.isEmpty());
}

void TestSession::untouchedDayWithoutFileGetsNone()
{
    QVERIFY(m_session->profile().createFolder("Анна"));
    m_session->openProfile("Анна", kDay);
    m_session->day().setWeight("64,2");
    m_session->day().save();
    const QString dir = m_root + "Анна/";
    QVERIFY(QFileInfo::exists(dir + "12.12.2026.txt"));

    // Passing through days that had no file leaves no file behind, and no weight to copy back later.
    m_session->day().changeDay(kDay.addDays(1));
    m_session->day().changeDay(kDay.addDays(2));
    m_session->day().save();
    m_session->saveOnLeave();
    QVERIFY(!QFileInfo::exists(dir + "13.12.2026.txt"));
    QVERIFY(!QFileInfo::exists(dir + "14.12.2026.txt"));
    // Index 3 of settings.ini is the weight line; it still holds 64,2 from the first day.
    QCOMPARE(TextFile::readLines(dir + "settings.ini").lines.value(3), QStringLiteral("64,2"));

    // Touched, it gets one; emptied again, the file stays and says so.
    m_session->day().DayComment = "Отдых";
    m_session->day().save();
    QCOMPARE(TextFile::readLines(dir + "14.12.2026.txt").lines.value(0), QStringLiteral("Отдых"));
    m_session->day().DayComment.clear();
    m_session->day().save();
    QCOMPARE(TextFile::readLines(dir + "14.12.2026.txt").lines.value(0), QString());
    QVERIFY(m_prompts.shown.isEmpty());
}

void TestSession::dayRoundTripThroughDisk()
{
    m_session->profile().createFolder("Анна");
    m_session->openProfile("Анна", kDay);
    m_session->profile().settings.weight = "64,2";
    m_session->day().DayComment = "Праздник";
    m_session->day().setWaterToday(750);
    // The entry is sized to DiaryColumn::Count so that the whole row can be compared after it is
    // read back.
    QStringList entry(DiaryColumn::Count);
    entry[DiaryColumn::Time] = "19:30";
    entry[DiaryColumn::Name] = "Торт";
    entry[DiaryColumn::Kcal] = "410";
    m_session->day().DiaryGrid.setDataRows({ entry });
    m_session->day().RemindersGrid.setDataRows({ { "21:00", "Таблетка", "", "1", "1" } });
    m_session->day().PhotoGrid.setDataRows({ { "", "1.jpg", "до" } });
    m_session->day().save();

    // The spy is attached before both opens, so it must count one dayLoaded for the empty previous
    // day and one for the saved day.
    QSignalSpy loaded(&m_session->day(), &OpenDay::dayLoaded);
    m_session->day().open(kDay.addDays(-1));
    // Opening the previous day, which has no file, empties the diary, so the values checked next
    // can only come from disk.
    QCOMPARE(m_session->day().DiaryGrid.usedRows(), 0);
    m_session->day().open(kDay);
    QCOMPARE(loaded.count(), 2);
    QCOMPARE(m_session->day().DayComment, QStringLiteral("Праздник"));
    QCOMPARE(m_session->day().waterToday(), 750);
    // The grids' cell and rowCells calls address the first data row as row 1.
    QCOMPARE(m_session->day().DiaryGrid.rowCells(1), entry);
    QCOMPARE(m_session->day().RemindersGrid.cell(1, ReminderColumn::Text), QStringLiteral("Таблетка"));
    // The photo list keeps the file name and caption but not the empty first cell.
    QCOMPARE(TextFile::readLines(m_root + "Анна/photo/list.txt").lines, QStringList { "1.jpg;до;" });
}

void TestSession::dayWithoutFileKeepsRemindersAndWeight()
{
    m_session->profile().createFolder("Анна");
    // Reminders come from memo.ini and not from the day file, so they remain when a day without a
    // file is opened.
    TextFile::writeLines(m_root + "Анна/memo.ini", { "08:00;Витамины;;1;2;" });
    m_session->openProfile("Анна", kDay);
    m_session->profile().settings.weight = "70";
    m_session->day().setWeight("70");
    m_session->day().BurnerGrid.setDataRows({ { "Бег", "10", "100", "", "" } });
    // Moving three days on, to a day with no file, clears the burner grid but keeps reminders and
    // weight, and opening that day creates no file.
    m_session->day().open(kDay.addDays(3));
    QCOMPARE(m_session->day().BurnerGrid.usedRows(), 0);
    QCOMPARE(m_session->day().RemindersGrid.usedRows(), 1);
    QCOMPARE(m_session->profile().settings.weight, QStringLiteral("70"));
    QCOMPARE(m_session->day().todayWeight(), QStringLiteral("70"));
    QVERIFY(!QFileInfo::exists(m_session->day().currentDayFile()));
}

void TestSession::unreadableDayFileIsNeverOverwritten()
{
    m_session->profile().createFolder("Анна");
    const QString day = m_root + "Анна/" + "12.12.2026.txt";
    // A folder where the day file should be cannot be read as a file.
    QVERIFY(QDir().mkpath(day));
    m_session->openProfile("Анна", kDay);
    // Opening reports the unreadable file exactly once.
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY(m_prompts.shown.first().startsWith(QStringLiteral("Не удалось прочитать файл \"%1\"").arg(day)));
    m_prompts.shown.clear();
    m_session->day().save();
    QVERIFY(QFileInfo(day).isDir());
    // Nothing was changed, so nothing is kept aside and nothing is said.
    QVERIFY(!QFileInfo::exists(day + ".unsaved"));
    QVERIFY(m_prompts.shown.isEmpty());
    // Settings are still saved even though the day file is skipped.
    QCOMPARE(TextFile::readLines(m_root + "Анна/settings.ini").lines.size(), 48);
}

namespace {

// What the person changes in a file that could not be read, and how it shows.
enum class Change { DiaryEntry, Reminder, Photo, Height };

// Makes one change of each kind, through the open day or the profile settings; shownAfterReopen
// reads the same value back after the profile is opened again.
void make(Change change, Session& session)
{
    OpenDay& day = session.day();
    switch (change) {
    case Change::DiaryEntry:
        day.DiaryGrid.setDataRows(
            { { "08:00", "Яблоко", "150", "0,6", "0,6", "14,7", "70,5", "", "", "", "1", "" } });
        break;
    case Change::Reminder:
        day.RemindersGrid.setDataRows({ { "09:00", "Таблетка", "после еды", "1", "1" } });
        break;
    case Change::Photo:
        day.PhotoGrid.setDataRows({ { "", "12.12.2026 1.jpg", "утро" } });
        break;
    case Change::Height:
        session.profile().settings.height = "171";
        break;
    }
}

QString shownAfterReopen(Change change, Session& session)
{
    OpenDay& day = session.day();
    switch (change) {
    case Change::DiaryEntry:
        return day.DiaryGrid.cell(1, DiaryColumn::Name);
    case Change::Reminder:
        return day.RemindersGrid.cell(1, ReminderColumn::Text);
    case Change::Photo:
        return day.PhotoGrid.cell(1, PhotoColumn::FileName);
    case Change::Height:
        return session.profile().settings.height;
    }
    return QString();
}

} // namespace

// Registers Change with the meta-type system so QTest can store it in a data column.
Q_DECLARE_METATYPE(Change)

void TestSession::unreadableFileKeepsChangesBesideIt_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("shown");
    // Each row pairs a file that is made unreadable with a change saved for it and the value that
    // must reappear after reopening.
    QTest::newRow("day file") << "12.12.2026.txt" << Change::DiaryEntry << "Яблоко";
    QTest::newRow("reminders") << "memo.ini" << Change::Reminder << "Таблетка";
    QTest::newRow("photo list") << "photo/list.txt" << Change::Photo << "12.12.2026 1.jpg";
    QTest::newRow("settings") << "settings.ini" << Change::Height << "171";
}

void TestSession::unreadableFileKeepsChangesBesideIt()
{
    QFETCH(QString, file);
    QFETCH(Change, change);
    QFETCH(QString, shown);
    m_session->profile().createFolder("Анна");
    const QString path = m_root + "Анна/" + file;
    const QString side = path + ".unsaved";
    // A folder at the file's path makes that one file unreadable while the others stay normal.
    QVERIFY(QDir().mkpath(path));
    m_session->openProfile("Анна", kDay);
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY(m_prompts.shown.first().contains(path));

    // Entries made meanwhile go beside the file, and the person learns where, once.
    m_prompts.shown.clear();
    make(change, *m_session);
    m_session->day().save();
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(QFileInfo(side).isFile());
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY(m_prompts.shown.first().contains(side));
    m_prompts.shown.clear();
    m_session->day().save();
    // A second save raises no second message.
    QVERIFY(m_prompts.shown.isEmpty());

    // While the file stays unreadable, what was kept aside is what the person sees.
    m_session->leaveProfile();
    m_prompts.shown.clear();
    m_session->openProfile("Анна", kDay);
    // Reopening names the side file once, and the value shown comes from it, since the real path
    // is still a folder.
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY(m_prompts.shown.first().contains(side));
    QCOMPARE(shownAfterReopen(change, *m_session), shown);
    QVERIFY(QFileInfo(path).isDir());
}

void TestSession::profileFolderThatCannotBeMadeStopsTheSave()
{
    // A file where the profile root should be: no folder can be made below it.
    const QString blocked = m_tmp->filePath("blocked");
    TextFile::writeLines(blocked, { "x" });
    Session session(m_tmp->path() + u'/', blocked + u'/', *m_store, m_prompts);
    session.openProfile("Анна", kDay);
    // The spy starts after openProfile, so only the save below is counted; savedata must return
    // false and emit saveFailed once.
    QSignalSpy failed(&session.day(), &OpenDay::saveFailed);
    QVERIFY(!session.day().savedata(session.day().currentDayFile()));
    QCOMPARE(failed.count(), 1);
    // Only the last prompt is checked, so prompts raised while opening the blocked profile do not
    // affect the result.
    QCOMPARE(m_prompts.shown.last(),
        QStringLiteral(
            "Не могу создать папку для профиля \"%1Анна\"\nвозможно не обладаю достаточными правами.")
            .arg(blocked + u'/'));
}

void TestSession::badSettingsNumberIsShownAndTheDayStillOpens()
{
    m_session->profile().createFolder("Анна");
    QStringList lines = ProfileSettingsFile::toLines(ProfileSettings());
    lines[0] = "Анна";
    lines[5] = "x";
    TextFile::writeLines(m_root + "Анна/settings.ini", lines);
    TextFile::writeLines(m_root + "Анна/12.12.2026.txt",
        { "Комментарий", "1%%", "0", "", "0", "0", "0", "2%%", "3%%", "0", "0", "4%%", "5%%" });
    m_session->openProfile("Анна", kDay);
    QCOMPARE(m_prompts.shown, QStringList { "''x'' is not a valid integer value" });
    QCOMPARE(m_session->profile().settings.name, QStringLiteral("Анна"));
    QCOMPARE(m_session->day().DayComment, QStringLiteral("Комментарий"));
}

void TestSession::binaryFilesOpenWithoutACrash()
{
    m_session->profile().createFolder("Анна");
    QDir().mkpath(m_root + "Анна/photo");
    // Random bytes laced with the separators and markers the readers look for.
    const QList<QByteArray> pieces = { "\r\n", "\n", ";", " ", "%%", "1%%", "2%%", "3%%", "4%%", "5%%",
        "\xEF\xBB\xBF", "\xFF\xFE", "12,5", "-", "E" };
    // A fixed seed makes every run produce the same junk, so any failure can be repeated.
    QRandomGenerator random(20261212);
    for (int round = 0; round < 30; ++round) {
        for (const char* file : { "settings.ini", "12.12.2026.txt", "memo.ini", "photo/list.txt" }) {
            QByteArray junk;
            // Sizes range from 0 to 3999 bytes, and about one step in three appends a whole
            // separator or marker instead of a random byte.
            const int size = random.bounded(4000);
            while (junk.size() < size) {
                if (random.bounded(3) == 0)
                    junk += pieces.at(random.bounded(int(pieces.size())));
                else
                    junk += char(random.bounded(256));
            }
            QVERIFY(TextFile::writeBytes(m_root + "Анна/" + file, junk));
        }
        m_session->openProfile("Анна", kDay);
        QVERIFY(m_session->profile().isOpen());
        // Whatever the junk held, the next save writes files the program reads again.
        m_session->day().save();
        // After each save, settings.ini must again have 48 lines and the day file must end with
        // its final marker, whatever was read before.
        QCOMPARE(TextFile::readLines(m_root + "Анна/settings.ini").lines.size(), 48);
        QCOMPARE(TextFile::readLines(m_session->day().currentDayFile()).lines.last(), QStringLiteral("5%%"));
    }
    // Prompts caused by the junk are discarded.
    m_prompts.shown.clear();
}

void TestSession::leavingEmptiesTheProfileButKeepsOptions()
{
    m_session->profile().createFolder("Анна");
    m_session->openProfile("Анна", kDay);
    m_session->profile().settings.name = "Анна";
    m_session->profile().settings.weight = "60";
    m_session->profile().settings.sex = 1;
    m_session->profile().settings.mealsEarliestFirst = true;
    m_session->day().setWaterToday(500);
    m_session->day().BurnerGrid.setDataRows({ { "Бег", "10", "100", "", "" } });
    // Leaving saves the day and then empties the profile: name and weight go, while sex and the
    // meal order stay.
    m_session->leaveProfile();
    QVERIFY(!m_session->profile().isOpen());
    QCOMPARE(m_session->profile().settings.name, QString());
    QCOMPARE(m_session->profile().settings.weight, QString());
    QCOMPARE(m_session->profile().settings.sex, 1);
    QVERIFY(m_session->profile().settings.mealsEarliestFirst);
    QCOMPARE(m_session->day().waterToday(), 0);
    QCOMPARE(m_session->day().BurnerGrid.usedRows(), 0);
    // The day was saved before it was emptied.
    QVERIFY(TextFile::readLines(m_root + "Анна/12.12.2026.txt").lines.contains("Бег;10;100;"));
}

void TestSession::deleteRemovesOnlyThatProfile()
{
    for (const char* name : { "Анна", "Иван" })
        QVERIFY(m_session->profile().createFolder(name));
    TextFile::writeLines(m_root + "userbase.csv", { "Мой суп;1;2;3;4;;" });
    // The second argument lists the profiles that remain and becomes the content of
    // data/profile.ini; shared files in the root, such as userbase.csv, stay.
    m_session->profile().remove("Анна", { "Иван" });
    QVERIFY(!QFileInfo::exists(m_root + "Анна"));
    QVERIFY(QFileInfo(m_root + "Иван").isDir());
    QVERIFY(QFileInfo::exists(m_root + "userbase.csv"));
    QCOMPARE(TextFile::readLines(m_root + "data/profile.ini").lines, QStringList { "Иван" });

    // A name of .. or an empty name must not remove the root or anything in it; the checks below
    // show that the shared file and the other profile survive.
    m_session->profile().remove("..", { "Иван" });
    m_session->profile().remove("", { "Иван" });
    QVERIFY(QFileInfo::exists(m_root + "userbase.csv"));
    QVERIFY(QFileInfo(m_root + "Иван").isDir());
}

// Creates a QCoreApplication without a GUI and runs the test slots.
QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
