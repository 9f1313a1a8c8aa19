/*
 * Checks the window placement functions with fixed values and no live window. PlanGeometryRestore
 * turns stored keys into a plan saying whether to change the window, whether to maximise it and
 * which frame to use; SaveGeometry writes the current state to the store; FitOntoScreens moves a
 * stored rectangle onto the screens given. Each restore row writes its keys into a fresh temporary
 * store.
 */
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
    void unreachablePlaceMovesOntoAScreen_data();
    void unreachablePlaceMovesOntoAScreen();
};

using Values = QMap<QString, int>;

void TestGeometry::restore_data()
{
    // Rows: stored keys, whether the plan changes the window, whether it maximises, and the frame
    // expected; with no fullscreen key, as on a first run, nothing changes.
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
    // A left edge of 5000 is pulled back so the frame ends at the screen's right edge: 1920 - 800
    // = 1120.
    QTest::newRow("left edge past the screen") << Values { { "fullscreen", 0 }, { "aleft", 5000 },
        { "atop", 0 } } << true << false << QRect(1120, 0, 800, 600);
    // Likewise a top of 900 becomes 1080 - 600 = 480.
    QTest::newRow("top edge past the screen") << Values { { "fullscreen", 0 }, { "aleft", 0 },
        { "atop", 900 } } << true << false << QRect(0, 480, 800, 600);
    // With no top stored, the frame is centred by its client size: (1920 - 800) / 2 = 560 and
    // (1080 - 580) / 2 = 250; the stored left is not used.
    QTest::newRow("no top: centred by the client area")
        << Values { { "fullscreen", 0 }, { "aleft", 5 } } << true << false << QRect(560, 250, 800, 600);
    // The restore plan keeps negative values as stored.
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
    // The frame is compared only when the plan changes the window without maximising it.
    if (change && !maximise)
        QCOMPARE(plan.frame, frame);
}

void TestGeometry::saveWhileMaximisedKeepsThePosition()
{
    QTemporaryDir tmp;
    UserStore store(tmp.filePath("store.ini"));
    SaveGeometry(store, false, QRect(1, 2, 300, 400));
    // Saving while maximised sets fullscreen but leaves the earlier left and width in place.
    SaveGeometry(store, true, QRect(0, 0, 1920, 1080));
    QCOMPARE(store.intValue("fullscreen", -1), 1);
    QCOMPARE(store.intValue("ALeft", -1), 1);
    QCOMPARE(store.intValue("width", -1), 300);
}

void TestGeometry::unreachablePlaceMovesOntoAScreen_data()
{
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("placed");
    const QRect laptop(0, 0, 1920, 1040);
    const QRect rightMonitor(1920, 0, 1280, 984);
    const QRect leftMonitor(-1280, 0, 1280, 1024);
    QTest::newRow("on the screen: stays")
        << QList<QRect> { laptop } << QRect(100, 80, 800, 600) << QRect(100, 80, 800, 600);
    QTest::newRow("negative on one screen: into its corner")
        << QList<QRect> { laptop } << QRect(-20, -5, 800, 600) << QRect(0, 0, 800, 600);
    QTest::newRow("far above the screen")
        << QList<QRect> { laptop } << QRect(300, -4000, 800, 600) << QRect(300, 0, 800, 600);
    QTest::newRow("on a second monitor that is there")
        << QList<QRect> { laptop, rightMonitor } << QRect(2500, 100, 600, 500) << QRect(2500, 100, 600, 500);
    // With the second monitor gone, the window moves onto the laptop with its right edge on the
    // screen's: 1920 - 600 = 1320, the top unchanged.
    QTest::newRow("on a second monitor that is gone")
        << QList<QRect> { laptop } << QRect(2500, 100, 600, 500) << QRect(1320, 100, 600, 500);
    // The right monitor ends at 1920 + 1280 = 3200, giving 3200 - 600 = 2600; its bottom 984 gives
    // 984 - 500 = 484.
    QTest::newRow("past the right monitor: onto the nearest, the right one")
        << QList<QRect> { laptop, rightMonitor } << QRect(3500, 900, 600, 500) << QRect(2600, 484, 600, 500);
    QTest::newRow("negative on a monitor left of the main one")
        << QList<QRect> { leftMonitor, laptop } << QRect(-1000, 50, 800, 600) << QRect(-1000, 50, 800, 600);
    // A window larger than the screen keeps its size, with its top left corner at the screen's.
    QTest::newRow("larger than the screen: its corner on it")
        << QList<QRect> { laptop } << QRect(-50, -50, 2400, 1200) << QRect(0, 0, 2400, 1200);
}

void TestGeometry::unreachablePlaceMovesOntoAScreen()
{
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, stored);
    QFETCH(QRect, placed);
    QCOMPARE(FitOntoScreens(stored, screens), placed);
}

// No application object is made: the functions take plain values and rectangles.
QTEST_APPLESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
