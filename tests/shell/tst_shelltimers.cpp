/*
 * Tests the main window's timed helpers and lookups without showing any widget: TipTimer reading a
 * tips file and rotating its tips, StatusBlink's tick count, Calculator finding and starting a
 * program on PATH, and HelpPages choosing a page by language. Timers are reached through findChild
 * by their object names and driven directly, by tick() or a shortened interval, so no test waits
 * out real seconds. Files and programs are made in QTemporaryDir folders, and PATH is swapped only
 * while a PathFor object lives. QTEST_GUILESS_MAIN is enough here because no widget is created.
 */
#include "core/TextFile.h"
#include "shell/Calculator.h"
#include "shell/HelpPages.h"
#include "shell/StatusBlink.h"
#include "shell/TipTimer.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The timers of the main window and the small pieces the shell finds things with.
class TestShellTimers : public QObject
{
    Q_OBJECT
private slots:
    void tipsNeedAChoice_data();
    void tipsNeedAChoice();
    void twoTipsTakeTurnsOnTheTimer();
    void statusBlinkCountsTicksForTheWholeRun();
    void statusBlinkStoppedEarlyShowsTheLine();
    void calculatorIsTheFirstFoundOnPath_data();
    void calculatorIsTheFirstFoundOnPath();
    void calculatorStartsWithoutAShell();
    void helpPagesChooseTheEnglishCopy_data();
    void helpPagesChooseTheEnglishCopy();
};

// Blank and whitespace-only lines are not tips, and a last line without a CRLF still counts.
// "Tip\r\n\r\n   \r\n" gives one tip, and "First\r\nSecond" gives two.
void TestShellTimers::tipsNeedAChoice_data()
{
    QTest::addColumn<QByteArray>("file"); // "missing": no file at all
    QTest::addColumn<int>("tips");
    QTest::addColumn<QString>("firstTip");
    QTest::newRow("no file") << QByteArray("missing") << 0 << QString();
    QTest::newRow("empty file") << QByteArray() << 0 << QString();
    QTest::newRow("one tip in Windows-1251")
        << QByteArray("\xcf\xe5\xe9\xf2\xe5 \xe2\xee\xe4\xf3\r\n") << 1 << QStringLiteral("Пейте воду");
    QTest::newRow("one tip and blank lines") << QByteArray("Tip\r\n\r\n   \r\n") << 1 << "Tip";
    QTest::newRow("two tips, the last without a line end") << QByteArray("First\r\nSecond") << 2 << "First";
}

void TestShellTimers::tipsNeedAChoice()
{
    QFETCH(QByteArray, file);
    QFETCH(int, tips);
    QFETCH(QString, firstTip);
    QTemporaryDir tmp;
    const QString path = tmp.filePath("frase.txt");
    // For the "no file" row nothing is written, so start() must cope with an absent path and give
    // an empty list.
    if (file != "missing") {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    TipTimer timer;
    QSignalSpy shown(&timer, &TipTimer::tipChanged);
    timer.start(path);
    QCOMPARE(timer.tips().size(), tips);
    QCOMPARE(timer.tips().value(0), firstTip);
    // The check relies on TipTimer naming its QTimer "tipTimer"; under any other name findChild
    // returns null.
    auto* ticking = timer.findChild<QTimer*>("tipTimer");
    // A single tip is never shown: the line keeps its own text.
    QCOMPARE(shown.size(), tips > 1 ? 1 : 0);
    // With two or more tips the timer runs, and start() has already emitted one tip. With zero or
    // one tip it stays stopped.
    QCOMPARE(ticking->isActive(), tips > 1);
}

void TestShellTimers::twoTipsTakeTurnsOnTheTimer()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("frase.txt");
    QVERIFY(TextFile::writeLines(path, { QStringLiteral("Ешьте овощи"), QStringLiteral("Пейте воду") }));
    TipTimer timer;
    QSignalSpy shown(&timer, &TipTimer::tipChanged);
    timer.start(path);
    auto* ticking = timer.findChild<QTimer*>("tipTimer");
    // The default rotation period is 15000 ms.
    QCOMPARE(ticking->interval(), 15000);
    // Driven faster than the clock: every tick shows one of the two, and both come up.
    ticking->setInterval(1);
    // More than forty ticks give ample chances for both tips to appear, whatever order the timer
    // picks them in.
    QTRY_VERIFY(shown.size() > 40);
    QSet<QString> seen;
    for (const QList<QVariant>& tip : shown)
        seen.insert(tip.first().toString());
    QCOMPARE(seen, (QSet<QString> { QStringLiteral("Ешьте овощи"), QStringLiteral("Пейте воду") }));
}

void TestShellTimers::statusBlinkCountsTicksForTheWholeRun()
{
    StatusBlink blink;
    // The blink timer ticks once a second, but the test calls tick() itself instead of waiting.
    QCOMPARE(blink.findChild<QTimer*>("statusBlinkTimer")->interval(), 1000);
    QSignalSpy shown(&blink, &StatusBlink::lineShown);
    QSignalSpy finished(&blink, &StatusBlink::finished);
    blink.start();
    QVERIFY(blink.isRunning());
    // The first blink of a run: hidden, shown, hidden, shown, then it stops.
    QList<bool> seen;
    for (int tick = 0; tick < 3; ++tick) {
        blink.tick();
        // takeFirst removes each emission from the spy, so every loop step reads the value of its
        // own tick.
        seen.append(shown.takeFirst().first().toBool());
        QVERIFY(blink.isRunning());
    }
    QCOMPARE(seen, (QList<bool> { false, true, false }));
    // The fourth tick of the first run ends it: running stops, finished fires once and the last
    // lineShown is true, which leaves the line visible.
    blink.tick();
    QVERIFY(!blink.isRunning());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(shown.last().first().toBool(), true);

    // The count is never reset: a later blink ends at its first tick, with the line shown.
    shown.clear();
    blink.start();
    blink.tick();
    QVERIFY(!blink.isRunning());
    // finished fires again for the second run, so listeners see each run end.
    QCOMPARE(finished.size(), 2);
    QCOMPARE(shown.last().first().toBool(), true);
}

void TestShellTimers::statusBlinkStoppedEarlyShowsTheLine()
{
    StatusBlink blink;
    QSignalSpy shown(&blink, &StatusBlink::lineShown);
    blink.start();
    blink.tick();
    QCOMPARE(shown.last().first().toBool(), false);
    // stop() in the middle of a run, after a tick that hid the line, emits lineShown(true) so the
    // line is not left hidden.
    blink.stop();
    QVERIFY(!blink.isRunning());
    QCOMPARE(shown.last().first().toBool(), true);
}

namespace {

// Makes an executable file in folder, creating the folder first; the default script is only a
// shebang line, which is enough for the file to be found and run. A failing QVERIFY here returns
// from this helper only, with the test already marked as failed.
void makeProgram(const QString& folder, const QString& name, const QByteArray& script = "#!/bin/sh\n")
{
    QDir().mkpath(folder);
    QFile file(folder + u'/' + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(script);
    file.close();
    // The owner's read, write and execute bits make the file count as a program when PATH is
    // searched.
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// PATH for the length of one test.
struct PathFor
{
    // The default member initializer runs before the constructor body, so saved holds the PATH in
    // force before the swap.
    QByteArray saved = qgetenv("PATH");
    explicit PathFor(const QString& path) { qputenv("PATH", QFile::encodeName(path)); }
    // The destructor puts the saved value back, so the changed PATH lasts only for the scope of
    // the object.
    ~PathFor() { qputenv("PATH", saved); }
};

} // namespace

// The rows show the search rules. A name not on the calculator list is ignored. When two listed
// names are both found, the list's order wins over PATH order, so galculator in the second folder
// beats xcalc in the first. When one name appears in both folders, the first folder wins.
void TestShellTimers::calculatorIsTheFirstFoundOnPath_data()
{
    QTest::addColumn<QStringList>("inFirstFolder");
    QTest::addColumn<QStringList>("inSecondFolder");
    QTest::addColumn<QString>("found"); // "first/name" or "second/name", empty for none
    QTest::newRow("none") << QStringList {} << QStringList {} << QString();
    QTest::newRow("only a program of another name") << QStringList { "calc" } << QStringList {} << QString();
    QTest::newRow("one calculator") << QStringList {} << QStringList { "xcalc" } << "second/xcalc";
    QTest::newRow("the list decides, not the folder order")
        << QStringList { "xcalc" } << QStringList { "galculator" } << "second/galculator";
    QTest::newRow("the same calculator twice: the first folder")
        << QStringList { "kcalc" } << QStringList { "kcalc" } << "first/kcalc";
}

void TestShellTimers::calculatorIsTheFirstFoundOnPath()
{
    QFETCH(QStringList, inFirstFolder);
    QFETCH(QStringList, inSecondFolder);
    QFETCH(QString, found);
    QTemporaryDir tmp;
    QDir().mkpath(tmp.filePath("first"));
    QDir().mkpath(tmp.filePath("second"));
    for (const QString& name : inFirstFolder)
        makeProgram(tmp.filePath("first"), name);
    for (const QString& name : inSecondFolder)
        makeProgram(tmp.filePath("second"), name);
    // The two folders are joined with ':', the Unix PATH separator, with first placed before
    // second.
    const PathFor path(tmp.filePath("first") + u':' + tmp.filePath("second"));
    // found holds a folder-relative path and is made absolute here to match what
    // Calculator::find() returns; an empty found expects an empty string.
    QCOMPARE(Calculator::find(), found.isEmpty() ? QString() : tmp.filePath(found));
    // With no calculator found, start() reports failure instead of launching anything.
    if (found.isEmpty())
        QVERIFY(!Calculator::start());
}

void TestShellTimers::calculatorStartsWithoutAShell()
{
    QTemporaryDir tmp;
    const QString marker = tmp.filePath("started");
    // Arguments a shell would expand are none: the program gets none at all.
    makeProgram(
        tmp.filePath("bin"), "mate-calc", "#!/bin/sh\necho \"$#\" > '" + QFile::encodeName(marker) + "'\n");
    const PathFor path(tmp.filePath("bin"));
    // The script writes $#, its argument count, to the marker file, so the final comparison checks
    // that start() passes no arguments.
    QVERIFY(Calculator::start());
    // The program runs in its own process, so the marker is polled. The size check waits past the
    // moment the redirect has created the file but echo has not yet written to it.
    QTRY_VERIFY(QFile::exists(marker) && QFileInfo(marker).size() > 0);
    QFile started(marker);
    QVERIFY(started.open(QIODevice::ReadOnly));
    QCOMPARE(started.readAll().trimmed(), QByteArray("0"));
}

// A Russian session always gets data/0.html, and an English one gets data/en/0.html only if that
// file exists.
void TestShellTimers::helpPagesChooseTheEnglishCopy_data()
{
    QTest::addColumn<bool>("englishCopy");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("page");
    QTest::newRow("Russian") << true << false << "data/0.html";
    QTest::newRow("English with a copy") << true << true << "data/en/0.html";
    QTest::newRow("English without a copy: the Russian page") << false << true << "data/0.html";
}

void TestShellTimers::helpPagesChooseTheEnglishCopy()
{
    QFETCH(bool, englishCopy);
    QFETCH(bool, english);
    QFETCH(QString, page);
    QTemporaryDir tmp;
    const QString program = tmp.path() + u'/';
    // data/en exists in every row, so the last row proves that the choice rests on the page file,
    // not on the folder.
    QVERIFY(QDir().mkpath(program + "data/en"));
    QVERIFY(TextFile::writeLines(program + "data/0.html", { "<p>Теория</p>" }));
    if (englishCopy)
        QVERIFY(TextFile::writeLines(program + "data/en/0.html", { "<p>Theory</p>" }));
    // program ends with '/', and path() must return program joined directly with the relative page
    // path.
    QCOMPARE(HelpPages::path(program, "0.html", english), program + page);
}

QTEST_GUILESS_MAIN(TestShellTimers)
#include "tst_shelltimers.moc"
