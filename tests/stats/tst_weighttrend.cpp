/*
 * Tests the weight trend with Qt data-driven tests: each _data slot lists rows, and its paired
 * slot fetches them, builds dated weighings, smooths them and checks the trend, the weekly change
 * or its text. The helpers date the weights from a fixed first day and round the trends, so that
 * expected values can be written as short decimals.
 */
#include "stats/WeightTrend.h"

#include <QTest>

using WeightTrend::Point;
using WeightTrend::Weighing;

namespace {

const QDate kFirst(2026, 3, 1);

// One weighing a day from kFirst, or on the given day offsets.
QVector<Weighing> weighings(const QVector<double>& weights, const QVector<int>& days = {})
{
    QVector<Weighing> list;
    for (int i = 0; i < weights.size(); ++i)
        list.append({ kFirst.addDays(days.isEmpty() ? i : days.at(i)), weights.at(i) });
    return list;
}

QVector<double> trendOf(const QVector<Point>& points)
{
    QVector<double> trend;
    for (const Point& point : points)
        trend.append(std::round(point.trend * 1000) / 1000);
    return trend;
}

} // namespace

class TestWeightTrend : public QObject
{
    Q_OBJECT
private slots:
    void smoothing_data();
    void smoothing();
    void aJumpMovesTheTrendATenth();
    void weeklyChange_data();
    void weeklyChange();
    void weeklyChangeText_data();
    void weeklyChangeText();
};

void TestWeightTrend::smoothing_data()
{
    QTest::addColumn<QVector<double>>("weights");
    QTest::addColumn<QVector<int>>("days");
    QTest::addColumn<QVector<double>>("trend");
    QTest::newRow("none") << QVector<double>() << QVector<int>() << QVector<double>();
    QTest::newRow("the first weighing is the trend")
        << QVector<double> { 80 } << QVector<int>() << QVector<double> { 80 };
    // Traced: 80 starts the trend, then 80 + (90 - 80) / 10 = 81, then 81 + (90 - 81) / 10 = 81.9.
    QTest::newRow("a tenth of each step")
        << QVector<double> { 80, 90, 90 } << QVector<int>() << QVector<double> { 80, 81, 81.9 };
    // A week without the scale is no week of decay: the next weighing counts once.
    QTest::newRow("days without a weight are skipped")
        << QVector<double> { 80, 90 } << QVector<int> { 0, 8 } << QVector<double> { 80, 81 };
}

void TestWeightTrend::smoothing()
{
    QFETCH(QVector<double>, weights);
    QFETCH(QVector<int>, days);
    QFETCH(QVector<double>, trend);
    const QVector<Point> points = WeightTrend::smooth(weighings(weights, days));
    QCOMPARE(trendOf(points), trend);
    for (int i = 0; i < points.size(); ++i)
        QCOMPARE(points.at(i).weight, weights.at(i));
}

void TestWeightTrend::aJumpMovesTheTrendATenth()
{
    // A salty dinner: one kilogram more on one morning, gone the next.
    QVector<double> weights(30, 80.0);
    weights[20] = 81;
    const QVector<Point> points = WeightTrend::smooth(weighings(weights));
    double highest = 0;
    for (const Point& point : points)
        highest = std::max(highest, point.trend);
    // Days 0 to 19 hold the trend at 80, and day 20 lifts it a tenth of the 1 kg jump, to 80.1.
    // The nine later days each remove a tenth of what remains, ending near 80.039.
    QCOMPARE(highest, 80.1);
    QVERIFY(points.last().trend < 80.05);
}

void TestWeightTrend::weeklyChange_data()
{
    QTest::addColumn<QVector<double>>("weights");
    QTest::addColumn<QVector<int>>("days");
    QTest::addColumn<double>("expected"); // NaN: none
    QVector<double> steady(60);
    for (int i = 0; i < steady.size(); ++i)
        steady[i] = 90 - 0.1 * i;
    // Once the trend has caught up with a steady loss, it falls as fast as the weights.
    QTest::newRow("steady loss of 0,7 kg a week") << steady << QVector<int>() << -0.7;
    QTest::newRow("stable weight") << QVector<double>(20, 75.5) << QVector<int>() << 0.0;
    // These weighings span only six days, so there is no weekly change to report.
    QTest::newRow("less than a week of weighings")
        << QVector<double> { 80, 79, 78 } << QVector<int> { 0, 3, 6 } << qQNaN();
    QTest::newRow("no weighing") << QVector<double>() << QVector<int>() << qQNaN();
    // Two weighings fourteen days apart: half of the change of the trend per week.
    QTest::newRow("a gap of two weeks") << QVector<double> { 80, 90 } << QVector<int> { 0, 14 } << 0.5;
}

void TestWeightTrend::weeklyChange()
{
    QFETCH(QVector<double>, weights);
    QFETCH(QVector<int>, days);
    QFETCH(double, expected);
    const std::optional<double> change
        = WeightTrend::weeklyChange(WeightTrend::smooth(weighings(weights, days)));
    // The NaN in a double column stands for the rows where weeklyChange must return no value.
    if (qIsNaN(expected)) {
        QVERIFY(!change);
        return;
    }
    QVERIFY(change);
    // The steady-loss trend only approaches -0.7, so a 0.01 margin is allowed, and the actual
    // value is printed if the check fails.
    QVERIFY2(std::abs(*change - expected) < 0.01, qPrintable(QString::number(*change)));
}

void TestWeightTrend::weeklyChangeText_data()
{
    QTest::addColumn<double>("change"); // NaN: none
    QTest::addColumn<QString>("text");
    // These rows expect a comma as the decimal sign and two decimals cut rather than rounded:
    // -0.4567 gives -0,45, 0.3 gives +0,3, and -0.004 gives 0 with no sign.
    QTest::newRow("loss") << -0.4567 << "Тренд веса: -0,45 кг в неделю";
    QTest::newRow("gain") << 0.3 << "Тренд веса: +0,3 кг в неделю";
    QTest::newRow("too small to show a sign") << -0.004 << "Тренд веса: 0 кг в неделю";
    QTest::newRow("none") << qQNaN() << "Тренд веса: недостаточно данных";
}

void TestWeightTrend::weeklyChangeText()
{
    QFETCH(double, change);
    QFETCH(QString, text);
    QCOMPARE(
        WeightTrend::weeklyChangeText(qIsNaN(change) ? std::nullopt : std::optional<double>(change)), text);
}

QTEST_GUILESS_MAIN(TestWeightTrend)
#include "tst_weighttrend.moc"
