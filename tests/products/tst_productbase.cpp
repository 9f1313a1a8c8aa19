/*
 * Tests how ProductBase reads, merges and writes the shipped and user product bases inside a fresh
 * temporary folder laid out as program/ with program/data/, and program/nk/ with nk/data/. The
 * shipped base lives at program/data/base.csv in the scrambled form that Scramble produces and
 * Unscramble reads back; the user's own base is plain lines in nk/userbase.csv. loadbase fills
 * ShippedTable, UserTable, ProductNameList and UserBaseLines and returns an error message that is
 * empty on success. The later calls to writeUserBase, importFile and restoreShippedBase act on
 * what that load left. Data-driven slots pair each test with its _data function in the usual QTest
 * way.
 */
#include "core/TextFile.h"
#include "core/UserStore.h"
#include "products/ProductBase.h"
#include "products/Unscramble.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The fixture folder path comes from the ZUMO_FIXTURES macro.
const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';

// Encodes records the way a shipped base is stored, keeping only the bytes of the result.
QByteArray scrambled(const QStringList& records)
{
    const ScrambleResult result = Scramble(records);
    return result.bytes;
}

QByteArray bytesOf(const QString& path)
{
    QByteArray bytes;
    // A read failure yields "<missing>" instead of empty bytes, so a missing file never compares
    // equal to an empty one.
    return TextFile::readBytes(path, &bytes).ok ? bytes : QByteArray("<missing>");
}

QStringList names(const TextGrid& table)
{
    QStringList list;
    // Row 0 is skipped because loaded tables keep a header row there; data starts at row 1.
    for (int row = 1; row < table.rows(); ++row)
        list.append(table.cell(row, 0));
    return list;
}

QStringList listed(const QVector<ProductName>& names)
{
    QStringList list;
    for (const ProductName& n : names)
        list.append((n.user ? QStringLiteral("user:") : QStringLiteral("shipped:")) + n.name);
    return list;
}

} // namespace

class TestProductBase : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void unscramble_data();
    void unscramble();
    void scrambleRefuses_data();
    void scrambleRefuses();

    void sortedDistinct_data();
    void sortedDistinct();
    void productFields_data();
    void productFields();
    void loadShowsBothTablesInTheirOrder();
    void editingOneProductLeavesTheOthersWithTheSameNumbers();
    void loadIsLenientWithUserLines();
    void loadingTwiceGivesTheSameTables();
    void missingFilesLeaveOneEmptyRow();
    void userBaseRemovedBetweenLoadsLeavesNothingBehind();
    void shippedBaseThatIsNoBaseIsReported_data();
    void shippedBaseThatIsNoBaseIsReported();

    void saveWritesEachLineOnceSorted();
    void unreadableUserBaseIsNeverOverwritten();

    void importMergesAndCounts();
    void importOfKnownLinesAddsNothing();
    void importReadsUtf8WithoutMark();
    void importReadsUtf8WithAStrayByte();
    void importRefusesWhatIsNoProductBase_data();
    void importRefusesWhatIsNoProductBase();
    void importOfManyLines();
    void importCountsDuplicatesOfTheTableOnce();

    void restore();
    void recipeFileStaysInsideTheRecipesFolder_data();
    void recipeFileStaysInsideTheRecipesFolder();

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_program;
    QString m_root;
    std::unique_ptr<ProductBase> m_base;
    void writeShipped(const QStringList& records) const;
    void useUserBase(const QString& fixture) const;
};

void TestProductBase::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    // Both paths end in a slash, and nk/ sits inside the program folder; each gets a data
    // subfolder before ProductBase is made from the two roots.
    m_program = m_tmp->filePath("program") + u'/';
    m_root = m_tmp->filePath("program/nk") + u'/';
    QDir().mkpath(m_program + "data");
    QDir().mkpath(m_root + "data");
    m_base = std::make_unique<ProductBase>(m_program, m_root);
}

void TestProductBase::writeShipped(const QStringList& records) const
{
    QVERIFY(TextFile::writeBytes(m_program + "data/base.csv", scrambled(records)));
}

void TestProductBase::useUserBase(const QString& fixture) const
{
    // QFile::copy does not overwrite an existing file, so each test copies a fixture in at most
    // once.
    QVERIFY(QFile::copy(kFixtures + fixture, m_root + "userbase.csv"));
}

void TestProductBase::unscramble_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("records");
    const QStringList products = { "Молоко 3,2%;2,9;3,2;4,7;59;30", "Ёрш «речной» №1;18;6;0;126;" };
    const QByteArray two = scrambled(products);
    // The first three bytes of a scrambled file act as the record marker. Scrambling one record
    // and dropping those three bytes leaves just that record's encoded bytes, which the rows
    // recombine with chosen markers.
    const QByteArray marker = two.left(3);
    const QByteArray milk = scrambled({ products.at(0) }).mid(3);
    const QByteArray fish = scrambled({ products.at(1) }).mid(3);

    QTest::newRow("records follow their markers") << two << products;
    QTest::newRow("no second marker: everything after the first three bytes")
        << marker + milk << QStringList { products.at(0) };
    // Any three starting bytes work as the marker, as the XyZ row shows.
    QTest::newRow("the marker is whatever the file starts with")
        << QByteArray("XyZ") + milk + "XyZ" + fish << products;
    QTest::newRow("adjacent markers give no empty record")
        << marker + marker + milk << QStringList { products.at(0) };
    // A marker at the very end yields an empty last record, whereas two adjacent markers yield
    // none.
    QTest::newRow("a marker at the end gives an empty last record")
        << marker + milk + marker << QStringList { products.at(0), QString() };
    QTest::newRow("empty file") << QByteArray() << QStringList();
}

void TestProductBase::unscramble()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, records);
    QCOMPARE(Unscramble(text), records);
}

void TestProductBase::scrambleRefuses_data()
{
    QTest::addColumn<QStringList>("records");
    // Each row must be refused with an error text: an empty record, a record with a line break,
    // and a record with characters that Windows-1251 cannot hold.
    QTest::newRow("empty record") << QStringList { "Сыр;1;2;3;4;", "" };
    QTest::newRow("line break") << QStringList { "Сыр\r\nтвердый;1;2;3;4;" };
    QTest::newRow("outside Windows-1251") << QStringList { "Сыр 芝士;1;2;3;4;" };
}

void TestProductBase::scrambleRefuses()
{
    QFETCH(QStringList, records);
    const ScrambleResult result = Scramble(records);
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
}

void TestProductBase::productFields_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("storedAgain");
    // ProductFields always yields six fields, and ProductLine joins them back with semicolons. For
    // example, "Сыр;24;30" becomes Сыр, 24, 30 and three empties, and is stored again as
    // "Сыр;24;30;;;".
    QTest::newRow("all six") << "Рис;7;0,7;80;365;73" << QStringList({ "Рис", "7", "0,7", "80", "365", "73" })
                             << "Рис;7;0,7;80;365;73";
    QTest::newRow("missing fields are empty")
        << "Сыр;24;30" << QStringList({ "Сыр", "24", "30", "", "", "" }) << "Сыр;24;30;;;";
    QTest::newRow("extra fields are dropped")
        << "Хлеб;8;1;50;250;70;лишнее;ещё" << QStringList({ "Хлеб", "8", "1", "50", "250", "70" })
        << "Хлеб;8;1;50;250;70";
    // Only a field that is just one blank becomes empty; the blanks inside and after "Сыр  твёрдый
    // " are kept.
    QTest::newRow("a field of one blank is empty")
        << " ;1; ;3;4; " << QStringList({ "", "1", "", "3", "4", "" }) << ";1;;3;4;";
    QTest::newRow("a name alone") << "Кефир" << QStringList({ "Кефир", "", "", "", "", "" }) << "Кефир;;;;;";
    QTest::newRow("empty line") << "" << QStringList({ "", "", "", "", "", "" }) << ";;;;;";
    QTest::newRow("blanks inside a name stay")
        << "Сыр  твёрдый ;1;2;3;4;" << QStringList({ "Сыр  твёрдый ", "1", "2", "3", "4", "" })
        << "Сыр  твёрдый ;1;2;3;4;";
}

void TestProductBase::productFields()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QFETCH(QString, storedAgain);
    QCOMPARE(ProductBase::ProductFields(line), fields);
    QCOMPARE(ProductBase::ProductLine(fields), storedAgain);
    // A field list of another length is cut or filled to six.
    QCOMPARE(ProductBase::ProductLine(fields + QStringList({ "x" })), storedAgain);
    // A one-field list gets five semicolons appended.
    QCOMPARE(ProductBase::ProductLine(fields.mid(0, 1)), fields.first() + ";;;;;");
}

void TestProductBase::loadShowsBothTablesInTheirOrder()
{
    writeShipped({ "яблоко;0,4;0,4;9,8;47;", "банан;1,5;0,2;21,8;95;", "Яблоко;0,3;0,2;13,8;52;36",
        "Абрикос;0,9;0,1;10,8;44;" });
    useUserBase("products-userbase-lenient.csv");
    // An empty message means both files loaded without error.
    QVERIFY(m_base->loadbase().isEmpty());

    // Case-insensitive order by the whole line: both apples stay, side by side,
    // ordered by the numbers that follow the name.
    QCOMPARE(names(m_base->ShippedTable), QStringList({ "Абрикос", "банан", "Яблоко", "яблоко" }));
    // Row 3 is the capitalised apple because "Яблоко;0,3" sorts before "яблоко;0,4" once case is
    // ignored.
    QCOMPARE(m_base->ShippedTable.rowCells(3), QStringList({ "Яблоко", "0,3", "0,2", "13,8", "52", "36" }));
    // The user table keeps the file's order.
    QCOMPARE(names(m_base->UserTable), QStringList({ "Гречка", "Сыр", "Кефир", "", "Хлеб", "творог" }));
    // User names come first, the nameless row included, followed by the shipped names in table
    // order.
    QCOMPARE(listed(m_base->ProductNameList),
        QStringList({ "user:Гречка", "user:Сыр", "user:Кефир", "user:", "user:Хлеб", "user:творог",
            "shipped:Абрикос", "shipped:банан", "shipped:Яблоко", "shipped:яблоко" }));
}

void TestProductBase::editingOneProductLeavesTheOthersWithTheSameNumbers()
{
    // The three rows share the same numbers, so a change must land on one row only.
    writeShipped({ "Рис;7;0,7;80;365;73", "Рожь;7;0,7;80;365;73", "Пшено;7;0,7;80;365;73" });
    m_base->loadbase();
    // After sorting, row 2 is Рис, between Пшено and Рожь.
    m_base->ShippedTable.setCell(2, 4, "400");
    m_base->UserTable.setDataRows({ { "Суп", "7", "0,7", "80", "365", "" } });
    m_base->UserTable.setCell(1, 1, "8");
    QCOMPARE(m_base->ShippedTable.dataRows(),
        QVector<QStringList>({ { "Пшено", "7", "0,7", "80", "365", "73" },
            { "Рис", "7", "0,7", "80", "400", "73" }, { "Рожь", "7", "0,7", "80", "365", "73" } }));
    // The user table has seven columns; setDataRows filled the six given cells out with an empty
    // seventh.
    QCOMPARE(m_base->UserTable.rowCells(1), QStringList({ "Суп", "8", "0,7", "80", "365", "", "" }));
    m_base->loadbase();
    // Edits to ShippedTable are not written anywhere, so a reload brings back 365 from the file.
    QCOMPARE(m_base->ShippedTable.cell(2, 4), QString("365"));
}

void TestProductBase::loadIsLenientWithUserLines()
{
    useUserBase("products-userbase-lenient.csv");
    m_base->loadbase();
    const TextGrid& user = m_base->UserTable;
    // The lenient fixture has lines with missing fields, and each row is padded to seven cells.
    QCOMPARE(user.columns(), 7);
    QCOMPARE(user.rowCells(1), QStringList({ "Гречка", "12,6", "3,3", "62,1", "313", "50", "" }));
    QCOMPARE(user.rowCells(2), QStringList({ "Сыр", "24", "30", "", "", "", "" }));
    QCOMPARE(user.rowCells(3), QStringList({ "Кефир", "3", "2,5", "4", "", "", "" }));
    QCOMPARE(user.rowCells(5), QStringList({ "Хлеб", "8", "1", "50", "250", "70", "" }));
    // Six lines are kept, the nameless one included.
    QCOMPARE(m_base->UserBaseLines.size(), 6);
}

void TestProductBase::loadingTwiceGivesTheSameTables()
{
    writeShipped({ "Рис;7;0,7;80;365;73", "Гречка;12;3;75;346;" });
    useUserBase("products-userbase-lenient.csv");
    m_base->loadbase();
    const QVector<QStringList> shipped = m_base->ShippedTable.dataRows();
    const QVector<QStringList> user = m_base->UserTable.dataRows();
    const QStringList list = listed(m_base->ProductNameList);
    // A second load replaces the tables and the list rather than adding to them.
    m_base->loadbase();
    QCOMPARE(m_base->ShippedTable.dataRows(), shipped);
    QCOMPARE(m_base->UserTable.dataRows(), user);
    QCOMPARE(listed(m_base->ProductNameList), list);
}

void TestProductBase::missingFilesLeaveOneEmptyRow()
{
    QVERIFY(m_base->loadbase().isEmpty());
    // Missing files are not an error: each table gets one empty data row, with six cells for
    // shipped and seven for user, and that row gives no name.
    QCOMPARE(m_base->ShippedTable.dataRows(), QVector<QStringList>({ QStringList(6, QString()) }));
    QCOMPARE(m_base->UserTable.dataRows(), QVector<QStringList>({ QStringList(7, QString()) }));
    QVERIFY(m_base->ProductNameList.isEmpty());

    writeShipped({ "Рис;7;0,7;80;365;73" });
    m_base->loadbase();
    QCOMPARE(listed(m_base->ProductNameList), QStringList({ "shipped:Рис" }));
    // The user table still has its header plus one empty row.
    QCOMPARE(m_base->UserTable.rows(), 2);
}

void TestProductBase::userBaseRemovedBetweenLoadsLeavesNothingBehind()
{
    useUserBase("products-userbase-lenient.csv");
    m_base->loadbase();
    QFile::remove(m_root + "userbase.csv");
    m_base->loadbase();
    QVERIFY(m_base->UserBaseLines.isEmpty());
    // Nothing from the first load remains once the file is gone.
    QCOMPARE(m_base->UserTable.usedRows(), 0);
}

void TestProductBase::shippedBaseThatIsNoBaseIsReported_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QString noBase = "не похож на базу продуктов";
    // Seeded with 7 so that the 20000 noise bytes are the same on every run.
    QByteArray noise(20000, Qt::Uninitialized);
    QRandomGenerator random(7);
    for (char& c : noise)
        c = char(random.bounded(256));
    QTest::newRow("random bytes") << noise << noBase;
    QTest::newRow("two bytes") << QByteArray("ab") << noBase;
    // An empty file gets its own message instead of the no-base one.
    QTest::newRow("empty file") << QByteArray() << "пуста";
    QTest::newRow("plain text, never scrambled")
        << QByteArray("Рис;7;0,7;80;365;73\r\nГречка;12;3;75;346;\r\n") << noBase;
    QTest::newRow("line breaks and separators only") << QByteArray("\r\n;;;\r\n;;;\n\n") << noBase;
    // One real product among three non-product records still gets the whole file refused.
    QTest::newRow("records that are no products")
        << scrambled({ "Рис;7;0,7;80;365;73", "abc", "def", "ghi" }) << noBase;
    // No base comes near this size: it is refused before it fills the memory.
    QTest::newRow("17 MB") << QByteArray(17 * 1024 * 1024, 'x') << "слишком большой";
}

void TestProductBase::shippedBaseThatIsNoBaseIsReported()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QVERIFY(TextFile::writeBytes(m_program + "data/base.csv", bytes));
    useUserBase("products-userbase-lenient.csv");
    const QString message = m_base->loadbase();
    QVERIFY2(message.contains(reason), qPrintable(message));
    // The message names the file with native separators.
    QVERIFY(message.contains(QDir::toNativeSeparators(m_program + "data/base.csv")));
    // Nothing of it reaches the table; the person's own products still load.
    QCOMPARE(m_base->ShippedTable.rows(), 2);
    QCOMPARE(m_base->ShippedTable.cell(1, 0), QString());
    QCOMPARE(m_base->UserTable.cell(1, 0), QStringLiteral("Гречка"));
}

void TestProductBase::saveWritesEachLineOnceSorted()
{
    m_base->loadbase();
    TextGrid& user = m_base->UserTable;
    // Five rows: two case variants and an exact copy of one product, a distinct product, and a
    // nameless row.
    user.setDataRows({ { "Творог", "17", "5", "3", "121", "" }, { "Айран", "1,1", "1,5", "1,4", "24", "" },
        { "творог", "17", "5", "3", "121", "" }, { "", "1", "1", "1", "1", "" },
        { "Творог", "17", "5", "3", "121", "" } });
    QString error;
    QVERIFY(m_base->writeUserBase(&error));
    // Compared byte for byte because the file is written in the program's code page with CR LF
    // line ends; only two lines come out of the five rows.
    QCOMPARE(bytesOf(m_root + "userbase.csv"),
        QByteArray("\xC0\xE9\xF0\xE0\xED;1,1;1,5;1,4;24;\r\n\xD2\xE2\xEE\xF0\xEE\xE3;17;5;3;121;\r\n"));
    // The table keeps its order and its rows until the next load.
    QCOMPARE(names(user), QStringList({ "Творог", "Айран", "творог", "", "Творог" }));
    // UserBaseLines keeps every named row in table order, duplicates included, and leaves out the
    // nameless one.
    QCOMPARE(m_base->UserBaseLines,
        QStringList(
            { "Творог;17;5;3;121;", "Айран;1,1;1,5;1,4;24;", "творог;17;5;3;121;", "Творог;17;5;3;121;" }));
}

void TestProductBase::unreadableUserBaseIsNeverOverwritten()
{
    // A folder at the userbase.csv path makes the load fail with a message naming it.
    QDir().mkpath(m_root + "userbase.csv");
    const QString error = m_base->loadbase();
    QVERIFY(error.contains("userbase.csv"));
    // Adding still puts the product in the table, but the save is refused, so the unreadable path
    // is never written.
    m_base->addUserProduct({ "Сыр", "24", "30", "0", "370", "" });
    QString saveError;
    QVERIFY(!m_base->writeUserBase(&saveError));
    QVERIFY(saveError.contains("не будет перезаписан"));
    const ProductBase::ImportResult imported = m_base->importFile(kFixtures + "products-import.csv");
    QVERIFY(!imported.ok);
    // Import is refused with the same message as the save.
    QCOMPARE(imported.error, saveError);
    QCOMPARE(m_base->UserTable.cell(1, 0), QStringLiteral("Сыр"));
}

void TestProductBase::importMergesAndCounts()
{
    useUserBase("products-userbase-lenient.csv");
    m_base->loadbase();
    const ProductBase::ImportResult result = m_base->importFile(kFixtures + "products-import.csv");
    QVERIFY(result.ok);
    QCOMPARE(result.error, QString());
    // New: Айран, Ежевика and Сок; Гречка and ТВОРОГ were there already.
    QCOMPARE(result.added, 3);
    const QStringList expected
        = { "Айран;1,1;1,5;1,4;24;", "Гречка;12,6;3,3;62,1;313;50", "Ежевика;1,5;0,5;10;43;25",
              "Кефир;3;2,5;4;;", "Сок;;;;;", "Сыр;24;30;;;", "ТВОРОГ;17;5;3;121;", "Хлеб;8;1;50;250;70" };
    // The in-memory lines and the file both hold the merged set, sorted without regard to case
    // with each line once, and the table is rebuilt in that order.
    QCOMPARE(m_base->UserBaseLines, expected);
    QCOMPARE(TextFile::readLines(m_root + "userbase.csv").lines, expected);
    QCOMPARE(names(m_base->UserTable),
        QStringList({ "Айран", "Гречка", "Ежевика", "Кефир", "Сок", "Сыр", "ТВОРОГ", "Хлеб" }));
    // The merge was written, so the dirty flag is clear.
    QVERIFY(!m_base->UserBaseDirty);
}

void TestProductBase::importOfKnownLinesAddsNothing()
{
    QVERIFY(QFile::copy(kFixtures + "products-import.csv", m_root + "userbase.csv"));
    m_base->loadbase();
    const ProductBase::ImportResult result = m_base->importFile(kFixtures + "products-import.csv");
    QVERIFY(result.ok);
    // Importing the very lines already stored adds nothing.
    QCOMPARE(result.added, 0);
}

void TestProductBase::importReadsUtf8WithoutMark()
{
    m_base->loadbase();
    const ProductBase::ImportResult result = m_base->importFile(kFixtures + "products-import-utf8.csv");
    QCOMPARE(result.added, 2);
    QCOMPARE(names(m_base->UserTable), QStringList({ "Ёрш жареный", "Сырники" }));
    // Written back in the program's own code page.
    QVERIFY(bytesOf(m_root + "userbase.csv").startsWith("\xA8\xF0\xF8"));
    // Valid UTF-8 needs no replacement, so replacedBytes stays false.
    QVERIFY(!result.replacedBytes);
}

void TestProductBase::importReadsUtf8WithAStrayByte()
{
    m_base->loadbase();
    const ProductBase::ImportResult result
        = m_base->importFile(kFixtures + "products-import-utf8-stray-byte.csv");
    QCOMPARE(result.added, 3);
    // The bad byte becomes U+FFFD inside the name; the line is still added, and replacedBytes
    // reports the replacement.
    QCOMPARE(names(m_base->UserTable), QStringList({ "Ёрш жареный", "Сырники", "Чай \uFFFD" }));
    QVERIFY(result.replacedBytes);
}

void TestProductBase::importRefusesWhatIsNoProductBase_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("picture") << kFixtures + "products-import-binary.png"
                             << "двоичные данные";
    QTest::newRow("missing file") << kFixtures + "no-such-file.csv"
                                  << "Не удалось прочитать";
    QTest::newRow("folder") << kFixtures << "не обычный файл";
    // A folder and /dev/zero are refused as not regular files, so an endless device is never read.
    QTest::newRow("endless device") << "/dev/zero"
                                    << "не обычный файл";
}

void TestProductBase::importRefusesWhatIsNoProductBase()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    useUserBase("products-userbase-lenient.csv");
    m_base->loadbase();
    const QByteArray before = bytesOf(m_root + "userbase.csv");
    const QVector<QStringList> rows = m_base->UserTable.dataRows();
    const ProductBase::ImportResult result = m_base->importFile(path);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(reason), qPrintable(result.error));
    // A refused import leaves both the file's bytes and the table's rows unchanged.
    QCOMPARE(bytesOf(m_root + "userbase.csv"), before);
    QCOMPARE(m_base->UserTable.dataRows(), rows);
}

void TestProductBase::importOfManyLines()
{
    useUserBase("products-userbase-lenient.csv");
    m_base->loadbase();
    QStringList lines;
    // The number differs in every name, so all 5000 lines are new.
    for (int i = 0; i < 5000; ++i)
        lines.append(QStringLiteral("Продукт %1;%2;1;2;3;").arg(i).arg(i % 50));
    QVERIFY(TextFile::writeLines(m_tmp->filePath("many.csv"), lines));
    const ProductBase::ImportResult result = m_base->importFile(m_tmp->filePath("many.csv"));
    QCOMPARE(result.added, 5000);
    // 5005 is the 5000 imported lines plus the fixture's five named lines; its nameless line is
    // not kept.
    QCOMPARE(m_base->UserTable.usedRows(), 5005);
    QCOMPARE(TextFile::readLines(m_root + "userbase.csv").lines.size(), 5005);
    // What the user had is there too.
    QVERIFY(m_base->UserBaseLines.contains("Гречка;12,6;3,3;62,1;313;50"));
}

void TestProductBase::importCountsDuplicatesOfTheTableOnce()
{
    // Three case variants of one product make a single stored line, so only Кефир counts as added.
    QVERIFY(TextFile::writeLines(
        m_root + "userbase.csv", { "Сыр;24;30;0;370;", "сыр;24;30;0;370;", "Сыр;24;30;0;370;" }));
    m_base->loadbase();
    QVERIFY(TextFile::writeLines(m_tmp->filePath("one.csv"), { "Кефир;3;2,5;4;53;" }));
    const ProductBase::ImportResult result = m_base->importFile(m_tmp->filePath("one.csv"));
    QCOMPARE(result.added, 1);
    // The first spelling, "Сыр", is the one kept, placed after Кефир in sorted order.
    QCOMPARE(m_base->UserBaseLines, QStringList({ "Кефир;3;2,5;4;53;", "Сыр;24;30;0;370;" }));
}

void TestProductBase::restore()
{
    UserStore store(m_tmp->filePath("store.ini"));
    store.setValue("BASE_UPD_DATE", "01.02.2026");
    QString error;
    // Without nk/data/base.bak the outcome is NoBackup.
    QCOMPARE(m_base->restoreShippedBase(store, &error), ProductBase::RestoreOutcome::NoBackup);
    QVERIFY(!store.contains("base_upd_date"));

    store.setValue("base_upd_date", "01.02.2026");
    const QByteArray backup = scrambled({ "Рис;7;0,7;80;365;73" });
    // The backup sits under nk/data, while the damaged shipped base is in program/data.
    QVERIFY(TextFile::writeBytes(m_root + "data/base.bak", backup));
    writeShipped({ "Сломанная база" });
    // Restoring copies the backup over the shipped base, keeps the backup, and clears
    // base_upd_date.
    QCOMPARE(m_base->restoreShippedBase(store, &error), ProductBase::RestoreOutcome::Restored);
    QCOMPARE(bytesOf(m_program + "data/base.csv"), backup);
    QCOMPARE(bytesOf(m_root + "data/base.bak"), backup);
    QVERIFY(!store.contains("base_upd_date"));

    // A shipped base that cannot be replaced is reported, not claimed restored.
    QFile::remove(m_program + "data/base.csv");
    // A folder with content at the base.csv path cannot be replaced, so the outcome is Failed and
    // the error text is filled.
    QDir().mkpath(m_program + "data/base.csv/x");
    QCOMPARE(m_base->restoreShippedBase(store, &error), ProductBase::RestoreOutcome::Failed);
    QVERIFY(error.startsWith("Не удалось восстановить базу продуктов"));
}

void TestProductBase::recipeFileStaysInsideTheRecipesFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("plain") << "Салат \"Весна\"" << true;
    // Dots alone, a climb with .., an absolute path and an empty name each give an empty result.
    QTest::newRow("dots only") << ".." << false;
    QTest::newRow("climbs out") << "../userbase" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("empty") << "" << false;
}

void TestProductBase::recipeFileStaysInsideTheRecipesFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, allowed);
    const QString file = m_base->recipeFile(name);
    QCOMPARE(!file.isEmpty(), allowed);
    if (allowed)
        QCOMPARE(QFileInfo(file).absolutePath(), QDir(m_root + "recipes").absolutePath());
}

// userbase.csv is written sorted and each line once however its letters are cased.
void TestProductBase::sortedDistinct_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("empty") << QStringList() << QStringList();
    QTest::newRow("sorted without regard to case")
        << QStringList { "Сыр;1", "арбуз;2", "Банан;3" } << QStringList { "арбуз;2", "Банан;3", "Сыр;1" };
    // Case variants count as one line, and the first spelling met is the one kept.
    QTest::newRow("the first spelling stays")
        << QStringList { "молоко;1", "Сыр;2", "МОЛОКО;1", "Молоко;1" } << QStringList { "молоко;1", "Сыр;2" };
    QTest::newRow("equal lines far apart") << QStringList { "Кефир;1", "Айран;2", "Творог;3", "Айран;2",
        "кефир;1" } << QStringList { "Айран;2", "Кефир;1", "Творог;3" };
    QTest::newRow("other values are another product")
        << QStringList { "Мед;1", "мед;2" } << QStringList { "Мед;1", "мед;2" };
    // ё and е compare as different letters, so both lines stay, with е first.
    QTest::newRow("ё and е are different letters here")
        << QStringList { "Мёд;1", "Мед;1" } << QStringList { "Мед;1", "Мёд;1" };
    // A blank sorts before a semicolon, so "cola zero;1" comes before "Cola;1".
    QTest::newRow("latin letters") << QStringList { "Cola;1", "COLA;1", "cola zero;1" }
                                   << QStringList { "cola zero;1", "Cola;1" };
}

void TestProductBase::sortedDistinct()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, stored);
    QCOMPARE(ProductBase::SortedDistinct(lines), stored);
}

QTEST_GUILESS_MAIN(TestProductBase)
#include "tst_productbase.moc"
