/*
 * Tests Statistics::compute, Statistics::sharesOf and Statistics::exportLines on day records built
 * in memory; one test also reads a fixture file. The helpers write a day's text lines with the
 * section markers "1%%" to "5%%", parse them into shared DayRecord entries, and collect them into
 * an Input with a fixed today so every expected date is constant. Each test checks the Result that
 * compute returns: day rows newest first, then an averages row, the chart points, the summary text
 * and the last filled day. The data-driven tests pair each _data function with the test of the
 * same name through QFETCH columns.
 */
#include "core/TextFile.h"
#include "core/TextGrid.h"
#include "stats/Statistics.h"

#include <QTest>
#include <cmath>

using Statistics::Input;
using Statistics::Result;

namespace {

// A fixed today keeps the expected dates constant; filledDays puts its newest day on 19.05.2026.
const QDate kToday(2026, 5, 20);
// The fixture folder comes from a build-defined macro; the trailing slash lets file names be
// appended directly.
const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';

// The values of a day's totals section, kept as text so a test can supply empty or unparsable
// cells; a field cleared to empty becomes an empty line in the record.
struct Totals
{
    QString kcal = QStringLiteral("2000");
    QString weight = QStringLiteral("80");
    QString proteins = QStringLiteral("100");
    QString fats = QStringLiteral("70");
    QString carbs = QStringLiteral("240");
    QString burned = QStringLiteral("300");
    QString water = QStringLiteral("1500");
};

// Lines come out in file order: the comment, one line per product, "1%%" with kcal, weight,
// proteins, fats and carbohydrates, "2%%", one line per activity, "3%%" with burned and water,
// then "4%%" and "5%%". With the defaults this is 15 lines.
QStringList dayLines(const Totals& t, const QString& comment = QString(),
    const QStringList& products = { QStringLiteral("Гречка") },
    const QStringList& activities = { QStringLiteral("Бег") })
{
    QStringList lines { comment };
    for (const QString& product : products)
        lines << product + QStringLiteral(";100;12;3;60;300;;5;40;08:00;;;");
    lines << "1%%" << t.kcal << t.weight << t.proteins << t.fats << t.carbs << "2%%";
    for (const QString& activity : activities)
        lines << activity + QStringLiteral(";30;300;");
    lines << "3%%" << t.burned << t.water << "4%%"
          << "5%%";
    return lines;
}

DayRecordCache::Day day(const QDate& date, const QStringList& lines)
{
    // The second member is left empty; only the date and the parsed record vary between tests.
    return { date, QString(), std::make_shared<const DayRecord>(DayRecord::fromLines(lines)) };
}

// days filled days, the newest yesterday.
Input filledDays(int days, const Totals& totals = {})
{
    Input input;
    input.today = kToday;
    // A need of 2500 against the default 2000 kcal gives the deficit cell "500 |20%" that many
    // tests expect: 500 is 20 % of 2500.
    input.dailyNeed = 2500;
    input.weight = QStringLiteral("80");
    // The loop counts down so days are appended oldest first: filledDays(3) gives 17, 18 and 19
    // May. filledDays(0) leaves days empty but still sets today, the need and the weight.
    for (int i = days; i >= 1; --i)
        input.days.append(day(kToday.addDays(-i), dayLines(totals)));
    return input;
}

// Row 0 is the newest listed day, and row dayRows is the averages row.
QString cell(const Result& result, int row, int column)
{
    return result.rows.at(row).at(column);
}

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT
private slots:
    void noDayFiles();
    void unlistedFileCountsOnlyInTheDayCount();
    void periodTakesTheNewestFiles_data();
    void periodTakesTheNewestFiles();
    void dayRowColumns_data();
    void dayRowColumns();
    void deficitAboveTheNeedLowersTheAverage();
    void perKgColumnsNeedABodyWeight_data();
    void perKgColumnsNeedABodyWeight();
    void averagesSkipEmptyCells();
    void unparsableNumbersCountAsZero();
    void daysWithoutWeightAreMissingFromEveryChart();
    void trendStartsBeforeThePeriod();
    void summaryWeightChange_data();
    void summaryWeightChange();
    void lastFilledDay_data();
    void lastFilledDay();
    void eatenProductsAndActivities();
    void pieShares_data();
    void pieShares();
    void exportLines();
};

// With no days the result still holds one row of empty cells, has no chart points and an invalid
// last filled day, and the summary reports one day.
void TestStatistics::noDayFiles()
{
    Input input;
    input.today = kToday;
    const Result result = Statistics::compute(input);
    QCOMPARE(result.dayRows, 0);
    QCOMPARE(result.rows, QVector<QStringList>({ QStringList(StatsColumn::Count, QString()) }));
    QVERIFY(result.points.isEmpty());
    QVERIFY(!result.lastFilledDay.isValid());
    QCOMPARE(result.summary, "Дней: 1 | Изменение веса: 0 кг");
}

void TestStatistics::unlistedFileCountsOnlyInTheDayCount()
{
    Input input = filledDays(2);
    // The inserted record stops after its totals and has no later sections. It is inserted between
    // the two filled days, so the input is not in date order.
    input.days.insert(1, day(kToday.addDays(-3), { "без сжигателя", "1%%", "900", "80", "1", "1", "1" }));
    // The record does not appear in the rows (row 2 is already the averages row), but its date
    // still widens the summary's span: 17 to 19 May gives "Дней: 2".
    const Result result = Statistics::compute(input);
    QCOMPARE(result.dayRows, 2);
    QCOMPARE(cell(result, 0, StatsColumn::Date), "19.05.2026");
    QCOMPARE(cell(result, 1, StatsColumn::Date), "18.05.2026");
    QCOMPARE(cell(result, 2, StatsColumn::Date), "В среднем:");
    QVERIFY(result.summary.startsWith("Дней: 2 |"));
}

void TestStatistics::periodTakesTheNewestFiles_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("oldest");
    // A period longer than the file list shows all 12 files, down to 08.05 (today minus 12). A
    // period of 7 stops at 13.05, and a period of 0 shows no day rows.
    QTest::newRow("1000 of 12") << 12 << 1000 << 12 << "08.05.2026";
    QTest::newRow("7 of 12") << 12 << 7 << 7 << "13.05.2026";
    QTest::newRow("12 of 12") << 12 << 12 << 12 << "08.05.2026";
    QTest::newRow("empty period field") << 12 << 0 << 0 << "";
}

void TestStatistics::periodTakesTheNewestFiles()
{
    QFETCH(int, files);
    QFETCH(int, period);
    QFETCH(int, rows);
    QFETCH(QString, oldest);
    Input input = filledDays(files);
    input.period = period;
    const Result result = Statistics::compute(input);
    QCOMPARE(result.dayRows, rows);
    // The averages row is present even when the period lists no day, hence rows + 1.
    QCOMPARE(result.rows.size(), rows + 1);
    if (rows > 0)
        QCOMPARE(cell(result, rows - 1, StatsColumn::Date), oldest);
    // The summary ignores the period: for these consecutive dates, 12 files always give "Дней:
    // 11".
    QVERIFY(result.summary.startsWith(QStringLiteral("Дней: %1 |").arg(files - 1)));
}

void TestStatistics::dayRowColumns_data()
{
    QTest::addColumn<QString>("kcal");
    QTest::addColumn<QString>("proteins");
    QTest::addColumn<QString>("carbs");
    QTest::addColumn<QStringList>("expected"); // columns 2, 3, 6, 8, 9, 12

    // 100 g proteins × 4,1 = 410 of 2000 kcal: 20,5 % rounds half to even.
    QTest::newRow("shares") << "2000"
                            << "100"
                            << "240"
                            << QStringList { "100 |20%", "1,25", "240 |49%", "2000", "500 |20%", "20" };
    // At 0 kcal the macro cells show plain grams with no share, and the whole need counts as
    // deficit: 2500 of 2500 is 100 %.
    QTest::newRow("0 kcal shows plain grams")
        << "0"
        << "100"
        << "240" << QStringList { "100", "1,25", "240", "0", "2500 |100%", "20" };
    // 1999,5 rounds to the even 2000, so the deficit stays 500 |20%. Zero grams are shown as "0"
    // with no share.
    QTest::newRow("kcal rounded half to even")
        << "1999,5"
        << "0"
        << "0" << QStringList { "0", "0", "0", "2000", "500 |20%", "0" };
    // An empty carbohydrate cell is shown as "0", and the bread-unit cell that depends on it
    // becomes 0 as well.
    QTest::newRow("empty carbohydrates")
        << "2000"
        << "100"
        << "" << QStringList { "100 |20%", "1,25", "0", "2000", "500 |20%", "0" };
}

void TestStatistics::dayRowColumns()
{
    QFETCH(QString, kcal);
    QFETCH(QString, proteins);
    QFETCH(QString, carbs);
    QFETCH(QStringList, expected);
    Totals totals;
    totals.kcal = kcal;
    totals.proteins = proteins;
    totals.carbs = carbs;
    const Result result = Statistics::compute(filledDays(1, totals));
    const QStringList shown { cell(result, 0, StatsColumn::Proteins),
        cell(result, 0, StatsColumn::ProteinsPerKg), cell(result, 0, StatsColumn::Carbs),
        cell(result, 0, StatsColumn::Kcal), cell(result, 0, StatsColumn::Deficit),
        cell(result, 0, StatsColumn::BreadUnits) };
    QCOMPARE(shown, expected);
    // Burned and water are copied through as text, with no share appended.
    QCOMPARE(cell(result, 0, StatsColumn::Burned), "300");
    QCOMPARE(cell(result, 0, StatsColumn::Water), "1500");
}

void TestStatistics::deficitAboveTheNeedLowersTheAverage()
{
    Input input = filledDays(2);
    Totals above;
    above.kcal = QStringLiteral("3100");
    // This adds a 3100 kcal day for today, 600 above the need; it becomes row 0 because it is the
    // newest.
    input.days.append(day(kToday, dayLines(above)));
    const Result result = Statistics::compute(input);
    // A negative deficit leaves its own cell empty but still enters the average; row 3 is the
    // averages row after three day rows.
    QCOMPARE(cell(result, 0, StatsColumn::Deficit), QString());
    QCOMPARE(cell(result, 1, StatsColumn::Deficit), "500 |20%");
    // (−600 + 500 + 500) / 3
    QCOMPARE(cell(result, 3, StatsColumn::Deficit), "133");
}

void TestStatistics::perKgColumnsNeedABodyWeight_data()
{
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("perKg");
    QTest::newRow("80") << "80"
                        << "1,25";
    // A body weight that is zero, empty, not a number or negative leaves every per-kg cell empty;
    // 80 gives 100 / 80 = 1,25.
    QTest::newRow("0") << "0"
                       << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("not a number") << "восемьдесят"
                                  << "";
    QTest::newRow("negative") << "-80"
                              << "";
}

void TestStatistics::perKgColumnsNeedABodyWeight()
{
    QFETCH(QString, weight);
    QFETCH(QString, perKg);
    Input input = filledDays(3);
    input.weight = weight;
    const Result result = Statistics::compute(input);
    // All three per-kg columns are checked both in the newest day row and in the averages row (row
    // 3 for three days).
    for (int column : { StatsColumn::ProteinsPerKg, StatsColumn::FatsPerKg, StatsColumn::CarbsPerKg }) {
        QCOMPARE(cell(result, 0, column).isEmpty(), perKg.isEmpty());
        QCOMPARE(cell(result, 3, column).isEmpty(), perKg.isEmpty());
    }
    QCOMPARE(cell(result, 0, StatsColumn::ProteinsPerKg), perKg);
    QCOMPARE(cell(result, 3, StatsColumn::ProteinsPerKg), perKg);
}

void TestStatistics::averagesSkipEmptyCells()
{
    Input input = filledDays(0);
    Totals noBurner;
    // Clearing burned and water on the older day shows that an empty cell is left out of the
    // average rather than counted as 0: the average is 400, not (0 + 400) / 2 = 200.
    noBurner.burned.clear();
    noBurner.water.clear();
    Totals burner;
    burner.burned = QStringLiteral("400");
    burner.water = QStringLiteral("2001");
    input.days = { day(kToday.addDays(-2), dayLines(noBurner)), day(kToday.addDays(-1), dayLines(burner)) };
    const Result result = Statistics::compute(input);
    QCOMPARE(cell(result, 2, StatsColumn::Burned), "400");
    QCOMPARE(cell(result, 2, StatsColumn::Water), "2001");
    QCOMPARE(cell(result, 2, StatsColumn::Kcal), "2000");
    // Weight and comment stay empty in the averages row, even though both days have a weight of
    // 80.
    QCOMPARE(cell(result, 2, StatsColumn::Weight), QString());
    QCOMPARE(cell(result, 2, StatsColumn::Comment), QString());
}

void TestStatistics::unparsableNumbersCountAsZero()
{
    // The fixture's contents are checked only through the cells they produce; the day built from
    // it is placed on today, after yesterday's default day.
    const TextFile::LinesResult file = TextFile::readLines(kFixtures + "day-unparsable-totals.txt");
    QVERIFY(file.ok);
    Input input = filledDays(1);
    input.days.append(day(kToday, file.lines));
    const Result result = Statistics::compute(input);
    QCOMPARE(result.dayRows, 2);
    QCOMPARE(cell(result, 0, StatsColumn::Kcal), "342");
    // The weight cell keeps the text as stored even though it does not parse as a number.
    QCOMPARE(cell(result, 0, StatsColumn::Weight), "7O,2");
    QCOMPARE(cell(result, 0, StatsColumn::Fats), "0");
    QCOMPARE(cell(result, 0, StatsColumn::Burned), "сто");
    // The averages count the damaged cells as 0.
    QCOMPARE(cell(result, 2, StatsColumn::Burned), "150");
    QCOMPARE(cell(result, 2, StatsColumn::Fats), "35");
    // A weight that is no number is no point of the charts.
    QCOMPARE(result.points.size(), 1);
    // The unreadable weight counts as 0 against yesterday's 80, which gives -80.
    QCOMPARE(result.summary, "Дней: 1 | Изменение веса: -80 кг");
}

void TestStatistics::daysWithoutWeightAreMissingFromEveryChart()
{
    Input input = filledDays(0);
    Totals weighed;
    weighed.weight = QStringLiteral("81,5");
    weighed.burned.clear();
    Totals unweighed;
    unweighed.weight.clear();
    unweighed.kcal = QStringLiteral("3000");
    input.days = { day(QDate(2026, 5, 1), dayLines(weighed)), day(QDate(2026, 5, 2), dayLines(unweighed)),
        day(QDate(2026, 5, 3), dayLines({})) };
    const Result result = Statistics::compute(input);
    // Only the weighed days 1 and 3 become points; the 3000 kcal day without a weight is dropped.
    // Labels use dd.MM.
    QCOMPARE(result.points.size(), 2);
    QCOMPARE(result.points.at(0).label, "01.05");
    QCOMPARE(result.points.at(0).weight, 81.5);
    QCOMPARE(result.points.at(0).eaten, 2000.0);
    // A cleared burned cell becomes 0 in the point rather than removing the point.
    QCOMPARE(result.points.at(0).burned, 0.0);
    QCOMPARE(result.points.at(1).label, "03.05");
    QCOMPARE(result.points.at(1).burned, 300.0);
}

void TestStatistics::trendStartsBeforeThePeriod()
{
    // Ten days at 90 kg, then ten at 80: a week's period sees only 80, the trend still remembers 90.
    Input input = filledDays(0);
    for (int d = 20; d >= 1; --d) {
        Totals totals;
        totals.weight = d > 10 ? QStringLiteral("90") : QStringLiteral("80");
        // An unweighed day inside the period moves neither the trend nor the points.
        if (d == 3)
            totals.weight.clear();
        // A weight field left at 0 is a point of the chart, as it always was, but no weighing.
        if (d == 2)
            totals.weight = QStringLiteral("0");
        input.days.append(day(kToday.addDays(-d), dayLines(totals)));
    }
    input.period = 7;
    const Result result = Statistics::compute(input);
    // The period covers days 7 to 1; leaving out the unweighed day 3 leaves six points, and index
    // 4 is day 2.
    QCOMPARE(result.points.size(), 6);
    QCOMPARE(result.points.first().weight, 80.0);
    QCOMPARE(result.points.at(4).weight, 0.0);
    // It keeps the trend of the last weighing before it: 80 + 10 × 0,9^7.
    QCOMPARE(std::round(result.points.at(4).trend * 1000) / 1000,
        std::round((80 + 10 * std::pow(0.9, 7)) * 1000) / 1000);
    // 80 + 10 × 0,9^k after the k-th weighing of 80.
    QCOMPARE(std::round(result.points.first().trend * 1000) / 1000, 80 + 10 * std::pow(0.9, 4));
    QCOMPARE(std::round(result.points.last().trend * 1000) / 1000,
        std::round((80 + 10 * std::pow(0.9, 8)) * 1000) / 1000);
    // weeklyTrendChange is optional; here it is set and shows a fall of more than 2 kg.
    QVERIFY(result.weeklyTrendChange);
    QVERIFY(*result.weeklyTrendChange < -2);
}

void TestStatistics::summaryWeightChange_data()
{
    QTest::addColumn<QStringList>("weights"); // oldest first
    QTest::addColumn<QString>("summary");
    // The change runs from the first to the last non-empty weight and carries an explicit sign: 80
    // to 81,25 gives +1,25. Empty weights at either end are skipped.
    QTest::newRow("gained") << QStringList { "80", "", "81,25" } << "Дней: 2 | Изменение веса: +1,25 кг";
    QTest::newRow("lost") << QStringList { "", "80", "", "78,5", "" } << "Дней: 4 | Изменение веса: -1,5 кг";
    QTest::newRow("no weight") << QStringList { "", "" } << "Дней: 1 | Изменение веса: 0 кг";
}

void TestStatistics::summaryWeightChange()
{
    QFETCH(QStringList, weights);
    QFETCH(QString, summary);
    Input input = filledDays(0);
    for (int i = 0; i < weights.size(); ++i) {
        Totals totals;
        totals.weight = weights.at(i);
        input.days.append(day(QDate(2026, 5, 1).addDays(i), dayLines(totals)));
    }
    QCOMPARE(Statistics::compute(input).summary, summary);
}

void TestStatistics::lastFilledDay_data()
{
    QTest::addColumn<QList<QDate>>("listed");
    QTest::addColumn<QDate>("expected");
    // The last filled day is the newest listed date before today; a file for today is passed over,
    // and if nothing older exists the date is invalid.
    QTest::newRow("newest is not today")
        << QList<QDate> { QDate(2026, 5, 10), QDate(2026, 5, 12) } << QDate(2026, 5, 12);
    QTest::newRow("newest is today") << QList<QDate> { QDate(2026, 5, 10), kToday } << QDate(2026, 5, 10);
    QTest::newRow("only today") << QList<QDate> { kToday } << QDate();
    QTest::newRow("none") << QList<QDate> {} << QDate();
}

void TestStatistics::lastFilledDay()
{
    QFETCH(QList<QDate>, listed);
    QFETCH(QDate, expected);
    Input input = filledDays(0);
    for (const QDate& date : listed)
        input.days.append(day(date, dayLines({})));
    QCOMPARE(Statistics::compute(input).lastFilledDay, expected);
}

void TestStatistics::eatenProductsAndActivities()
{
    Input input = filledDays(0);
    input.days = { day(QDate(2026, 5, 1), dayLines({}, "", { "Гречка", "Кефир" }, { "Плавание", "Бег" })),
        day(QDate(2026, 5, 2), dayLines({}, "", { "гречка", "Яблоко" }, { "Бег", "Ходьба" })) };
    const Result result = Statistics::compute(input);
    // Product names are lowercased into a set, so "Гречка" and "гречка" count once. Activities
    // keep their case and appear once each.
    QCOMPARE(result.eatenProducts, QSet<QString>({ "гречка", "кефир", "яблоко" }));
    QCOMPARE(result.activities, QStringList({ "Бег", "Ходьба", "Плавание" }));
}

void TestStatistics::pieShares_data()
{
    QTest::addColumn<QStringList>("cells"); // proteins, fats, carbohydrates
    QTest::addColumn<bool>("empty");
    QTest::addColumn<double>("fatEnergy");
    // The leading grams are read and the " |NN%" suffix is ignored; with the default
    // EnergyFactors, 70 g fats give 651.
    QTest::newRow("shares") << QStringList { "100 |20%", "70 |33%", "240 |49%" } << false << 651.0;
    QTest::newRow("plain grams") << QStringList { "100", "70", "240" } << false << 651.0;
    // Zero or empty grams in all three cells make the shares empty.
    QTest::newRow("all zero") << QStringList { "0", "0", "0" } << true << 0.0;
    QTest::newRow("empty row") << QStringList { "", "", "" } << true << 0.0;
}

void TestStatistics::pieShares()
{
    QFETCH(QStringList, cells);
    QFETCH(bool, empty);
    QFETCH(double, fatEnergy);
    // All other columns stay empty; only the three macro cells are filled.
    QStringList row(StatsColumn::Count, QString());
    row[StatsColumn::Proteins] = cells.at(0);
    row[StatsColumn::Fats] = cells.at(1);
    row[StatsColumn::Carbs] = cells.at(2);
    const Statistics::EnergyShares shares = Statistics::sharesOf(row, EnergyFactors {});
    QCOMPARE(shares.isEmpty(), empty);
    QCOMPARE(shares.fats, fatEnergy);
}

void TestStatistics::exportLines()
{
    Input input = filledDays(1);
    // The replaced day carries a comment, but the comment column is not part of the export.
    input.days.first() = day(kToday.addDays(-1), dayLines({}, "комментарий"));
    const Result result = Statistics::compute(input);
    TextGrid table(QStringList { "Дата", "Вес", "Белки", "Б/кг", "Жиры", "Ж/кг", "Углеводы", "У/кг", "ккал",
        "Дефицит", "Сжигатель", "Вода", "ХЕ", "", "Комментарий" });
    table.setDataRows(result.rows);
    // The export leaves out the kcal column, the unnamed column and the comment, so each line has
    // 12 fields ending with ';'. Fats per kg is 70 / 80 = 0,875, shown as 0,87; carbs per kg is
    // 240 / 80 = 3. The averages row shows the deficit as 500 without a share.
    QCOMPARE(Statistics::exportLines(table),
        QStringList({ "Дата;Вес;Белки;Б/кг;Жиры;Ж/кг;Углеводы;У/кг;Дефицит;Сжигатель;Вода;ХЕ;",
            "19.05.2026;80;100;1,25;70;0,87;240;3;500 |20%;300;1500;20;",
            "В среднем:;;100;1,25;70;0,87;240;3;500;300;1500;;" }));

    TextGrid empty(StatsColumn::Count);
    // A grid with no headers or data still exports two lines of 12 empty fields.
    QCOMPARE(Statistics::exportLines(empty), QStringList({ ";;;;;;;;;;;;", ";;;;;;;;;;;;" }));
}

// The tests run without a GUI application. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
