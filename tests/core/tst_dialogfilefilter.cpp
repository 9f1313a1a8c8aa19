/*
 * Checks that DialogFileFilter turns a filter written as description|pattern pairs into the text a
 * Qt file dialog takes. Only the descriptions are kept, joined by ";;", and commas between the
 * patterns inside the parentheses are dropped.
 */
#include "core/DialogFileFilter.h"

#include <QTest>

class TestDialogFileFilter : public QObject
{
    Q_OBJECT

private slots:
    void filters_data();
    void filters();
};

void TestDialogFileFilter::filters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("forDialog");
    QTest::newRow("one pair") << "Файлы базы программы (*.csv)|*.csv"
                              << "Файлы базы программы (*.csv)";
    // The pattern after each "|" is discarded, and the two descriptions are joined with ";;" with
    // nothing after the last one.
    QTest::newRow("two pairs") << "Name (*.csv)|*.csv|TXT (*.txt)|*.txt"
                               << "Name (*.csv);;TXT (*.txt)";
    // With the comma the dialog would look for names ending in ".csv," and show no CSV file.
    QTest::newRow("patterns with commas") << "Excel CSV, Text (*.csv, *.txt)|*.csv;*.txt"
                                          << "Excel CSV, Text (*.csv *.txt)";
    QTest::newRow("many patterns, cased") << "Снимки (*.png *.jpg *.PNG *.JPG)|*.png;*.jpg"
                                          << "Снимки (*.png *.jpg *.PNG *.JPG)";
    // A lone description with no "|" part comes back unchanged.
    QTest::newRow("no pattern part") << "Текст (*.txt)"
                                     << "Текст (*.txt)";
}

void TestDialogFileFilter::filters()
{
    QFETCH(QString, filter);
    QFETCH(QString, forDialog);
    QCOMPARE(DialogFileFilter(filter), forDialog);
}

QTEST_GUILESS_MAIN(TestDialogFileFilter)
#include "tst_dialogfilefilter.moc"
