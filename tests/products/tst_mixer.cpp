/*
 * Checks the mixer's table arithmetic and texts without any window. tableOf fills a TextGrid with
 * MixerTable headers and ingredient rows. MixerTable::Recompute puts the totals row last and
 * returns the dish weight and per-100-gram values. SplitIntoPortions divides a dish into portions,
 * and MixerTexts renders plain, forum and export text from a recomputed table. Numbers enter and
 * leave as strings with a decimal comma; the tests pin rounding, empty and invalid input, and the
 * totals row staying last.
 */
#include "core/TextGrid.h"
#include "products/MixerTable.h"
#include "products/MixerTexts.h"

#include <QTest>
#include <memory>

namespace {

using Rows = QVector<QStringList>;

// Fields in export-header order: name, grams, proteins, fats, carbohydrates, kcal, GI.
const QStringList kRice = { "Рис", "200", "10", "2", "40", "210", "70" };
// Chicken has an empty GI field, which passes through as empty text.
const QStringList kChicken = { "Курица", "100", "20", "5", "0", "130", "" };

std::unique_ptr<TextGrid> tableOf(const Rows& ingredients)
{
    auto table = std::make_unique<TextGrid>(MixerTable::headers());
    MixerTable::setIngredients(*table, ingredients);
    return table;
}

} // namespace

class TestMixer : public QObject
{
    Q_OBJECT
private slots:
    void totals_data();
    void totals();
    void totalsStopAtACellThatIsNotANumber_data();
    void totalsStopAtACellThatIsNotANumber();
    void boilingDown_data();
    void boilingDown();
    void portions_data();
    void portions();
    void ingredientCells();
    void addingKeepsTheTotalsRowLast();
    void plainCopy();
    void forumCopy();
    void exportWritesEveryRow();
};

void TestMixer::totals_data()
{
    // The totals row has eight cells, the last two left empty. Its grams cell is the raw weight
    // plus the weight change.
    QTest::addColumn<Rows>("ingredients");
    QTest::addColumn<QString>("weightChange");
    QTest::addColumn<QStringList>("totalsRow");
    QTest::addColumn<double>("dishWeight");
    QTest::addColumn<QStringList>("per100g");

    const Rows both = { kRice, kChicken };
    // 200 g rice and 100 g chicken give 300 g with totals 30, 7, 40 and 340. Per 100 g that is 10,
    // 2,33 shown as 2,3, 13,3 and 113,3.
    QTest::newRow("no weight change")
        << both << "0" << QStringList { "Итого:", "300", "30", "7", "40", "340", "", "" } << 300.0
        << QStringList { "10", "2,3", "13,3", "113,3" };
    // Halving to 150 g shows values are cut, not rounded: 7/1,5 = 4,67 gives 4,6 and 340/1,5 =
    // 226,67 gives 226,6.
    QTest::newRow("boiled down by half")
        << both << "-150" << QStringList { "Итого:", "150", "30", "7", "40", "340", "", "" } << 150.0
        << QStringList { "20", "4,6", "26,6", "226,6" };
    // An empty change and a lone minus both count as no change.
    QTest::newRow("empty weight change")
        << both << "" << QStringList { "Итого:", "300", "30", "7", "40", "340", "", "" } << 300.0
        << QStringList { "10", "2,3", "13,3", "113,3" };
    QTest::newRow("a lone minus is not a number yet")
        << both << "-" << QStringList { "Итого:", "300", "30", "7", "40", "340", "", "" } << 300.0
        << QStringList { "10", "2,3", "13,3", "113,3" };
    // Chicken gaining 100 g becomes 200 g: 20/2 = 10, 5/2 = 2,5, 0, and 130/2 = 65.
    QTest::newRow("weight gained") << Rows { kChicken } << "100"
                                   << QStringList { "Итого:", "200", "20", "5", "0", "130", "", "" } << 200.0
                                   << QStringList { "10", "2,5", "0", "65" };
    // A dish weight of zero gives all-zero per-100-gram values instead of dividing by it.
    QTest::newRow("all of it boiled away")
        << Rows { kChicken } << "-100" << QStringList { "Итого:", "0", "20", "5", "0", "130", "", "" } << 0.0
        << QStringList { "0", "0", "0", "0" };
    // The totals may show a negative weight, but the per-100-gram values still fall back to zeros.
    QTest::newRow("more lost than there was")
        << Rows { kChicken } << "-250" << QStringList { "Итого:", "-150", "20", "5", "0", "130", "", "" }
        << -150.0 << QStringList { "0", "0", "0", "0" };
    // With no ingredients the totals row holds eight empty cells.
    QTest::newRow("no ingredients") << Rows {} << "-300" << QStringList(8) << 0.0
                                    << QStringList { "0", "0", "0", "0" };
}

void TestMixer::totals()
{
    QFETCH(Rows, ingredients);
    QFETCH(QString, weightChange);
    QFETCH(QStringList, totalsRow);
    QFETCH(double, dishWeight);
    QFETCH(QStringList, per100g);

    const auto owned = tableOf(ingredients);
    TextGrid& table = *owned;
    const MixerTable::Totals totals = MixerTable::Recompute(table, weightChange);
    QCOMPARE(totals.error, QString());
    QCOMPARE(table.rowCells(table.lastRow()), totalsRow);
    QCOMPARE(MixerTable::ingredientCount(table), int(ingredients.size()));
    QCOMPARE(totals.dishWeight, dishWeight);
    QCOMPARE(totals.per100g, per100g);
}

void TestMixer::totalsStopAtACellThatIsNotANumber_data()
{
    QTest::addColumn<QStringList>("broken");
    QTest::addColumn<QString>("weightChange");
    QTest::addColumn<QString>("error");
    QTest::newRow("grams") << QStringList { "Соль", "щепотка", "0", "0", "0", "0", "" } << "0"
                           << "'щепотка' is not a valid floating point value";
    QTest::newRow("kcal") << QStringList { "Соль", "5", "0", "0", "0", "1,2,3", "" } << "0"
                          << "'1,2,3' is not a valid floating point value";
    QTest::newRow("weight change") << kChicken << "5-"
                                   << "'5-' is not a valid floating point value";
}

void TestMixer::totalsStopAtACellThatIsNotANumber()
{
    QFETCH(QStringList, broken);
    QFETCH(QString, weightChange);
    QFETCH(QString, error);
    const auto owned = tableOf({ kRice });
    TextGrid& table = *owned;
    MixerTable::Recompute(table, "0");
    MixerTable::addIngredient(table, broken);
    const MixerTable::Totals totals = MixerTable::Recompute(table, weightChange);
    QCOMPARE(totals.error, error);
    // The failed recompute leaves the earlier totals row, 200 g for rice alone, untouched.
    QCOMPARE(table.cell(table.lastRow(), MixerColumn::Grams), "200");
}

void TestMixer::boilingDown_data()
{
    QTest::addColumn<double>("rawWeight");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("change");
    // Change is minus percent of the raw weight: 20% of 1000 g gives -200, and 33% of 1 g keeps
    // its decimals as -0,33.
    QTest::newRow("a fifth of 1000 g") << 1000.0 << 20 << "-200";
    QTest::newRow("half of 300 g") << 300.0 << 50 << "-150";
    QTest::newRow("negative values keep their decimals") << 1.0 << 33 << "-0,33";
    // Zero percent or zero weight gives "0", with no sign.
    QTest::newRow("nothing boiled down") << 300.0 << 0 << "0";
    QTest::newRow("nothing to boil down") << 0.0 << 50 << "0";
}

void TestMixer::boilingDown()
{
    QFETCH(double, rawWeight);
    QFETCH(int, percent);
    QFETCH(QString, change);
    QCOMPARE(MixerTable::BoilingDownChange(rawWeight, percent), change);
}

void TestMixer::portions_data()
{
    QTest::addColumn<double>("dishWeight");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("per100g");
    QTest::addColumn<QString>("breadUnitGrams");
    QTest::addColumn<QStringList>("portion"); // grams, proteins, fats, carbohydrates, kcal, bread units

    const QStringList dish = { "10", "2,3", "13,3", "113,3" };
    // 300 g in three gives 100 g, so the per-100 values carry over. Kcal 113,3 is rounded to 113,
    // and bread units are 13,3/12 = 1,108 cut to 1,10.
    QTest::newRow("three portions of 300 g")
        << 300.0 << "3" << dish << "12" << QStringList { "100", "10", "2,3", "13,3", "113", "1,10" };
    // One portion of 300 g: 39,9 g carbohydrate gives 39,9/12 = 3,325, shown as 3,32, and kcal
    // 339,9 rounds to 340.
    QTest::newRow("one portion") << 300.0 << "1" << dish << "12"
                                 << QStringList { "300", "30", "6,9", "39,9", "340", "3,32" };
    // 100 g in three is cut to 33,3 g, and the values follow from that cut weight. For example,
    // 2,3 × 0,333 = 0,766 gives 0,76, and bread units are 4,43/12 = 0,369, giving 0,36.
    QTest::newRow("grams cut to one decimal")
        << 100.0 << "3" << dish << "12" << QStringList { "33,3", "3,33", "0,76", "4,42", "38", "0,36" };
    // With 10 g per bread unit, 13,3 g carbohydrate gives 1,33.
    QTest::newRow("ten grams of carbohydrate per bread unit")
        << 300.0 << "3" << dish << "10" << QStringList { "100", "10", "2,3", "13,3", "113", "1,33" };
    // A bread-unit setting of 0, a lone comma, empty text or a word all fall back to 12 g.
    QTest::newRow("bread unit setting 0 counts as 12")
        << 300.0 << "3" << dish << "0" << QStringList { "100", "10", "2,3", "13,3", "113", "1,10" };
    QTest::newRow("bread unit setting a lone comma counts as 12")
        << 300.0 << "3" << dish << "," << QStringList { "100", "10", "2,3", "13,3", "113", "1,10" };
    QTest::newRow("bread unit setting empty counts as 12")
        << 300.0 << "3" << dish << "" << QStringList { "100", "10", "2,3", "13,3", "113", "1,10" };
    QTest::newRow("bread unit setting not a number counts as 12")
        << 300.0 << "3" << dish << "ХЕ" << QStringList { "100", "10", "2,3", "13,3", "113", "1,10" };
    QTest::newRow("no carbohydrates, no bread units")
        << 200.0 << "2" << QStringList { "10", "2,5", "0", "65" } << "12"
        << QStringList { "100", "10", "2,5", "0", "65", "0" };
    // Kcal 112,5 rounds half to even, down to 112.
    QTest::newRow("kcal rounded half to even") << 100.0 << "1" << QStringList { "0", "0", "0", "112,5" }
                                               << "12" << QStringList { "100", "0", "0", "0", "112", "0" };
    // A count of 0, empty or not a number, and a dish weight of 0 or below, all leave every
    // portion field empty.
    QTest::newRow("count 0") << 300.0 << "0" << dish << "12" << QStringList(6);
    QTest::newRow("count empty") << 300.0 << "" << dish << "12" << QStringList(6);
    QTest::newRow("count not a number") << 300.0 << "," << dish << "12" << QStringList(6);
    QTest::newRow("dish weight 0") << 0.0 << "2" << dish << "12" << QStringList(6);
    QTest::newRow("dish weight below 0") << -150.0 << "2" << dish << "12" << QStringList(6);
    // One value that is no number still gives the portion grams, but every nutrient field stays
    // empty.
    QTest::newRow("a value typed that is not a number")
        << 300.0 << "3" << QStringList { "10", "2,3", "13,3", "много" } << "12"
        << QStringList { "100", "", "", "", "", "" };
}

void TestMixer::portions()
{
    QFETCH(double, dishWeight);
    QFETCH(QString, count);
    QFETCH(QStringList, per100g);
    QFETCH(QString, breadUnitGrams);
    QFETCH(QStringList, portion);
    const MixerTable::PortionSplit split
        = MixerTable::SplitIntoPortions(dishWeight, count, per100g, breadUnitGrams);
    QCOMPARE(
        (QStringList { split.grams, split.proteins, split.fats, split.carbs, split.kcal, split.breadUnits }),
        portion);
}

void TestMixer::ingredientCells()
{
    // Per-100-gram values are scaled by grams/100. 150 g of 12,6, 3,3, 57,1 and 313 gives 18,9,
    // 4,95, 85,65 and 469,5.
    QCOMPARE(MixerTable::IngredientCells("Гречка", "150", { 12.6, 3.3, 57.1, 313 }, "40"),
        (QStringList { "Гречка", "150", "18,9", "4,95", "85,65", "469,5", "40" }));
    // 7,5 g of 99,9 fat and 899 kcal gives 7,4925 and 67,425, kept to two decimals as 7,49 and
    // 67,42.
    QCOMPARE(MixerTable::IngredientCells("Масло", "7,5", { 0, 99.9, 0, 899 }, ""),
        (QStringList { "Масло", "7,5", "0", "7,49", "0", "67,42", "" }));
}

void TestMixer::addingKeepsTheTotalsRowLast()
{
    // A table with only the header row holds no ingredients.
    TextGrid table(MixerTable::headers());
    QCOMPARE(MixerTable::ingredientCount(table), 0);
    MixerTable::addIngredient(table, kRice);
    MixerTable::addIngredient(table, kChicken);
    MixerTable::Recompute(table, "0");
    // Four rows: header, two ingredients and the totals row at index 3, which is not counted as an
    // ingredient.
    QCOMPARE(table.rows(), 4);
    QCOMPARE(MixerTable::ingredients(table), (Rows { kRice, kChicken }));
    QCOMPARE(table.cell(3, MixerColumn::Name), "Итого:");
    QVERIFY(!MixerTable::isIngredientRow(table, 3));
}

void TestMixer::plainCopy()
{
    const auto owned = tableOf({ kRice, kChicken });
    TextGrid& table = *owned;
    MixerTable::Recompute(table, "0");
    const QStringList per100g = { "10", "2,3", "13,3", "113,3" };
    // The expected text is the title, a blank line, grams-and-name lines, the per-100-gram line,
    // then the notes.
    QCOMPARE(MixerTexts::PlainCopy("Плов", table, per100g, "Варить 20 минут.\nНе мешать."),
        "Плов\n\nграмм   Ингредиенты\n200   Рис\n100   Курица\n\n"
        "На 100 грамм микса (белки: 10 гр. жиры: 2,3 гр. углеводы:13,3 гр. калорийность: 113,3 ккал)\n\n"
        "Варить 20 минут.\nНе мешать.");
    // Empty notes leave no trailing newline.
    QVERIFY(!MixerTexts::PlainCopy("Плов", table, per100g, QString()).endsWith(u'\n'));
}

void TestMixer::forumCopy()
{
    const auto owned = tableOf({ kChicken });
    TextGrid& table = *owned;
    MixerTable::Recompute(table, "0");
    // The BBCode text starts with the title and per-100-gram line. A table follows with a header
    // row, one row per ingredient and a red bold totals row. It ends with the program link built
    // from the given address.
    QCOMPARE(
        MixerTexts::ForumCopy("Курица", table, { "20", "5", "0", "130" }, "http://example.org/download/"),
        "[b][color=blue]Курица[/color][/b] /  Белки [b]20[/b]  Жиры: [b]5[/b]  Углеводы: [b]0[/b]  |  ккал: "
        "[b]130[/b][table]"
        "[tr][td][b]Ингредиенты[/b][/td][td][b]грамм[/b][/td][td][b]Белки[/b][/td][td][b]Жиры[/b][/td]"
        "[td][b]Углеводы[/b][/td][td][b]ккал[/b][/td][td][b]ГИ[/b][/td][/tr]"
        "[tr][td]Курица[/td][td]100[/td][td]20[/td][td]5[/td][td]0[/td][td]130[/td][td][/td][/tr]"
        "[tr][td][color=red][b]Итого:[/b][/color][/td][td][color=red][b]100[/b][/color][/td]"
        "[td][color=red][b]20[/b][/color][/td][td][color=red][b]5[/b][/color][/td]"
        "[td][color=red][b]0[/b][/color][/td][td][color=red][b]130[/b][/color][/td]"
        "[td][color=red][b][/b][/color][/td][/tr][/table]"
        "Микс составлен в программе [URL=http://example.org/download/]Калькулятор калорий Zumo[/URL]");
}

void TestMixer::exportWritesEveryRow()
{
    Rows many;
    for (int i = 0; i < 60; ++i)
        many.append(kChicken);
    const auto owned = tableOf(many);
    TextGrid& table = *owned;
    MixerTable::Recompute(table, "0");
    // 60 ingredient lines plus the header and totals make 62. Each line has nine fields, the last
    // two empty.
    const QStringList lines = MixerTexts::ExportLines(table);
    QCOMPARE(lines.size(), 62);
    QCOMPARE(lines.first(), "Ингредиенты;грамм;Белки;Жиры;Углеводы;ккал;ГИ;;");
    QCOMPARE(lines.at(60), "Курица;100;20;5;0;130;;;");
    // The totals row sums the 60 chicken rows: 60 × 100 g = 6000 g and 60 × 130 = 7800 kcal.
    QCOMPARE(lines.last(), "Итого:;6000;1200;300;0;7800;;;");
}

// No QApplication is created, since these tests touch no widgets.
QTEST_APPLESS_MAIN(TestMixer)
#include "tst_mixer.moc"
