#include "shell/Autostart.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestAutostart : public QObject
{
    Q_OBJECT
private slots:
    void onOffAndStaleEntry();
};

void TestAutostart::onOffAndStaleEntry()
{
    QTemporaryDir tmp;
    const QString program = tmp.filePath("my programs/vitu");
    QDir().mkpath(tmp.filePath("my programs"));
    QFile exe(program);
    QVERIFY(exe.open(QIODevice::WriteOnly));
    exe.close();
    const QString folder = tmp.filePath("autostart");
    Autostart autostart(folder, program);
    QVERIFY(!autostart.isOn());
    QVERIFY(autostart.setOn(true));
    QVERIFY(autostart.isOn());
    QFile entry(folder + "/ZumoVitu.desktop");
    QVERIFY(entry.open(QIODevice::ReadOnly));
    QVERIFY(entry.readAll().contains("Exec=\"" + program.toUtf8() + "\""));
    entry.close();
    // An entry that names a program no longer there counts as off.
    QVERIFY(QFile::remove(program));
    QVERIFY(!autostart.isOn());
    QVERIFY(autostart.setOn(false));
    QVERIFY(!QFile::exists(folder + "/ZumoVitu.desktop"));
}

QTEST_APPLESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
