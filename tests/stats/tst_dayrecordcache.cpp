/*
 * Checks DayRecordCache, which turns a folder's day files named dd.MM.yyyy.txt into dated records
 * and keeps each parsed record between calls to days(). Only regular files whose names parse to
 * real dates are listed, oldest first. A file is read again when its size or modification time
 * changes, and a deleted file drops out of the next listing. The files are written with TextFile,
 * and their fourth line is the value that record->eaten returns.
 */
#include "core/TextFile.h"
#include "stats/DayRecordCache.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList dayWithKcal(const QString& kcal)
{
    // Fourteen lines in day-file order. Only the fourth, the kcal, changes between calls, so eaten
    // shows which version was read, and a longer value also changes the file size.
    return { "", "Гречка;100;12;3;60;300;;5;40;08:00;;;", "1%%", kcal, "80", "12", "3", "60", "2%%", "3%%",
        "0", "0", "4%%", "5%%" };
}

// QVERIFY in a helper records the failure and returns from the helper only. setFileTime needs the
// file to be open.
void setModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

} // namespace

class TestDayRecordCache : public QObject
{
    Q_OBJECT
private slots:
    void listsDatedFilesOldestFirst();
    void dateOfFileName_data();
    void dateOfFileName();
    void unchangedFileIsNotReadAgain();
    void changedFileIsReadAgain_data();
    void changedFileIsReadAgain();
    void deletedFileLeavesTheList();
};

void TestDayRecordCache::listsDatedFilesOldestFirst()
{
    QTemporaryDir dir;
    // Of these names only the first two are day files. A non-date, day 32, a .bak suffix and an
    // upper-case .TXT are all skipped.
    for (const char* name : { "02.01.2026.txt", "31.12.2025.txt", "settings.ini", "memo.txt",
             "32.01.2026.txt", "01.01.2026.txt.bak", "15.06.2025.TXT" })
        TextFile::writeLines(dir.filePath(name), dayWithKcal("1"));
    // A folder with a day-file name is not a file, so it is not listed.
    QDir().mkpath(dir.filePath("03.01.2026.txt"));
    DayRecordCache cache;
    const QVector<DayRecordCache::Day> days = cache.days(dir.path());
    QCOMPARE(days.size(), 2);
    QCOMPARE(days.at(0).date, QDate(2025, 12, 31));
    QCOMPARE(days.at(1).date, QDate(2026, 1, 2));
    QCOMPARE(days.at(1).path, dir.filePath("02.01.2026.txt"));
    // Records returned by the listing carry the listed flag.
    QVERIFY(days.at(1).record->listed);
}

void TestDayRecordCache::dateOfFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("date");
    QTest::newRow("day file") << "05.03.2026.txt" << QDate(2026, 3, 5);
    QTest::newRow("29 February of a leap year") << "29.02.2024.txt" << QDate(2024, 2, 29);
    QTest::newRow("29 February of another year") << "29.02.2025.txt" << QDate();
    QTest::newRow("month 13") << "01.13.2026.txt" << QDate();
    QTest::newRow("other separator") << "05-03-2026.txt" << QDate();
    QTest::newRow("short year") << "05.03.26.txt" << QDate();
    QTest::newRow("not digits") << "a5.03.2026.txt" << QDate();
    // Arabic-Indic digits are rejected just like letters.
    QTest::newRow("other digits") << "٠٥.03.2026.txt" << QDate();
}

void TestDayRecordCache::dateOfFileName()
{
    QFETCH(QString, name);
    QFETCH(QDate, date);
    QCOMPARE(DayRecordCache::dateOfFileName(name), date);
}

void TestDayRecordCache::unchangedFileIsNotReadAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("05.03.2026.txt");
    TextFile::writeLines(path, dayWithKcal("1500"));
    DayRecordCache cache;
    const auto first = cache.days(dir.path()).value(0).record;
    const auto second = cache.days(dir.path()).value(0).record;
    // The second call returns the same shared record, so the unchanged file was not parsed again.
    QCOMPARE(second.get(), first.get());
    QCOMPARE(second->eaten, "1500");
}

void TestDayRecordCache::changedFileIsReadAgain_data()
{
    QTest::addColumn<QString>("kcal");
    QTest::addColumn<int>("secondsLater");
    // Same size, and a modification time inside the same second as before.
    QTest::newRow("same size, new time") << "1600" << 2;
    // 16000 is one character longer than 1500, so the size changes while the modification time is
    // put back to the saved one.
    QTest::newRow("new size, same time") << "16000" << 0;
}

void TestDayRecordCache::changedFileIsReadAgain()
{
    QFETCH(QString, kcal);
    QFETCH(int, secondsLater);
    QTemporaryDir dir;
    const QString path = dir.filePath("05.03.2026.txt");
    const QDateTime saved(QDate(2026, 3, 5), QTime(20, 0));
    TextFile::writeLines(path, dayWithKcal("1500"));
    // A fixed modification time makes the second write comparable: only secondsLater decides
    // whether the time differs.
    setModified(path, saved);
    DayRecordCache cache;
    QCOMPARE(cache.days(dir.path()).value(0).record->eaten, "1500");

    TextFile::writeLines(path, dayWithKcal(kcal));
    setModified(path, saved.addSecs(secondsLater));
    // The cache reports the new kcal, so the record was read again.
    QCOMPARE(cache.days(dir.path()).value(0).record->eaten, kcal);
}

void TestDayRecordCache::deletedFileLeavesTheList()
{
    QTemporaryDir dir;
    TextFile::writeLines(dir.filePath("05.03.2026.txt"), dayWithKcal("1500"));
    TextFile::writeLines(dir.filePath("06.03.2026.txt"), dayWithKcal("1600"));
    DayRecordCache cache;
    QCOMPARE(cache.days(dir.path()).size(), 2);
    QVERIFY(QFile::remove(dir.filePath("05.03.2026.txt")));
    const QVector<DayRecordCache::Day> days = cache.days(dir.path());
    // After the removal only the other day remains, with its own kcal.
    QCOMPARE(days.size(), 1);
    QCOMPARE(days.at(0).record->eaten, "1600");
}

QTEST_GUILESS_MAIN(TestDayRecordCache)
#include "tst_dayrecordcache.moc"
