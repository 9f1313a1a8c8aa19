/*
 * Checks the data files that the build places in the program folder against their sources under
 * data/, and checks the tool that produces them. sourceRecords reads a source table the way the
 * shipped file should hold it: blank and '#' lines dropped, each line cut to a field count.
 * shippedBytes reads the built file unchanged, and Unscramble turns a scrambled file back into
 * records. Separate tests cover the plain text files, the activity rates and codes, the exercise
 * fields, the chime's WAV header and samples, the scramble tool's refusals, the glycaemic table
 * page and the help pages.
 */
#include "core/Numbers.h"
#include "core/TextFile.h"
#include "products/Unscramble.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The records of a plain source table under data/, each cut to its first
// `fields` fields (0 keeps the whole line).
QStringList sourceRecords(const QString& file, int fields)
{
    QByteArray bytes;
    TextFile::readBytes(QStringLiteral(ZUMO_DATA_SOURCE "/") + file, &bytes);
    QStringList records;
    for (const QString& line : TextFile::splitLines(QString::fromUtf8(bytes))) {
        // Blank and '#' lines never become records, so the shipped files are expected to hold
        // neither.
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        // section keeps fields 0 to fields-1. For burn.csv, with 2 fields, a source line
        // "name;rate;code" becomes "name;rate", so the Compendium code is checked in the source
        // only.
        records.append(fields == 0 ? line : line.section(u';', 0, fields - 1));
    }
    return records;
}

// The file as the build wrote it into the program folder, byte for byte, with no decoding.
QByteArray shippedBytes(const QString& file)
{
    QByteArray bytes;
    TextFile::readBytes(QStringLiteral(ZUMO_PROGRAM_FOLDER "/data/") + file, &bytes);
    return bytes;
}

QStringList shippedActivities()
{
    // Activity records as the program reads them, each "name;rate" as in the source cut to two
    // fields.
    return Unscramble(shippedBytes(QStringLiteral("burn.csv")));
}

// Names found by a case-insensitive search for part of a name.
QStringList namesContaining(const QStringList& records, const QString& part)
{
    QStringList found;
    for (const QString& record : records) {
        // The name is the text before the first ';'. A record with no ';' is all name.
        const QString name = record.section(u';', 0, 0);
        if (name.contains(part, Qt::CaseInsensitive))
            found.append(name);
    }
    return found;
}

quint32 le32(const QByteArray& bytes, int at)
{
    // Little-endian assembly. Each byte goes through quint8 first so that a negative char is not
    // sign-extended over the higher bits. Bytes 44 AC 00 00 give 0xAC44 = 44100.
    return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8
        | quint32(quint8(bytes[at + 2])) << 16 | quint32(quint8(bytes[at + 3])) << 24;
}

quint16 le16(const QByteArray& bytes, int at)
{
    // Unsigned here. Callers cast to qint16 where a sample's sign matters.
    return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8);
}

} // namespace

// The activity, exercise, medicine and tip files and the reminder chime the
// build puts into the program folder.
class TestShippedBases : public QObject
{
    Q_OBJECT
private slots:
    void scrambledBaseReadsBack_data();
    void scrambledBaseReadsBack();
    void plainFileReadsBack_data();
    void plainFileReadsBack();
    void activityRatesAreBurnRates();
    void everyActivityNamesItsCompendiumCode();
    void activitySearchFindsTheCommonKinds_data();
    void activitySearchFindsTheCommonKinds();
    void everyExerciseHasItsDetails();
    void alertIsAShortAudibleChime();
    void scrambleRefusesBadSource_data();
    void scrambleRefusesBadSource();
    void glycaemicTableListsEveryProductWithAnIndex();
    void helpPagesAreShipped();
};

void TestShippedBases::scrambledBaseReadsBack_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("minimum");
    // Each row gives the file, how many fields of each source line it keeps, and the fewest
    // records it must have.
    QTest::newRow("activities") << QStringLiteral("burn.csv") << 2 << 200;
    QTest::newRow("exercises") << QStringLiteral("exercise.csv") << 4 << 150;
}

void TestShippedBases::scrambledBaseReadsBack()
{
    QFETCH(QString, file);
    QFETCH(int, fields);
    QFETCH(int, minimum);
    const QStringList source = sourceRecords(file, fields);
    QVERIFY(source.size() >= minimum);
    const QByteArray bytes = shippedBytes(file);
    // The records come back complete and in the source's order.
    QCOMPARE(Unscramble(bytes), source);
    // The first name must not be findable in the file decoded as plain text, so the shipped bytes
    // don't carry the names readably.
    QVERIFY(!TextFile::decode(bytes).contains(source.first().section(u';', 0, 0)));

    QSet<QString> names;
    for (const QString& record : source) {
        // Exactly fields-1 separators: an exercise has 3, so a name holding a ';' fails here.
        QCOMPARE(record.count(u';'), fields - 1);
        const QString name = record.section(u';', 0, 0);
        QVERIFY2(!name.isEmpty() && name == name.trimmed(), qPrintable(record));
        // Case-folded, so "Бег" and "бег" count as one name repeated.
        QVERIFY2(!names.contains(name.toCaseFolded()), qPrintable(name));
        names.insert(name.toCaseFolded());
    }
}

void TestShippedBases::plainFileReadsBack_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("minimum");
    QTest::newRow("medicines") << QStringLiteral("med.csv") << 1 << 60;
    QTest::newRow("tips") << QStringLiteral("frase.txt") << 0 << 40;
    QTest::newRow("English tips") << QStringLiteral("en/frase.txt") << 0 << 40;
}

void TestShippedBases::plainFileReadsBack()
{
    QFETCH(QString, file);
    QFETCH(int, fields);
    QFETCH(int, minimum);
    const QStringList source = sourceRecords(file, fields);
    QVERIFY(source.size() >= minimum);

    // Windows-1251 with CR LF, as every text file of the program.
    const QByteArray bytes = shippedBytes(file);
    // No UTF-8 byte order mark at the start.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.endsWith("\r\n"));
    // With the two counts equal to each other and to the record count, every line ends in CR LF,
    // there is no bare LF, and no blank or comment line reached the file.
    QCOMPARE(bytes.count("\r\n"), source.size());
    QCOMPARE(bytes.count('\n'), source.size());
    const TextFile::LinesResult read
        = TextFile::readLines(QStringLiteral(ZUMO_PROGRAM_FOLDER "/data/") + file);
    QVERIFY(read.ok);
    QCOMPARE(read.lines, source);

    QSet<QString> lines;
    for (const QString& line : source) {
        // A ';' is refused so that a plain line can never read as several fields.
        QVERIFY2(line == line.trimmed() && !line.contains(u';'), qPrintable(line));
        // A tip or medicine line is at most 110 characters.
        QVERIFY2(line.size() <= 110, qPrintable(line));
        QVERIFY2(!lines.contains(line.toCaseFolded()), qPrintable(line));
        lines.insert(line.toCaseFolded());
    }
}

void TestShippedBases::activityRatesAreBurnRates()
{
    for (const QString& record : shippedActivities()) {
        // The rate is everything after the first ";".
        const DecimalResult rate = ParseDecimal(record.section(u';', 1));
        // The failing record is printed, which shows which line holds a rate that doesn't parse.
        QVERIFY2(rate.ok, qPrintable(record));
        // From sleep (below 1 kcal per kg and hour) to the fastest running.
        QVERIFY2(rate.value >= 0.9 && rate.value <= 24, qPrintable(record));
    }
}

void TestShippedBases::everyActivityNamesItsCompendiumCode()
{
    // Exactly five digits, anchored at both ends.
    static const QRegularExpression code(QStringLiteral("^\\d{5}$"));
    QSet<QString> codes;
    for (const QString& line : sourceRecords(QStringLiteral("burn.csv"), 0)) {
        const QStringList fields = line.split(u';');
        // In the source every activity line is exactly name, rate and code.
        QCOMPARE(fields.size(), 3);
        QVERIFY2(code.match(fields.at(2)).hasMatch(), qPrintable(line));
        // One activity of the Compendium is listed once.
        QVERIFY2(!codes.contains(fields.at(2)), qPrintable(line));
        codes.insert(fields.at(2));
    }
}

void TestShippedBases::activitySearchFindsTheCommonKinds_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    // Rows give the search text and the rate range, in kcal per kg and hour, for names that start
    // with it.
    QTest::newRow("running") << QStringLiteral("бег") << 4.5 << 23.0;
    QTest::newRow("walking") << QStringLiteral("ходьба") << 2.0 << 10.0;
    QTest::newRow("swimming") << QStringLiteral("плавание") << 3.0 << 14.0;
    QTest::newRow("cycling") << QStringLiteral("велосипед") << 3.5 << 16.0;
}

void TestShippedBases::activitySearchFindsTheCommonKinds()
{
    QFETCH(QString, part);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    const QStringList activities = shippedActivities();
    const QStringList found = namesContaining(activities, part);
    // The word may appear anywhere in a name. On failure the names found are listed, joined by
    // '|'.
    QVERIFY2(found.size() >= 5, qPrintable(found.join(u'|')));
    // Names that start with the word are that kind of activity, with a rate of its range.
    for (const QString& record : activities) {
        // Only names that begin with the word are range-checked. A name with the word further in
        // may describe another kind of activity.
        if (!record.startsWith(part, Qt::CaseInsensitive))
            continue;
        // Whether the rate parses is checked in activityRatesAreBurnRates, so only the value is
        // used here.
        const double rate = ParseDecimal(record.section(u';', 1)).value;
        QVERIFY2(rate >= lowest && rate <= highest, qPrintable(record));
    }
}

void TestShippedBases::everyExerciseHasItsDetails()
{
    const QStringList exercises = Unscramble(shippedBytes(QStringLiteral("exercise.csv")));
    QSet<QString> bodyParts;
    for (const QString& record : exercises) {
        const QStringList fields = record.split(u';');
        // Four fields, each non-empty and untrimmed-free. The third is the body part that is
        // gathered below.
        QCOMPARE(fields.size(), 4);
        for (const QString& field : fields)
            QVERIFY2(!field.isEmpty() && field == field.trimmed(), qPrintable(record));
        bodyParts.insert(fields.at(2));
    }
    // Each of these body parts has at least one exercise.
    for (const char* part : { "Грудь", "Спина", "Плечи", "Руки", "Ноги", "Пресс" })
        QVERIFY2(bodyParts.contains(QString::fromUtf8(part)), part);
    QVERIFY(!namesContaining(exercises, QStringLiteral("присед")).isEmpty());
    QVERIFY(!namesContaining(exercises, QStringLiteral("отжимания")).isEmpty());
}

void TestShippedBases::alertIsAShortAudibleChime()
{
    const QByteArray wav = shippedBytes(QStringLiteral("alert.wav"));
    // The canonical 44-byte header must be followed by at least one data byte.
    QVERIFY(wav.size() > 44);
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    // The RIFF size counts everything after "RIFF" and the size field itself, which is file size
    // minus 8.
    QCOMPARE(le32(wav, 4), quint32(wav.size() - 8));
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    // A fmt chunk of 16 bytes is plain PCM with no extension.
    QCOMPARE(le32(wav, 16), 16u);
    QCOMPARE(le16(wav, 20), quint16(1)); // PCM
    QCOMPARE(le16(wav, 22), quint16(1)); // mono
    const quint32 rate = le32(wav, 24);
    QVERIFY(rate == 22050 || rate == 44100);
    // Byte rate is sample rate times 2 bytes per mono 16-bit sample. At 22050 Hz it is 44100.
    QCOMPARE(le32(wav, 28), rate * 2);
    // Block align 2 and 16 bits per sample, as the mono 16-bit layout requires.
    QCOMPARE(le16(wav, 32), quint16(2));
    QCOMPARE(le16(wav, 34), quint16(16));
    QCOMPARE(wav.mid(36, 4), QByteArray("data"));
    const quint32 dataBytes = le32(wav, 40);
    // The data chunk runs exactly to the end of the file, with no trailing chunks.
    QCOMPARE(qsizetype(dataBytes), wav.size() - 44);

    // Two bytes per sample, so 44100 data bytes at 22050 Hz last one second.
    const double seconds = double(dataBytes) / 2 / rate;
    QVERIFY2(seconds >= 0.5 && seconds <= 2.0, qPrintable(QString::number(seconds)));
    int peak = 0;
    // Each sample is read as signed 16-bit. Its magnitude feeds the peak.
    for (quint32 i = 0; i < dataBytes / 2; ++i)
        peak = qMax(peak, qAbs(int(qint16(le16(wav, 44 + int(i) * 2)))));
    // Loud enough to hear, not clipped, and it ends in silence rather than a click.
    QVERIFY(peak > 8000 && peak < 32767);
    // The last sample must be near zero.
    QVERIFY(qAbs(int(qint16(le16(wav, wav.size() - 2)))) < 100);
}

void TestShippedBases::scrambleRefusesBadSource_data()
{
    // Each row gives the tool's options, the source bytes, and a fragment its error output must
    // contain.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("message");
    QTest::newRow("too few fields") << QStringList { QStringLiteral("--fields"), QStringLiteral("2") }
                                    << QByteArray("# note\nБег;8\nХодьба\n")
                                    << QStringLiteral(":3: 1 fields, 2 expected");
    // The second line ends in a UTF-8 character that has no Windows-1251 byte, and it is refused
    // both with and without --plain.
    QTest::newRow("not windows-1251, scrambled") << QStringList {} << QByteArray("Чай\nКофе \xE2\x98\x95\n")
                                                 << QStringLiteral(":2: a character outside Windows-1251");
    QTest::newRow("not windows-1251, plain")
        << QStringList { QStringLiteral("--plain") } << QByteArray("Совет\nЕшьте овощи \xF0\x9F\xA5\x95\n")
        << QStringLiteral(":2: a character outside Windows-1251");
    // The source is read as UTF-8, so bytes that don't decode as UTF-8 are refused as a whole.
    QTest::newRow("not utf-8") << QStringList { QStringLiteral("--plain") } << QByteArray("\xC1\xE5\xE3\n")
                               << QStringLiteral("not UTF-8 text");
}

void TestShippedBases::scrambleRefusesBadSource()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, source);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("source.csv"));
    const QString output = dir.filePath(QStringLiteral("target.csv"));
    QVERIFY(TextFile::writeBytes(input, source));
    // The target is pre-filled with "old" so the test can show that a refused run leaves it
    // untouched.
    QVERIFY(TextFile::writeBytes(output, "old"));

    QProcess scramble;
    // The tool's path comes from the build. Options come first, then source and target.
    scramble.start(QStringLiteral(ZUMO_SCRAMBLE), options + QStringList { input, output });
    QVERIFY(scramble.waitForFinished());
    // Exit code 1 marks a refused source.
    QCOMPARE(scramble.exitCode(), 1);
    const QString error = QString::fromUtf8(scramble.readAllStandardError());
    QVERIFY2(error.contains(message), qPrintable(error));
    // The build stops and the file it would have replaced stays as it was.
    QByteArray kept;
    QVERIFY(TextFile::readBytes(output, &kept).ok);
    QCOMPARE(kept, QByteArray("old"));
}

void TestShippedBases::glycaemicTableListsEveryProductWithAnIndex()
{
    const QString table = TextFile::decode(shippedBytes(QStringLiteral("9.html")));
    QStringList listed;
    const QRegularExpression row(
        QStringLiteral("<tr><td>([^<]*)</td><td class=\"number (low|medium|high)\">(\\d+)</td>"));
    for (auto match = row.globalMatch(table); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const int gi = found.captured(3).toInt();
        // The grade the reader sees matches the number beside it.
        QCOMPARE(found.captured(2), QString(gi <= 55 ? "low" : gi < 70 ? "medium" : "high"));
        // Kept as "name;index" so it can be compared with the source records.
        listed.append(found.captured(1) + u';' + found.captured(3));
    }
    QStringList expected;
    // products.csv is cut to six fields, the sixth being the glycaemic index.
    for (const QString& record : sourceRecords(QStringLiteral("products.csv"), 6)) {
        const QString gi = record.section(u';', 5, 5);
        // A product whose index is 0, empty or not a number gets 0 from toInt and is absent from
        // the table.
        if (gi.toInt() > 0)
            expected.append(record.section(u';', 0, 0).toHtmlEscaped() + u';' + gi);
    }
    QVERIFY(expected.size() > 100);
    // Both lists are sorted, so the table's row order doesn't matter, but a repeated or missing
    // row still fails.
    listed.sort();
    expected.sort();
    QCOMPARE(listed, expected);
}

void TestShippedBases::helpPagesAreShipped()
{
    // Each help page must be complete up to "</html>" and declare UTF-8.
    for (const char* page : { "0.html", "1.html", "3.html", "guide/index.html" }) {
        const QString text = TextFile::decode(shippedBytes(QString::fromLatin1(page)));
        QVERIFY2(text.contains(QStringLiteral("</html>")), page);
        QVERIFY2(text.contains(QStringLiteral("<meta charset=\"utf-8\">")), page);
    }
}

QTEST_GUILESS_MAIN(TestShippedBases)
#include "tst_shippedbases.moc"
