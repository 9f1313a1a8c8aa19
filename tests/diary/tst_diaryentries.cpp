/*
 * Tests the diary entry helpers. ValuesForQuantity scales a product's per-100 g values to a
 * quantity, and NewEntryRow and PastedRow build diary rows. ChangeQuantity recomputes a row from
 * the product tables, and ProductLookup with BuildRecentProducts finds products for a query. The
 * tests build ProductBase on folders that do not exist and fill its user and shipped tables in
 * memory through fillTable. Numbers are text with a decimal comma throughout.
 */
#include "core/DayGrids.h"
#include "core/TextGrid.h"
#include "diary/DiaryEntries.h"
#include "diary/ProductLookup.h"
#include "products/ProductBase.h"

#include <QTest>

namespace {

// Splits each line into cells with ProductBase::ProductFields and replaces the table's data rows
// with them.
void fillTable(TextGrid& table, const QStringList& lines)
{
    QVector<QStringList> rows;
    for (const QString& line : lines)
        rows.append(ProductBase::ProductFields(line));
    table.setDataRows(rows);
}

// Takes the first cell of each listed row and adds "*" for a user-table row or "+" for an eaten
// one, so the expected lists show where each name came from.
QStringList names(const LookupResult& result)
{
    QStringList out;
    for (const LookupRow& row : result.rows)
        out << row.cells.at(0)
                + (row.marker == LookupRow::User         ? "*"
                        : row.marker == LookupRow::Eaten ? "+"
                                                         : "");
    return out;
}

} // namespace

class TestDiaryEntries : public QObject
{
    Q_OBJECT
private slots:
    void valuesForAQuantity_data();
    void valuesForAQuantity();
    void newEntryRow();
    void changeQuantityKeepsKcalStyleOfItsTable_data();
    void changeQuantityKeepsKcalStyleOfItsTable();
    void clipboardRoundTripAndBadPaste_data();
    void clipboardRoundTripAndBadPaste();
    void lookupOrder_data();
    void lookupOrder();
    void exactNameChoosesWithoutAList();
    void shortQueriesChangeNothingAndEmptyShowsRecent();
};

// Values are per 100 g and are cut, not rounded, to two decimals; kcal is cut to a whole number.
// For 150 g, carbs are 74,03 × 1,5 = 111,045, shown as 111,04; bread units are 111,045 / 12 =
// 9,25…, shown as 9,25; kcal is 330 × 1,5 = 495.
void TestDiaryEntries::valuesForAQuantity_data()
{
    QTest::addColumn<QString>("grams");
    QTest::addColumn<QString>("breadUnitGrams");
    QTest::addColumn<QStringList>("expected"); // proteins, fats, carbs, kcal, bread units; empty: refused
    QTest::newRow("150 g") << "150"
                           << "12" << QStringList { "18,19", "3,45", "111,04", "495", "9,25" };
    QTest::newRow("decimal grams") << "12,5"
                                   << "12" << QStringList { "1,51", "0,28", "9,25", "41", "0,77" };
    QTest::newRow("10 g bread unit") << "100"
                                     << "10" << QStringList { "12,13", "2,3", "74,03", "330", "7,40" };
    // An empty, zero or lone-comma bread unit setting falls back to 12 g: 74,03 / 12 = 6,169…,
    // shown as 6,16. Bread units keep two decimals even when the second one is 0, as "7,40" shows.
    QTest::newRow("empty bread unit setting means 12")
        << "100"
        << "" << QStringList { "12,13", "2,3", "74,03", "330", "6,16" };
    QTest::newRow("bread unit setting 0 means 12")
        << "100"
        << "0" << QStringList { "12,13", "2,3", "74,03", "330", "6,16" };
    QTest::newRow("bread unit setting a lone comma means 12")
        << "100"
        << "," << QStringList { "12,13", "2,3", "74,03", "330", "6,16" };
    QTest::newRow("zero grams") << "0"
                                << "12" << QStringList { "0", "0", "0", "0", "0" };
    QTest::newRow("absurd quantity stays finite and positive")
        << "1e300"
        << "12"
        << QStringList { "1,213e+299", "2,3e+298", "7,403e+299", "9007199254740992", "6,16916667e+298" };
    // Empty or malformed grams are refused: ok is false and kcal stays empty.
    QTest::newRow("empty") << ""
                           << "12" << QStringList();
    QTest::newRow("not a number") << "1,2,3"
                                  << "12" << QStringList();
}

void TestDiaryEntries::valuesForAQuantity()
{
    QFETCH(QString, grams);
    QFETCH(QString, breadUnitGrams);
    QFETCH(QStringList, expected);
    // Holds the name, the four per-100 g values in the order proteins, fats, carbs, kcal, and the
    // GI as text.
    const CurrentProduct buckwheat { "Гречка", { 12.13, 2.3, 74.03, 330 }, "50" };
    const QuantityValues values = ValuesForQuantity(grams, buckwheat, breadUnitGrams);
    QCOMPARE(values.ok, !expected.isEmpty());
    if (values.ok)
        QCOMPARE((QStringList { values.proteins, values.fats, values.carbs, values.kcal, values.breadUnits }),
            expected);
    else
        QCOMPARE(values.kcal, QString());
}

// NewEntryRow takes the form fields (name, grams, proteins, fats, carbs, kcal, bread units, time)
// and the product. An empty fats field becomes "0", the meal cell stays empty, and GL comes from
// the product's GI and its per-100 g carbs.
void TestDiaryEntries::newEntryRow()
{
    const CurrentProduct rice { "Рис", { 7, 1, 78, 350 }, "70" };
    QStringList row = NewEntryRow({ "Рис", "200", "14", "", "156", "700", "13", "08:30" }, rice);
    QCOMPARE(row.at(DiaryColumn::Time), QStringLiteral("08:30"));
    QCOMPARE(row.at(DiaryColumn::Fats), QStringLiteral("0"));
    QCOMPARE(row.at(DiaryColumn::GL), QStringLiteral("55")); // 70 × 78 / 100 = 54.6: the load of 100 g
    QCOMPARE(row.at(DiaryColumn::BreadUnits), QStringLiteral("13"));
    QCOMPARE(row.at(DiaryColumn::Meal), QString());

    // A semicolon in the name becomes a comma, and with no GI the GL cell stays empty. Bread units
    // come out 0 for this carb-free product even though the form passes 1.
    const CurrentProduct meat { "Мясо; жареное", { 20, 10, 0, 170 }, "" };
    row = NewEntryRow({ "Мясо; жареное", "100", "20", "10", "0", "170", "1", "12:00" }, meat);
    QCOMPARE(row.at(DiaryColumn::Name), QStringLiteral("Мясо, жареное"));
    QCOMPARE(row.at(DiaryColumn::GL), QString());
    QCOMPARE(row.at(DiaryColumn::BreadUnits), QStringLiteral("0"));
}

// ChangeQuantity finds the row's product by name regardless of letter case, checking the user
// table before the shipped one. A user product keeps kcal decimals ("123,45") and bread units 50 /
// 12 = 4,16…; a shipped one is rounded to whole numbers, giving 48 / 12 = 4. Grams that are not a
// number count as 0 but stay as typed. An unknown product returns false and leaves the row
// untouched.
void TestDiaryEntries::changeQuantityKeepsKcalStyleOfItsTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("grams");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QStringList>("expected"); // grams, proteins, fats, carbs, kcal, bread units
    QTest::newRow("user product keeps decimals")
        << "мой хлеб"
        << "100" << true << QStringList { "100", "8", "1", "50", "123,45", "4,16" };
    QTest::newRow("shipped product is rounded")
        << "Хлеб"
        << "100" << true << QStringList { "100", "7", "1", "48", "123", "4" };
    QTest::newRow("not a number counts as 0")
        << "Хлеб"
        << "abc" << true << QStringList { "abc", "0", "0", "0", "0", "0" };
    QTest::newRow("user product wins over a shipped one of the same name")
        << "Сыр"
        << "100" << true << QStringList { "100", "25", "30", "0", "350,55", "0" };
    QTest::newRow("absurd quantity stays finite and positive")
        << "Хлеб"
        << "1e300" << true
        << QStringList { "1e300", "7e+298", "1e+298", "4,8e+299", "9007199254740992", "4e+298" };
    QTest::newRow("unknown product is left alone")
        << "Торт"
        << "100" << false << QStringList { "50", "1", "1", "1", "10", "1" };
}

void TestDiaryEntries::changeQuantityKeepsKcalStyleOfItsTable()
{
    QFETCH(QString, name);
    QFETCH(QString, grams);
    QFETCH(bool, found);
    QFETCH(QStringList, expected);
    ProductBase base("/nonexistent/", "/nonexistent/");
    fillTable(base.UserTable, { "Мой хлеб;8;1;50;123,45;", "Сыр;25;30;0;350,55;" });
    fillTable(base.ShippedTable, { "Сыр;20;20;0;300;", "Хлеб;7;1;48;123,45;" });
    TextGrid diary(DiaryColumn::Count);
    // The diary holds one data row, addressed as row 1. Its values are what the "unknown product"
    // row expects back.
    diary.setDataRows({ { "08:00", name, "50", "1", "1", "1", "10", "", "1" } });
    QCOMPARE(ChangeQuantity(diary, 1, grams, base, "12"), found);
    // mid(Grams, 5) takes grams, proteins, fats, carbs and kcal, which sit next to each other;
    // bread units are appended after them.
    QCOMPARE(
        diary.rowCells(1).mid(DiaryColumn::Grams, 5) << diary.cell(1, DiaryColumn::BreadUnits), expected);
}

// Empty or non-numeric number fields become "0", except GI and GL, which keep their text or stay
// empty. Only the first line of a multi-line clipboard is used, and each "%%" pair becomes one
// "%".
void TestDiaryEntries::clipboardRoundTripAndBadPaste_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("expected"); // name, grams, P, F, C, kcal, GI, BU, GL, comment
    QTest::newRow("copied entry") << "Каша;250;10;5;30;205;50;2,5;15;без сахара"
                                  << QStringList { "Каша", "250", "10", "5", "30", "205", "50", "2,5", "15",
                                         "без сахара" };
    QTest::newRow("empty number fields")
        << "Каша;;;;;;;;;" << QStringList { "Каша", "0", "0", "0", "0", "0", "", "0", "", "" };
    QTest::newRow("text in number fields")
        << "Привет;мир;a;b;c;d;e;f;g;h"
        << QStringList { "Привет", "0", "0", "0", "0", "0", "e", "0", "g", "h" };
    QTest::newRow("several lines") << "Каша;1;2;3;4;5;;;;конец\nвторая;строка"
                                   << QStringList { "Каша", "1", "2", "3", "4", "5", "", "0", "", "конец" };
    // What the grid shows is what the day file will hold.
    QTest::newRow("percent signs in pairs")
        << "Сок 100%%;200;1;0;20;90;15%%;1,67;3;половина%%"
        << QStringList { "Сок 100%", "200", "1", "0", "20", "90", "15%", "1,67", "3", "половина%" };
}

void TestDiaryEntries::clipboardRoundTripAndBadPaste()
{
    QFETCH(QString, clipboard);
    QFETCH(QStringList, expected);
    const QStringList row = PastedRow(clipboard, "09:00");
    QCOMPARE(row.at(DiaryColumn::Time), QStringLiteral("09:00"));
    QStringList got;
    for (int column : { DiaryColumn::Name, DiaryColumn::Grams, DiaryColumn::Proteins, DiaryColumn::Fats,
             DiaryColumn::Carbs, DiaryColumn::Kcal, DiaryColumn::GI, DiaryColumn::BreadUnits, DiaryColumn::GL,
             DiaryColumn::Comment })
        got << row.at(column);
    QCOMPARE(got, expected);

    TextGrid diary(DiaryColumn::Count);
    diary.setDataRows({ row });
    // Copying row 1 with ClipboardLine and pasting the result again must give the same row,
    // percent signs included.
    QCOMPARE(PastedRow(ClipboardLine(diary, 1), "09:00"), row);
}

// Matching ignores letter case and treats "ё" as "е", and a query of several words needs each word
// somewhere in the name, in any order. Eaten names come first with "+", then the user table with
// "*", then shipped names that start with the query, then those that only contain it. Each name
// appears once.
void TestDiaryEntries::lookupOrder_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("eaten");
    QTest::addColumn<bool>("userOnly");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("eaten first, then the user's, then starts, then contains")
        << "мол" << QStringList { "коктейль молочный" } << false
        << QStringList { "Коктейль молочный+", "Моё молоко*", "Молоко 1,5%", "Молоко 3,2%", "Каша молочная" };
    QTest::newRow("user table only") << "мол" << QStringList() << true << QStringList { "Моё молоко*" };
    QTest::newRow("ё in the query becomes е")
        << "ёжев" << QStringList() << false << QStringList { "Ежевика" };
    QTest::newRow("name with ё found through е")
        << "ежик" << QStringList() << false << QStringList { "Ёжик" };
    QTest::newRow("name with ё found through ё")
        << "ёжик" << QStringList() << false << QStringList { "Ёжик" };
    QTest::newRow("two words in either order")
        << "отв рис" << QStringList() << false << QStringList { "Рис отварной", "Рис отварной с маслом" };
    QTest::newRow("two words, listed once")
        << "рис отв" << QStringList() << false << QStringList { "Рис отварной", "Рис отварной с маслом" };
    QTest::newRow("two words need both")
        << "рис масл" << QStringList() << false << QStringList { "Рис отварной с маслом" };
    // The blank is matched too, so "Сыр плавленый" is found and "Сырники" is not.
    QTest::newRow("trailing blank is part of the query")
        << "сыр " << QStringList() << false << QStringList { "Сыр плавленый" };
    QTest::newRow("name that starts with and contains the query is listed once")
        << "как" << QStringList() << false << QStringList { "Какао как напиток" };
    QTest::newRow("no match") << "xyz" << QStringList() << false << QStringList();
}

void TestDiaryEntries::lookupOrder()
{
    QFETCH(QString, query);
    QFETCH(QStringList, eaten);
    QFETCH(bool, userOnly);
    QFETCH(QStringList, expected);
    ProductBase base("/nonexistent/", "/nonexistent/");
    fillTable(base.UserTable, { "Моё молоко;3;3;5;60;" });
    fillTable(base.ShippedTable,
        { "Ёжик;1;1;1;1;", "Ежевика;1;1;1;1;", "Какао как напиток;1;1;1;1;", "Каша молочная;1;1;1;1;",
            "Коктейль молочный;1;1;1;1;", "Молоко 1,5%;1;1;1;1;", "Молоко 3,2%;1;1;1;1;",
            "Рис отварной;1;1;1;1;", "Рис отварной с маслом;1;1;1;1;", "Сыр плавленый;1;1;1;1;",
            "Сырники;1;1;1;1;" });
    // The eaten names are given in lowercase and still mark "Коктейль молочный".
    QSet<QString> eatenSet(eaten.begin(), eaten.end());
    const LookupResult result = ProductLookup(query, base, eatenSet, userOnly, {});
    QCOMPARE(result.outcome, LookupResult::Listed);
    QCOMPARE(names(result), expected);
}

// A query equal to a name, letter case included, picks that row without listing. The user table
// wins for "Хлеб". "Хлебцы" is the second shipped line and is reported as row 2, so rows count
// from 1.
void TestDiaryEntries::exactNameChoosesWithoutAList()
{
    ProductBase base("/nonexistent/", "/nonexistent/");
    fillTable(base.UserTable, { "Хлеб;8;1;50;250;" });
    fillTable(base.ShippedTable, { "Хлеб;7;1;48;240;", "Хлебцы;9;3;70;330;" });
    LookupResult result = ProductLookup("Хлеб", base, {}, false, {});
    QCOMPARE(result.outcome, LookupResult::Chosen);
    QCOMPARE(result.table, &base.UserTable);
    result = ProductLookup("Хлебцы", base, {}, false, {});
    QCOMPARE(result.outcome, LookupResult::Chosen);
    QCOMPARE(result.table, &base.ShippedTable);
    QCOMPARE(result.row, 2);
    // Another letter case lists instead of choosing.
    QCOMPARE(ProductLookup("хлебцы", base, {}, false, {}).outcome, LookupResult::Listed);
}

// Queries of one or two letters leave the list unchanged. BuildRecentProducts turns lowercase
// names into the matching product rows in the order given, taking each from whichever table holds
// it. An empty query lists exactly those rows, with no "*" even for the user's "Мой суп".
void TestDiaryEntries::shortQueriesChangeNothingAndEmptyShowsRecent()
{
    ProductBase base("/nonexistent/", "/nonexistent/");
    fillTable(base.UserTable, { "Мой суп;1;1;1;30;" });
    fillTable(base.ShippedTable, { "Молоко;3;3;5;60;", "Суп;1;1;1;30;" });
    QCOMPARE(ProductLookup("мо", base, {}, false, {}).outcome, LookupResult::Unchanged);
    QCOMPARE(ProductLookup("м", base, {}, false, {}).outcome, LookupResult::Unchanged);
    const QVector<QStringList> recent = BuildRecentProducts(base, { "суп", "мой суп" });
    QCOMPARE(recent.size(), 2);
    QCOMPARE(recent.at(0).at(0), QStringLiteral("Суп"));
    QCOMPARE(recent.at(1).at(0), QStringLiteral("Мой суп"));
    const LookupResult empty = ProductLookup("", base, {}, false, recent);
    QCOMPARE(names(empty), (QStringList { "Суп", "Мой суп" }));
}

QTEST_GUILESS_MAIN(TestDiaryEntries)
#include "tst_diaryentries.moc"
