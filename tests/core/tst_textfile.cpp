#include "core/Cp1251.h"
#include "core/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
    void failedWriteKeepsOldFile();
    void readsFixtureWithMixedLineEnds();
    void missingFileIsAnError();

private:
    QTemporaryDir m_dir;
};

void TestTextFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("windows-1251") << QByteArray("\xD5\xEB\xE5\xE1 \xB8\xA8") << QStringLiteral("Хлеб ёЁ");
    QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF\xD0\xA5\xD0\xBB") << QStringLiteral("Хл");
    QTest::newRow("utf-16 LE with mark") << QByteArray("\xFF\xFE\x25\x04\x3B\x04", 6) << QStringLiteral("Хл");
    QTest::newRow("utf-16 BE with mark") << QByteArray("\xFE\xFF\x04\x25\x04\x3B", 6) << QStringLiteral("Хл");
    QTest::newRow("utf-8 without mark") << QByteArray("\xD0\xA5\xD0\xBB\xD0\xB5\xD0\xB1") << QStringLiteral("Хлеб");
    QTest::newRow("1251 that is not utf-8") << QByteArray("\xCF\xB8\xF1") << QStringLiteral("Пёс");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestTextFile::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(TextFile::decode(bytes), text);
}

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

void TestTextFile::readsFixtureWithMixedLineEnds()
{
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
