#include <QTest>
class TestStatsTab : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(TestStatsTab)
#include "tst_statstab.moc"
