/*
 * Checks NewProduct without a GUI. The type holds a typed product's name, proteins, fats,
 * carbohydrates, kcal and GI as text, in that brace order. computeKcal turns the three nutrients
 * into a kcal text using the factors from EnergyFactors::forRounding, or fails with the parser's
 * message. check trims and normalises the six fields and flags a product with no nutrients, or
 * returns an error with no fields. contribution turns checked fields plus a second text into an
 * ordered list of key and value pairs.
 */
#include "products/NewProduct.h"

#include <QTest>

// This declaration lets NewProduct serve as a QTest data column type in check_data and
// refused_data.
Q_DECLARE_METATYPE(NewProduct)

class TestNewProduct : public QObject
{
    Q_OBJECT
private slots:
    void kcal_data();
    void kcal();
    void check_data();
    void check();
    void refused_data();
    void refused();
    void contributionKeys();
};

void TestNewProduct::kcal_data()
{
    QTest::addColumn<QString>("proteins");
    QTest::addColumn<QString>("fats");
    QTest::addColumn<QString>("carbohydrates");
    QTest::addColumn<bool>("rounded");
    QTest::addColumn<QString>("kcal");
    // The expected texts bear out factors of 4,1, 9,3 and 4,1: 10 × 4,1 + 5 × 9,3 + 20 × 4,1 = 41
    // + 46,5 + 82 = 169,5.
    QTest::newRow("standard factors") << "10"
                                      << "5"
                                      << "20" << false << "169,5";
    // The rounded factors give 40 + 45 + 80 = 165.
    QTest::newRow("rounded factors") << "10"
                                     << "5"
                                     << "20" << true << "165";
    // Only the 10 g of fat counts: 10 × 9,3 = 93.
    QTest::newRow("empty fields count as 0") << ""
                                             << "10"
                                             << "" << false << "93";
    // 1,234 × 4,1 is 5,0594. It is cut, not rounded, to 5,05.
    QTest::newRow("cut to two decimals") << "1,234"
                                         << "0"
                                         << "0" << false << "5,05";
    QTest::newRow("nothing") << "0"
                             << "0"
                             << "0" << false << "0";
}

void TestNewProduct::kcal()
{
    QFETCH(QString, proteins);
    QFETCH(QString, fats);
    QFETCH(QString, carbohydrates);
    QFETCH(bool, rounded);
    QFETCH(QString, kcal);
    NewProduct typed;
    typed.proteins = proteins;
    typed.fats = fats;
    typed.carbohydrates = carbohydrates;
    const NewProduct::Kcal result = typed.computeKcal(EnergyFactors::forRounding(rounded));
    QVERIFY(result.ok);
    QCOMPARE(result.text, kcal);

    // One unparsable field fails the whole result, and the error quotes that field's text.
    typed.fats = QStringLiteral("1,2,3");
    const NewProduct::Kcal bad = typed.computeKcal(EnergyFactors::forRounding(rounded));
    QVERIFY(!bad.ok);
    QCOMPARE(bad.error, QStringLiteral("'1,2,3' is not a valid floating point value"));
}

void TestNewProduct::check_data()
{
    QTest::addColumn<NewProduct>("typed");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("noNutrients");
    QTest::newRow("blanks around the name go")
        << NewProduct { "  Сырники ", "15", "9", "18", "220", "" }
        << QStringList { "Сырники", "15", "9", "18", "220", "" } << false;
    QTest::newRow("pasted points become commas")
        << NewProduct { "Кефир", "2.8", "3.2", "4.1", "59.5", "15" }
        << QStringList { "Кефир", "2,8", "3,2", "4,1", "59,5", "15" } << false;
    // noNutrients is true when proteins, fats and carbohydrates all read as zero, however that
    // zero is written. Any one of them being non-zero, as with the syrup's carbohydrates, clears
    // it.
    QTest::newRow("empty numbers become 0")
        << NewProduct { "Чай", "", "", "", "", "" } << QStringList { "Чай", "0", "0", "0", "0", "" } << true;
    QTest::newRow("zero written otherwise is still zero")
        << NewProduct { "Вода", "0,0", "0", "0", "0", "" } << QStringList { "Вода", "0,0", "0", "0", "0", "" }
        << true;
    QTest::newRow("carbohydrates alone are nutrients")
        << NewProduct { "Сироп", "0", "0", "5", "20,5", "" }
        << QStringList { "Сироп", "0", "0", "5", "20,5", "" } << false;
}

void TestNewProduct::check()
{
    QFETCH(NewProduct, typed);
    QFETCH(QStringList, fields);
    QFETCH(bool, noNutrients);
    const NewProduct::Checked result = typed.check();
    QCOMPARE(result.error, QString());
    QCOMPARE(result.fields, fields);
    QCOMPARE(result.noNutrients, noNutrients);
}

void TestNewProduct::refused_data()
{
    QTest::addColumn<NewProduct>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("only blanks") << NewProduct { "   ", "1", "1", "1", "17", "" } << "Введите название";
    QTest::newRow("separator in the name")
        << NewProduct { "Суп; гороховый", "1", "1", "1", "17", "" } << "\";\"";
    QTest::newRow("line break in the name")
        << NewProduct { "Суп\nгороховый", "1", "1", "1", "17", "" } << "\";\"";
    QTest::newRow("separator in the index") << NewProduct { "Суп", "1", "1", "1", "17", "5;0" } << "\";\"";
    QTest::newRow("number that does not parse")
        << NewProduct { "Суп", "1", "1;2", "1", "17", "" } << "'1;2' is not a valid floating point value";
}

void TestNewProduct::refused()
{
    QFETCH(NewProduct, typed);
    QFETCH(QString, reason);
    const NewProduct::Checked result = typed.check();
    // Only a telling part of each error is matched, and a refused product comes back with no
    // fields.
    QVERIFY2(result.error.contains(reason), qPrintable(result.error));
    QVERIFY(result.fields.isEmpty());
}

void TestNewProduct::contributionKeys()
{
    // The keys come in a fixed order, one per field, with the last one built from the second
    // argument.
    const auto keys = NewProduct::contribution({ "Сырники", "15", "9", "18", "220", "70" }, "Анна");
    const QList<QPair<QString, QString>> expected = { { "name", "Сырники" }, { "bel", "15" }, { "jir", "9" },
        { "ugl", "18" }, { "kk", "220" }, { "gi", "70" }, { "im", "Анна | 2.61" } };
    QCOMPARE(keys, expected);
}

QTEST_GUILESS_MAIN(TestNewProduct)
#include "tst_newproduct.moc"
