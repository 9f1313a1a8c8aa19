/*
 * Checks the product table the build ships in the program folder against the plain source table it
 * is made from. The helpers read products.csv, drop empty and "#" lines and split each line at ";"
 * into nine fields; sourceProducts cuts these to the six that ship. Most tests check the source
 * data itself: field count, unique names, energy against nutrients, record numbers and recipe
 * fractions, glycaemic index, fat in the name and values of known dishes. The rest load the
 * shipped base through ProductBase, with the user root under a folder the tests never create, and
 * check the loaded table, the source texts and search.
 */
#include "core/Fields.h"
#include "core/LookupText.h"
#include "core/Numbers.h"
#include "core/TextCompare.h"
#include "core/TextFile.h"
#include "products/ProductBase.h"
#include "products/ProductSearch.h"
#include "products/ProductSources.h"
#include "products/Unscramble.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// The product lines of the plain source table with all their fields: the six
// shipped ones, then the source, the source of the glycaemic index and the
// reason why the energy departs from the general factors.
QList<QStringList> sourceTable()
{
    QByteArray bytes;
    // The read result is not checked; an unreadable file gives an empty table, which the size
    // checks in the tests then catch.
    TextFile::readBytes(QStringLiteral(ZUMO_DATA_SOURCE "/products.csv"), &bytes);
    QList<QStringList> table;
    for (const QString& line : TextFile::splitLines(QString::fromUtf8(bytes))) {
        // Lines starting with "#" are comments of the source table.
        if (!line.isEmpty() && !line.startsWith(u'#'))
            table.append(line.split(u';'));
    }
    return table;
}

// The same lines cut to the six shipped fields.
QStringList sourceProducts()
{
    QStringList products;
    for (const QStringList& fields : sourceTable())
        products.append(fields.mid(0, 6).join(u';'));
    return products;
}

// Only the parsed value is used; callers rely on the format being checked elsewhere or by a
// regular expression.
double number(const QString& text)
{
    return ParseDecimal(text).value;
}

// The source line of the product with this name, empty when there is none.
QStringList sourceProduct(const QString& name)
{
    // Reads and splits the whole source file again on each call.
    for (const QStringList& fields : sourceTable()) {
        if (fields.at(0) == name)
            return fields;
    }
    return {};
}

// Inclusive range of kcal per 100 g that a product may list.
struct EnergyBand
{
    double lowest = 0;
    double highest = 0;
};

// The energy a product may have with its proteins, fats and carbohydrates.
// Without a reason it agrees with 4/9/4 kcal per gram within 8% + 8 kcal.
// Fibre counted among the carbohydrates and the specific factors of seeds,
// spices and brans only lower it; alcohol and organic acids add energy the
// three nutrients do not hold, at most 7 kcal per gram of the rest.
bool energyBand(const QString& reason, double p, double f, double c, EnergyBand* band)
{
    // For p 10, f 5, c 20: general 40 + 45 + 80 = 165, and with no reason the band is 143.8 to
    // 186.2.
    const double general = 4 * p + 9 * f + 4 * c;
    // Everything not counted as the three nutrients, used as the upper limit for alcohol or acids;
    // with the numbers above, rest 65 gives 165 to 625.
    const double rest = 100 - p - f - c;
    // An unknown reason returns false, which fails the product in everyProductIsSound.
    if (reason.isEmpty())
        *band = { general * 0.92 - 8, general * 1.08 + 8 };
    else if (reason == QStringLiteral("пищевые волокна")
        || reason == QStringLiteral("особые коэффициенты Этуотера") || reason == QStringLiteral("полиолы"))
        *band = { general * 0.5 - 5, general };
    else if (reason == QStringLiteral("алкоголь") || reason == QStringLiteral("органические кислоты"))
        *band = { general, general + 7 * rest + 5 };
    else
        return false;
    return true;
}

} // namespace

// The base the build puts into the program folder.
class TestShippedBase : public QObject
{
    Q_OBJECT
private slots:
    void readsBackAsTheSourceTable();
    void everyProductIsSound();
    void everyProductNamesItsSource();
    void recipesAreWholeFoods();
    void glycaemicIndexIsGivenWithItsSource();
    void rawFoodsTakeNoIndexOfTheCookedFood();
    void fatInTheNameIsTheFatOfTheFood();
    void namedDishesHaveTheirUsualValues_data();
    void namedDishesHaveTheirUsualValues();
    void loadsIntoTheShippedTable();
    void everyShippedProductTellsItsSource();
    void searchFindsTheCommonProducts_data();
    void searchFindsTheCommonProducts();
};

void TestShippedBase::readsBackAsTheSourceTable()
{
    QByteArray bytes;
    // Reads the scrambled file the build writes into the program folder.
    QVERIFY(TextFile::readBytes(QStringLiteral(ZUMO_PROGRAM_FOLDER "/data/base.csv"), &bytes).ok);
    const QStringList source = sourceProducts();
    // Guards against an empty or truncated source making the comparison pass trivially.
    QVERIFY(source.size() >= 3000);
    // Unscramble must give exactly the six-field source lines in source order.
    QCOMPARE(Unscramble(bytes), source);
    // Scrambled: no name can be read in the file as it is.
    QVERIFY(!TextFile::decode(bytes).contains(FieldSplit(source.first(), 0)));
}

void TestShippedBase::everyProductIsSound()
{
    QSet<QString> names;
    for (const QStringList& fields : sourceTable()) {
        const QString line = fields.join(u';');
        // A ";" in a name would shift every field after it.
        QCOMPARE(fields.size(), 9);
        const QString name = fields.at(0);
        // Names are non-empty and have no blanks at either end.
        QVERIFY2(!name.trimmed().isEmpty() && name == name.trimmed(), qPrintable(line));
        // Names are compared case-folded, so "Борщ" and "борщ" cannot both be listed.
        QVERIFY2(!names.contains(name.toCaseFolded()), qPrintable(name));
        names.insert(name.toCaseFolded());

        double value[4];
        // Fields 1 to 4 are proteins, fats, carbohydrates and kcal, each a non-negative decimal.
        for (int i = 0; i < 4; ++i) {
            const DecimalResult parsed = ParseDecimal(fields.at(i + 1));
            QVERIFY2(parsed.ok && parsed.value >= 0, qPrintable(line));
            value[i] = parsed.value;
        }
        // The 0.5 allows for rounding of the three values.
        QVERIFY2(value[0] + value[1] + value[2] <= 100.5, qPrintable(line));
        EnergyBand band;
        // Field 8 holds the reason the energy departs from the general factors.
        QVERIFY2(energyBand(fields.at(8), value[0], value[1], value[2], &band), qPrintable(line));
        QVERIFY2(value[3] >= band.lowest && value[3] <= band.highest, qPrintable(line));
    }
}

void TestShippedBase::everyProductNamesItsSource()
{
    // Direct records are five-digit numbers; recipe sources are checked in recipesAreWholeFoods.
    static const QRegularExpression ndb(QStringLiteral("^\\d{5}$"));
    QSet<QString> records;
    for (const QStringList& fields : sourceTable()) {
        const QString source = fields.at(6);
        if (source.startsWith(QStringLiteral("рецепт: ")))
            continue;
        QVERIFY2(ndb.match(source).hasMatch(), qPrintable(fields.join(u';')));
        // One record gives one product; a second name for it would be a copy.
        QVERIFY2(!records.contains(source), qPrintable(fields.join(u';')));
        records.insert(source);
    }
}

void TestShippedBase::recipesAreWholeFoods()
{
    // A term is a five-digit record, "*" and a fraction with a decimal comma, possibly negative.
    static const QRegularExpression term(QStringLiteral("^(\\d{5})\\*(-?\\d+(,\\d+)?)$"));
    int recipes = 0;
    for (const QStringList& fields : sourceTable()) {
        const QString source = fields.at(6);
        if (!source.startsWith(QStringLiteral("рецепт: ")))
            continue;
        ++recipes;
        double total = 0;
        // mid(8) drops the eight-character "рецепт: " prefix; terms are joined by "+".
        for (const QString& part : source.mid(8).split(u'+')) {
            const QRegularExpressionMatch match = term.match(part);
            QVERIFY2(match.hasMatch(), qPrintable(fields.join(u';')));
            const double fraction = number(match.captured(2));
            // Only water (14411) may leave the food, in cooking or pressing.
            QVERIFY2(
                fraction > 0 || match.captured(1) == QStringLiteral("14411"), qPrintable(fields.join(u';')));
            // For example 0,8 + 0,35 + 14411*-0,15 adds up to 1.
            total += fraction;
        }
        // The fractions make up 100 g of the finished food.
        QVERIFY2(qAbs(total - 1) < 0.002, qPrintable(fields.join(u';')));
    }
    // Keeps the check meaningful if recipe lines go missing.
    QVERIFY(recipes >= 150);
}

void TestShippedBase::glycaemicIndexIsGivenWithItsSource()
{
    int given = 0;
    for (const QStringList& fields : sourceTable()) {
        const QString line = fields.join(u';');
        // Field 5 is the glycaemic index and field 7 its source; an index left out must have no
        // source either.
        if (fields.at(5).isEmpty()) {
            QVERIFY2(fields.at(7).isEmpty(), qPrintable(line));
            continue;
        }
        ++given;
        const IntegerResult gi = ParseInteger(fields.at(5));
        // A given index is a whole number from 1 to 110.
        QVERIFY2(gi.ok && gi.value > 0 && gi.value <= 110, qPrintable(line));
        QVERIFY2(!fields.at(7).isEmpty(), qPrintable(line));
    }
    QVERIFY(given >= 200);
}

void TestShippedBase::rawFoodsTakeNoIndexOfTheCookedFood()
{
    // Cooking turns starch into a faster sugar: the index of a boiled or baked
    // food says nothing about the same food raw.
    static const QRegularExpression raw(QStringLiteral("сыр(ой|ая|ое|ые)"));
    static const QRegularExpression cooked(QStringLiteral("варён|печён|жарен"));
    for (const QStringList& fields : sourceTable()) {
        // Only names that call the food raw are checked, against the text of field 7.
        if (raw.match(fields.at(0)).hasMatch())
            QVERIFY2(!cooked.match(fields.at(7)).hasMatch(), qPrintable(fields.join(u';')));
    }
}

void TestShippedBase::fatInTheNameIsTheFatOfTheFood()
{
    // "Молоко 2,5%", "Майонез 67%": for dairy foods and fats the percentage in
    // the name is the fat a buyer reads on the pack, so the values must hold it.
    static const QRegularExpression dairyOrFat(
        QStringLiteral("^(Молоко|Кефир|Творог|Сметана|Сливки|Йогурт|Ряженка|Пахта|Масло|Майонез|Сыр|Спред|"
                       "Ацидофилин|Варенец)"));
    // Captures a decimal with comma, e.g. "2,5" out of "Молоко 2,5%".
    static const QRegularExpression percent(QStringLiteral("(\\d+(,\\d+)?)%"));
    int named = 0;
    for (const QStringList& fields : sourceTable()) {
        const QRegularExpressionMatch match = percent.match(fields.at(0));
        // Both must hold: the name starts with one of the listed words and carries a percentage.
        if (!dairyOrFat.match(fields.at(0)).hasMatch() || !match.hasMatch())
            continue;
        ++named;
        const double nominal = number(match.captured(1));
        const double fat = number(fields.at(2));
        // The tolerance is the larger of 0.3 and a tenth of the nominal fat: "Молоко 2,5%" may
        // list 2.2 to 2.8, "Майонез 67%" 60.3 to 73.7.
        QVERIFY2(qAbs(fat - nominal) <= qMax(0.3, nominal * 0.1), qPrintable(fields.join(u';')));
    }
    // Keeps the check meaningful if these names disappear from the table.
    QVERIFY(named >= 30);
}

void TestShippedBase::namedDishesHaveTheirUsualValues_data()
{
    // Usual per-100 g values of home-made dishes as cookery and nutrition
    // references give them, a little wider than their spread.
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("kcalFrom");
    QTest::addColumn<double>("kcalTo");
    QTest::addColumn<double>("proteinsFrom");
    QTest::addColumn<double>("proteinsTo");
    QTest::addColumn<double>("fatsFrom");
    QTest::addColumn<double>("fatsTo");
    QTest::addColumn<double>("carbohydratesFrom");
    QTest::addColumn<double>("carbohydratesTo");
    // The values follow the column order, low and high of kcal, proteins, fats, then
    // carbohydrates; the name is also the row tag, so each name may appear once.
    const auto dish = [](const char* name, QList<double> values) {
        QTest::newRow(name) << QString::fromUtf8(name) << values[0] << values[1] << values[2] << values[3]
                            << values[4] << values[5] << values[6] << values[7];
    };
    // Made with pressed творог, not with the wetter, leaner cottage cheese.
    dish("Сырники жареные", { 195, 250, 13, 19, 8, 14, 12, 22 });
    dish("Запеканка творожная", { 160, 215, 13, 18, 4, 9, 11, 20 });
    dish("Ленивые вареники", { 185, 240, 11, 16, 4, 9, 18, 28 });
    dish("Вареники с творогом", { 195, 250, 10, 14, 3, 7, 28, 38 });
    dish("Ватрушка с творогом", { 250, 320, 9, 13, 6, 12, 33, 45 });
    dish("Блины с творогом", { 180, 235, 9, 13, 6, 11, 17, 26 });
    dish("Сырок творожный глазированный", { 360, 440, 7, 10, 22, 29, 30, 40 });
    // Dried sweets hold little water.
    dish("Зефир", { 300, 345, 0.5, 2, 0, 1, 74, 84 });
    dish("Пастила яблочная", { 300, 340, 0.3, 1.5, 0, 1, 76, 84 });
    dish("Чебуреки", { 240, 300, 7, 11, 11, 18, 24, 34 });
    dish("Окрошка на кефире", { 45, 70, 2.5, 5, 1.5, 4, 4, 8 });
    dish("Пельмени", { 220, 290, 9, 14, 7, 15, 22, 32 });
    dish("Борщ", { 30, 60, 1.5, 3.5, 1.5, 3.5, 3, 7 });
    dish("Оливье", { 180, 230, 4, 7, 14, 20, 6, 11 });
    dish("Голубцы", { 95, 150, 5, 9, 5, 10, 5, 12 });
    dish("Котлеты домашние жареные", { 220, 290, 12, 18, 15, 23, 5, 12 });
    dish("Селёдка под шубой", { 170, 220, 3.5, 8, 12, 18, 7, 12 });
}

void TestShippedBase::namedDishesHaveTheirUsualValues()
{
    QFETCH(QString, name);
    QFETCH(double, kcalFrom);
    QFETCH(double, kcalTo);
    QFETCH(double, proteinsFrom);
    QFETCH(double, proteinsTo);
    QFETCH(double, fatsFrom);
    QFETCH(double, fatsTo);
    QFETCH(double, carbohydratesFrom);
    QFETCH(double, carbohydratesTo);
    // Checks the source table, not the shipped file.
    const QStringList fields = sourceProduct(name);
    QVERIFY2(!fields.isEmpty(), qPrintable(name));
    // Kept as UTF-8 bytes so the failure message prints the Cyrillic line.
    const QByteArray line = fields.join(u';').toUtf8();
    const double proteins = number(fields.at(1));
    const double fats = number(fields.at(2));
    const double carbohydrates = number(fields.at(3));
    const double kcal = number(fields.at(4));
    QVERIFY2(kcal >= kcalFrom && kcal <= kcalTo, line.constData());
    QVERIFY2(proteins >= proteinsFrom && proteins <= proteinsTo, line.constData());
    QVERIFY2(fats >= fatsFrom && fats <= fatsTo, line.constData());
    QVERIFY2(carbohydrates >= carbohydratesFrom && carbohydrates <= carbohydratesTo, line.constData());
}

void TestShippedBase::loadsIntoTheShippedTable()
{
    ProductBase base(
        QStringLiteral(ZUMO_PROGRAM_FOLDER "/"), QStringLiteral(ZUMO_PROGRAM_FOLDER "/no-such-root/"));
    // loadbase returns an error text, empty when loading succeeded.
    QVERIFY(base.loadbase().isEmpty());
    // Each source line must become one used row and one listed name.
    QCOMPARE(base.ShippedTable.usedRows(), sourceProducts().size());
    QCOMPARE(base.ProductNameList.size(), sourceProducts().size());
}

void TestShippedBase::everyShippedProductTellsItsSource()
{
    ProductBase base(
        QStringLiteral(ZUMO_PROGRAM_FOLDER "/"), QStringLiteral(ZUMO_PROGRAM_FOLDER "/no-such-root/"));
    QVERIFY(base.loadbase().isEmpty());
    // Built from the loaded base and the same folders.
    const ProductSources sources(
        base, QStringLiteral(ZUMO_PROGRAM_FOLDER "/"), QStringLiteral(ZUMO_PROGRAM_FOLDER "/no-such-root/"));
    for (const QStringList& fields : sourceTable()) {
        const QString told = sources.ofShipped(fields.at(0));
        const QString source = fields.at(6);
        // Recipe lines must name their records; other lines give the record number and its
        // description.
        if (source.startsWith(QStringLiteral("рецепт:"))) {
            QVERIFY2(
                told.startsWith(QStringLiteral("Рецепт из записей USDA SR28: ")), qPrintable(fields.at(0)));
            // Every ingredient is named with its record.
            QCOMPARE(told.count(QStringLiteral(" — ")), source.count(u'*'));
        } else {
            QVERIFY2(told.startsWith(QStringLiteral("Запись USDA SR28 № %1: ").arg(source)),
                qPrintable(fields.at(0)));
        }
    }
    // Pins the whole text for one product, including the record's description.
    QCOMPARE(sources.ofShipped(QStringLiteral("Абрикосы")),
        QStringLiteral("Запись USDA SR28 № 09021: Apricots, raw"));
}

void TestShippedBase::searchFindsTheCommonProducts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("proteinsFrom");
    QTest::addColumn<double>("proteinsTo");
    QTest::addColumn<double>("kcalFrom");
    QTest::addColumn<double>("kcalTo");
    // Each row pairs a typed fragment with a product it must find and ranges for its proteins and
    // kcal.
    QTest::newRow("buckwheat groats")
        << QStringLiteral("греч") << QStringLiteral("Гречка, крупа ядрица") << 10.0 << 14.0 << 300.0 << 360.0;
    QTest::newRow("buckwheat cooked")
        << QStringLiteral("греч") << QStringLiteral("Гречка варёная") << 2.5 << 5.0 << 80.0 << 130.0;
    QTest::newRow("curd 5%") << QStringLiteral("твор") << QStringLiteral("Творог 5%") << 14.0 << 20.0 << 110.0
                             << 150.0;
    QTest::newRow("curd 9%") << QStringLiteral("твор") << QStringLiteral("Творог 9%") << 14.0 << 20.0 << 145.0
                             << 185.0;
    QTest::newRow("chicken breast") << QStringLiteral("кур")
                                    << QStringLiteral("Куриная грудка без кожи, варёная") << 25.0 << 35.0
                                    << 130.0 << 180.0;
    QTest::newRow("chicken with skin")
        << QStringLiteral("кур") << QStringLiteral("Курица, мясо с кожей, сырое") << 15.0 << 22.0 << 180.0
        << 240.0;
    QTest::newRow("milk") << QStringLiteral("молоко") << QStringLiteral("Молоко 3,2%") << 2.8 << 3.5 << 55.0
                          << 65.0;
    QTest::newRow("kefir") << QStringLiteral("кефир") << QStringLiteral("Кефир 2,5%") << 2.5 << 3.5 << 45.0
                           << 60.0;
    // Everyday foods of a Russian kitchen that have no USDA record of their own.
    const auto staple = [](const char* typed, const char* name, double proteinsFrom, double proteinsTo,
                            double kcalFrom, double kcalTo) {
        QTest::newRow(name) << QString::fromUtf8(typed) << QString::fromUtf8(name) << proteinsFrom
                            << proteinsTo << kcalFrom << kcalTo;
    };
    staple("молоко", "Молоко 2,5%", 2.8, 3.4, 50, 58);
    staple("топлёное", "Молоко топлёное 4%", 2.8, 3.6, 65, 80);
    // Searching by the number in the name alone.
    staple("72,5", "Масло сливочное 72,5%", 0.5, 1.5, 630, 670);
    staple("российск", "Сыр российский", 22, 26, 340, 390);
    staple("сулуг", "Сулугуни", 18, 24, 270, 310);
    staple("брынз", "Брынза", 14, 20, 240, 290);
    staple("тушенка", "Тушёнка говяжья", 14, 22, 200, 260);
    staple("шпрот", "Шпроты в масле", 16, 20, 330, 380);
    staple("трески", "Печень трески консервированная", 3, 6, 550, 640);
    staple("брусн", "Брусника", 0.3, 1, 40, 55);
    staple("филе", "Куриное филе (грудка без кожи), сырое", 20, 25, 105, 130);
    staple("окороч", "Окорочок куриный с кожей, сырой", 15, 19, 190, 240);
    staple("коньяк", "Коньяк 40%", 0, 0.5, 220, 245);
}

void TestShippedBase::searchFindsTheCommonProducts()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(double, proteinsFrom);
    QFETCH(double, proteinsTo);
    QFETCH(double, kcalFrom);
    QFETCH(double, kcalTo);
    ProductBase base(
        QStringLiteral(ZUMO_PROGRAM_FOLDER "/"), QStringLiteral(ZUMO_PROGRAM_FOLDER "/no-such-root/"));
    QVERIFY(base.loadbase().isEmpty());
    const TextGrid& table = base.ShippedTable;
    // The typed text is turned into a lookup query for Matches, while Search takes it as typed.
    const QString query = LookupQuery(typed);
    const TextCompare order;
    int found = -1;
    // Rows are read from 1 to lastRow.
    for (int row = 1; row <= table.lastRow(); ++row) {
        // The table is listed sorted.
        if (row > 1)
            QVERIFY(!order.less(table.rowCells(row).join(u';'), table.rowCells(row - 1).join(u';')));
        // Names are unique by everyProductIsSound, so at most one row matches.
        if (table.cell(row, 0) == name)
            found = row;
    }
    QVERIFY2(found > 0, qPrintable(name));
    QVERIFY(ProductSearch::Matches(name, query, true));
    // Only checks that Search finds some row for the fragment, not which one.
    QVERIFY(ProductSearch::Search(base.ShippedNames, typed, true, 0).row > 0);
    // Values come from the shipped table, column 1 for proteins and 4 for kcal.
    const double proteins = number(table.cell(found, 1));
    const double kcal = number(table.cell(found, 4));
    QVERIFY2(
        proteins >= proteinsFrom && proteins <= proteinsTo, qPrintable(table.rowCells(found).join(u';')));
    QVERIFY2(kcal >= kcalFrom && kcal <= kcalTo, qPrintable(table.rowCells(found).join(u';')));
}

QTEST_GUILESS_MAIN(TestShippedBase)
#include "tst_shippedbase.moc"
