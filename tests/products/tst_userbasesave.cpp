// A save of the user's products after any change of their table writes the
// very bytes a save of the same table from scratch writes: sorted, each line
// once however it is cased, in the program's code page or else UTF-8.
#include "core/GridOps.h"
#include "core/TextFile.h"
#include "products/ProductBase.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <numeric>

namespace {

const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';

// One change of the user table, made as the program makes it.
using Edit = std::function<void(ProductBase&)>;

QByteArray bytesOf(const QString& path)
{
    QByteArray bytes;
    return TextFile::readBytes(path, &bytes).ok ? bytes : QByteArray("<missing>");
}

int rowOf(const ProductBase& base, const QString& name)
{
    for (int row = 1; row < base.UserTable.rows(); ++row) {
        if (base.UserTable.cell(row, 0) == name)
            return row;
    }
    return -1;
}

// A cell typed into the table's view.
void type(ProductBase& base, const QString& name, int column, const QString& text)
{
    const int row = rowOf(base, name);
    QVERIFY2(row > 0, qPrintable(name));
    QVERIFY(base.UserTable.setData(base.UserTable.index(row - 1, column), text));
}

Edit typed(const QString& name, int column, const QString& text)
{
    return [=](ProductBase& base) { type(base, name, column, text); };
}

Edit added(const QStringList& fields)
{
    return [=](ProductBase& base) { base.addUserProduct(fields); };
}

Edit deleted(const QString& name)
{
    return [=](ProductBase& base) {
        const int row = rowOf(base, name);
        QVERIFY2(row > 0, qPrintable(name));
        base.deleteUserRow(row, false);
    };
}

void reverse(ProductBase& base)
{
    QVector<qsizetype> order(base.UserTable.rows() - 1);
    std::iota(order.rbegin(), order.rend(), 0);
    base.UserTable.reorderDataRows(order);
}

} // namespace

Q_DECLARE_METATYPE(Edit)

class TestUserBaseSave : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void saveAfterChangesWritesWhatASaveFromScratchWrites_data();
    void saveAfterChangesWritesWhatASaveFromScratchWrites();
    void manyRandomChangesEachSavedAsFromScratch();

private:
    // Saves the table and compares the file with one saved from scratch from a copy of the table.
    void saveAndCompare();

    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_root;
    std::unique_ptr<ProductBase> m_base;
};

void TestUserBaseSave::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    m_root = m_tmp->filePath("nk") + u'/';
    QDir().mkpath(m_root);
    m_base = std::make_unique<ProductBase>(m_tmp->filePath("program") + u'/', m_root);
    m_base->UserTable.setEditable(true);
}

void TestUserBaseSave::saveAndCompare()
{
    QString error;
    QVERIFY2(m_base->writeUserBase(&error), qPrintable(error));
    const QByteArray saved = bytesOf(m_base->userBasePath());

    QTemporaryDir elsewhere;
    const QString folder = elsewhere.path() + u'/';
    ProductBase fromScratch(folder, folder);
    fromScratch.UserTable.setDataRows(m_base->UserTable.dataRows());
    QVERIFY2(fromScratch.writeUserBase(&error), qPrintable(error));
    QCOMPARE(saved, bytesOf(fromScratch.userBasePath()));
    QCOMPARE(m_base->UserBaseLines, fromScratch.UserBaseLines);
    // Both are the named rows' lines, sorted and each once, in the program's encoding.
    QCOMPARE(saved, TextFile::encodeLines(ProductBase::SortedDistinct(m_base->UserBaseLines)));
}

void TestUserBaseSave::saveAfterChangesWritesWhatASaveFromScratchWrites_data()
{
    // The fixture is out of order and has repeats: "Творог" and "творог" are
    // one product, of which the first row's spelling is written; "Мёд" and
    // "Мед" are two; "Айран" is there twice.
    QTest::addColumn<QList<Edit>>("changes");
    const auto none = [](ProductBase&) {};
    QTest::newRow("nothing changed") << QList<Edit> { none, none };
    QTest::newRow("one cell edited") << QList<Edit> { typed("Кефир", 4, "56") };
    QTest::newRow("a cell edited and edited back")
        << QList<Edit> { typed("Кефир", 4, "56"), typed("Кефир", 4, "53") };
    QTest::newRow("a row added") << QList<Edit> { added({ "Банан", "1,5", "0,5", "21", "95", "" }) };
    QTest::newRow("a row added that repeats another")
        << QList<Edit> { added({ "ТВОРОГ", "17", "5", "3", "121", "" }) };
    QTest::newRow("a row deleted") << QList<Edit> { deleted("Сыр") };
    QTest::newRow("the row whose spelling was written deleted") << QList<Edit> { deleted("Творог") };
    QTest::newRow("a row emptied, then named again")
        << QList<Edit> { typed("Сыр", 0, ""), typed("", 0, "Сыр") };
    QTest::newRow("rows sorted by kcal") << QList<Edit> { [](ProductBase& base) {
        SortGridRows(base.UserTable, 4, SortMode::Decimal, true);
    } };
    QTest::newRow("rows reversed: the other spelling comes first") << QList<Edit> { reverse, reverse };
    QTest::newRow("a name cased like another, in an earlier row") << QList<Edit> { typed("Мёд", 0, "мед") };
    QTest::newRow("a name spelt with ё like another, in a later row")
        << QList<Edit> { typed("Мед", 0, "МЁД") };
    QTest::newRow("a name changed so that its line moves")
        << QList<Edit> { typed("Яблоко", 0, "Абрикос"), typed("Абрикос", 0, "Яблоко") };
    QTest::newRow("a character outside the code page added, then removed")
        << QList<Edit> { typed("Кефир", 0, "Кефир ✓"), typed("Кефир ✓", 0, "Кефир") };
    // The long s is an s without regard to case, but has no byte in the code
    // page: a file of it is written as UTF-8 only where its line is not a repeat.
    QTest::newRow("a character outside the code page in a repeat only")
        << QList<Edit> { added({ "Соус soy", "6", "0", "8", "53", "" }),
               added({ "Соус ſoy", "6", "0", "8", "53", "" }), reverse, reverse };
    // Windows-1251 bytes that form UTF-8 would read back as other text, so such a file is written as UTF-8.
    QTest::newRow("a name whose bytes read as UTF-8, then renamed back") << QList<Edit> {
        [](ProductBase& base) {
            QVERIFY(TextFile::writeLines(base.userBasePath(), { "Tea;0;0;0;1;", "Cola;0;0;10;42;" }));
            QCOMPARE(base.loadbase(), QString());
        },
        typed("Tea", 0, "РџСЂРѕРґСѓРєС‚"), typed("РџСЂРѕРґСѓРєС‚", 0, "Tea")
    };
    QTest::newRow("an import") << QList<Edit> {
        [](ProductBase& base) { QVERIFY(base.importFile(kFixtures + "products-import.csv").ok); },
        typed("Ежевика", 4, "44")
    };
    QTest::newRow("a reload from the file")
        << QList<Edit> { [](ProductBase& base) {
                            QVERIFY(TextFile::writeLines(
                                base.userBasePath(), { "Сыр;24;30;0;370;", "Айран;1,1;1,5;1,4;24;" }));
                            QCOMPARE(base.loadbase(), QString());
                        },
               deleted("Сыр") };
    QTest::newRow("the shipped base reloaded")
        << QList<Edit> { [](ProductBase& base) { base.loadShippedTable(); } };
    QTest::newRow("a failed save between") << QList<Edit> { [](ProductBase& base) {
        type(base, "Кефир", 4, "56");
        // A folder in the file's place: the save fails, whoever runs the test.
        QVERIFY(QFile::remove(base.userBasePath()));
        QVERIFY(QDir().mkpath(base.userBasePath() + "/inside"));
        QString error;
        QVERIFY(!base.writeUserBase(&error));
        QVERIFY(QDir(base.userBasePath()).removeRecursively());
        type(base, "Сыр", 4, "371");
    } };
}

void TestUserBaseSave::saveAfterChangesWritesWhatASaveFromScratchWrites()
{
    QFETCH(QList<Edit>, changes);
    QVERIFY(QFile::copy(kFixtures + "products-userbase-unsorted.csv", m_base->userBasePath()));
    QCOMPARE(m_base->loadbase(), QString());
    saveAndCompare();
    for (const Edit& change : changes) {
        change(*m_base);
        saveAndCompare();
        if (QTest::currentTestFailed())
            return;
    }
}

// Names from a few letters, so that lines meet as repeats and as equal
// lines, and one character without a byte in the code page.
void TestUserBaseSave::manyRandomChangesEachSavedAsFromScratch()
{
    const QStringList names = { "Сыр", "сыр", "СЫР", "Мёд", "мёд", "Мед", "Cola", "cola", "Ёж", "еж", "Чай ✓",
        "Соус soy", "Соус ſoy", "" };
    const QStringList numbers = { "1", "2", "1,5" };
    QRandomGenerator random(19);
    const auto pick = [&](const QStringList& list) { return list.at(random.bounded(int(list.size()))); };
    const auto product = [&] {
        return QStringList { pick(names), pick(numbers), "1", "1", pick(numbers), "" };
    };
    QVector<QStringList> rows;
    for (int i = 0; i < 30; ++i)
        rows.append(product());
    m_base->UserTable.setDataRows(rows);
    TextGrid& table = m_base->UserTable;
    for (int step = 0; step < 300 && !QTest::currentTestFailed(); ++step) {
        const int row = 1 + random.bounded(table.rows() - 1);
        switch (random.bounded(7)) {
        case 0:
            table.setData(table.index(row - 1, 0), pick(names));
            break;
        case 1:
            table.setData(table.index(row - 1, 4), pick(numbers));
            break;
        case 2:
            m_base->addUserProduct(product());
            break;
        case 3:
            m_base->deleteUserRow(row, false);
            break;
        case 4: {
            QVector<qsizetype> order(table.rows() - 1);
            std::iota(order.begin(), order.end(), 0);
            std::shuffle(order.begin(), order.end(), random);
            table.reorderDataRows(order);
            break;
        }
        case 5:
            SortGridRows(table, 4, SortMode::Decimal, random.bounded(2) == 0);
            break;
        default:
            // Saved again with nothing changed.
            break;
        }
        saveAndCompare();
    }
}

QTEST_GUILESS_MAIN(TestUserBaseSave)
#include "tst_userbasesave.moc"
