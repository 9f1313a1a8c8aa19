/*
 * Checks NeedEstimate::fromDays, which takes dated day records and the current date and, when the
 * diary allows, estimates the daily calorie need. Most records come from SimulatedDiary, which
 * writes day lines for a SimulatedPerson with a known trueNeed. The tests compare the estimate
 * with that value within 5% and check outcome, from, to and filledDays. The rules checked are
 * these: today is left out, and only the last four weeks count, ending at the newest filled day.
 * Fourteen filled days are needed, weighings must span a week, and a weight of 0 counts as no
 * weighing.
 */
#include "stats/NeedEstimate.h"
#include "support/SimulatedDiary.h"

#include <QTest>

// Declared as a metatype so that a SimulatedPerson can be a test data column.
Q_DECLARE_METATYPE(SimulatedPerson)

namespace {

// A fixed current date makes every window and date check independent of the day the tests run.
const QDate kToday(2026, 6, 30);

DayRecordCache::Day day(const QDate& date, const QStringList& lines)
{
    // The path is left empty; the record is parsed from the lines and shared as const.
    return { date, QString(), std::make_shared<const DayRecord>(DayRecord::fromLines(lines)) };
}

// The day files of a simulated diary whose last day is yesterday.
QVector<DayRecordCache::Day> diaryOf(const SimulatedPerson& person, int days)
{
    // Simulated days with no lines, the ones the person left unlogged, get no file at all.
    QVector<DayRecordCache::Day> files;
    for (const SimulatedDay& simulated : SimulatedDiary::simulate(person, kToday.addDays(-days), days)) {
        if (!simulated.lines.isEmpty())
            files.append(day(simulated.date, simulated.lines));
    }
    return files;
}

} // namespace

class TestNeedEstimate : public QObject
{
    Q_OBJECT
private slots:
    void simulatedPerson_data();
    void simulatedPerson();
    void notEnoughData_data();
    void notEnoughData();
    void weighingsMustSpanAWeek_data();
    void weighingsMustSpanAWeek();
    void aWeightOf0IsNoWeighing();
    void todayIsLeftOut();
    void onlyTheLastFourWeeksCount();
    void windowEndsAtTheNewestFilledDay();
    void texts();
};

void TestNeedEstimate::simulatedPerson_data()
{
    QTest::addColumn<SimulatedPerson>("person");
    QTest::addColumn<int>("days");
    SimulatedPerson losing;
    QTest::newRow("losing, weighed daily, seed 1") << losing << 90;
    // Four more rows differ only in seed, so the estimate has to hold for several noise patterns,
    // not just one.
    for (quint32 seed : { 2u, 3u, 4u, 5u }) {
        losing.seed = seed;
        QTest::newRow(qPrintable(QStringLiteral("losing, weighed daily, seed %1").arg(seed))) << losing << 90;
    }
    SimulatedPerson gaining;
    gaining.trueNeed = 2100;
    gaining.startWeight = 58;
    gaining.surplus = 400;
    QTest::newRow("gaining") << gaining << 60;
    SimulatedPerson keeping;
    keeping.trueNeed = 1900;
    keeping.surplus = 0;
    QTest::newRow("keeping the weight") << keeping << 60;
    // Without a long history the straight line through the weighings still follows the weight.
    SimulatedPerson newcomer;
    newcomer.weightSpread = 0.2;
    // With only 16 days the diary is just above the minimum, and the weight noise is small.
    QTest::newRow("sixteen days of diary") << newcomer << 16;
    SimulatedPerson gaps;
    gaps.weighEvery = 3;
    gaps.skipEvery = 4;
    gaps.seed = 7;
    QTest::newRow("a day in four unlogged, weighed every third day") << gaps << 120;
    SimulatedPerson changed;
    changed.surplus = -900;
    changed.changeAfter = 50;
    changed.laterSurplus = 0;
    // After 50 days the surplus changes from -900 to 0, yet the estimate over the last weeks must
    // still match trueNeed.
    QTest::newRow("dieted hard, then ate what they need for the last weeks") << changed << 80;
    SimulatedPerson steady;
    steady.weightSpread = 0;
    steady.kcalSpread = 0;
    QTest::newRow("no noise at all") << steady << 40;
}

void TestNeedEstimate::simulatedPerson()
{
    QFETCH(SimulatedPerson, person);
    QFETCH(int, days);
    const NeedEstimate estimate = NeedEstimate::fromDays(diaryOf(person, days), kToday);
    QVERIFY(estimate.estimated());
    // The tolerance is 5% of the true need: for 2100 kcal that is 105 kcal either way.
    QVERIFY2(std::abs(estimate.kcal - person.trueNeed) <= person.trueNeed * 0.05,
        qPrintable(QStringLiteral("%1 for a need of %2").arg(estimate.kcal).arg(person.trueNeed)));
    // When days is a multiple of skipEvery, the newest simulated day is an unlogged one, so the
    // window ends a day earlier. For example, skipEvery 4 and 120 days give a window ending two
    // days before today; otherwise it ends yesterday.
    QCOMPARE(estimate.to, kToday.addDays(-1 - (person.skipEvery > 0 && days % person.skipEvery == 0)));
    QVERIFY(estimate.filledDays >= NeedEstimate::MinimumFilledDays);
    QVERIFY(estimate.filledDays <= NeedEstimate::WindowDays);
}

void TestNeedEstimate::notEnoughData_data()
{
    QTest::addColumn<SimulatedPerson>("person");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("filledDays");
    SimulatedPerson person;
    QTest::newRow("no diary") << person << 0 << int(NeedEstimate::Outcome::NoDiary) << 0;
    // Thirteen and fourteen filled days fall on either side of the minimum needed.
    QTest::newRow("thirteen days") << person << 13 << int(NeedEstimate::Outcome::FewDays) << 13;
    QTest::newRow("fourteen days") << person << 14 << int(NeedEstimate::Outcome::Estimated) << 14;
    SimulatedPerson sparse = person;
    sparse.skipEvery = 2;
    // Four weeks of calendar, but only every other day written down.
    QTest::newRow("every other day") << sparse << 26 << int(NeedEstimate::Outcome::FewDays) << 13;
}

void TestNeedEstimate::notEnoughData()
{
    QFETCH(SimulatedPerson, person);
    QFETCH(int, days);
    QFETCH(int, outcome);
    QFETCH(int, filledDays);
    const NeedEstimate estimate = NeedEstimate::fromDays(diaryOf(person, days), kToday);
    QCOMPARE(int(estimate.outcome), outcome);
    QCOMPARE(estimate.filledDays, filledDays);
}

void TestNeedEstimate::weighingsMustSpanAWeek_data()
{
    QTest::addColumn<int>("weighedDays"); // the newest days whose files hold a weight
    QTest::addColumn<bool>("estimated");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("one") << 1 << false;
    // The seven newest days span six days from first to last, one short of a week; eight days span
    // seven.
    QTest::newRow("seven days, six apart") << 7 << false;
    QTest::newRow("eight days, a week apart") << 8 << true;
}

void TestNeedEstimate::weighingsMustSpanAWeek()
{
    QFETCH(int, weighedDays);
    QFETCH(bool, estimated);
    SimulatedPerson person;
    QVector<DayRecordCache::Day> files;
    const QVector<SimulatedDay> diary = SimulatedDiary::simulate(person, kToday.addDays(-20), 20);
    for (int d = 0; d < diary.size(); ++d) {
        QStringList lines = diary.at(d).lines;
        // In these lines the weight sits two lines after the 1%% marker; clearing it removes the
        // weighing from every older day.
        if (d < diary.size() - weighedDays)
            lines[lines.indexOf("1%%") + 2].clear();
        files.append(day(diary.at(d).date, lines));
    }
    const NeedEstimate estimate = NeedEstimate::fromDays(files, kToday);
    QCOMPARE(estimate.estimated(), estimated);
    // All 20 days still count as filled; only their weighings are missing.
    QCOMPARE(estimate.filledDays, 20);
    if (!estimated)
        QCOMPARE(int(estimate.outcome), int(NeedEstimate::Outcome::FewWeighings));
}

void TestNeedEstimate::aWeightOf0IsNoWeighing()
{
    SimulatedPerson person;
    const QVector<SimulatedDay> diary = SimulatedDiary::simulate(person, kToday.addDays(-30), 30);
    QVector<DayRecordCache::Day> files;
    for (const SimulatedDay& simulated : diary)
        files.append(day(simulated.date, simulated.lines));
    // This first estimate, with every weight intact, is the baseline for the filled-day count.
    const NeedEstimate weighed = NeedEstimate::fromDays(files, kToday);
    // The weight field was 0 on a few days: the days' meals count, their weights do not.
    for (int d : { 3, 17, 29 }) {
        QStringList lines = diary.at(d).lines;
        lines[lines.indexOf("1%%") + 2] = QStringLiteral("0");
        files[d] = day(diary.at(d).date, lines);
    }
    const NeedEstimate estimate = NeedEstimate::fromDays(files, kToday);
    QVERIFY(estimate.estimated());
    // A weight of 0 does not take the day out of the filled count.
    QCOMPARE(estimate.filledDays, weighed.filledDays);
    QVERIFY2(std::abs(estimate.kcal - person.trueNeed) <= person.trueNeed * 0.05,
        qPrintable(QString::number(estimate.kcal)));
}

void TestNeedEstimate::todayIsLeftOut()
{
    SimulatedPerson person;
    // Without weight noise the two estimates must be equal, so any change could only come from
    // today's record.
    person.weightSpread = 0;
    QVector<DayRecordCache::Day> files = diaryOf(person, 30);
    const NeedEstimate before = NeedEstimate::fromDays(files, kToday);
    // Only breakfast so far, and this morning's weight.
    files.append(day(kToday, SimulatedDiary::dayLines(400, QStringLiteral("70"), 0)));
    const NeedEstimate after = NeedEstimate::fromDays(files, kToday);
    QCOMPARE(after.kcal, before.kcal);
    QCOMPARE(after.filledDays, before.filledDays);
    // The window still ends yesterday.
    QCOMPARE(after.to, kToday.addDays(-1));
}

void TestNeedEstimate::onlyTheLastFourWeeksCount()
{
    SimulatedPerson person;
    person.weightSpread = 0;
    QVector<DayRecordCache::Day> files = diaryOf(person, 28);
    const NeedEstimate recent = NeedEstimate::fromDays(files, kToday);
    // A feast a month and more ago changes nothing.
    for (int d = 29; d <= 40; ++d)
        files.prepend(day(kToday.addDays(-d), SimulatedDiary::dayLines(5000, QStringLiteral("60"), d)));
    const NeedEstimate withOld = NeedEstimate::fromDays(files, kToday);
    QCOMPARE(withOld.kcal, recent.kcal);
    QCOMPARE(withOld.filledDays, 28);
    // The window covers 28 days back through yesterday, exactly the 28 filled days.
    QCOMPARE(withOld.from, kToday.addDays(-28));
}

void TestNeedEstimate::windowEndsAtTheNewestFilledDay()
{
    // Back after a month away: the last weeks that were written down still count.
    SimulatedPerson person;
    QVector<DayRecordCache::Day> files;
    // Thirty days starting 70 days back put the newest logged day 41 days before today.
    for (const SimulatedDay& simulated : SimulatedDiary::simulate(person, kToday.addDays(-70), 30))
        files.append(day(simulated.date, simulated.lines));
    // A day looked at but with nothing eaten written: its file holds no entry.
    files.append(day(kToday.addDays(-5), { "", "1%%", "0", "80", "0", "0", "0", "2%%", "3%%", "0", "0" }));
    // The day five days back holds no entry, so it is not filled and the window still ends at the
    // older diary.
    const NeedEstimate estimate = NeedEstimate::fromDays(files, kToday);
    QVERIFY(estimate.estimated());
    QCOMPARE(estimate.to, kToday.addDays(-41));
    // Twenty-eight of the 30 logged days fit in the window.
    QCOMPARE(estimate.filledDays, 28);
}

void TestNeedEstimate::texts()
{
    NeedEstimate estimate;
    estimate.outcome = NeedEstimate::Outcome::Estimated;
    // 2487.5 is shown rounded to 2488 in the text.
    estimate.kcal = 2487.5;
    estimate.filledDays = 21;
    QCOMPARE(estimate.text(), "Потребность по дневнику: 2488 ккал в день (дней с записями: 21)");
    estimate.outcome = NeedEstimate::Outcome::FewDays;
    estimate.filledDays = 9;
    // FewDays text also gives the 14 filled days that are needed.
    QCOMPARE(estimate.text(), "Потребность по дневнику: недостаточно данных (дней с записями: 9 из 14)");
    estimate.outcome = NeedEstimate::Outcome::FewWeighings;
    // FewWeighings text begins the same way as FewDays.
    QVERIFY(estimate.text().startsWith("Потребность по дневнику: недостаточно данных"));
}

QTEST_GUILESS_MAIN(TestNeedEstimate)
#include "tst_needestimate.moc"
