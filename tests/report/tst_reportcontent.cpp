/*
 * Checks ReportContent::gather directly, without rendering a PDF. From the fixture profile folder
 * and a period, gather returns a Report holding the person's caption/value pairs, the period's
 * days with meals, activities and readings, the averages, the weights with their trend, and the
 * measurement rows. Each test gathers afresh from the same fixture, mostly for 10-12 March 2026,
 * and compares plain fields, so a failure points at the gathering rather than the layout. The case
 * runs without a GUI.
 */
#include "report/ReportContent.h"

#include <QTest>

using namespace ReportContent;

namespace {

const QString kProfileDir = QStringLiteral(ZUMO_FIXTURES "/report-profile");

// Unlike the PDF test's input, this one fills height, activity, goal and goal weight, so the
// person list can show them.
Input fixtureInput(const QDate& from = QDate(2026, 3, 10), const QDate& to = QDate(2026, 3, 12))
{
    Input input;
    input.profileDir = kProfileDir;
    input.profileName = QStringLiteral("Ольга");
    input.settings.sex = 1;
    input.settings.age = QStringLiteral("41");
    input.settings.height = QStringLiteral("168");
    input.settings.weight = QStringLiteral("79,6");
    input.settings.activity = 2;
    input.settings.goal = 0;
    input.settings.goalWeight = QStringLiteral("70");
    input.norms.calorieLimit = 1600;
    input.norms.proteins = 80;
    input.from = from;
    input.to = to;
    return input;
}

// Flattens a meal into "time name" strings, so its grouping can be checked with one QCOMPARE.
QStringList names(const Meal& meal)
{
    QStringList list;
    for (const Entry& entry : meal.entries)
        list.append(entry.time + u' ' + entry.name);
    return list;
}

} // namespace

class TestReportContent : public QObject
{
    Q_OBJECT
private slots:
    void personLeavesOutEmptyFields();
    void onlyTheDaysOfThePeriod();
    void entriesAreOrderedIntoMeals();
    void activitiesAndReadingsStayWithTheirDay();
    void averagesCountOnlyDaysWithEntries();
    void weightsOfThePeriodWithTheWholeTrend();
    void measurementsOfThePeriodAndTheirUsedSlots();
    void emptyPeriod();
};

// The name comes first, and activity 2 and goal 0 come out as their full descriptions.
void TestReportContent::personLeavesOutEmptyFields()
{
    const Report report = gather(fixtureInput());
    QStringList lines;
    for (const auto& [caption, value] : report.person)
        lines.append(caption + ": " + value);
    QCOMPARE(lines,
        QStringList({ "Имя: Ольга", "Пол: Женщина", "Возраст: 41", "Рост (см): 168", "Вес (кг): 79,6",
            "Активность: Легкая нагрузка (спорт 2-3 дня в неделю)", "Цель: Я хочу снизить вес",
            "Желаемый вес (кг): 70" }));
}

void TestReportContent::onlyTheDaysOfThePeriod()
{
    const Report report = gather(fixtureInput());
    QStringList dates;
    for (const Day& day : report.days)
        dates.append(day.date.toString("dd.MM"));
    // The day without entries is a day of the period too; the days before and after are not.
    QCOMPARE(dates, QStringList({ "10.03", "11.03", "12.03" }));
    // Comments and weighings stay on the day they were recorded, here the 79,6 weighing on 11
    // March.
    QCOMPARE(report.days.at(0).comment, "Голова болела");
    QCOMPARE(report.days.at(1).weight, "79,6");
}

void TestReportContent::entriesAreOrderedIntoMeals()
{
    // Meals are numbered from 1 and carry the time of their first entry. Totals are sums: 401.5
    // kcal for the first meal and 701.5 kcal for the whole day.
    const Day day = gather(fixtureInput()).days.at(0);
    QCOMPARE(day.meals.size(), 3);
    // Twenty minutes apart is one meal; the file's order is not the day's.
    QCOMPARE(names(day.meals.at(0)), QStringList({ "08:00 Овсянка на воде", "08:20 Творог 5%" }));
    QCOMPARE(names(day.meals.at(1)), QStringList({ "13:30 Гречка отварная" }));
    QCOMPARE(names(day.meals.at(2)), QStringList({ "21:00 Кефир 1%" }));
    QCOMPARE(day.meals.at(0).number, 1);
    QCOMPARE(day.meals.at(0).time, "08:00");
    QCOMPARE(day.meals.at(0).totals.kcal, 401.5);
    QCOMPARE(day.meals.at(0).totals.proteins, 33.3);
    const Entry& oats = day.meals.at(0).entries.at(0);
    QCOMPARE(oats.grams, "250");
    QCOMPARE(oats.gi, "55");
    QCOMPARE(oats.comment, "с изюмом");
    QCOMPARE(day.totals.kcal, 701.5);
    QCOMPARE(day.totals.carbs, 90.8);
}

void TestReportContent::activitiesAndReadingsStayWithTheirDay()
{
    const Report report = gather(fixtureInput());
    const Day& first = report.days.at(0);
    QCOMPARE(first.activities.size(), 1);
    QCOMPARE(first.activities.at(0).name, "Ходьба");
    // burned sums the day's activities; with the single walk it is 250.
    QCOMPARE(first.burned, 250.0);
    QCOMPARE(first.water, 1200.0);
    // Readings by time, earliest first.
    QCOMPARE(first.readings.size(), 2);
    QCOMPARE(first.readings.at(0).name, "Давление");
    QCOMPARE(first.readings.at(0).value, "125/80");
    QCOMPARE(first.readings.at(0).comment, "после сна");
    QCOMPARE(first.readings.at(1).name, "Метформин");
    QVERIFY(report.days.at(1).readings.isEmpty());
}

// Only the two days with entries divide the sums. For kcal, (701.5 + 252) / 2 = 476.75, which the
// PDF prints as 477. For burned, (250 + 0) / 2 = 125.
void TestReportContent::averagesCountOnlyDaysWithEntries()
{
    const Averages averages = gather(fixtureInput()).averages;
    QCOMPARE(averages.days, 2);
    QCOMPARE(averages.eaten.kcal, (701.5 + 252) / 2);
    QCOMPARE(averages.water, (1200.0 + 1500) / 2);
    QCOMPARE(averages.burned, 125.0);
}

void TestReportContent::weightsOfThePeriodWithTheWholeTrend()
{
    const Report report = gather(fixtureInput());
    // Three weighings fall within 10-12 March.
    QCOMPARE(report.weights.size(), 3);
    QCOMPARE(report.weights.at(0).date, QDate(2026, 3, 10));
    // 81 on the first of March starts the trend: 81 + (80,2 - 81) / 10.
    QCOMPARE(std::round(report.weights.at(0).trend * 100) / 100, 80.92);
    // The weighing after the period plays no part.
    QCOMPARE(report.trendText, "Тренд веса: -0,21 кг в неделю");
    QVERIFY(report.measuredNeed.contains("недостаточно данных"));
}

void TestReportContent::measurementsOfThePeriodAndTheirUsedSlots()
{
    // Only the measurement columns holding a value in the period are named, and each row is the
    // date followed by one cell per named column. Over all of March a third column appears, and a
    // row with no value for a column gets an empty cell, as on 5 March.
    Report report = gather(fixtureInput());
    QCOMPARE(report.measurementNames, QStringList({ "Талия", "П. бицепс" }));
    QCOMPARE(report.measurements, QVector<QStringList>({ { "11.03.2026", "79", "32" } }));
    report = gather(fixtureInput(QDate(2026, 3, 1), QDate(2026, 3, 31)));
    QCOMPARE(report.measurementNames, QStringList({ "Талия", "Грудь", "П. бицепс" }));
    QCOMPARE(report.measurements.size(), 3);
    QCOMPARE(report.measurements.at(0), QStringList({ "05.03.2026", "80", "100", "" }));
}

void TestReportContent::emptyPeriod()
{
    // For 1-20 February the fixture yields no days, so every list is empty, the averages count
    // zero days, and the trend text reports too little data.
    const Report report = gather(fixtureInput(QDate(2026, 2, 1), QDate(2026, 2, 20)));
    QVERIFY(report.days.isEmpty());
    QVERIFY(report.weights.isEmpty());
    QVERIFY(report.measurements.isEmpty());
    QCOMPARE(report.averages.days, 0);
    QCOMPARE(report.trendText, "Тренд веса: недостаточно данных");
}

QTEST_GUILESS_MAIN(TestReportContent)
#include "tst_reportcontent.moc"
