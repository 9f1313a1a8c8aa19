#include "core/Fields.h"
#include "core/Numbers.h"
#include "core/TextFile.h"
#include "products/ProductBase.h"
#include "products/Unscramble.h"

#include <QSet>
#include <QStringDecoder>
#include <QTest>

namespace {

// The product lines of the plain source table, cut to the six shipped fields.
QStringList sourceProducts()
{
    QByteArray bytes;
    TextFile::readBytes(QStringLiteral(ZUMO_DATA_SOURCE "/products.csv"), &bytes);
    QStringList products;
    for (const QString& line : TextFile::splitLines(QString::fromUtf8(bytes))) {
        if (!line.isEmpty() && !line.startsWith(u'#'))
            products.append(line.section(u';', 0, 5));
    }
    return products;
}

} // namespace

// The base the build puts into the program folder.
class TestShippedBase : public QObject
{
    Q_OBJECT
private slots:
    void readsBackAsTheSourceTable();
    void everyProductIsSound();
    void loadsIntoTheShippedTable();
};

void TestShippedBase::readsBackAsTheSourceTable()
{
    QByteArray bytes;
    QVERIFY(TextFile::readBytes(QStringLiteral(ZUMO_PROGRAM_FOLDER "/data/base.csv"), &bytes).ok);
    const QStringList source = sourceProducts();
    QVERIFY(source.size() >= 60);
    QCOMPARE(Unscramble(bytes), source);
    // Scrambled: no name can be read in the file as it is.
    QVERIFY(!TextFile::decode(bytes).contains(FieldSplit(source.first(), 0)));
}

void TestShippedBase::everyProductIsSound()
{
    QSet<QString> names;
    for (const QString& line : sourceProducts()) {
        const QStringList fields = line.split(u';');
        QCOMPARE(fields.size(), 6);
        const QString name = fields.at(0);
        QVERIFY2(!name.trimmed().isEmpty() && name == name.trimmed(), qPrintable(line));
        QVERIFY2(!names.contains(name.toCaseFolded()), qPrintable(name));
        names.insert(name.toCaseFolded());

        double value[4];
        for (int i = 0; i < 4; ++i) {
            const DecimalResult number = ParseDecimal(fields.at(i + 1));
            QVERIFY2(number.ok && number.value >= 0, qPrintable(line));
            value[i] = number.value;
        }
        QVERIFY2(value[0] + value[1] + value[2] <= 100.5, qPrintable(line));
        // The energy agrees with the general factors within the spread of real
        // foods; a misplaced column does not.
        const double general = 4 * value[0] + 9 * value[1] + 4 * value[2];
        QVERIFY2(value[3] >= 0.65 * general - 5 && value[3] <= 1.1 * general + 10, qPrintable(line));
        if (!fields.at(5).isEmpty()) {
            const IntegerResult gi = ParseInteger(fields.at(5));
            QVERIFY2(gi.ok && gi.value > 0 && gi.value <= 110, qPrintable(line));
        }
    }
}

void TestShippedBase::loadsIntoTheShippedTable()
{
    ProductBase base(
        QStringLiteral(ZUMO_PROGRAM_FOLDER "/"), QStringLiteral(ZUMO_PROGRAM_FOLDER "/no-such-root/"));
    QVERIFY(base.loadbase().isEmpty());
    QCOMPARE(base.ShippedTable.usedRows(), sourceProducts().size());
    QCOMPARE(base.ProductNameList.size(), sourceProducts().size());
}

QTEST_GUILESS_MAIN(TestShippedBase)
#include "tst_shippedbase.moc"
