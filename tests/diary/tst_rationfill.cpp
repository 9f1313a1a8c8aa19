#include "core/DayGrids.h"
#include "core/EntryTime.h"
#include "core/TextFile.h"
#include "diary/RationFill.h"

#include <QTest>

namespace {

const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';

} // namespace

class TestRationFill : public QObject
{
    Q_OBJECT
private slots:
    void entriesComeWithoutCommentsInFileOrder();
    void onlyHoursAndMinutesAreATime_data();
    void onlyHoursAndMinutesAreATime();
    void entriesEndAtTheFirstMarker();
};

void TestRationFill::entriesComeWithoutCommentsInFileOrder()
{
    const TextFile::LinesResult source = TextFile::readLines(kFixtures + "day-ration-source.txt");
    QVERIFY(source.ok);
    // The line without a time and the one at "8:15" are left out.
    const QVector<QStringList> rows = RationFill::entryRows(source.lines);
    // time, name, grams, proteins, fats, carbs, kcal, GI, bread units, GL, meal, comment
    QCOMPARE(rows,
        QVector<QStringList>(
            { { "08:00", "Каша овсяная", "250", "10", "5", "30", "205", "55", "2,5", "33", "", "" },
                { "08:30", "Кофе", "200", "0,2", "0", "0", "2", "", "0", "", "", "" },
                { "13:00", "Гречка", "200", "7", "2", "40", "190", "45", "3,3", "18", "", "" } }));
}

void TestRationFill::onlyHoursAndMinutesAreATime_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("kept");
    QTest::newRow("morning") << "08:00" << true;
    QTest::newRow("last minute") << "23:59" << true;
    QTest::newRow("midnight") << "00:00" << true;
    QTest::newRow("one digit hour") << "8:00" << false;
    QTest::newRow("hour 24") << "24:00" << false;
    QTest::newRow("minute 60") << "12:60" << false;
    QTest::newRow("seconds") << "12:00:00" << false;
    QTest::newRow("blank before") << " 12:00" << false;
    QTest::newRow("letters") << "ab:cd" << false;
    QTest::newRow("empty") << "" << false;
}

void TestRationFill::onlyHoursAndMinutesAreATime()
{
    QFETCH(QString, time);
    QFETCH(bool, kept);
    // IsEntryTime and entryRows must agree, so one data row checks both.
    QCOMPARE(IsEntryTime(time), kept);
    const QVector<QStringList> rows = RationFill::entryRows({ "", "Чай;200;0;0;0;0;;;;" + time + ";;;" });
    QCOMPARE(rows.size(), kept ? 1 : 0);
}

void TestRationFill::entriesEndAtTheFirstMarker()
{
    // A day file without "%%" lines has all its lines as entries; a line with "%%" ends them.
    QCOMPARE(RationFill::entryRows({ "комментарий", "Чай;200;0;0;0;0;;;;09:00;;;" }).size(), 1);
    // The marker counts anywhere in a line: the "Чай%%" line itself ends the entries, so the later
    // "Кофе" line is never read.
    QCOMPARE(RationFill::entryRows(
                 { "комментарий", "Чай%%;200;0;0;0;0;;;;09:00;;;", "Кофе;200;0;0;0;2;;;;10:00;;;" })
                 .size(),
        0);
    // No lines at all give no rows rather than failing.
    QVERIFY(RationFill::entryRows({}).isEmpty());
    QVERIFY(RationFill::entryRows({ "Чай;200;0;0;0;0;;;;09:00;;;" }).isEmpty()); // line 0 is the comment
}

QTEST_GUILESS_MAIN(TestRationFill)
#include "tst_rationfill.moc"
