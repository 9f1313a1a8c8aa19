#include "core/DayGrids.h"
#include "support/SessionFixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';

} // namespace

// What a later tab, the tray or a timer reads: the norms and the burned kcal
// of the open day, with no tab built.
class TestNormsModel : public QObject
{
    Q_OBJECT
private slots:
    void normsFollowTheProfileAndTheWeight();
    void burnedKcalFollowTheOpenDay();
};

void TestNormsModel::normsFollowTheProfileAndTheWeight()
{
    SessionFixture f { QString() };
    Session& session = *f.session;
    QVERIFY(session.profile().createFolder("Иван"));
    // Man, 30 years, 180 cm, 80 kg, moderately active, own norm of 100,5 / 50 / 200 g, limit 1500.
    QVERIFY(QFile::copy(kFixtures + "profile-own-norm.ini", f.userDataRoot() + "Иван/settings.ini"));
    session.openProfile("Иван", SessionFixture::day());
    const Norms& norms = session.norms().values();
    QCOMPARE(norms.calorieLimit, 1500.0);
    QCOMPARE(norms.dailyNeed, 1781.6 * 1.55);
    QCOMPARE(norms.proteins, 100.5);
    QCOMPARE(norms.calorieGaugeMaximum, 1500);

    // One change signal for one change of the weight.
    QSignalSpy changed(&session.norms(), &NormsModel::changed);
    session.day().setWeight("90");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(norms.dailyNeed, 1881.5 * 1.55);
    QCOMPARE(session.norms().needText(), QStringLiteral("Суточная норма калорий: 2916,3 ккал"));

    // Leaving the profile forgets its texts; the next one starts afresh.
    session.leaveProfile();
    QCOMPARE(session.norms().needText(), QString());
    QCOMPARE(norms.waterGaugeMaximum, 1500);
    QCOMPARE(f.prompts.shown, QStringList());
}

void TestNormsModel::burnedKcalFollowTheOpenDay()
{
    SessionFixture f;
    Session& session = *f.session;
    session.day().BurnerGrid.setDataRows(
        { { "Бег", "40", "280,5", "", "" }, { "Йога", "20", "70", "", "" } });
    session.burnerDay().recompute();
    QCOMPARE(session.burnerDay().kcal(), 350.5);
    QCOMPARE(session.burnerDay().minutes(), 60);

    QSignalSpy changed(&session.burnerDay(), &BurnerDay::changed);
    session.day().changeDay(SessionFixture::day().addDays(1));
    QCOMPARE(session.burnerDay().kcal(), 0.0);
    session.day().changeDay(SessionFixture::day());
    QCOMPARE(session.burnerDay().kcal(), 350.5);
    QCOMPARE(changed.count(), 2);

    // A cell that does not parse is reported and the sums stay as they were.
    session.day().BurnerGrid.setCell(1, BurnerColumn::Kcal, "2x");
    session.burnerDay().recompute();
    QCOMPARE(f.prompts.shown, QStringList { "'2x' is not a valid floating point value" });
    QCOMPARE(session.burnerDay().kcal(), 350.5);
}

QTEST_GUILESS_MAIN(TestNormsModel)
#include "tst_normsmodel.moc"
