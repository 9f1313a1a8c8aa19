#include "core/Clock.h"
#include "core/Profile.h"
#include "core/TextFile.h"
#include "document/BackupArchive.h"
#include "document/DailyBackup.h"
#include "document/Session.h"

#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedPrompts.h"
#include "support/SessionFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using BackupArchive::Backup;

namespace {

const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';
const QString kProfile = QStringLiteral("Анна");

// Every file under folder with its bytes, by its path inside folder.
QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        files.insert(dir.relativeFilePath(file), bytesOf(file));
    }
    return files;
}

// What a restore must give back: the data root without the backups themselves.
QMap<QString, QByteArray> userFiles(const QString& root)
{
    QMap<QString, QByteArray> files = filesUnder(root);
    for (auto it = files.begin(); it != files.end();)
        it = it.key().startsWith("data/backups/") ? files.erase(it) : std::next(it);
    return files;
}

void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A photo of every byte value, bigger than the full disk of the tests lets a file grow.
QByteArray photoBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 64 * 1024; ++i)
        bytes.append(char(i % 251));
    return bytes;
}

// The bytes text has in the program's files.
QByteArray encoded(const QString& text)
{
    return TextFile::encodeLines({ text }).chopped(2);
}

QDateTime at(const QDate& day, int hour = 9)
{
    return QDateTime(day, QTime(hour, 0));
}

} // namespace

class TestBackups : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void backupsToKeep_data();
    void backupsToKeep();
    void aYearOfDailySavesKeepsTwoWeeksAndTwelveMonths();
    void restoreGivesBackEveryFileByteForByte();
    void unchangedFilesCostNoSpaceInTheNextBackup();
    void fullDiskLeavesNoBackupBehind();
    void damagedBackupIsRefusedWithNothingChanged_data();
    void damagedBackupIsRefusedWithNothingChanged();
    void backupWithoutManifestIsNeverOffered();
    void restoreWithoutRoomToKeepThePresentChangesNothing();
    void restoreNeverWritesThroughALinkedFolder();

private:
    // A profile with day files in two encodings, a photo, a training plan and
    // every kind of shared file; another profile beside it.
    void fillDataRoot();

    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_root;
};

void TestBackups::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    m_root = m_tmp->filePath("nk") + u'/';
    fillDataRoot();
}

void TestBackups::fillDataRoot()
{
    const QString dir = m_root + kProfile + u'/';
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(TextFile::writeLines(
        dir + "12.12.2026.txt", { "Обед", "Гречка;150;1,5;2;10,25;165;5;0,85;50;13:05;;5;" }));
    put(dir + "11.12.2026.txt", QByteArray("\xEF\xBB\xBF") + QStringLiteral("Ужин с 日本\r\n").toUtf8());
    put(dir + "settings.ini", "Анна\r\n170\r\n");
    put(dir + "photo/list.txt", "01.12.2026;front.png\r\n");
    put(dir + "photo/front.png", photoBytes());
    put(dir + "training/Ноги.dat", "Присед;Штанга\r\n");
    put(dir + ".hidden", "kept too");
    for (const char* shared : { "userbase.csv", "meri.csv", "userburn.csv", "userex.csv" })
        put(m_root + shared, QByteArray(shared) + ";1;2;3\r\n");
    put(m_root + "recipes/Борщ.txt", bytesOf(kFixtures + "recipe-borscht.txt"));
    put(m_root + "Борис/12.12.2026.txt", "Завтрак\r\n");
    put(m_root + "data/profile.ini", "Анна\r\n");
}

void TestBackups::backupsToKeep_data()
{
    QTest::addColumn<QVector<QDateTime>>("made");
    QTest::addColumn<QVector<bool>>("kept");

    // Every day of 40: the last 14 days, and the first of each month.
    QVector<QDateTime> daily;
    QVector<bool> dailyKept;
    for (QDate day(2026, 11, 1); day <= QDate(2026, 12, 10); day = day.addDays(1)) {
        daily.append(at(day));
        dailyKept.append(day >= QDate(2026, 11, 27) || day.day() == 1);
    }
    QTest::newRow("every day") << daily << dailyKept;

    // A person who opens the program now and then: the 14 latest days that have a backup, however far
    // back, and of the older ones the first of each month (1 August, 1 July, 22 June).
    QVector<QDateTime> sparse;
    QVector<bool> sparseKept;
    const QVector<QDate> firstOfMonth { QDate(2026, 8, 6), QDate(2026, 7, 1), QDate(2026, 6, 22) };
    for (int i = 0; i < 20; ++i) {
        const QDate day = QDate(2026, 12, 10).addDays(-9 * i);
        sparse.append(at(day));
        sparseKept.append(i < 14 || firstOfMonth.contains(day));
    }
    QTest::newRow("now and then") << sparse << sparseKept;

    // Two backups on one day (the daily one and one before a restore) both stay with their day.
    QTest::newRow("two on a day") << QVector<QDateTime> { at(QDate(2026, 12, 10), 9),
        at(QDate(2026, 12, 10), 15) }
                                  << QVector<bool> { true, true };

    // Thirteen months of one backup each, long ago: the twelve latest months stay.
    QVector<QDateTime> monthly;
    for (int i = 0; i < 13; ++i)
        monthly.append(at(QDate(2024, 1, 15).addMonths(i)));
    // Thirteen days with a backup are all among the latest fourteen.
    QTest::newRow("thirteen months, thirteen days") << monthly << QVector<bool>(13, true);

    // With more than 14 days the oldest month is the one that goes.
    QVector<QDateTime> longer = monthly;
    QVector<bool> longerKept(13, true);
    longerKept[0] = false;
    for (int i = 0; i < 14; ++i) {
        longer.append(at(QDate(2025, 1, 16).addDays(i)));
        longerKept.append(true);
    }
    // 2025-01-15 is the first of its month; the days after it in January are among the latest 14.
    QTest::newRow("more than fourteen days") << longer << longerKept;
}

void TestBackups::backupsToKeep()
{
    QFETCH(QVector<QDateTime>, made);
    QFETCH(QVector<bool>, kept);
    QCOMPARE(BackupArchive::BackupsToKeep(made), kept);
}

void TestBackups::aYearOfDailySavesKeepsTwoWeeksAndTwelveMonths()
{
    Clock clock;
    ScriptedPrompts prompts;
    Profile profile(m_root, prompts);
    profile.open(kProfile, {});
    DailyBackup backup(profile, clock, prompts);
    const QDate first(2025, 12, 13);
    const QDate last(2026, 12, 12);
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        for (int hour : { 9, 13, 21 }) {
            clock.setFixed(at(day, hour));
            backup.beforeSave();
            // A month of day files is enough to see which state each backup holds.
            QVERIFY(TextFile::writeLines(
                m_root + kProfile + u'/' + day.toString("dd.12.2026") + ".txt", { QString::number(hour) }));
        }
    }
    QCOMPARE(prompts.shown, QStringList());

    QVector<QDate> expected;
    for (QDate day = last; day > last.addDays(-14); day = day.addDays(-1))
        expected.append(day);
    // 1 December is among the last fourteen days already.
    for (int month = 11; month >= 1; --month)
        expected.append(QDate(2026, month, 1));
    QVector<QDate> made;
    for (const Backup& each : BackupArchive::List(m_root, kProfile)) {
        made.append(each.made.date());
        QCOMPARE(each.made.time(), QTime(9, 0));
        QCOMPARE(each.kind, BackupArchive::Kind::Daily);
    }
    QCOMPARE(made, expected);
    // Nothing else is left in the backups folder.
    QCOMPARE(QDir(BackupArchive::BackupsFolder(m_root, kProfile))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                 .size(),
        expected.size());
    // The backup of a day holds the files as they were before that day's first save.
    const QString newest = BackupArchive::List(m_root, kProfile).first().folder;
    QCOMPARE(bytesOf(newest + "profile/11.12.2026.txt"), QByteArray("21\r\n"));
    // (12 November wrote the same file last; 12 December's first save would write 9.)
    QCOMPARE(bytesOf(newest + "profile/12.12.2026.txt"), QByteArray("21\r\n"));
    QCOMPARE(bytesOf(newest + "profile/photo/front.png"), photoBytes());
}

void TestBackups::restoreGivesBackEveryFileByteForByte()
{
    const QMap<QString, QByteArray> before = userFiles(m_root);
    const BackupArchive::Outcome made
        = BackupArchive::Make(m_root, kProfile, at(QDate(2026, 12, 12)), BackupArchive::Kind::Daily);
    QVERIFY2(made.ok, qPrintable(made.error));

    // A day later: files changed, removed and added, in the profile and among the shared files.
    const QString dir = m_root + kProfile + u'/';
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(TextFile::writeLines(dir + "12.12.2026.txt", { "Обед", "Торт;500;1;1;1;1;;;;20:00;;;" }));
    QVERIFY(QFile::remove(dir + "settings.ini"));
    QVERIFY(QFile::remove(dir + "photo/front.png"));
    put(dir + "13.12.2026.txt", "Новый день\r\n");
    put(dir + "photo/back.png", "not there before");
    QVERIFY(QFile::remove(m_root + "userburn.csv"));
    put(m_root + "usermed.csv", "Аспирин\r\n");
    put(m_root + "recipes/Плов.txt", "Рис;200\r\n");
    put(m_root + "userbase.csv", "");
    const QByteArray otherProfile = bytesOf(m_root + "Борис/12.12.2026.txt");
    put(m_root + "Борис/13.12.2026.txt", "Борис ест\r\n");

    const BackupArchive::Outcome restored = BackupArchive::Restore(made.folder, m_root, kProfile);
    QVERIFY2(restored.ok, qPrintable(restored.error));
    QMap<QString, QByteArray> after = userFiles(m_root);
    // Another profile's folder is no part of this profile's backup.
    QCOMPARE(after.take("Борис/13.12.2026.txt"), QByteArray("Борис ест\r\n"));
    QCOMPARE(after.value("Борис/12.12.2026.txt"), otherProfile);
    QCOMPARE(after.keys(), before.keys());
    for (const QString& file : before.keys())
        QVERIFY2(after.value(file) == before.value(file), qPrintable(file));
    // The backup is still whole, to be restored again.
    QCOMPARE(BackupArchive::Check(made.folder, kProfile), QString());
}

void TestBackups::unchangedFilesCostNoSpaceInTheNextBackup()
{
    const BackupArchive::Outcome first
        = BackupArchive::Make(m_root, kProfile, at(QDate(2026, 12, 11)), BackupArchive::Kind::Daily);
    put(m_root + kProfile + "/12.12.2026.txt", "Изменён\r\n");
    const BackupArchive::Outcome second
        = BackupArchive::Make(m_root, kProfile, at(QDate(2026, 12, 12)), BackupArchive::Kind::Daily);
    QVERIFY(first.ok && second.ok);
    const auto inode = [](const QString& path) {
        struct stat info
        {
        };
        stat(QFile::encodeName(path).constData(), &info);
        return info.st_ino;
    };
    QCOMPARE(
        inode(second.folder + "profile/photo/front.png"), inode(first.folder + "profile/photo/front.png"));
    QVERIFY(
        inode(second.folder + "profile/12.12.2026.txt") != inode(first.folder + "profile/12.12.2026.txt"));
    QCOMPARE(bytesOf(second.folder + "profile/12.12.2026.txt"), QByteArray("Изменён\r\n"));
    // Removing the older backup leaves the newer one whole.
    BackupArchive::Prune(m_root, kProfile);
    QVERIFY(QDir(first.folder).removeRecursively());
    QCOMPARE(BackupArchive::Check(second.folder, kProfile), QString());
}

void TestBackups::fullDiskLeavesNoBackupBehind()
{
    const QMap<QString, QByteArray> before = userFiles(m_root);
    BackupArchive::Outcome made;
    {
        const FileSizeLimit disk(4096);
        made = BackupArchive::Make(m_root, kProfile, at(QDate(2026, 12, 12)), BackupArchive::Kind::Daily);
    }
    QVERIFY(!made.ok);
    QVERIFY2(made.error.contains("front.png"), qPrintable(made.error));
    QCOMPARE(BackupArchive::List(m_root, kProfile).size(), 0);
    QCOMPARE(QDir(BackupArchive::BackupsFolder(m_root, kProfile))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList());
    QCOMPARE(userFiles(m_root), before);

    // In the program: the day is saved all the same, and the failure is told once while it runs.
    SessionFixture f { QString() };
    QDir().mkpath(f.userDataRoot() + kProfile + "/photo");
    put(f.userDataRoot() + kProfile + "/photo/front.png", photoBytes());
    f.session->profile().createFolder(kProfile);
    f.session->clock().setFixed(at(QDate(2026, 12, 12)));
    f.session->openProfile(kProfile, QDate(2026, 12, 12));
    {
        const FileSizeLimit disk(4096);
        f.session->day().DayComment = QStringLiteral("Первое");
        f.session->day().save();
        f.session->day().DayComment = QStringLiteral("Второе");
        f.session->day().save();
        f.session->clock().setFixed(at(QDate(2026, 12, 13)));
        f.session->day().save();
    }
    QCOMPARE(f.prompts.shown.size(), 1);
    QVERIFY2(f.prompts.shown.first().startsWith("Не удалось сделать ежедневную резервную копию данных:"),
        qPrintable(f.prompts.shown.first()));
    QCOMPARE(TextFile::readLines(f.session->day().currentDayFile()).lines.value(0), QStringLiteral("Второе"));
    QCOMPARE(BackupArchive::List(f.userDataRoot(), kProfile).size(), 0);
}

void TestBackups::damagedBackupIsRefusedWithNothingChanged_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("from"); // empty: the file is removed
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("told");
    QTest::newRow("a byte of a file") << "profile/settings.ini"
                                      << "170"
                                      << "171"
                                      << "файл profile/settings.ini копии отсутствует или изменён";
    QTest::newRow("a file gone") << "shared/recipes/Борщ.txt"
                                 << ""
                                 << ""
                                 << "файл shared/recipes/Борщ.txt копии отсутствует или изменён";
    QTest::newRow("manifest cut short") << "manifest.txt"
                                        << "end;"
                                        << "en"
                                        << "опись копии обрывается";
    QTest::newRow("a file without a name") << "manifest.txt"
                                           << ";profile/.hidden"
                                           << ";profile/"
                                           << "строка ";
    QTest::newRow("a path out of the data root") << "manifest.txt"
                                                 << "profile/settings.ini"
                                                 << "profile/../../settings.ini"
                                                 << "строка ";
    QTest::newRow("a shared file the program has not") << "manifest.txt"
                                                       << "shared/meri.csv"
                                                       << "shared/evil.sh"
                                                       << "строка ";
    QTest::newRow("another profile's") << "manifest.txt"
                                       << "profile;Анна"
                                       << "profile;Борис"
                                       << "опись копии не той формы или не этого профиля";
    QTest::newRow("no manifest") << "manifest.txt"
                                 << ""
                                 << ""
                                 << "опись копии не читается";
}

void TestBackups::damagedBackupIsRefusedWithNothingChanged()
{
    QFETCH(QString, file);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, told);
    const BackupArchive::Outcome made
        = BackupArchive::Make(m_root, kProfile, at(QDate(2026, 12, 11)), BackupArchive::Kind::Daily);
    QVERIFY(made.ok);
    const QString damaged = made.folder + file;
    QByteArray bytes = bytesOf(damaged);
    QVERIFY(QFile::remove(damaged));
    if (!from.isEmpty()) {
        QVERIFY(bytes.contains(encoded(from)));
        put(damaged, bytes.replace(encoded(from), encoded(to)));
    }

    // Present files differ from the backup's, so a restore that went ahead would show.
    put(m_root + kProfile + "/12.12.2026.txt", "Сегодня\r\n");
    put(m_root + kProfile + "/13.12.2026.txt", "Завтра\r\n");
    const QMap<QString, QByteArray> before = userFiles(m_root);
    const BackupArchive::Outcome restored = BackupArchive::Restore(made.folder, m_root, kProfile);
    QVERIFY(!restored.ok);
    QVERIFY2(restored.error.startsWith(told), qPrintable(restored.error));
    QCOMPARE(userFiles(m_root), before);
}

void TestBackups::backupWithoutManifestIsNeverOffered()
{
    const BackupArchive::Outcome made
        = BackupArchive::Make(m_root, kProfile, at(QDate(2026, 12, 11)), BackupArchive::Kind::Daily);
    const BackupArchive::Outcome cut
        = BackupArchive::Make(m_root, kProfile, at(QDate(2026, 12, 12)), BackupArchive::Kind::BeforeRestore);
    QVERIFY(made.ok && cut.ok);
    QVERIFY(QFile::remove(cut.folder + "manifest.txt"));
    const QVector<Backup> listed = BackupArchive::List(m_root, kProfile);
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed.first().folder, made.folder);
    QCOMPARE(listed.first().made, at(QDate(2026, 12, 11)));
    // What a crash left behind is cleared away with the old backups.
    BackupArchive::Prune(m_root, kProfile);
    QVERIFY(!QFileInfo::exists(cut.folder));
    QVERIFY(QFileInfo::exists(made.folder + "manifest.txt"));
}

void TestBackups::restoreWithoutRoomToKeepThePresentChangesNothing()
{
    SessionFixture f { QString() };
    const QString root = f.userDataRoot();
    f.session->profile().createFolder(kProfile);
    f.session->clock().setFixed(at(QDate(2026, 12, 12)));
    f.session->openProfile(kProfile, QDate(2026, 12, 12));
    f.session->day().DayComment = QStringLiteral("Утро");
    f.session->day().save();
    const QVector<Backup> made = BackupArchive::List(root, kProfile);
    QCOMPARE(made.size(), 1);
    // Since then: another comment, and a new photo too big for the disk's room.
    f.session->day().DayComment = QStringLiteral("Вечер");
    f.session->day().save();
    put(root + kProfile + "/photo/new.png", photoBytes());
    const QMap<QString, QByteArray> before = userFiles(root);

    QString told;
    {
        const FileSizeLimit disk(4096);
        told = f.session->restoreBackup(made.first().folder);
    }
    QVERIFY2(told.startsWith("Не удалось сохранить нынешние данные в резервную копию, поэтому ничего не "
                             "восстановлено:"),
        qPrintable(told));
    QCOMPARE(userFiles(root), before);
    QCOMPARE(f.session->day().DayComment, QStringLiteral("Вечер"));
    QCOMPARE(BackupArchive::List(root, kProfile).size(), 1);
}

void TestBackups::restoreNeverWritesThroughALinkedFolder()
{
    const BackupArchive::Outcome made
        = BackupArchive::Make(m_root, kProfile, at(QDate(2026, 12, 11)), BackupArchive::Kind::Daily);
    QVERIFY(made.ok);
    // The photo folder became a link to a folder outside the data root.
    const QString outside = m_tmp->filePath("outside");
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(QDir(m_root + kProfile + "/photo").removeRecursively());
    QVERIFY(QFile::link(outside, m_root + kProfile + "/photo"));
    const QMap<QString, QByteArray> before = userFiles(m_root);

    const BackupArchive::Outcome restored = BackupArchive::Restore(made.folder, m_root, kProfile);
    QVERIFY(!restored.ok);
    QVERIFY2(restored.error.contains("ссылка на другую папку"), qPrintable(restored.error));
    QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(userFiles(m_root), before);
}

QTEST_GUILESS_MAIN(TestBackups)
#include "tst_backups.moc"
