/*
 * Tests the sync building blocks without a GUI. SyncAccount turns a profile name into its code,
 * builds the download path and checks accounts. SyncFile packs a profile folder into a header line
 * and file sections, encodes them and parses them back. SyncApply backs up profiles into data/ and
 * then writes parsed content into the matching profile folder under a root. Each test builds its
 * profiles with makeProfile in a QTemporaryDir and judges the result by folder snapshots or exact
 * bytes.
 */
#include "core/TextFile.h"
#include "online/SyncAccount.h"
#include "online/SyncApply.h"
#include "online/SyncFile.h"
#include "support/FileBytes.h"
#include "support/FolderSnapshot.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The date given to Pack and SyncApply. It appears in sync headers and in backup names made by
// file imports.
const QDate kToday(2026, 3, 5);

QString fixture(const QString& name)
{
    // Only a path is built here, so callers choose whether to read it as text or as bytes.
    return QStringLiteral(ZUMO_FIXTURES "/sync/") + name;
}

QString fixtureText(const QString& name)
{
    return TextFile::readText(fixture(name)).text;
}

void writeFile(const QString& path, const QStringList& lines)
{
    // Parent folders are created first, so paths inside photo/ or training/ can be written
    // directly.
    QDir().mkpath(QFileInfo(path).path());
    // A failing QVERIFY here returns from this helper only, but the failure is still recorded for
    // the running test.
    QVERIFY(TextFile::writeLines(path, lines));
}

// A profile as the program leaves it: two days, its INI files and a photo list.
void makeProfile(const QString& root, const QString& name)
{
    // root is joined directly with the name, so it must end with a slash, as every caller makes
    // sure.
    const QString dir = root + name + u'/';
    writeFile(dir + "06.03.2026.txt",
        { "", "Творог;200;36;10;6;260;;;;09:00;;;", "1%%", "260", "70", "36", "10", "6", "2%%", "3%%", "0",
            "500", "4%%", "5%%" });
    writeFile(dir + "05.03.2026.txt",
        { "Первый день", "1%%", "0", "70", "0", "0", "0", "2%%", "3%%", "0", "0", "4%%", "5%%" });
    writeFile(dir + "settings.ini", { name, "Женщина", "30" });
    writeFile(dir + "memo.ini", { "08:00;Витамины;;1;;" });
    writeFile(dir + "zamer.ini", { "05.03.2026;70;;;;;;;;;;;;;;;;" });
    // These two files lie in subfolders, and the pack must leave them out.
    writeFile(dir + "photo/list.txt", { "1.jpg;утро;" });
    writeFile(dir + "training/Ноги.dat", { "Присед" });
}

} // namespace

class TestSyncFile : public QObject
{
    Q_OBJECT
private slots:
    void profileCode_data();
    void profileCode();
    void downloadAddressHasNothingBetweenItsParts();
    void accountRules_data();
    void accountRules();

    void packHoldsTheProfilesTextAndIniFilesInOrder();
    void packedProfileAppliesByteForByteElsewhere();
    void lineWithFileInsideStaysALineOfItsFile();
    void lineThatReadsAsAFileStopsThePack();
    void hostileFilesAreRefusedWhole_data();
    void hostileFilesAreRefusedWhole();

    void fileForAnotherProfileGoesIntoItsFolderAfterBothBackups_data();
    void fileForAnotherProfileGoesIntoItsFolderAfterBothBackups();
    void nameInOtherLetterCaseMeansTheExistingFolder();
    void filesTheSyncFileDoesNotNameStay();
    void backupsOfTheSameDayAreNeverReplaced();
    void backupOfAnEarlierDayIsReplaced();
    void fileThatIsNoBackupIsNeverReplaced();
    void failedBackupWritesNothing();
    void failedWriteStopsAndNamesTheBackup();
};

void TestSyncFile::profileCode_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    // Names are lower-cased and Cyrillic letters are transliterated one by one, for example щ to
    // shch, ж to zh and ц to ts. The hard and soft signs are dropped and ё becomes yo. Latin
    // letters, digits, spaces, brackets and other letters such as Ї (lower-cased) stay as they
    // are.
    QTest::newRow("Мария") << "Мария"
                           << "mariya";
    QTest::newRow("Иван") << "Иван"
                          << "ivan";
    QTest::newRow("long letters") << "Щука Жужа Цапля Чиж Шарф"
                                  << "shchuka zhuzha tsaplya chizh sharf";
    QTest::newRow("yo and signs dropped") << "Объём Ель"
                                          << "obyom el";
    QTest::newRow("э ю й ы х") << "Эюйых"
                               << "eyuyyh";
    QTest::newRow("capital Ё") << "Ёлка"
                               << "yolka";
    QTest::newRow("latin and digits stay") << "Anna-2 (дом)"
                                           << "anna-2 (dom)";
    QTest::newRow("other letters stay") << "Їжак Zoë"
                                        << "їzhak zoë";
}

void TestSyncFile::profileCode()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QCOMPARE(SyncAccount::ProfileCode(name), code);
}

void TestSyncFile::downloadAddressHasNothingBetweenItsParts()
{
    // The code and the account are joined with nothing between them, as the download path in the
    // dialog tests also shows.
    QCOMPARE(SyncAccount::DownloadPath(SyncAccount::ProfileCode("Мария"), "k3y-0f-account"),
        "/users/mariyak3y-0f-account.txt");
}

void TestSyncFile::accountRules_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<SyncAccount::Problem>("upload");
    QTest::addColumn<SyncAccount::Problem>("download");
    using P = SyncAccount::Problem;
    // Upload needs 14 to 16 characters, counted as characters, so 16 Cyrillic letters pass.
    // Download takes any non-empty length. Both refuse slash, backslash and control characters,
    // while ?, #, %, & and = are allowed.
    QTest::newRow("empty") << "" << P::Empty << P::Empty;
    QTest::newRow("1 character") << "a" << P::Length << P::None;
    QTest::newRow("13 characters") << "abcdefghijklm" << P::Length << P::None;
    QTest::newRow("14 characters") << "abcdefghijklmn" << P::None << P::None;
    QTest::newRow("16 Cyrillic characters") << "абвгдеёжзийклмно" << P::None << P::None;
    QTest::newRow("17 characters") << "abcdefghijklmnopq" << P::Length << P::None;
    QTest::newRow("slash") << "abcdefg/hijklmn" << P::Unfit << P::Unfit;
    QTest::newRow("backslash") << "abcdefg\\hijklmn" << P::Unfit << P::Unfit;
    QTest::newRow("tab") << "abcdefg\thijklmn" << P::Unfit << P::Unfit;
    QTest::newRow("line break") << "abcdefg\nhijklmn" << P::Unfit << P::Unfit;
    QTest::newRow("query and fragment characters are fine") << "a?b#c%d e&f=ghi" << P::None << P::None;
}

void TestSyncFile::accountRules()
{
    QFETCH(QString, account);
    QFETCH(SyncAccount::Problem, upload);
    QFETCH(SyncAccount::Problem, download);
    QCOMPARE(SyncAccount::CheckForUpload(account), upload);
    QCOMPARE(SyncAccount::CheckForDownload(account), download);
}

void TestSyncFile::packHoldsTheProfilesTextAndIniFilesInOrder()
{
    QTemporaryDir root;
    const QString rootPath = root.path() + u'/';
    makeProfile(rootPath, "Мария");
    // The .csv file and the hidden file must both be left out of the pack.
    writeFile(rootPath + "Мария/notes.csv", { "not synchronised" });
    writeFile(rootPath + "Мария/.hidden.txt", { "not synchronised" });

    const SyncFile::Packed packed = SyncFile::Pack(rootPath + "Мария", "Мария", kToday);
    QVERIFY(packed.ok);
    // Expected order: the header with kToday and the profile name, then the .txt files, then the
    // .ini files, each in name order and each after its [FILE=name] line. The 06.03 file starts
    // with its empty comment line.
    QCOMPARE(packed.lines,
        QStringList({ "[DATE=05.03.2026. Профиль: Мария]", "[FILE=05.03.2026.txt]", "Первый день", "1%%", "0",
            "70", "0", "0", "0", "2%%", "3%%", "0", "0", "4%%", "5%%", "[FILE=06.03.2026.txt]", "",
            "Творог;200;36;10;6;260;;;;09:00;;;", "1%%", "260", "70", "36", "10", "6", "2%%", "3%%", "0",
            "500", "4%%", "5%%", "[FILE=memo.ini]", "08:00;Витамины;;1;;", "[FILE=settings.ini]", "Мария",
            "Женщина", "30", "[FILE=zamer.ini]", "05.03.2026;70;;;;;;;;;;;;;;;;" }));
    // The program's own code page and line ends.
    const QByteArray bytes = SyncFile::Encode(packed.lines);
    QVERIFY(bytes.startsWith("[DATE=05.03.2026. \xcf\xf0\xee\xf4\xe8\xeb\xfc: \xcc\xe0\xf0\xe8\xff]\r\n"));
    // The last line ends with CRLF too.
    QVERIFY(bytes.endsWith(";;;;\r\n"));
}

void TestSyncFile::packedProfileAppliesByteForByteElsewhere()
{
    QTemporaryDir laptop;
    QTemporaryDir desktop;
    makeProfile(laptop.path() + u'/', "Мария");
    // A text Windows-1251 cannot hold is kept in that file's own encoding.
    writeFile(laptop.path() + "/Мария/07.03.2026.txt", { "Суши 🍣", "1%%", "0", "70", "0", "0", "0" });
    // The pack also covers the added day file that holds text outside the code page.
    const SyncFile::Packed packed = SyncFile::Pack(laptop.path() + "/Мария", "Мария", kToday);
    QVERIFY(packed.ok);

    QDir().mkpath(desktop.path() + "/Мария");
    // The full round trip: encode, decode, parse, then apply into the desktop's empty Мария
    // folder.
    const SyncFile::Content content = SyncFile::Parse(TextFile::decode(SyncFile::Encode(packed.lines)));
    QVERIFY(content.ok);
    QCOMPARE(content.dateText, "05.03.2026. Профиль: Мария");
    const SyncApply::Result result
        = SyncApply(desktop.path() + u'/', kToday).apply(content, "Мария", SyncApply::Source::Service);
    QCOMPARE(result.stop, SyncApply::Stop::None);
    QCOMPARE(result.folder, "Мария");

    QMap<QString, QByteArray> sent = folderSnapshot(laptop.path() + "/Мария");
    // Files in subfolders are never sent, so they are removed from the expected set.
    sent.remove("photo/list.txt");
    sent.remove("training/Ноги.dat");
    // Every top-level file arrives byte for byte, including the one kept in its own encoding.
    QCOMPARE(folderSnapshot(desktop.path() + "/Мария"), sent);
}

void TestSyncFile::lineWithFileInsideStaysALineOfItsFile()
{
    const SyncFile::Content content = SyncFile::Parse(fixtureText("ivan-filet.txt"));
    QVERIFY(content.ok);
    QCOMPARE(content.profileName, "Иван");
    QCOMPARE(content.files.size(), 3);
    // A [FILE=...] inside a line is not a file marker. The first of the three files therefore
    // keeps all 15 of its lines, the Гречка line among them.
    QCOMPARE(content.files.at(0).name, "05.03.2026.txt");
    QCOMPARE(content.files.at(0).lines.value(1), "FILET;100;20;5;0;130;;;;08:30;;;");
    QCOMPARE(content.files.at(0).lines.value(2), "Гречка [FILE=x];100;12;3;60;320;;;;13:00;;;");
    QCOMPARE(content.files.at(0).lines.size(), 15);
    QCOMPARE(content.files.at(1).lines, QStringList({ "Иван", "Мужчина" }));
}

void TestSyncFile::lineThatReadsAsAFileStopsThePack()
{
    // A day comment typed as a file line would split the day file on the other computer.
    QTemporaryDir root;
    const QString rootPath = root.path() + u'/';
    makeProfile(rootPath, "Мария");
    // A day file's first line is its comment, and here it is exactly a file marker.
    writeFile(rootPath + "Мария/07.03.2026.txt", { "[FILE=settings.ini]", "1%%", "0", "70" });
    const SyncFile::Packed packed = SyncFile::Pack(rootPath + "Мария", "Мария", kToday);
    // Packing fails whole. It names the file and the offending line and returns no lines, so
    // nothing partial can be sent.
    QVERIFY(!packed.ok);
    QCOMPARE(packed.file, "07.03.2026.txt");
    QVERIFY(packed.error.contains("[FILE=settings.ini]"));
    QCOMPARE(packed.lines, QStringList());
}

void TestSyncFile::hostileFilesAreRefusedWhole_data()
{
    QTest::addColumn<QString>("file");
    for (const char* name : { "dotdot-name.txt", "absolute-name.txt", "subfolder-name.txt", "empty-name.txt",
             "not-txt-name.txt", "hidden-name.txt", "empty-profile.txt", "profile-dotdot.txt",
             "profile-path.txt", "profile-data.txt", "first-line-without-date.txt", "first-line-unclosed.txt",
             "first-line-without-colon.txt" })
        QTest::newRow(name) << QString::fromLatin1(name);
    // A null text has no header at all and must be refused as well.
    QTest::newRow("empty text") << QString();
}

void TestSyncFile::hostileFilesAreRefusedWhole()
{
    QFETCH(QString, file);
    const QString text = file.isEmpty() ? QString() : fixtureText(file);
    // A fixture that reads as empty would prove nothing, so it fails the row.
    QVERIFY(file.isEmpty() || !text.isEmpty());
    QVERIFY(!SyncFile::Parse(text).ok);

    // Even a caller that skips the check writes nothing anywhere.
    QTemporaryDir root;
    QDir().mkpath(root.path() + "/Мария");
    SyncFile::Content unchecked = SyncFile::Parse(text);
    // apply is run even though ok is false. It must stop instead of writing.
    const SyncApply::Result result
        = SyncApply(root.path() + u'/', kToday).apply(unchecked, "Мария", SyncApply::Source::File);
    QVERIFY(result.stop != SyncApply::Stop::None);
    // The root held only an empty folder before apply, so an empty snapshot shows that no file or
    // backup was written.
    QCOMPARE(folderSnapshot(root.path()), (QMap<QString, QByteArray>()));
}

void TestSyncFile::fileForAnotherProfileGoesIntoItsFolderAfterBothBackups_data()
{
    QTest::addColumn<SyncApply::Source>("source");
    QTest::addColumn<bool>("ivanExists");
    QTest::addColumn<QStringList>("backups");
    // Downloads name backups by profile code. File imports name them by date, adding the code for
    // a profile that is not the open one. Иван is backed up only if his folder already exists.
    QTest::newRow("download, Иван new")
        << SyncApply::Source::Service << false << QStringList { "mariya.bak" };
    QTest::newRow("download, Иван there")
        << SyncApply::Source::Service << true << QStringList { "ivan.bak", "mariya.bak" };
    QTest::newRow("file, Иван new") << SyncApply::Source::File << false << QStringList { "05.03.2026.bak" };
    QTest::newRow("file, Иван there")
        << SyncApply::Source::File << true << QStringList { "05.03.2026 ivan.bak", "05.03.2026.bak" };
}

void TestSyncFile::fileForAnotherProfileGoesIntoItsFolderAfterBothBackups()
{
    QFETCH(SyncApply::Source, source);
    QFETCH(bool, ivanExists);
    QFETCH(QStringList, backups);
    QTemporaryDir root;
    const QString rootPath = root.path() + u'/';
    makeProfile(rootPath, "Мария");
    if (ivanExists)
        writeFile(rootPath + "Иван/05.03.2026.txt", { "день Ивана до синхронизации" });
    const auto mariaBefore = folderSnapshot(rootPath + "Мария");

    const SyncApply::Result result
        = SyncApply(rootPath, kToday).apply(SyncFile::Parse(fixtureText("ivan-filet.txt")), "Мария", source);
    QCOMPARE(result.stop, SyncApply::Stop::None);
    QCOMPARE(result.folder, "Иван");
    // Мария's folder is left untouched, because her backup goes to data/ and not into her folder.
    QCOMPARE(folderSnapshot(rootPath + "Мария"), mariaBefore);
    QCOMPARE(TextFile::readLines(rootPath + "Иван/05.03.2026.txt").lines.value(1),
        "FILET;100;20;5;0;130;;;;08:30;;;");
    // Sorted by name, so the expected lists are given in that order.
    QCOMPARE(QDir(rootPath + "data").entryList(QDir::Files, QDir::Name), backups);
    // Each backup is a sync file of its own profile, so that importing it restores that profile.
    for (const QString& backup : backups) {
        const SyncFile::Content restored
            = SyncFile::Parse(TextFile::readText(rootPath + "data/" + backup).text);
        QVERIFY(restored.ok);
        QCOMPARE(restored.profileName, backup.contains("ivan") ? "Иван" : "Мария");
    }
    // With Иван's folder present, his backup sorts first. It holds his old day and is reported as
    // targetBackup. With no folder there is nothing to back up, and targetBackup is empty.
    if (ivanExists) {
        const SyncFile::Content ivanBefore
            = SyncFile::Parse(TextFile::readText(rootPath + "data/" + backups.first()).text);
        QCOMPARE(ivanBefore.files.value(0).lines, QStringList { "день Ивана до синхронизации" });
        QCOMPARE(result.targetBackup, rootPath + "data/" + backups.first());
    } else {
        QCOMPARE(result.targetBackup, QString());
    }
}

void TestSyncFile::nameInOtherLetterCaseMeansTheExistingFolder()
{
    QTemporaryDir root;
    const QString rootPath = root.path() + u'/';
    makeProfile(rootPath, "Мария");
    SyncFile::Content content
        = SyncFile::Parse("[DATE=05.03.2026. Профиль: МАРИЯ]\r\n[FILE=08.03.2026.txt]\r\nx");
    QVERIFY(content.ok);
    const SyncApply::Result result
        = SyncApply(rootPath, kToday).apply(content, "Мария", SyncApply::Source::Service);
    QCOMPARE(result.stop, SyncApply::Stop::None);
    QCOMPARE(result.folder, "Мария");
    QVERIFY(QFile::exists(rootPath + "Мария/08.03.2026.txt"));
    // Only data and the existing folder remain, so no capitalised folder was created.
    QCOMPARE(QDir(rootPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
        QStringList({ "data", "Мария" }));
}

void TestSyncFile::filesTheSyncFileDoesNotNameStay()
{
    QTemporaryDir root;
    const QString rootPath = root.path() + u'/';
    makeProfile(rootPath, "Мария");
    const SyncFile::Content content
        = SyncFile::Parse("[DATE=05.03.2026. Профиль: Мария]\r\n[FILE=05.03.2026.txt]\r\nновый\r\n");
    QCOMPARE(SyncApply(rootPath, kToday).apply(content, "Мария", SyncApply::Source::File).stop,
        SyncApply::Stop::None);
    // Exact bytes: the old content is gone and the single line ends with CRLF.
    QCOMPARE(bytesOf(rootPath + "Мария/05.03.2026.txt"), QByteArray("\xed\xee\xe2\xfb\xe9\r\n"));
    // Files the content does not name keep their content: 06.03 still has its 14 lines, and
    // memo.ini and the photo list stay.
    QCOMPARE(TextFile::readLines(rootPath + "Мария/06.03.2026.txt").lines.size(), 14);
    QCOMPARE(TextFile::readLines(rootPath + "Мария/memo.ini").lines, QStringList { "08:00;Витамины;;1;;" });
    QVERIFY(QFile::exists(rootPath + "Мария/photo/list.txt"));
}

void TestSyncFile::backupsOfTheSameDayAreNeverReplaced()
{
    QTemporaryDir root;
    const QString rootPath = root.path() + u'/';
    makeProfile(rootPath, "Мария");
    const SyncApply sync(rootPath, kToday);
    QString error;
    // backUp returns the path it wrote. The first backup of the day takes the plain code name.
    QCOMPARE(sync.backUp("Мария", "mariya", &error), rootPath + "data/mariya.bak");
    const QByteArray first = bytesOf(rootPath + "data/mariya.bak");
    writeFile(rootPath + "Мария/memo.ini", { "09:00;после первой синхронизации;;1;;" });
    // Later backups on the same day take the next free name, starting at (2), and the first backup
    // is never overwritten.
    QCOMPARE(sync.backUp("Мария", "mariya", &error), rootPath + "data/mariya (2).bak");
    QCOMPARE(sync.backUp("Мария", "mariya", &error), rootPath + "data/mariya (3).bak");
    QCOMPARE(bytesOf(rootPath + "data/mariya.bak"), first);
    QVERIFY(bytesOf(rootPath + "data/mariya (2).bak") != first);
}

void TestSyncFile::backupOfAnEarlierDayIsReplaced()
{
    QTemporaryDir root;
    const QString rootPath = root.path() + u'/';
    makeProfile(rootPath, "Мария");
    // An existing backup whose header carries an earlier date.
    writeFile(rootPath + "data/mariya.bak", { "[DATE=04.03.2026. Профиль: Мария]", "[FILE=a.txt]", "old" });
    QString error;
    // That older backup is overwritten in place with today's header, not kept beside the new one.
    QCOMPARE(SyncApply(rootPath, kToday).backUp("Мария", "mariya", &error), rootPath + "data/mariya.bak");
    QVERIFY(TextFile::readText(rootPath + "data/mariya.bak").text.startsWith("[DATE=05.03.2026."));
}

void TestSyncFile::fileThatIsNoBackupIsNeverReplaced()
{
    // A profile whose code is "base" meets the product base's own backup in data/.
    QTemporaryDir root;
    const QString rootPath = root.path() + u'/';
    makeProfile(rootPath, "Base");
    // Its content is a product line, not a sync header, so backUp keeps it and uses the next free
    // name.
    writeFile(rootPath + "data/base.bak", { "Гречка;12;3;60;320;40;" });
    const QByteArray productBackup = bytesOf(rootPath + "data/base.bak");
    QString error;
    QCOMPARE(SyncApply(rootPath, kToday).backUp("Base", SyncAccount::ProfileCode("Base"), &error),
        rootPath + "data/base (2).bak");
    QCOMPARE(bytesOf(rootPath + "data/base.bak"), productBackup);
}

void TestSyncFile::failedBackupWritesNothing()
{
    QTemporaryDir root;
    const QString rootPath = root.path() + u'/';
    makeProfile(rootPath, "Мария");
    // data/ cannot be a folder here.
    writeFile(rootPath + "data", { "in the way" });
    const auto before = folderSnapshot(rootPath);
    const SyncApply::Result result
        = SyncApply(rootPath, kToday)
              .apply(SyncFile::Parse(fixtureText("ivan-filet.txt")), "Мария", SyncApply::Source::Service);
    // The failure is reported as a backup stop, naming the open profile with an error text.
    // Nothing on disk changes, and no folder is made for Иван.
    QCOMPARE(result.stop, SyncApply::Stop::Backup);
    QCOMPARE(result.subject, "Мария");
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(folderSnapshot(rootPath), before);
    QVERIFY(!QFileInfo::exists(rootPath + "Иван"));
}

void TestSyncFile::failedWriteStopsAndNamesTheBackup()
{
    QTemporaryDir root;
    const QString rootPath = root.path() + u'/';
    makeProfile(rootPath, "Мария");
    // A folder where the second file should go: it cannot be written.
    QDir().mkpath(rootPath + "Мария/b.txt");
    const SyncFile::Content content
        = SyncFile::Parse("[DATE=05.03.2026. Профиль: Мария]\r\n[FILE=a.txt]\r\n1\r\n"
                          "[FILE=b.txt]\r\n2\r\n[FILE=memo.ini]\r\n3\r\n");
    const SyncApply::Result result
        = SyncApply(rootPath, kToday).apply(content, "Мария", SyncApply::Source::File);
    // The write stops at b.txt with an error. targetBackup still names the date backup made before
    // writing.
    QCOMPARE(result.stop, SyncApply::Stop::Write);
    QCOMPARE(result.subject, "b.txt");
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(result.targetBackup, rootPath + "data/05.03.2026.bak");
    // The file before the failed one has already been written, so a failure can leave a partly
    // applied profile.
    QVERIFY(QFile::exists(rootPath + "Мария/a.txt"));
    // Nothing after the failed file was written.
    QCOMPARE(TextFile::readLines(rootPath + "Мария/memo.ini").lines, QStringList { "08:00;Витамины;;1;;" });
}

QTEST_GUILESS_MAIN(TestSyncFile)
#include "tst_syncfile.moc"
