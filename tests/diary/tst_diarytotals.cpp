/*
 * Checks peresch1, which rewrites a diary TextGrid in place and returns a DiaryTotals summary.
 * Each test builds a grid from semicolon-separated entry specs with diaryOf, sets fields of
 * DiaryTotalsInput and calls peresch1. It then reads the rebuilt rows: entries sorted and numbered
 * by meal, a total row after each meal when subtotals are on, and a day total row last. It also
 * reads the returned gauges, labels and sums. Together the tests fix how meals split by time gap,
 * how balance and excess texts are worded, and how empty, non-numeric and overflowing cells are
 * handled.
 */
#include "core/DayGrids.h"
#include "core/TextGrid.h"
#include "diary/DiaryTotals.h"

#include <QTest>
#include <memory>

namespace {

// time;name;grams;proteins;fats;carbs;kcal;GI;bread units
QStringList entry(const QString& spec)
{
    // Fields missing from the spec become empty cells up to DiaryColumn::Count, so "08:00;A" gives
    // a full row with only time and name set; a spec with more fields than that keeps them all.
    QStringList row = spec.split(u';');
    while (row.size() < DiaryColumn::Count)
        row.append(QString());
    return row;
}

std::unique_ptr<TextGrid> diaryOf(const QStringList& specs)
{
    // Rows passed to setDataRows are read back from row 1 on; row 0 is never an entry in these
    // tests.
    auto grid = std::make_unique<TextGrid>(DiaryColumn::Count);
    QVector<QStringList> rows;
    for (const QString& spec : specs)
        rows.append(entry(spec));
    grid->setDataRows(rows);
    return grid;
}

// "time name meal" of each row, or the caption of a total row.
QStringList layout(const TextGrid& grid)
{
    QStringList out;
    // Starts at 1 because entries and total rows begin there; the meal column holds the number
    // peresch1 wrote, so the strings also check the numbering.
    for (int r = 1; r < grid.rows(); ++r) {
        const QString time = grid.cell(r, DiaryColumn::Time);
        out << (time.isEmpty()
                ? grid.cell(r, DiaryColumn::Name)
                : time + u' ' + grid.cell(r, DiaryColumn::Name) + u' ' + grid.cell(r, DiaryColumn::Meal));
    }
    return out;
}

} // namespace

class TestDiaryTotals : public QObject
{
    Q_OBJECT
private slots:
    void mealsAreNumberedByGap_data();
    void mealsAreNumberedByGap();
    void oneEntryGivesMealAndDayTotals_data();
    void oneEntryGivesMealAndDayTotals();
    void emptyDayShowsNothing();
    void excessLabelsAndSuffixes_data();
    void excessLabelsAndSuffixes();
    void breadUnitsAndTheirLabel();
    void oldTotalRowsAreRebuiltNotKept();
    void cellsThatAreNotNumbersCountAsZero();
    void absurdNumbersStayFiniteAndPositive();
};

// Each row gives unordered entries, the sort direction, the gap text and the expected layout
// without the day total row, which the test checks apart.
void TestDiaryTotals::mealsAreNumberedByGap_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("earliestFirst");
    QTest::addColumn<QString>("gap");
    QTest::addColumn<QStringList>("expected");
    // Sorted, these are 08:00, 09:00, 10:00 and 10:30, with gaps of 60, 60 and 30 minutes.
    const QStringList fourInAnHour = { "10:30;D", "08:00;A", "10:00;C", "09:00;B" };
    // No gap is over 60, so all four are meal 1, and its one total row comes after the last entry
    // listed, here 08:00.
    QTest::newRow("no gap over 60 minutes, latest first")
        << fourInAnHour << false << "60"
        << QStringList { "10:30 D 1", "10:00 C 1", "09:00 B 1", "08:00 A 1", "Итого за 1-й прием пищи:" };
    // 08:00 to 09:01 is 61 minutes, more than the gap, so B starts meal 2. Numbers still count
    // from the earliest entry though the latest is listed first, and each meal's total follows its
    // own entries.
    QTest::newRow("61 minutes start a new meal, latest first")
        << QStringList { "08:00;A", "09:01;B" } << false << "60"
        << QStringList { "09:01 B 2", "Итого за 2-й прием пищи:", "08:00 A 1", "Итого за 1-й прием пищи:" };
    QTest::newRow("61 minutes start a new meal, earliest first")
        << QStringList { "09:01;B", "08:00;A" } << true << "60"
        << QStringList { "08:00 A 1", "Итого за 1-й прием пищи:", "09:01 B 2", "Итого за 2-й прием пищи:" };
    // With a gap of 15, each of the 60, 60 and 30 minute steps exceeds it, so every entry is its
    // own meal with its own total.
    QTest::newRow("gap of 15 splits the hour")
        << fourInAnHour << true << "15"
        << QStringList { "08:00 A 1", "Итого за 1-й прием пищи:", "09:00 B 2",
               "Итого за 2-й прием пищи:", "10:00 C 3", "Итого за 3-й прием пищи:", "10:30 D 4",
               "Итого за 4-й прием пищи:" };
    // 08:00 to 09:00 is exactly 60 minutes and stays one meal, so only a gap over the limit
    // splits.
    QTest::newRow("empty gap means 60") << QStringList { "08:00;A",
        "09:00;B" } << true << "" << QStringList { "08:00 A 1", "09:00 B 1", "Итого за 1-й прием пищи:" };
    // Equal times fall back to the name, and latest-first reverses that order too, so Банан comes
    // before Апельсин.
    QTest::newRow("same time: by name, latest first")
        << QStringList { "12:00;Апельсин", "12:00;Банан" } << false << "60"
        << QStringList { "12:00 Банан 1", "12:00 Апельсин 1", "Итого за 1-й прием пищи:" };
    QTest::newRow("same time: by name, earliest first")
        << QStringList { "12:00;Банан", "12:00;Апельсин" } << true << "60"
        << QStringList { "12:00 Апельсин 1", "12:00 Банан 1", "Итого за 1-й прием пищи:" };
    // 71582797 hours are 4294967820 minutes, which cut to 32 bits would be 08:44.
    QTest::newRow("a time of millions of hours is far from 08:00")
        << QStringList { "71582797:00;B", "08:00;A" } << true << "60"
        << QStringList { "08:00 A 1", "Итого за 1-й прием пищи:", "71582797:00 B 2",
               "Итого за 2-й прием пищи:" };
    // Hours and minutes at both ends of the 32-bit int range still sort apart and split into two
    // meals, with no wrap bringing them close.
    QTest::newRow("the largest hours and minutes")
        << QStringList { "2147483647:2147483647;B", "-2147483648:-2147483648;A" } << true << "60"
        << QStringList { "-2147483648:-2147483648 A 1",
               "Итого за 1-й прием пищи:", "2147483647:2147483647 B 2", "Итого за 2-й прием пищи:" };
}

void TestDiaryTotals::mealsAreNumberedByGap()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, earliestFirst);
    QFETCH(QString, gap);
    QFETCH(QStringList, expected);
    auto diary = diaryOf(entries);
    TextGrid& grid = *diary;
    DiaryTotalsInput input;
    input.earliestFirst = earliestFirst;
    input.mealGap = gap;
    // The same grid is read after the call, since peresch1 sorts the entries and inserts the total
    // rows into it.
    const DiaryTotals totals = peresch1(grid, input);
    QStringList got = layout(grid);
    // The day total row is always last; taking it off leaves only entries and meal totals to
    // compare.
    QVERIFY(got.takeLast().contains("Итого за день"));
    QCOMPARE(got, expected);
    // An empty gap is reported back as "60", the value it was treated as; any other gap text comes
    // back unchanged.
    QCOMPARE(totals.mealGap, gap.isEmpty() ? QString("60") : gap);
}

void TestDiaryTotals::oneEntryGivesMealAndDayTotals_data()
{
    QTest::addColumn<bool>("roundEnergy");
    QTest::addColumn<bool>("subtotals");
    QTest::addColumn<QString>("balance");
    // With factors 4.1/9.3/4.1, 10 g protein, 5 g fat and 30 g carbs give 41, 46.5 and 123 out of
    // 210.5: 19.48%, 22.09% and 58.43%, shown as 19/22/58.
    QTest::newRow("4.1/9.3/4.1") << false << true << "Баланс 19/22/58  |  Итого за день: ";
    // With 4/9/4 the same grams give 40, 45 and 120 out of 205: 19.5%, 21.95% and 58.5%, shown as
    // 20/22/59, so halves round up.
    QTest::newRow("4/9/4") << true << true << "Баланс 20/22/59  |  Итого за день: ";
    QTest::newRow("no subtotals") << false << false << "Баланс 19/22/58  |  Итого за день: ";
}

void TestDiaryTotals::oneEntryGivesMealAndDayTotals()
{
    QFETCH(bool, roundEnergy);
    QFETCH(bool, subtotals);
    QFETCH(QString, balance);
    auto diary = diaryOf({ "08:00;Каша;250;10;5;30;205;;2,5" });
    TextGrid& grid = *diary;
    DiaryTotalsInput input;
    input.showSubtotals = subtotals;
    input.factors = EnergyFactors::forRounding(roundEnergy);
    const DiaryTotals totals = peresch1(grid, input);
    const QStringList sums = { "250", "10", "5", "30", "205" };
    // Row 1 holds the entry; the meal total, when shown, is row 2 and pushes the day total down to
    // row 3.
    int row = 2;
    if (subtotals) {
        QCOMPARE(grid.cell(2, DiaryColumn::Name), QStringLiteral("Итого за 1-й прием пищи:"));
        // The meal total copies the five sums from grams to kcal, the same values as the single
        // entry.
        QCOMPARE(grid.rowCells(2).mid(DiaryColumn::Grams, 5), sums);
        QCOMPARE(grid.cell(2, DiaryColumn::Meal), QStringLiteral("1"));
        row = 3;
    }
    // Nothing follows the day total row.
    QCOMPARE(grid.rows(), row + 1);
    QCOMPARE(grid.cell(row, DiaryColumn::Name), balance);
    QCOMPARE(grid.rowCells(row).mid(DiaryColumn::Grams, 5), sums);
    // The day total row carries no meal number, unlike the meal total row, which shows "1".
    QCOMPARE(grid.cell(row, DiaryColumn::Meal), QString());
    QCOMPARE(totals.eaten.kcal, 205.0);
    QCOMPARE(totals.kcalGauge.label, QStringLiteral("205 ккал"));
    QCOMPARE(totals.proteinsGauge.label, QStringLiteral("10 г"));
}

void TestDiaryTotals::emptyDayShowsNothing()
{
    // Only leftover total rows with no time, so no entries remain once they are dropped.
    auto diary = diaryOf({ ";Итого за 1-й прием пищи:;100", ";Баланс" });
    TextGrid& grid = *diary;
    const DiaryTotals totals = peresch1(grid, DiaryTotalsInput());
    QVERIFY(totals.empty);
    // Old total rows are removed and no new ones are written: one blank row is left after row 0.
    QCOMPARE(grid.rows(), 2);
    QCOMPARE(grid.rowCells(1).join(""), QString());
    // The kcal gauge still gets a label, "0 ккал", while the proteins label stays empty on an
    // empty day.
    QCOMPARE(totals.kcalGauge.label, QStringLiteral("0 ккал"));
    QCOMPARE(totals.kcalGauge.value, 0);
    QCOMPARE(totals.proteinsGauge.label, QString());
    QCOMPARE(totals.kcalGauge.excess, QString());
}

void TestDiaryTotals::excessLabelsAndSuffixes_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("burned");
    QTest::addColumn<bool>("subtract");
    QTest::addColumn<QString>("kcalLabel");
    QTest::addColumn<QString>("kcalExcess");
    QTest::addColumn<QString>("kcalSuffix");
    QTest::addColumn<QString>("proteinsExcess");
    QTest::addColumn<QString>("proteinsSuffix");
    // 2200 kcal over a limit of 2000 is 200 over, which is 10%; 130 g protein over the norm of 100
    // is 30 over, which is 30%.
    QTest::newRow("over the limit and the protein norm")
        << "08:00;Мясо;500;130;10;10;2200" << 2000.0 << 0.0 << false << "2200 ккал"
        << "(2000) + 200"
        << "% +10%"
        << "(100) + 30"
        << "% +30%";
    // 2200 eaten minus 400 burned is 1800, under 2000, so there is no excess and the suffix is a
    // bare "%".
    QTest::newRow("burned kcal subtracted")
        << "08:00;Мясо;500;50;10;10;2200" << 2000.0 << 400.0 << true << "1800 ккал"
        << ""
        << "%"
        << ""
        << "%";
    // Without subtractBurned, the 400 burned are ignored and the 2200 stay 200 over the limit.
    QTest::newRow("burned kcal kept while the option is off")
        << "08:00;Мясо;500;50;10;10;2200" << 2000.0 << 400.0 << false << "2200 ккал"
        << "(2000) + 200"
        << "% +10%"
        << ""
        << "%";
    // 2200 against a limit of 2200 shows no excess: only a total above the limit counts.
    QTest::newRow("exactly at the limit, no excess")
        << "08:00;Мясо;500;50;10;10;2200" << 2200.0 << 0.0 << false << "2200 ккал"
        << ""
        << "%"
        << ""
        << "%";
    // A zero limit gives no excess at all, however much is eaten.
    QTest::newRow("no limit, no excess")
        << "08:00;Мясо;500;50;10;10;2200" << 0.0 << 0.0 << false << "2200 ккал"
        << ""
        << "%"
        << ""
        << "%";
}

void TestDiaryTotals::excessLabelsAndSuffixes()
{
    QFETCH(QString, entry);
    QFETCH(double, limit);
    QFETCH(double, burned);
    QFETCH(bool, subtract);
    auto diary = diaryOf({ entry });
    TextGrid& grid = *diary;
    DiaryTotalsInput input;
    input.norms.kcal = limit;
    input.burnedKcal = burned;
    input.subtractBurned = subtract;
    // The same protein norm applies to every row: 130 g exceeds it, 50 g does not.
    input.norms.proteins = 100;
    const DiaryTotals totals = peresch1(grid, input);
    QTEST(totals.kcalGauge.label, "kcalLabel");
    QTEST(totals.kcalGauge.excess, "kcalExcess");
    QTEST(totals.kcalGauge.suffix, "kcalSuffix");
    QTEST(totals.proteinsGauge.excess, "proteinsExcess");
    QTEST(totals.proteinsGauge.suffix, "proteinsSuffix");
    // The day total row and the stored day keep what was eaten.
    QCOMPARE(grid.cell(grid.lastRow(), DiaryColumn::Kcal), QStringLiteral("2200"));
    QCOMPARE(totals.eaten.kcal, 2200.0);
}

void TestDiaryTotals::breadUnitsAndTheirLabel()
{
    // Bread units 3,45 and 1,2, with an empty cell for C; the comma is the decimal sign in both
    // input and output.
    auto diary = diaryOf(
        { "08:00;A;100;1;1;41,4;100;;3,45", "08:10;B;100;1;1;14,4;100;;1,2", "08:20;C;100;1;1;0;1;;" });
    TextGrid& grid = *diary;
    DiaryTotalsInput input;
    input.breadUnitsOff = false;
    const DiaryTotals totals = peresch1(grid, input);
    // 3.45 + 1.2 = 4.65, and the label keeps two decimals.
    QCOMPARE(totals.breadUnitLabel, QStringLiteral("XE: 4,65"));
    // The day total cell shows one decimal, so the same 4.65 appears as 4,6.
    QCOMPARE(grid.cell(grid.lastRow(), DiaryColumn::BreadUnits), QStringLiteral("4,6"));
    input.breadUnitsOff = true;
    // Run again on the already totalled grid, the label is empty once breadUnitsOff is set.
    QCOMPARE(peresch1(grid, input).breadUnitLabel, QString());
}

void TestDiaryTotals::oldTotalRowsAreRebuiltNotKept()
{
    // 08:00 to 09:30 is 90 minutes, over the default gap, so the two entries are two meals.
    auto diary = diaryOf({ "08:00;A;100;1;1;1;10", "09:30;B;100;1;1;1;20" });
    TextGrid& grid = *diary;
    DiaryTotalsInput input;
    peresch1(grid, input);
    const QStringList first = layout(grid);
    // A second run on a grid that already holds total rows must drop them and give the same
    // layout, not add a second set.
    peresch1(grid, input);
    QCOMPARE(layout(grid), first);
    input.showSubtotals = false;
    peresch1(grid, input);
    // Row 0, two entries and the day total: without subtotals the two meal totals go.
    QCOMPARE(grid.rows(), 4);
}

void TestDiaryTotals::cellsThatAreNotNumbersCountAsZero()
{
    // "сто", "x" and "десять" are not numbers and count as 0.
    auto diary = diaryOf({ "08:00;A;сто;x;1;1;десять", "08:10;B;100;2;1;1;20" });
    TextGrid& grid = *diary;
    const DiaryTotals totals = peresch1(grid, DiaryTotalsInput());
    // Only B's 20 kcal and 2 g protein add up; A's unreadable cells add nothing.
    QCOMPARE(totals.eaten.kcal, 20.0);
    QCOMPARE(totals.eaten.proteins, 2.0);
    // 0 from "сто" plus B's 100.
    QCOMPARE(grid.cell(grid.lastRow(), DiaryColumn::Grams), QStringLiteral("100"));
}

void TestDiaryTotals::absurdNumbersStayFiniteAndPositive()
{
    // Two entries whose sums go beyond what a double holds, as a damaged day file can give.
    auto diary = diaryOf({ "08:00;A;1e308;1e308;1;1;1e308", "08:10;B;1e308;1e308;1;1;1e308" });
    TextGrid& grid = *diary;
    DiaryTotalsInput input;
    input.norms.kcal = 2000;
    input.norms.proteins = 100;
    // Each 1e308 pair adds to more than the largest double, so the sums overflow; the test expects
    // every such total to show as one finite value.
    const DiaryTotals totals = peresch1(grid, input);
    const QString largest = QStringLiteral("9007199254740992");
    // The gauge value, its label, the grid cells and the protein label all show this one number.
    QCOMPARE(totals.kcalGauge.value, 9007199254740992LL);
    QCOMPARE(totals.kcalGauge.label, largest + " ккал");
    // The kcal excess is that number less the limit, 9007199254740992 − 2000 = 9007199254738992,
    // while the protein excess below keeps the full number.
    QCOMPARE(totals.kcalGauge.excess, "(2000) + 9007199254738992");
    QCOMPARE(totals.kcalGauge.suffix, "% +" + largest + "%");
    QCOMPARE(totals.proteinsGauge.label, largest + " г");
    QCOMPARE(totals.proteinsGauge.excess, "(100) + " + largest);
    const int last = grid.lastRow();
    // The balance shows 0/0/0 for these sums.
    QCOMPARE(grid.cell(last, DiaryColumn::Name), QStringLiteral("Баланс 0/0/0  |  Итого за день: "));
    QCOMPARE(grid.cell(last, DiaryColumn::Grams), largest);
    QCOMPARE(grid.cell(last, DiaryColumn::Kcal), largest);
}

QTEST_GUILESS_MAIN(TestDiaryTotals)
#include "tst_diarytotals.moc"
