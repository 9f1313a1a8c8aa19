#include "core/Fields.h"
#include "core/Numbers.h"
#include "core/TextCompare.h"
#include "core/TextFile.h"
#include "products/ProductBase.h"
#include "products/ProductSearch.h"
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
    TextFile::readBytes(QStringLiteral(ZUMO_DATA_SOURCE "/products.csv"), &bytes);
    QList<QStringList> table;
    for (const QString& line : TextFile::splitLines(QString::fromUtf8(bytes))) {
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

double number(const QString& text)
{
    return ParseDecimal(text).value;
}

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
    const double general = 4 * p + 9 * f + 4 * c;
    const double rest = 100 - p - f - c;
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
    void loadsIntoTheShippedTable();
    void searchFindsTheCommonProducts_data();
    void searchFindsTheCommonProducts();
};

void TestShippedBase::readsBackAsTheSourceTable()
{
    QByteArray bytes;
    QVERIFY(TextFile::readBytes(QStringLiteral(ZUMO_PROGRAM_FOLDER "/data/base.csv"), &bytes).ok);
    const QStringList source = sourceProducts();
    QVERIFY(source.size() >= 2000);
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
        QVERIFY2(!name.trimmed().isEmpty() && name == name.trimmed(), qPrintable(line));
        QVERIFY2(!names.contains(name.toCaseFolded()), qPrintable(name));
        names.insert(name.toCaseFolded());

        double value[4];
        for (int i = 0; i < 4; ++i) {
            const DecimalResult parsed = ParseDecimal(fields.at(i + 1));
            QVERIFY2(parsed.ok && parsed.value >= 0, qPrintable(line));
            value[i] = parsed.value;
        }
        QVERIFY2(value[0] + value[1] + value[2] <= 100.5, qPrintable(line));
        EnergyBand band;
        QVERIFY2(energyBand(fields.at(8), value[0], value[1], value[2], &band), qPrintable(line));
        QVERIFY2(value[3] >= band.lowest && value[3] <= band.highest, qPrintable(line));
    }
}

void TestShippedBase::everyProductNamesItsSource()
{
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
    static const QRegularExpression term(QStringLiteral("^(\\d{5})\\*(-?\\d+(,\\d+)?)$"));
    int recipes = 0;
    for (const QStringList& fields : sourceTable()) {
        const QString source = fields.at(6);
        if (!source.startsWith(QStringLiteral("рецепт: ")))
            continue;
        ++recipes;
        double total = 0;
        for (const QString& part : source.mid(8).split(u'+')) {
            const QRegularExpressionMatch match = term.match(part);
            QVERIFY2(match.hasMatch(), qPrintable(fields.join(u';')));
            const double fraction = number(match.captured(2));
            // Only water (14411) may leave the food, in cooking or pressing.
            QVERIFY2(
                fraction > 0 || match.captured(1) == QStringLiteral("14411"), qPrintable(fields.join(u';')));
            total += fraction;
        }
        // The fractions make up 100 g of the finished food.
        QVERIFY2(qAbs(total - 1) < 0.002, qPrintable(fields.join(u';')));
    }
    QVERIFY(recipes >= 150);
}

void TestShippedBase::glycaemicIndexIsGivenWithItsSource()
{
    int given = 0;
    for (const QStringList& fields : sourceTable()) {
        const QString line = fields.join(u';');
        if (fields.at(5).isEmpty()) {
            QVERIFY2(fields.at(7).isEmpty(), qPrintable(line));
            continue;
        }
        ++given;
        const IntegerResult gi = ParseInteger(fields.at(5));
        QVERIFY2(gi.ok && gi.value > 0 && gi.value <= 110, qPrintable(line));
        QVERIFY2(!fields.at(7).isEmpty(), qPrintable(line));
    }
    QVERIFY(given >= 200);
}

void TestShippedBase::loadsIntoTheShippedTable()
{
    ProductBase base(
        QStringLiteral(ZUMO_PROGRAM_FOLDER "/"), QStringLiteral(ZUMO_PROGRAM_FOLDER "/no-such-root/"));
    QVERIFY(base.loadbase().isEmpty());
    QCOMPARE(base.ShippedTable.usedRows(), sourceProducts().size());
    QCOMPARE(base.ProductNameList.size(), sourceProducts().size());
}

void TestShippedBase::searchFindsTheCommonProducts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("proteinsFrom");
    QTest::addColumn<double>("proteinsTo");
    QTest::addColumn<double>("kcalFrom");
    QTest::addColumn<double>("kcalTo");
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
    const QString query = ProductSearch::Query(typed);
    const TextCompare order;
    int found = -1;
    for (int row = 1; row <= table.lastRow(); ++row) {
        // The table is listed sorted.
        if (row > 1)
            QVERIFY(!order.less(table.rowCells(row).join(u';'), table.rowCells(row - 1).join(u';')));
        if (table.cell(row, 0) == name)
            found = row;
    }
    QVERIFY2(found > 0, qPrintable(name));
    QVERIFY(ProductSearch::Matches(name, query, true));
    QVERIFY(ProductSearch::Search(table, typed, true, 0).row > 0);
    const double proteins = number(table.cell(found, 1));
    const double kcal = number(table.cell(found, 4));
    QVERIFY2(
        proteins >= proteinsFrom && proteins <= proteinsTo, qPrintable(table.rowCells(found).join(u';')));
    QVERIFY2(kcal >= kcalFrom && kcal <= kcalTo, qPrintable(table.rowCells(found).join(u';')));
}

QTEST_GUILESS_MAIN(TestShippedBase)
#include "tst_shippedbase.moc"
