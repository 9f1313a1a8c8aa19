#include "shell/Autostart.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestAutostart : public QObject
{
    Q_OBJECT
private slots:
    void onOffAndStaleEntry();
    void entryStartsTheProgramFromItsPath_data();
    void entryStartsTheProgramFromItsPath();
};

namespace {

// Creates the parent folders first, so nested program paths work; returns whether an empty file
// could be opened for writing.
bool makeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Returns what follows "Exec=" on the entry's first such line, or an empty array when the file
// can't be read or has none.
QByteArray execLine(const QString& entryPath)
{
    QFile entry(entryPath);
    if (!entry.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : entry.readAll().split('\n')) {
        if (line.startsWith("Exec="))
            return line.mid(5);
    }
    return {};
}

} // namespace

void TestAutostart::onOffAndStaleEntry()
{
    QTemporaryDir tmp;
    const QString program = tmp.filePath("my programs/vitu");
    QVERIFY(makeFile(program));
    const QString folder = tmp.filePath("autostart");
    Autostart autostart(folder, program);
    QVERIFY(!autostart.isOn());
    QVERIFY(autostart.setOn(true));
    QVERIFY(autostart.isOn());
    // The whole path is wrapped in double quotes, so a blank in it stays inside one argument.
    QCOMPARE(execLine(folder + "/ZumoVitu.desktop"), "\"" + program.toUtf8() + "\"");
    // An entry that names a program no longer there counts as off.
    QVERIFY(QFile::remove(program));
    QVERIFY(!autostart.isOn());
    QVERIFY(autostart.setOn(false));
    QVERIFY(!QFile::exists(folder + "/ZumoVitu.desktop"));
}

void TestAutostart::entryStartsTheProgramFromItsPath_data()
{
    // The program's path below the temporary folder, and how the entry's Exec key must spell it.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("exec");
    QTest::newRow("build tree") << "zumo/build/vitu" << QByteArray("zumo/build/vitu");
    QTest::newRow("installed prefix") << "opt/zumo/bin/vitu" << QByteArray("opt/zumo/bin/vitu");
    QTest::newRow("blank") << "my programs/bin/vitu" << QByteArray("my programs/bin/vitu");
    QTest::newRow("percent") << "100%/bin/vitu" << QByteArray("100%%/bin/vitu");
    QTest::newRow("dollar and backquote") << "$HOME/`x`/vitu" << QByteArray("\\\\$HOME/\\\\`x\\\\`/vitu");
    QTest::newRow("double quote") << "say \"hi\"/vitu" << QByteArray("say \\\\\"hi\\\\\"/vitu");
    QTest::newRow("backslash") << "back\\slash/vitu" << QByteArray("back\\\\\\\\slash/vitu");
    QTest::newRow("cyrillic") << "программы/vitu" << QByteArray("программы/vitu");
}

void TestAutostart::entryStartsTheProgramFromItsPath()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, exec);
    QTemporaryDir tmp;
    const QString path = tmp.filePath(program);
    QVERIFY(makeFile(path));
    const QString folder = tmp.filePath("autostart");
    Autostart autostart(folder, path);
    QVERIFY(autostart.setOn(true));
    const QString entry = folder + "/ZumoVitu.desktop";
    QCOMPARE(execLine(entry), "\"" + QFile::encodeName(tmp.path()) + "/" + exec + "\"");
    QVERIFY(autostart.isOn());

    // The desktop's own checker reads the entry the way a session starting it does.
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    // Without the validator on the machine this check is skipped and the test rests on the
    // comparisons above.
    if (validator.isEmpty())
        return;
    QProcess check;
    check.start(validator, { entry });
    QVERIFY(check.waitForFinished());
    QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput().constData());
}

QTEST_APPLESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
