/*
 * Tests how products found online are read and added to the user's product base.
 * FoundProducts::isQuery and rows are checked as plain functions of a query and a reply body; rows
 * turns reply lines into six-field rows with commas for decimal points. The other tests build a
 * ProductBase over a temporary folder whose userbase.csv init seeds with two products, then call
 * addFoundProduct and check the table, UserBaseDirty, UserBaseLines and the file on disk.
 */
#include "core/TextFile.h"
#include "online/FoundProducts.h"
#include "products/ProductBase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// ZUMO_FIXTURES is a definition given at build time naming the folder of fixture files.
const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';

// Joins each row's fields with semicolons so that rows compare as the lines a base file holds.
QStringList joined(const QVector<QStringList>& rows)
{
    QStringList lines;
    for (const QStringList& row : rows)
        lines.append(row.join(u';'));
    return lines;
}

QStringList userNames(const ProductBase& base)
{
    QStringList names;
    // Names are in column 0 and cell row 0 is skipped; the edit test shows that model row 0 is
    // cell row 1.
    for (int row = 1; row < base.UserTable.rows(); ++row)
        names.append(base.UserTable.cell(row, 0));
    return names;
}

} // namespace

class TestFoundProducts : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void queryLength_data();
    void queryLength();
    void replyRows_data();
    void replyRows();
    void replyWithMixedLineEnds();

    void addedProductIsWrittenAtOnce();
    void unsavedEditsStayUnsavedAndUnwritten();
    void discardAfterAddingKeepsTheFoundProduct();
    void addedTwiceIsWrittenOnce();
    void unreadableUserBaseIsNeverOverwritten();
    void failedWriteKeepsTheProductAsAnUnsavedEdit();

private:
    QString root() const { return m_dir->path() + u'/'; }
    QString userBase() const { return root() + "userbase.csv"; }
    QStringList userBaseLines() const { return TextFile::readLines(userBase()).lines; }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ProductBase> m_base;
};

void TestFoundProducts::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QString error;
    // The two seeded lines are out of alphabetical order, and the later expectations show that a
    // written file lists products sorted.
    QVERIFY(TextFile::writeLines(userBase(), { "Сырники;15;9;18;220;", "Айран;1,1;1,5;1,4;24;15" }, &error));
    m_base = std::make_unique<ProductBase>(root(), root());
    // loadbase returns an empty string on success and an error text otherwise.
    QCOMPARE(m_base->loadbase(), QString());
}

void TestFoundProducts::queryLength_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("searchable");
    // Queries of 3 to 60 characters, both ends included, are searchable.
    QTest::newRow("two letters") << "бо" << false;
    QTest::newRow("three letters") << "бор" << true;
    QTest::newRow("60 letters") << QString(60, u'щ') << true;
    QTest::newRow("61 letters") << QString(61, u'щ') << false;
    QTest::newRow("empty") << "" << false;
}

void TestFoundProducts::queryLength()
{
    QFETCH(QString, query);
    QFETCH(bool, searchable);
    QCOMPARE(FoundProducts::isQuery(query), searchable);
}

void TestFoundProducts::replyRows_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("empty reply") << QByteArray() << QStringList();
    // Each numeric field has its decimal point turned into a comma.
    QTest::newRow("decimal points become commas, the number too")
        << QByteArray("Борщ;12.5;3.4;6;65.75;1.0\n") << QStringList { "Борщ;12,5;3,4;6;65,75;1,0" };
    // Only exact repeats collapse, and the first copy keeps its place.
    QTest::newRow("the same line twice gives one row")
        << QByteArray("Борщ;1;2;3;4;5\nЩи;1;2;3;4;6\nБорщ;1;2;3;4;5\n")
        << QStringList { "Борщ;1;2;3;4;5", "Щи;1;2;3;4;6" };
    QTest::newRow("lines that differ only in a value both stay") << QByteArray(
        "Борщ;1;2;3;4;5\nБорщ;1;2;3;4;7\n") << QStringList { "Борщ;1;2;3;4;5", "Борщ;1;2;3;4;7" };
    // A nameless line disappears when another line follows it, but a nameless last line is kept.
    QTest::newRow("a line without a name is taken over by the next")
        << QByteArray(";9;9;9;9;9\nЩи;1;2;3;4;6") << QStringList { "Щи;1;2;3;4;6" };
    QTest::newRow("a last line without a name stays without one")
        << QByteArray("Щи;1;2;3;4;6\n;9;9;9;9;9\n") << QStringList { "Щи;1;2;3;4;6", ";9;9;9;9;9" };
    // Rows are padded with empty fields or cut so that each has exactly six.
    QTest::newRow("missing fields are empty, extra ones dropped")
        << QByteArray("Щи;1\nБорщ;1;2;3;4;5;6;7") << QStringList { "Щи;1;;;;", "Борщ;1;2;3;4;5" };
    QTest::newRow("characters a typed name cannot hold are left out")
        << QByteArray("  Борщ */:<>?\\`| с мясом  ;1;2;3;4;5") << QStringList { "Борщ  с мясом;1;2;3;4;5" };
    // A doubled percent sign becomes a single one, so a name cannot carry that end mark.
    QTest::newRow("the end mark of a day file's entries is broken up")
        << QByteArray("Каша 5%%;1;2;3;4;5") << QStringList { "Каша 5%;1;2;3;4;5" };
    QTest::newRow("a tab or another control character becomes a blank") << QByteArray(
        "Каша\tгречневая\x01вязкая;1;2;3;4;5") << QStringList { "Каша гречневая вязкая;1;2;3;4;5" };
    // A name that is empty after removal counts as nameless, so the line disappears before the
    // next one.
    QTest::newRow("a name of forbidden characters only is no name")
        << QByteArray("///;1;2;3;4;5\nЩи;1;2;3;4;6") << QStringList { "Щи;1;2;3;4;6" };
}

void TestFoundProducts::replyRows()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, rows);
    QCOMPARE(joined(FoundProducts::rows(reply)), rows);
}

void TestFoundProducts::replyWithMixedLineEnds()
{
    QFile file(kFixtures + "search-reply-mixed-line-ends.txt");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QVector<QStringList> rows = FoundProducts::rows(file.readAll());
    QCOMPARE(joined(rows),
        (QStringList { "Борщ украинский;2,7;3,4;6,4;65;11", "Борщ зеленый;1,2;2;4,8;38,5;12",
            "Суп-борщ % с мясом;5;6;7;100,25;13" }));
    // anyNamed is true when at least one row has a non-empty name.
    QVERIFY(FoundProducts::anyNamed(rows));
    QVERIFY(!FoundProducts::anyNamed({ { "", "1", "2", "3", "4", "5" } }));
}

void TestFoundProducts::addedProductIsWrittenAtOnce()
{
    QString error;
    QVERIFY2(m_base->addFoundProduct({ "Борщ", "2,7", "3,4", "6,4", "65", "" }, &error), qPrintable(error));
    QCOMPARE(userNames(*m_base), (QStringList { "Сырники", "Айран", "Борщ" }));
    // The write happens inside addFoundProduct: the file already holds the product and
    // UserBaseDirty is false.
    QCOMPARE(userBaseLines(),
        (QStringList { "Айран;1,1;1,5;1,4;24;15", "Борщ;2,7;3,4;6,4;65;", "Сырники;15;9;18;220;" }));
    QVERIFY(!m_base->UserBaseDirty);
    // The next save and the next load know it as a saved product.
    QVERIFY(m_base->UserBaseLines.contains("Борщ;2,7;3,4;6,4;65;"));
}

void TestFoundProducts::unsavedEditsStayUnsavedAndUnwritten()
{
    // As the Products tab edits a cell.
    m_base->UserTable.setEditable(true);
    // Model row 0 is cell row 1, the row checked below.
    m_base->UserTable.setData(m_base->UserTable.index(0, 1), "99");
    QVERIFY(m_base->UserBaseDirty);
    QString error;
    QVERIFY2(m_base->addFoundProduct({ "Борщ", "2,7", "3,4", "6,4", "65", "" }, &error), qPrintable(error));
    // With an edit pending, only the found product is added to the file; the edit stays unsaved
    // and the table keeps 99.
    QCOMPARE(userBaseLines(),
        (QStringList { "Айран;1,1;1,5;1,4;24;15", "Борщ;2,7;3,4;6,4;65;", "Сырники;15;9;18;220;" }));
    QVERIFY(m_base->UserBaseDirty);
    QCOMPARE(m_base->UserTable.cell(1, 1), QStringLiteral("99"));

    // Saving them later writes the edit and the found product.
    QVERIFY(m_base->writeUserBase(&error));
    QCOMPARE(userBaseLines(),
        (QStringList { "Айран;1,1;1,5;1,4;24;15", "Борщ;2,7;3,4;6,4;65;", "Сырники;99;9;18;220;" }));
}

void TestFoundProducts::discardAfterAddingKeepsTheFoundProduct()
{
    // The deletion is not written out, which is why the reload below can bring the product back.
    m_base->deleteUserRow(1, false);
    QString error;
    QVERIFY(m_base->addFoundProduct({ "Борщ", "2,7", "3,4", "6,4", "65", "" }, &error));
    // Discarding the unsaved deletion brings the deleted product back, and the found one stays.
    QCOMPARE(m_base->loadbase(), QString());
    QCOMPARE(userNames(*m_base), (QStringList { "Айран", "Борщ", "Сырники" }));
}

void TestFoundProducts::addedTwiceIsWrittenOnce()
{
    QString error;
    QVERIFY(m_base->addFoundProduct({ "Борщ", "2,7", "3,4", "6,4", "65", "" }, &error));
    QVERIFY(m_base->addFoundProduct({ "Борщ", "2,7", "3,4", "6,4", "65", "" }, &error));
    // The table holds both copies, but the file holds the line only once.
    QCOMPARE(userNames(*m_base), (QStringList { "Сырники", "Айран", "Борщ", "Борщ" }));
    QCOMPARE(userBaseLines().count("Борщ;2,7;3,4;6,4;65;"), 1);
}

void TestFoundProducts::unreadableUserBaseIsNeverOverwritten()
{
    QVERIFY(QFile::remove(userBase()));
    // A folder where the file should be makes the load fail.
    QVERIFY(QDir().mkpath(userBase()));
    QVERIFY(!m_base->loadbase().isEmpty());
    QString error;
    QVERIFY(!m_base->addFoundProduct({ "Борщ", "2,7", "3,4", "6,4", "65", "" }, &error));
    QVERIFY2(error.contains("не будет перезаписан"), qPrintable(error));
    QVERIFY(QFileInfo(userBase()).isDir());
    // After the failed load the table has one row with an empty name, and the refused add leaves
    // it so.
    QCOMPARE(userNames(*m_base), QStringList { QString() });
}

void TestFoundProducts::failedWriteKeepsTheProductAsAnUnsavedEdit()
{
    // A data root that is a file: nothing can be written under it.
    QFile blocker(root() + "blocker");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The user base is read and written under the second path, here beneath a plain file, so it
    // holds no products and no write can succeed.
    ProductBase base(root(), blocker.fileName() + u'/');
    base.loadbase();
    QString error;
    // The failed write keeps the product in the table as an unsaved edit, with no saved lines
    // remembered.
    QVERIFY(!base.addFoundProduct({ "Борщ", "2,7", "3,4", "6,4", "65", "" }, &error));
    QVERIFY2(error.contains("Не удалось сохранить"), qPrintable(error));
    QCOMPARE(userNames(base), QStringList { "Борщ" });
    QVERIFY(base.UserBaseDirty);
    QVERIFY(base.UserBaseLines.isEmpty());
}

QTEST_GUILESS_MAIN(TestFoundProducts)
#include "tst_foundproducts.moc"
