#include "core/UserStore.h"
#include "shell/WindowGeometry.h"

#include <QTemporaryDir>
#include <QTest>

class TestGeometry : public QObject
{
    Q_OBJECT
private slots:
    void restore_data();
    void restore();
    void saveWhileMaximisedKeepsThePosition();
};

using Values = QMap<QString, int>;

void TestGeometry::restore_data()
{
    QTest::addColumn<Values>("stored");
    QTest::addColumn<bool>("change");
    QTest::addColumn<bool>("maximise");
    QTest::addColumn<QRect>("frame");
    // The window now: frame 800 x 600 at 10,10, client 800 x 580; screen 1920 x 1080.
    QTest::newRow("first run keeps the layout")
        << Values { { "aleft", 50 }, { "atop", 60 } } << false << false << QRect();
    QTest::newRow("maximised") << Values { { "fullscreen", 1 }, { "aleft", 50 } } << true << true << QRect();
    QTest::newRow("stored place") << Values { { "fullscreen", 0 }, { "aleft", 50 }, { "atop", 60 },
        { "width", 1000 }, { "height", 700 } }
                                  << true << false << QRect(50, 60, 1000, 700);
    QTest::newRow("left edge past the screen") << Values { { "fullscreen", 0 }, { "aleft", 5000 },
        { "atop", 0 } } << true << false << QRect(1120, 0, 800, 600);
    QTest::newRow("top edge past the screen") << Values { { "fullscreen", 0 }, { "aleft", 0 },
        { "atop", 900 } } << true << false << QRect(0, 480, 800, 600);
    QTest::newRow("no top: centred by the client area")
        << Values { { "fullscreen", 0 }, { "aleft", 5 } } << true << false << QRect(560, 250, 800, 600);
    QTest::newRow("negative positions stay") << Values { { "fullscreen", 0 }, { "aleft", -20 },
        { "atop", -5 } } << true << false << QRect(-20, -5, 800, 600);
}

void TestGeometry::restore()
{
    QFETCH(Values, stored);
    QFETCH(bool, change);
    QFETCH(bool, maximise);
    QFETCH(QRect, frame);
    QTemporaryDir tmp;
    UserStore store(tmp.filePath("store.ini"));
    for (auto it = stored.begin(); it != stored.end(); ++it)
        store.setValue(it.key(), it.value());
    const GeometryRestore plan
        = PlanGeometryRestore(store, QSize(1920, 1080), QRect(10, 10, 800, 600), QSize(800, 580));
    QCOMPARE(plan.change, change);
    QCOMPARE(plan.maximise, maximise);
    if (change && !maximise)
        QCOMPARE(plan.frame, frame);
}

void TestGeometry::saveWhileMaximisedKeepsThePosition()
{
    QTemporaryDir tmp;
    UserStore store(tmp.filePath("store.ini"));
    SaveGeometry(store, false, QRect(1, 2, 300, 400));
    SaveGeometry(store, true, QRect(0, 0, 1920, 1080));
    QCOMPARE(store.intValue("fullscreen", -1), 1);
    QCOMPARE(store.intValue("ALeft", -1), 1);
    QCOMPARE(store.intValue("width", -1), 300);
}

QTEST_APPLESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
