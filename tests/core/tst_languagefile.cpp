/*
 * Checks LanguageFile, which reads a sectioned file of numbered texts and answers lookups by
 * section and key, falling back to a default the caller supplies. parse takes text already in
 * memory. load reads and decodes a file, reports an Outcome with an error text, and replaces
 * whatever texts were held before. For each row of textsOfAFile_data, text(section, key, default)
 * and the callable returned by section(section) must give the same answer.
 */
#include "core/LanguageFile.h"
#include "core/TextFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestLanguageFile : public QObject
{
    Q_OBJECT
private slots:
    void textsOfAFile_data();
    void textsOfAFile();
    void windows1251FileIsRead();
    void utf8FileWithAMarkIsRead();
    void missingFileLeavesEveryDefault();
    void unreadableFileSaysWhy();
    void nextFileForgetsTheTextsOfTheLast();
};

void TestLanguageFile::textsOfAFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("key");
    // "default" is passed as the fallback in each lookup, so an expected "default" means the key
    // was not found.
    QTest::addColumn<QString>("expected"); // "default" is the caller's own text

    const QString onlyEat = "[tab1]\n7=Eat\n";
    QTest::newRow("key present") << onlyEat << "tab1" << 7 << "Eat";
    QTest::newRow("other key of the section") << onlyEat << "tab1" << 8 << "default";
    QTest::newRow("same key in another section") << onlyEat << "tab5" << 7 << "default";
    // Section names match whatever their case.
    QTest::newRow("section name in another case") << "[TAB1]\n7=Eat\n"
                                                  << "tab1" << 7 << "Eat";
    // Blanks around the key and around the text are trimmed, while the blank inside "Eat now" is
    // kept.
    QTest::newRow("blanks around key and text") << "[tab1]\n  7  =  Eat now  \n"
                                                << "tab1" << 7 << "Eat now";
    // Only the first "=" splits the line, so the text itself may hold more.
    QTest::newRow("equals sign inside the text") << "[tab1]\n7=a=b\n"
                                                 << "tab1" << 7 << "a=b";
    QTest::newRow("first of a repeated key") << "[tab1]\n7=First\n7=Second\n"
                                             << "tab1" << 7 << "First";
    // Lines before any section header, lines whose key is not a number and lines without "=" are
    // ignored rather than failing the parse.
    QTest::newRow("line before any section") << "7=Stray\n[tab1]\n"
                                             << "tab1" << 7 << "default";
    QTest::newRow("key that is not a number") << "[tab1]\nseven=Eat\n"
                                              << "tab1" << 7 << "default";
    QTest::newRow("line without equals sign") << "[tab1]\n7 Eat\n"
                                              << "tab1" << 7 << "default";
    // An empty text still counts as present, so "" is returned instead of the default.
    QTest::newRow("empty text is the file's text") << "[tab1]\n7=\n"
                                                   << "tab1" << 7 << "";
    // Keys given after a section is opened a second time are found as well.
    QTest::newRow("section reopened later") << "[tab1]\n7=Eat\n[menu]\n0=File\n[tab1]\n8=Clear\n"
                                            << "tab1" << 8 << "Clear";
    // Lone CR characters are accepted as line ends.
    QTest::newRow("CR line ends") << "[tab1]\r7=Eat\r"
                                  << "tab1" << 7 << "Eat";
}

void TestLanguageFile::textsOfAFile()
{
    QFETCH(QString, file);
    QFETCH(QString, section);
    QFETCH(int, key);
    QFETCH(QString, expected);
    LanguageFile texts;
    texts.parse(file);
    QCOMPARE(texts.text(section, key, "default"), expected);
    QCOMPARE(texts.section(section)(key, "default"), expected);
}

void TestLanguageFile::windows1251FileIsRead()
{
    LanguageFile texts;
    // The fixture is encoded in Windows-1251, and load decodes it from the path alone.
    QCOMPARE(texts.load(ZUMO_FIXTURES "/language-cp1251.lng").outcome, LanguageFile::Outcome::Loaded);
    QCOMPARE(texts.text("tab1", 7, "default"), QStringLiteral("Съесть сейчас"));
}

void TestLanguageFile::utf8FileWithAMarkIsRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("russian.lng");
    // The file starts with the UTF-8 byte order mark and uses CR LF line ends, and the check mark
    // is a character Windows-1251 cannot hold.
    QVERIFY(TextFile::writeBytes(path, "\xEF\xBB\xBF[menu]\r\n6=Настройки ✓\r\n"));
    LanguageFile texts;
    QCOMPARE(texts.load(path).outcome, LanguageFile::Outcome::Loaded);
    QCOMPARE(texts.text("menu", 6, "default"), QStringLiteral("Настройки ✓"));
}

void TestLanguageFile::missingFileLeavesEveryDefault()
{
    QTemporaryDir dir;
    LanguageFile texts;
    texts.parse("[tab1]\n7=Eat\n");
    // A missing file also drops the texts parsed before it, so the lookup falls back to the
    // default.
    QCOMPARE(texts.load(dir.filePath("english.lng")).outcome, LanguageFile::Outcome::Missing);
    QCOMPARE(texts.text("tab1", 7, "default"), QStringLiteral("default"));
}

void TestLanguageFile::unreadableFileSaysWhy()
{
    // A folder where the file should be.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("english.lng"));
    LanguageFile texts;
    const LanguageFile::LoadResult read = texts.load(dir.filePath("english.lng"));
    QCOMPARE(read.outcome, LanguageFile::Outcome::Unreadable);
    // Unreadable comes with a non-empty error text.
    QVERIFY(!read.error.isEmpty());
}

void TestLanguageFile::nextFileForgetsTheTextsOfTheLast()
{
    QTemporaryDir dir;
    QVERIFY(TextFile::writeLines(dir.filePath("a.lng"), { "[tab1]", "7=Eat", "8=Clear" }));
    QVERIFY(TextFile::writeLines(dir.filePath("b.lng"), { "[tab1]", "8=Leeren" }));
    LanguageFile texts;
    texts.load(dir.filePath("a.lng"));
    texts.load(dir.filePath("b.lng"));
    // Key 7 existed only in a.lng, so after b.lng is loaded its lookup falls back to the default.
    QCOMPARE(texts.text("tab1", 7, "default"), QStringLiteral("default"));
    QCOMPARE(texts.text("tab1", 8, "default"), QStringLiteral("Leeren"));
}

QTEST_GUILESS_MAIN(TestLanguageFile)
#include "tst_languagefile.moc"
