/*
 * Checks how ProductSources describes where a product's values come from, for the shipped base,
 * the user's base and a row chosen in either. For every test, init builds a temporary program
 * folder with a scrambled base.csv and the shipped sources fixture. It also builds a user folder
 * with userbase.csv, the user sources fixture and one mixer recipe. It then loads a ProductBase
 * over these files and builds ProductSources on that loaded base. ofShipped and ofUser look a name
 * up in one base, ofChosen decides from a row's cells, and recordServiceProduct records a note in
 * usersources.csv.
 */
#include "core/TextFile.h"
#include "products/ProductBase.h"
#include "products/ProductSources.h"
#include "products/Unscramble.h"

#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Folder of the fixture files, ending in a slash so file names can be appended directly.
const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';

// Абрикосы and Сыр have a USDA record, Творог 9% is a recipe of three, Гречка's line is cut short and
// Хлеб has none; Сыр and Сырники are in the user's base as well.
const QStringList kShipped = { "Абрикосы;1,4;0,39;11,12;48;34", "Творог 9%;16,7;9;2;159;",
    "Сыр;24,9;33,1;1,3;403;", "Гречка;12,6;3,3;62,1;313;40", "Хлеб;8;3;50;260;" };
const QStringList kUser = { "Сыр;24;30;0;370;", "Сырники;15;9;18;220;70", "Борщ;3;2;5;50;",
    "Йогурт греческий;9;5;4;97;", "Печенье овсяное;6;15;70;440;", "Кефир домашний;3;2,5;4;50;" };

} // namespace

class TestProductSources : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void shippedProduct_data();
    void shippedProduct();
    void userProduct_data();
    void userProduct();
    void chosenProductIsTheUsersOnlyWithItsValues_data();
    void chosenProductIsTheUsersOnlyWithItsValues();
    void withoutTheFilesEveryProductIsUnknownOrOwn();
    void productTakenFromTheServiceIsNotedBesideTheUserBase();

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_program;
    QString m_root;
    std::unique_ptr<ProductBase> m_base;
    std::unique_ptr<ProductSources> m_sources;
};

void TestProductSources::init()
{
    // A fresh temporary folder per test, so the file changes one test makes cannot reach the next.
    m_tmp = std::make_unique<QTemporaryDir>();
    m_program = m_tmp->filePath("program") + u'/';
    m_root = m_tmp->filePath("nk") + u'/';
    QDir().mkpath(m_program + "data");
    QDir().mkpath(m_root + "recipes");
    // base.csv is stored scrambled, so it is written from Scramble's bytes rather than as plain
    // lines.
    QVERIFY(TextFile::writeBytes(m_program + "data/base.csv", Scramble(kShipped).bytes));
    QVERIFY(QFile::copy(kFixtures + "sources-shipped.csv", m_program + "data/sources.csv"));
    QVERIFY(TextFile::writeLines(m_root + "userbase.csv", kUser));
    QVERIFY(QFile::copy(kFixtures + "sources-user.csv", m_root + "usersources.csv"));
    QVERIFY(QFile::copy(kFixtures + "recipe-borscht.txt", m_root + "recipes/Борщ.txt"));
    m_base = std::make_unique<ProductBase>(m_program, m_root);
    // An empty string from loadbase means the load succeeded; any other text fails the test here,
    // before sources are built.
    QCOMPARE(m_base->loadbase(), QString());
    m_sources = std::make_unique<ProductSources>(*m_base, m_program, m_root);
}

void TestProductSources::shippedProduct_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("told");
    QTest::newRow("USDA record") << "Абрикосы"
                                 << "Запись USDA SR28 № 09021: Apricots, raw";
    // Shares are printed as percentages, and the negative share carries the water-loss note.
    QTest::newRow("recipe with water lost")
        << "Творог 9%"
        << "Рецепт из записей USDA SR28: 135 % — 01016 Cheese, cottage, lowfat, 1% milkfat; 10 % — 01053 "
           "Cream, "
           "fluid, heavy whipping; −45 % (потеря воды) — 14411 Beverages, water, tap, drinking";
    QTest::newRow("line cut short") << "Гречка"
                                    << "Источник неизвестен";
    QTest::newRow("not in the file") << "Хлеб"
                                     << "Источник неизвестен";
    // Shipped lookups match the name exactly: in lower case, Абрикосы is not found.
    QTest::newRow("name in another case") << "абрикосы"
                                          << "Источник неизвестен";
}

void TestProductSources::shippedProduct()
{
    QFETCH(QString, name);
    QFETCH(QString, told);
    QCOMPARE(m_sources->ofShipped(name), told);
}

void TestProductSources::userProduct_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("told");
    // Борщ has recipes/Борщ.txt, so its answer lists the ingredients with their grams.
    QTest::newRow("dish of the mixer")
        << "Борщ"
        << "Ваше блюдо из микшера: Свекла 300 г, Капуста белокочанная 400 г, Картофель 300 г, Морковь 150 г, "
           "Лук репчатый 100 г, Говядина 500 г";
    QTest::newRow("from the service, with a note")
        << "Йогурт греческий"
        << "Взят из онлайн-поиска по базе сервиса: поиск «йогурт», 12.12.2026";
    QTest::newRow("from the service, noted in another case") << "Печенье овсяное"
                                                             << "Взят из онлайн-поиска по базе сервиса";
    QTest::newRow("a line of another kind") << "Сырники"
                                            << "Ваш продукт, введён вручную";
    QTest::newRow("typed by the user") << "Кефир домашний"
                                       << "Ваш продукт, введён вручную";
}

void TestProductSources::userProduct()
{
    QFETCH(QString, name);
    QFETCH(QString, told);
    QCOMPARE(m_sources->ofUser(name), told);
}

void TestProductSources::chosenProductIsTheUsersOnlyWithItsValues_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("told");
    // Сыр is in both bases, so the values decide: the user's 24, 30, 0, 370 give the user's line,
    // and the shipped 24,9, 33,1, 1,3, 403 give the USDA record.
    QTest::newRow("user's values") << QStringList { "Сыр", "24", "30", "0", "370" }
                                   << "Ваш продукт, введён вручную";
    QTest::newRow("shipped values") << QStringList { "Сыр", "24,9", "33,1", "1,3", "403" }
                                    << "Запись USDA SR28 № 01009: Cheese, cheddar";
    QTest::newRow("only shipped") << QStringList { "Абрикосы", "1,4", "0,39", "11,12", "48" }
                                  << "Запись USDA SR28 № 09021: Apricots, raw";
    QTest::newRow("only the user's") << QStringList { "Кефир домашний", "3", "2,5", "4", "50" }
                                     << "Ваш продукт, введён вручную";
}

void TestProductSources::chosenProductIsTheUsersOnlyWithItsValues()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, told);
    QCOMPARE(m_sources->ofChosen(cells), told);
}

void TestProductSources::withoutTheFilesEveryProductIsUnknownOrOwn()
{
    // Without either sources file no product has a record: shipped ones are unknown and user ones
    // count as typed by hand.
    QVERIFY(QFile::remove(m_program + "data/sources.csv"));
    QVERIFY(QFile::remove(m_root + "usersources.csv"));
    const ProductSources sources(*m_base, m_program, m_root);
    QCOMPARE(sources.ofShipped("Абрикосы"), QStringLiteral("Источник неизвестен"));
    QCOMPARE(sources.ofUser("Йогурт греческий"), QStringLiteral("Ваш продукт, введён вручную"));
}

void TestProductSources::productTakenFromTheServiceIsNotedBesideTheUserBase()
{
    const QByteArray userBase = bytesOf(m_root + "userbase.csv");
    QString error;
    // The note's semicolon, the field separator, is read back as a comma.
    QVERIFY(m_sources->recordServiceProduct("Кефир домашний", "поиск «кефир»; оценка 4", &error));
    QCOMPARE(m_sources->ofUser("Кефир домашний"),
        QStringLiteral("Взят из онлайн-поиска по базе сервиса: поиск «кефир», оценка 4"));
    // Recording a source leaves userbase.csv byte for byte as it was.
    QCOMPARE(bytesOf(m_root + "userbase.csv"), userBase);
    // The lines that were there stay.
    QCOMPARE(m_sources->ofUser("Йогурт греческий"),
        QStringLiteral("Взят из онлайн-поиска по базе сервиса: поиск «йогурт», 12.12.2026"));

    // A file that is there but cannot be read is not written over.
    QVERIFY(QFile::remove(m_root + "usersources.csv"));
    // A directory now stands where usersources.csv was, so the path exists but cannot be read as a
    // file.
    QVERIFY(QDir().mkpath(m_root + "usersources.csv"));
    QVERIFY(!m_sources->recordServiceProduct("Сырники", QString(), &error));
    QVERIFY(!error.isEmpty());
    // The failed call reports an error and leaves the directory in place.
    QVERIFY(QFileInfo(m_root + "usersources.csv").isDir());
}

QTEST_GUILESS_MAIN(TestProductSources)
#include "tst_productsources.moc"
