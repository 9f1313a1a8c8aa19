/*
 * Tests ShippedBaseInstall::install, which takes downloaded scrambled bytes, a target path and a
 * backup path, and reports ok, rejected, error and a product count. init writes a scrambled
 * one-product base at the target; each test installs new bytes and compares files byte for byte.
 * The tests check when a backup is made and that refused or failed installs leave the old base as
 * it was.
 */
#include "core/TextFile.h"
#include "online/ShippedBaseInstall.h"
#include "products/Unscramble.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray scrambled(const QStringList& records)
{
    // Scramble builds file bytes from plain records, so the tests make valid input without fixed
    // byte tables.
    return Scramble(records).bytes;
}

const QStringList kOldBase = { QStringLiteral("Гречка;12,6;3,3;57,1;308;40") };
const QStringList kNewBase
    = { QStringLiteral("Гречка;12,6;3,3;57,1;308;40"), QStringLiteral("Борщ;1,1;2,2;5,1;49;") };

} // namespace

class TestShippedBaseInstall : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void newBaseReplacesTheOldAndKeepsACopy();
    void anExistingCopyIsNeverOverwritten();
    void withoutAnOldBaseNoCopyIsMade();
    void whatIsNoProductBaseTouchesNothing_data();
    void whatIsNoProductBaseTouchesNothing();
    void aFailedWriteKeepsTheOldBase();

private:
    QString shipped() const { return m_tmp->filePath("program/data/base.csv"); }
    QString backup() const { return m_tmp->filePath("nk/data/base.bak"); }

    std::unique_ptr<QTemporaryDir> m_tmp;
};

void TestShippedBaseInstall::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(m_tmp->filePath("program/data")));
    QVERIFY(TextFile::writeBytes(shipped(), scrambled(kOldBase)));
}

void TestShippedBaseInstall::newBaseReplacesTheOldAndKeepsACopy()
{
    const ShippedBaseInstall result = ShippedBaseInstall::install(scrambled(kNewBase), shipped(), backup());
    QVERIFY2(result.ok, qPrintable(result.error));
    // The count is the number of records in the new base, two here.
    QCOMPARE(result.products, 2);
    QCOMPARE(bytesOf(shipped()), scrambled(kNewBase));
    // The backup folder did not exist; the copy is the old file byte for byte.
    QCOMPARE(bytesOf(backup()), scrambled(kOldBase));
}

void TestShippedBaseInstall::anExistingCopyIsNeverOverwritten()
{
    QVERIFY(QDir().mkpath(m_tmp->filePath("nk/data")));
    // An existing backup is kept as it is, even though its content is no product base.
    QVERIFY(TextFile::writeBytes(backup(), "the first base"));
    QVERIFY(ShippedBaseInstall::install(scrambled(kNewBase), shipped(), backup()).ok);
    QCOMPARE(bytesOf(backup()), QByteArray("the first base"));
    QCOMPARE(bytesOf(shipped()), scrambled(kNewBase));
}

void TestShippedBaseInstall::withoutAnOldBaseNoCopyIsMade()
{
    QVERIFY(QFile::remove(shipped()));
    QVERIFY(ShippedBaseInstall::install(scrambled(kNewBase), shipped(), backup()).ok);
    // With no old base to keep, no backup file appears.
    QVERIFY(!QFile::exists(backup()));
    QCOMPARE(bytesOf(shipped()), scrambled(kNewBase));
}

void TestShippedBaseInstall::whatIsNoProductBaseTouchesNothing_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("marker only") << QByteArray("#!#");
    QTest::newRow("error page") << QByteArray("<html><body>502 Bad Gateway</body></html>");
    // Plain lines, and scrambled bases with one bad record, are refused as a whole, even though
    // their first record is fine.
    QTest::newRow("plain product lines") << QByteArray("Гречка;12,6;3,3;57,1;308;40\r\n");
    QTest::newRow("a record without numbers")
        << scrambled({ kNewBase.first(), QStringLiteral("Борщ;много") });
    QTest::newRow("a record without a name") << scrambled({ kNewBase.first(), QStringLiteral(" ;1;2;3;4;") });
    QTest::newRow("binary") << QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
}

void TestShippedBaseInstall::whatIsNoProductBaseTouchesNothing()
{
    QFETCH(QByteArray, body);
    const ShippedBaseInstall result = ShippedBaseInstall::install(body, shipped(), backup());
    QVERIFY(!result.ok);
    // rejected separates unusable content from a failed write, which gives ok and rejected both
    // false.
    QVERIFY(result.rejected);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(bytesOf(shipped()), scrambled(kOldBase));
    // Rejection happens before any backup is written.
    QVERIFY(!QFile::exists(backup()));
}

void TestShippedBaseInstall::aFailedWriteKeepsTheOldBase()
{
    // The program folder of an installed copy is not the user's to write.
    const QString folder = m_tmp->filePath("program/data");
    // Taking away write permission makes replacing the target fail.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // Some users can still write into such a folder; the probe catches that, and the test restores
    // permissions and skips.
    if (QFileInfo(folder).isWritable() || QFile(folder + "/probe").open(QIODevice::WriteOnly)) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("this user may write into read-only folders");
    }
    const ShippedBaseInstall result = ShippedBaseInstall::install(scrambled(kNewBase), shipped(), backup());
    // Permissions are restored before the checks, so a failing check does not leave a folder the
    // temporary directory cannot remove.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!result.ok);
    QVERIFY(!result.rejected);
    // The error names the target path with native separators.
    QVERIFY(result.error.contains(QDir::toNativeSeparators(shipped())));
    QCOMPARE(bytesOf(shipped()), scrambled(kOldBase));
}

QTEST_GUILESS_MAIN(TestShippedBaseInstall)
#include "tst_shippedbaseinstall.moc"
