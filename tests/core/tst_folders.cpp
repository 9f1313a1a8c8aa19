/*
 * Checks the naming and folder rules of the data layout: where the per-user data root is placed,
 * which profile and file names are refused and with which NameFault, how profile folders are
 * listed, how a day file is named, and how a profile tree is deleted. Each test works inside its
 * own QTemporaryDir, so the folders it builds are removed when the test ends.
 */
#include "core/FolderTree.h"
#include "core/Folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestFolders : public QObject
{
    Q_OBJECT
private slots:
    void userDataRoot_data();
    void userDataRoot();
    void readOnlyProgramFolderCountsAsInstalled();
    void fileNames_data();
    void fileNames();
    void profileNames_data();
    void profileNames();
    void profileFoldersSkipDataAndRecipes();
    void dayFileName();
    void deleteFolderTreeRemovesEverything();
    void deleteFolderTreeNeverFollowsLinks();
    void deleteFolderTreeOnMissingFolderFails();
};

void TestFolders::userDataRoot_data()
{
    QTest::addColumn<QString>("programSub");
    QTest::addColumn<bool>("nkBeside");
    // expectedUnder selects the expected root: program + "nk/" for a portable layout, or the app
    // folder plus its fixed subpath ending in "nk/".
    QTest::addColumn<QString>("expectedUnder"); // "program" or "app"
    QTest::newRow("portable copy") << "zumo" << false << "program";
    // A program path under "Program Files (x86)" or "usr/share" gives the app root even though the
    // temporary folder is writable.
    QTest::newRow("under program files") << "Program Files (x86)/zumo" << false << "app";
    // An existing nk folder beside the program keeps the root there, here for a path that also
    // contains "program files".
    QTest::newRow("nk beside the program wins") << "program files/zumo" << true << "program";
    QTest::newRow("installed copy") << "usr/share/zumo" << false << "app";
}

void TestFolders::userDataRoot()
{
    QFETCH(QString, programSub);
    QFETCH(bool, nkBeside);
    QFETCH(QString, expectedUnder);
    QTemporaryDir tmp;
    const QString program = tmp.filePath(programSub) + u'/';
    const QString app = tmp.filePath("appdata") + u'/';
    QVERIFY(QDir().mkpath(program));
    if (nkBeside)
        QVERIFY(QDir().mkpath(program + "nk"));
    const QString root = Folders::ChooseUserDataRoot(program, app);
    QCOMPARE(root, expectedUnder == "program" ? program + "nk/" : app + "Zumo-Soft/nk/");
    // ChooseUserDataRoot must also create the folder it returns, because nothing in the test makes
    // the app subfolders.
    QVERIFY(QFileInfo(root).isDir());
}

void TestFolders::readOnlyProgramFolderCountsAsInstalled()
{
    QTemporaryDir tmp;
    const QString program = tmp.filePath("usr-share-zumo") + u'/';
    QVERIFY(QDir().mkpath(program));
    // Taking away the owner's write bit makes the program folder read-only. A process that can
    // still write there, such as one running as root, skips the test because the case cannot be
    // set up.
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFileInfo(program).isWritable())
        QSKIP("running as a user who can write anywhere");
    QCOMPARE(
        Folders::ChooseUserDataRoot(program, tmp.filePath("app")), tmp.filePath("app") + "/Zumo-Soft/nk/");
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestFolders::profileNames_data()
{
    using Fault = Folders::NameFault;
    QTest::addColumn<QString>("name");
    QTest::addColumn<Fault>("fault");
    QTest::newRow("cyrillic") << "Анна" << Fault::None;
    QTest::newRow("blanks and digits") << "Иван 2" << Fault::None;
    QTest::newRow("dot inside") << "a.b" << Fault::None;
    QTest::newRow("slash") << "a/b" << Fault::Unfit;
    QTest::newRow("backslash") << "a\\b" << Fault::Unfit;
    QTest::newRow("parent") << ".." << Fault::Unfit;
    QTest::newRow("current") << "." << Fault::Unfit;
    // Blanks around the name are ignored, so " .. " is refused just as ".." is.
    QTest::newRow("parent with blanks") << " .. " << Fault::Unfit;
    QTest::newRow("data") << "data" << Fault::Unfit;
    QTest::newRow("Recipes") << "Recipes" << Fault::Unfit;
    // Files every profile shares live beside the profile folders.
    for (const char* shared : { "userbase.csv", "meri.csv", "userburn.csv", "userex.csv", "usermed.csv",
             "usersources.csv", "UserBase.CSV" })
        QTest::newRow(shared) << shared << Fault::Unfit;
    QTest::newRow("colon") << "a:b" << Fault::Unfit;
    QTest::newRow("separator") << "a;b" << Fault::Unfit;
    QTest::newRow("line break") << "a\nb" << Fault::Unfit;
    QTest::newRow("empty") << "" << Fault::Blank;
    QTest::newRow("blanks only") << "   " << Fault::Blank;
    // A folder name holds 255 bytes of UTF-8: two a Cyrillic letter.
    QTest::newRow("255 bytes") << QString(127, u'я') + u'a' << Fault::None;
    QTest::newRow("256 bytes") << QString(128, u'я') << Fault::TooLong;
    QTest::newRow("255 bytes between blanks")
        << u' ' + QString(127, u'я') + QStringLiteral("a  ") << Fault::None;
    QTest::newRow("300 latin letters") << QString(300, u'a') << Fault::TooLong;
}

void TestFolders::fileNames_data()
{
    using Fault = Folders::NameFault;
    QTest::addColumn<QString>("name");
    QTest::addColumn<Fault>("fault");
    QTest::newRow("photo") << "05.03.2026 1.jpg" << Fault::None;
    QTest::newRow("recipe") << "Борщ.txt" << Fault::None;
    // File names are checked as single names inside a folder: shared file names, ";", quotes and
    // the colon are all allowed here, although profile names refuse some of them.
    QTest::newRow("shared file names are fine elsewhere") << "userbase.csv" << Fault::None;
    QTest::newRow("separator is no path character") << "a;b.txt" << Fault::None;
    QTest::newRow("up and out") << "../settings.ini" << Fault::Unfit;
    QTest::newRow("absolute") << "/etc/passwd" << Fault::Unfit;
    QTest::newRow("into a folder") << "photo/x.jpg" << Fault::Unfit;
    QTest::newRow("backslash") << "..\\x.jpg" << Fault::Unfit;
    QTest::newRow("quotes and colon are no path characters") << "Салат \"Весна\": 2.txt" << Fault::None;
    QTest::newRow("parent") << ".." << Fault::Unfit;
    QTest::newRow("nul") << QString("a") + QChar(0) + "b" << Fault::Unfit;
    QTest::newRow("tab") << "a\tb" << Fault::Unfit;
    QTest::newRow("empty") << "" << Fault::Blank;
    QTest::newRow("blank") << " " << Fault::Blank;
    // 125 × 2 bytes plus 5 for "a.txt" gives 255 bytes and passes; one more letter gives 257 and
    // is too long.
    QTest::newRow("255 bytes") << QString(125, u'я') + "a.txt" << Fault::None;
    QTest::newRow("257 bytes") << QString(126, u'я') + "a.txt" << Fault::TooLong;
}

void TestFolders::fileNames()
{
    QFETCH(QString, name);
    QFETCH(Folders::NameFault, fault);
    QCOMPARE(Folders::CheckFileName(name), fault);
}

void TestFolders::profileNames()
{
    QFETCH(QString, name);
    QFETCH(Folders::NameFault, fault);
    QCOMPARE(Folders::CheckProfileName(name), fault);
}

void TestFolders::profileFoldersSkipDataAndRecipes()
{
    QTemporaryDir tmp;
    for (const char* sub : { "Анна", "data", "recipes", "Иван" })
        QVERIFY(QDir(tmp.path()).mkpath(sub));
    QFile file(tmp.filePath("userbase.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Only the two profile folders come back: the "data" and "recipes" folders and the
    // userbase.csv file are left out. The list is sorted so that the comparison does not depend on
    // listing order.
    QStringList names = Folders::ListProfileFolders(tmp.path());
    names.sort();
    QCOMPARE(names, QStringList({ "Анна", "Иван" }));
}

void TestFolders::dayFileName()
{
    // Day and month are zero-padded, so 5 March 2014 becomes "05.03.2014.txt".
    QCOMPARE(Folders::DayFileName(QDate(2014, 3, 5)), QStringLiteral("05.03.2014.txt"));
}

void TestFolders::deleteFolderTreeRemovesEverything()
{
    QTemporaryDir tmp;
    const QString profile = tmp.filePath("Анна");
    QVERIFY(QDir().mkpath(profile + "/photo/old"));
    for (const QString& f :
        { profile + "/05.03.2014.txt", profile + "/photo/a.jpg", profile + "/photo/old/b.jpg" }) {
        QFile file(f);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // A read-only file and a folder without write permission, which holds b.jpg, must still be
    // removed together with the rest of the tree.
    QFile::setPermissions(profile + "/05.03.2014.txt", QFileDevice::ReadOwner);
    QFile::setPermissions(profile + "/photo/old", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QVERIFY(DeleteFolderTree(profile, true, false, true));
    QVERIFY(!QFileInfo::exists(profile));
}

void TestFolders::deleteFolderTreeNeverFollowsLinks()
{
    QTemporaryDir tmp;
    const QString outside = tmp.filePath("outside");
    QVERIFY(QDir().mkpath(outside));
    QFile keep(outside + "/keep.txt");
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();
    const QString profile = tmp.filePath("profile");
    QVERIFY(QDir().mkpath(profile));
    QVERIFY(QFile::link(outside, profile + "/link"));
    // The link inside the profile is removed as an entry, while the folder it points to and
    // keep.txt remain.
    QVERIFY(DeleteFolderTree(profile, true, false, true));
    QVERIFY(!QFileInfo::exists(profile));
    QVERIFY(QFileInfo::exists(outside + "/keep.txt"));
}

void TestFolders::deleteFolderTreeOnMissingFolderFails()
{
    QTemporaryDir tmp;
    QVERIFY(!DeleteFolderTree(tmp.filePath("none"), true, false, true));
}

QTEST_APPLESS_MAIN(TestFolders)
#include "tst_folders.moc"
