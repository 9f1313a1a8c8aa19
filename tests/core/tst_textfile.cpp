/*
 * Tests how TextFile reads and writes line-based text files, and tests the Cp1251 table. Reading
 * takes the encoding from a byte order mark, or without one chooses between UTF-8 and Windows-1251
 * from the bytes, then splits the text on CR LF, LF or CR. Writing uses Windows-1251 with CR LF
 * when every character fits, and UTF-8 with a mark when some do not; spreadsheet files get UTF-8
 * with a mark. A failed write must leave the old file and its folder as they were, and reads must
 * refuse non-regular files and files over a byte limit.
 */
#include "core/Cp1251.h"
#include "core/TextFile.h"

#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Builds a day file: a "Комментарий" line, then count copies of one entry line for name, then
// "1%%" and "5%%". Each entry is the name plus the same 40-character tail, so the file grows with
// count and with the length of the name.
QStringList dayOfEntries(int count, const QString& name)
{
    QStringList lines { QStringLiteral("Комментарий") };
    for (int i = 0; i < count; ++i)
        lines << name + QStringLiteral(";150;1,5;2;10,25;165;5;0,85;50;13:05;;5;");
    lines << QStringLiteral("1%%") << QStringLiteral("5%%");
    return lines;
}

} // namespace

class TestTextFile : public QObject
{
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void splitLines_data();
    void splitLines();
    void cp1251CoversEveryByte();
    void writesWindows1251WithCrLf();
    void keepsCharactersWindows1251CannotHold();
    void spreadsheetFilesAreUtf8WithMarkAndCrLf();
    void failedWriteKeepsOldFile();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void textThatLooksLikeAnotherEncodingReadsBack_data();
    void textThatLooksLikeAnotherEncodingReadsBack();
    void decodingSaysWhenBytesWereReplaced_data();
    void decodingSaysWhenBytesWereReplaced();
    void refusesWhatIsNotARegularFile_data();
    void refusesWhatIsNotARegularFile();
    void readingStopsAtTheByteLimit();
    void readsFixtureWithMixedLineEnds();
    void missingFileIsAnError();

private:
    QTemporaryDir m_dir;
};

// Each row pairs raw bytes with the text decode must return. A leading mark (EF BB BF, FF FE or FE
// FF) chooses UTF-8 or UTF-16 and is dropped from the text. Without a mark the bytes are read as
// UTF-8, or as Windows-1251 when they cannot be UTF-8.
void TestTextFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("windows-1251") << QByteArray("\xD5\xEB\xE5\xE1 \xB8\xA8") << QStringLiteral("Хлеб ёЁ");
    QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF\xD0\xA5\xD0\xBB") << QStringLiteral("Хл");
    QTest::newRow("utf-16 LE with mark") << QByteArray("\xFF\xFE\x25\x04\x3B\x04", 6) << QStringLiteral("Хл");
    QTest::newRow("utf-16 BE with mark") << QByteArray("\xFE\xFF\x04\x25\x04\x3B", 6) << QStringLiteral("Хл");
    QTest::newRow("utf-8 without mark")
        << QByteArray("\xD0\xA5\xD0\xBB\xD0\xB5\xD0\xB1") << QStringLiteral("Хлеб");
    QTest::newRow("1251 that is not utf-8") << QByteArray("\xCF\xB8\xF1") << QStringLiteral("Пёс");
    QTest::newRow("empty") << QByteArray() << QString();
    // One byte that cannot be UTF-8 does not switch the whole text to Windows-1251. That byte
    // alone becomes U+FFFD, and the Cyrillic around it still decodes as UTF-8.
    QTest::newRow("utf-8 with a stray byte")
        << QByteArray("\xD0\xA5\xD0\xBB\xD0\xB5\xD0\xB1 \xD1\x81\xD1\x8B\xD1\x80 \xE9 "
                      "\xD0\xBC\xD0\xB0\xD1\x81\xD0\xBB\xD0\xBE")
        << QStringLiteral("Хлеб сыр \uFFFD масло");
    QTest::newRow("utf-16 LE with an odd byte count")
        << QByteArray("\xFF\xFE\x25\x04\x3B", 5) << QStringLiteral("Х\uFFFD");
    QTest::newRow("utf-16 BE with an odd byte count")
        << QByteArray("\xFE\xFF\x04\x25\x04", 5) << QStringLiteral("Х\uFFFD");
    QTest::newRow("utf-8 mark before a text that starts with U+FEFF")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << QStringLiteral("\uFEFFx");
    // The explicit size keeps the trailing zero byte, where the C-string constructor would stop.
    QTest::newRow("utf-16 LE mark before a text that starts with U+FEFF")
        << QByteArray("\xFF\xFE\xFF\xFEx\x00", 6) << QStringLiteral("\uFEFFx");
    QTest::newRow("utf-16 BE mark before a text that starts with U+FEFF")
        << QByteArray("\xFE\xFF\xFE\xFF\x00x", 6) << QStringLiteral("\uFEFFx");
}

void TestTextFile::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(TextFile::decode(bytes), text);
}

// Each of CR LF, LF and a lone CR ends a line. A break at the very end adds no empty line, but
// empty lines in between are kept. Only CR followed by LF counts as one break, so LF followed by
// CR leaves an empty line.
void TestTextFile::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList { "a", "b" };
    QTest::newRow("LF") << "a\nb\n" << QStringList { "a", "b" };
    QTest::newRow("CR") << "a\rb\r" << QStringList { "a", "b" };
    QTest::newRow("no final break") << "a\r\nb" << QStringList { "a", "b" };
    QTest::newRow("empty lines kept") << "\r\n\r\nx\r\n" << QStringList { "", "", "x" };
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList { "a", "", "b" };
    QTest::newRow("empty text") << "" << QStringList();
}

void TestTextFile::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(TextFile::splitLines(text), lines);
}

// All 256 byte values must decode to 256 characters that encode back to the same bytes. This means
// no byte is left without a character and no two bytes share one.
void TestTextFile::cp1251CoversEveryByte()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Cp1251::decode(all);
    QCOMPARE(text.size(), 256);
    QVERIFY(Cp1251::canEncode(text));
    QCOMPARE(Cp1251::encode(text), all);
    QCOMPARE(Cp1251::decode("\xB9"), QStringLiteral("№"));
}

void TestTextFile::writesWindows1251WithCrLf()
{
    const QString path = m_dir.filePath("day.txt");
    QVERIFY(TextFile::writeLines(path, { QStringLiteral("Творог 5%;"), QString(), QStringLiteral("1%%") }));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\xD2\xE2\xEE\xF0\xEE\xE3 5%;\r\n\r\n1%%\r\n"));
    QCOMPARE(TextFile::readLines(path).lines,
        QStringList({ QStringLiteral("Творог 5%;"), QString(), QStringLiteral("1%%") }));
}

// The first line holds characters that Windows-1251 has no codes for, so the file must start with
// the UTF-8 mark. "Жёлудь", which on its own would fit Windows-1251, must still read back
// unchanged from the same UTF-8 file.
void TestTextFile::keepsCharactersWindows1251CannotHold()
{
    const QString path = m_dir.filePath("wide.txt");
    const QStringList lines = { QStringLiteral("Crème brûlée ☕"), QStringLiteral("Жёлудь") };
    QVERIFY(TextFile::writeLines(path, lines));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("\xEF\xBB\xBF"));
    QCOMPARE(TextFile::readLines(path).lines, lines);
}

// Every character here fits Windows-1251, yet the expected bytes are the UTF-8 mark followed by
// UTF-8 text with CR LF endings.
void TestTextFile::spreadsheetFilesAreUtf8WithMarkAndCrLf()
{
    const QString path = m_dir.filePath("export.csv");
    const QStringList lines = { QStringLiteral("Дата;Вес"), QStringLiteral("01.12.2026;80,5") };
    QVERIFY(TextFile::writeSpreadsheetLines(path, lines));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF") + QStringLiteral("Дата;Вес\r\n01.12.2026;80,5\r\n").toUtf8());
    QCOMPARE(TextFile::readLines(path).lines, lines);
}

// Two writes must fail. One goes into folders that do not exist and must also report a message
// through the error pointer; the other goes onto a path taken by a folder. Neither may touch
// kept.txt, which is written before them.
void TestTextFile::failedWriteKeepsOldFile()
{
    const QString path = m_dir.filePath("kept.txt");
    QVERIFY(TextFile::writeLines(path, { QStringLiteral("old") }));
    QString error;
    QVERIFY(
        !TextFile::writeLines(m_dir.filePath("missing/folder/kept.txt"), { QStringLiteral("new") }, &error));
    QVERIFY(!error.isEmpty());
    // A folder in place of the file cannot be replaced; the old content stays readable elsewhere.
    QVERIFY(QDir(m_dir.path()).mkpath("blocked.txt"));
    QVERIFY(!TextFile::writeLines(m_dir.filePath("blocked.txt"), { QStringLiteral("new") }));
    QCOMPARE(TextFile::readLines(path).lines, QStringList { QStringLiteral("old") });
}

void TestTextFile::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<int>("freeBytes");
    QTest::newRow("disk completely full") << 0;
    QTest::newRow("8 KB free for a 15 KB file") << 8192;
}

void TestTextFile::fullDiskKeepsOldFile()
{
    QFETCH(int, freeBytes);
    QTemporaryDir dir;
    const QString path = dir.filePath("day.txt");
    QVERIFY(TextFile::writeLines(path, dayOfEntries(200, QStringLiteral("Гречка"))));
    const QByteArray old = bytesOf(path);
    QVERIFY(old.size() > 8192 && old.size() < 16384);

    QString error;
    bool written = true;
    {
        // The braces end the limit object's life before the checks, so the reads and the folder
        // listing below run after it is gone.
        const FileSizeLimit disk { rlim_t(freeBytes) };
        written = TextFile::writeLines(path, dayOfEntries(200, QStringLiteral("Кефир")), &error);
    }
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    // The old bytes must be unchanged and the folder must hold only day.txt, so no temporary or
    // partial file may be left beside it. QDir::Hidden makes the listing include dot-named files
    // as well.
    QCOMPARE(bytesOf(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "day.txt" });
}

// Whatever encoding writeLines chooses for these lines, readLines must give them back exactly. The
// rows differ in where the misleading bytes stand: at the start, or across the whole file.
void TestTextFile::textThatLooksLikeAnotherEncodingReadsBack_data()
{
    QTest::addColumn<QStringList>("lines");
    const QStringList rest = { QStringLiteral("Хлеб;100;"), QStringLiteral("1%%") };
    // In Windows-1251 these begin with the bytes of a UTF-16 or UTF-8 mark.
    QTest::newRow("яю is FF FE") << QStringList { QStringLiteral("яюблоко на обед") } + rest;
    QTest::newRow("юя is FE FF") << QStringList { QStringLiteral("юя") } + rest;
    QTest::newRow("п»ї is EF BB BF") << QStringList { QStringLiteral("п»їсладкое") } + rest;
    QTest::newRow("a profile name") << QStringList { QStringLiteral("яюИрина"), QStringLiteral("1") };
    // In Windows-1251 this whole file is valid UTF-8 ("и").
    QTest::newRow("Рё reads as UTF-8") << QStringList { QStringLiteral("Рё"), QStringLiteral("1%%") };
}

void TestTextFile::textThatLooksLikeAnotherEncodingReadsBack()
{
    QFETCH(QStringList, lines);
    const QString path = m_dir.filePath("looks.txt");
    QVERIFY(TextFile::writeLines(path, lines));
    QCOMPARE(TextFile::readLines(path).lines, lines);
}

// readText must set replacedBytes exactly when the decoded text contains U+FFFD. The clean rows, a
// full surrogate pair among them, must produce neither the flag nor the character.
void TestTextFile::decodingSaysWhenBytesWereReplaced_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("windows-1251") << QByteArray("\xD5\xEB\xE5\xE1") << false;
    QTest::newRow("clean utf-8") << QByteArray("\xD0\xA5\xD0\xBB\xD0\xB5\xD0\xB1") << false;
    QTest::newRow("utf-8 with a stray byte")
        << QByteArray("\xD0\xA5\xD0\xBB\xD0\xB5\xD0\xB1\xD0\xA5\xD0\xBB\xD0\xB5\xD0\xB1\xFF") << true;
    QTest::newRow("utf-16 with an odd byte count") << QByteArray("\xFF\xFE\x25\x04\x3B", 5) << true;
    QTest::newRow("utf-16 with half a surrogate pair") << QByteArray("\xFF\xFE\x3D\xD8x\x00", 6) << true;
    QTest::newRow("utf-16 with a whole surrogate pair") << QByteArray("\xFF\xFE\x3D\xD8\x0B\xDE", 6) << false;
    QTest::newRow("utf-8 with a mark and a bad byte") << QByteArray("\xEF\xBB\xBF"
                                                                    "a\xFF"
                                                                    "b")
                                                      << true;
}

void TestTextFile::decodingSaysWhenBytesWereReplaced()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, replaced);
    const QString path = m_dir.filePath("import.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const TextFile::ReadResult read = TextFile::readText(path);
    QVERIFY(read.ok);
    QCOMPARE(read.replacedBytes, replaced);
    QCOMPARE(read.text.contains(QChar::ReplacementCharacter), replaced);
}

// Each path is something other than a regular file: a device that never ends, a FIFO that no
// process writes to, and a folder. Reading any of them must be refused rather than run forever or
// wait for a writer.
void TestTextFile::refusesWhatIsNotARegularFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("endless device") << QStringLiteral("/dev/zero");
    QTest::newRow("named pipe without a writer") << QStringLiteral("fifo");
    QTest::newRow("folder") << QStringLiteral("folder");
}

void TestTextFile::refusesWhatIsNotARegularFile()
{
    QFETCH(QString, path);
    QTemporaryDir dir;
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600) == 0);
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    const QString full = path.startsWith(u'/') ? path : dir.filePath(path);
    QByteArray bytes;
    const TextFile::ReadResult read = TextFile::readBytes(full, &bytes);
    QVERIFY(!read.ok);
    QVERIFY(bytes.isEmpty());
    QCOMPARE(read.error, QStringLiteral("это не обычный файл, а прочитать можно только файл на диске."));
}

// The limit passed to readBytes is inclusive. A limit equal to the file's size reads the whole
// file; one byte less fails with a message and empties the buffer, even though the buffer held the
// file from the read before.
void TestTextFile::readingStopsAtTheByteLimit()
{
    const QString path = m_dir.filePath("big.csv");
    QVERIFY(TextFile::writeLines(path, dayOfEntries(10, QStringLiteral("Хлеб"))));
    const qint64 size = bytesOf(path).size();
    QByteArray bytes;
    QVERIFY(TextFile::readBytes(path, &bytes, size).ok);
    QCOMPARE(bytes.size(), size);
    const TextFile::ReadResult tooBig = TextFile::readBytes(path, &bytes, size - 1);
    QVERIFY(!tooBig.ok);
    QVERIFY(bytes.isEmpty());
    QVERIFY(!tooBig.error.isEmpty());
}

void TestTextFile::readsFixtureWithMixedLineEnds()
{
    // The fixture lies in the folder named by the ZUMO_FIXTURES macro. Its mixed line endings must
    // split into these five lines, one of them empty.
    const TextFile::LinesResult read
        = TextFile::readLines(QStringLiteral(ZUMO_FIXTURES "/mixed-line-ends.txt"));
    QVERIFY(read.ok);
    QCOMPARE(read.lines,
        QStringList({ QStringLiteral("Комментарий"), QStringLiteral("Хлеб;"), QStringLiteral("1%%"),
            QString(), QStringLiteral("5%%") }));
}

void TestTextFile::missingFileIsAnError()
{
    const TextFile::LinesResult read = TextFile::readLines(m_dir.filePath("nothing.txt"));
    QVERIFY(!read.ok);
    QVERIFY(!read.error.isEmpty());
}

QTEST_APPLESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
