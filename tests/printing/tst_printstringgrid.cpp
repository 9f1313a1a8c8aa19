/*
 * Prints TextGrid tables to a PDF through PrintStringGrid. The returned PrintedGrid lists the grid
 * rows placed on each page and is checked against the page count of the written file. Each print
 * call opens a fresh writer at 300 dpi on A4, begins a PrintJob, prints with fixed column widths
 * and margins, and ends the job. init gives every test its own temporary file. The tests cover
 * header repetition, rows taller than a page, a top margin no header fits under, and calls outside
 * an open job.
 */
#include "core/TextGrid.h"
#include "printing/PrintJob.h"
#include "printing/PrintStringGrid.h"
#include "support/PdfPages.h"

#include <QFont>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Error text expected when PrintStringGrid is called while the job is not open.
const QString kOutsideJob
    = QStringLiteral("function PrintStringGrid must be called between Printer.BeginDoc and Printer.EndDoc");

// Margins of every print button, in printer pixels.
constexpr int kMargin = 200;

// A plan-like grid of rows numbered exercises; a row listed in tall holds a long text.
std::unique_ptr<TextGrid> makeGrid(int rows, const QList<int>& tall = {})
{
    auto grid = std::make_unique<TextGrid>(QStringList { "Упражнение", "Вес", "Подходы" });
    // Row 0 is the header, so rows data rows need rows + 1 grid rows.
    grid->setRows(rows + 1);
    for (int row = 1; row <= rows; ++row) {
        grid->setRowCells(row, { QStringLiteral("Упражнение %1").arg(row), "20", "3" });
        if (tall.contains(row))
            grid->setCell(row, 0, QStringLiteral("очень длинное описание ").repeated(2000));
    }
    return grid;
}

// Inclusive range first..last; empty when first is greater than last.
QVector<int> rowsFrom(int first, int last)
{
    QVector<int> rows;
    for (int row = first; row <= last; ++row)
        rows.append(row);
    return rows;
}

} // namespace

class TestPrintStringGrid : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void pagesRepeatTheHeader_data();
    void pagesRepeatTheHeader();
    void rowTallerThanAPageHasAPageOfItsOwn();
    void headerThatCannotFitEndsThePrint();
    void outsideAJobPrintsNothing_data();
    void outsideAJobPrintsNothing();

private:
    PrintedGrid print(const TextGrid& grid, int top = kMargin);

    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_pdf;
};

void TestPrintStringGrid::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    m_pdf = m_tmp->filePath("plan.pdf");
}

PrintedGrid TestPrintStringGrid::print(const TextGrid& grid, int top)
{
    QPdfWriter writer(m_pdf);
    writer.setResolution(300);
    writer.setPageSize(QPageSize(QPageSize::A4));
    PrintJob job(writer);
    if (!job.begin())
        qFatal("no print job");
    // Column widths 220, 60 and 60. Only the margin passed as top varies between calls; the other
    // two stay at kMargin.
    const PrintedGrid printed = PrintStringGrid(job, grid, QFont(), { 220, 60, 60 }, kMargin, top, kMargin);
    job.end();
    return printed;
}

void TestPrintStringGrid::pagesRepeatTheHeader_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("minimumPages");
    QTest::addColumn<int>("maximumPages");
    QTest::newRow("one row") << 1 << 1 << 1;
    QTest::newRow("a plan that fits") << 30 << 1 << 1;
    // The wide page range for 300 rows keeps the check free of exact font metrics.
    QTest::newRow("a long plan") << 300 << 3 << 20;
}

void TestPrintStringGrid::pagesRepeatTheHeader()
{
    QFETCH(int, rows);
    QFETCH(int, minimumPages);
    QFETCH(int, maximumPages);
    const auto grid = makeGrid(rows);
    const PrintedGrid printed = print(*grid);

    QCOMPARE(printed.error, QString());
    QVERIFY2(printed.pages.size() >= minimumPages && printed.pages.size() <= maximumPages,
        qPrintable(QString::number(printed.pages.size())));
    QCOMPARE(pdfPages(m_pdf), printed.pages.size());
    // Every page starts with the header, once, and the data rows follow each other without a gap.
    QVector<int> dataRows;
    for (const QVector<int>& page : printed.pages) {
        // Header row 0 leads each page exactly once and at least one data row follows. The data
        // rows joined across pages must run 1..rows with none lost or repeated.
        QCOMPARE(page.first(), 0);
        QCOMPARE(page.count(0), 1);
        QVERIFY(page.size() > 1);
        dataRows += page.mid(1);
    }
    QCOMPARE(dataRows, rowsFrom(1, rows));
}

void TestPrintStringGrid::rowTallerThanAPageHasAPageOfItsOwn()
{
    const auto grid = makeGrid(3, { 2 });
    const PrintedGrid printed = print(*grid);
    QCOMPARE(printed.error, QString());
    // The tall row 2 gets a page of its own between rows 1 and 3, each page led by the header.
    QCOMPARE(printed.pages, QVector<QVector<int>>({ { 0, 1 }, { 0, 2 }, { 0, 3 } }));
    QCOMPARE(pdfPages(m_pdf), 3);

    // Also as the last row: the print still ends.
    const auto last = makeGrid(2, { 2 });
    QCOMPARE(print(*last).pages, QVector<QVector<int>>({ { 0, 1 }, { 0, 2 } }));
}

void TestPrintStringGrid::headerThatCannotFitEndsThePrint()
{
    const auto grid = makeGrid(5);
    // A top of 100000 pixels leaves no room even for the header. Printing ends with no error and a
    // single empty page entry.
    const PrintedGrid printed = print(*grid, 100000);
    QCOMPARE(printed.error, QString());
    QCOMPARE(printed.pages, QVector<QVector<int>>({ {} }));
}

void TestPrintStringGrid::outsideAJobPrintsNothing_data()
{
    QTest::addColumn<bool>("ended");
    QTest::newRow("never begun") << false;
    QTest::newRow("already ended") << true;
}

void TestPrintStringGrid::outsideAJobPrintsNothing()
{
    QFETCH(bool, ended);
    const auto grid = makeGrid(3);
    QPdfWriter writer(m_pdf);
    PrintJob job(writer);
    // "already ended" opens and closes the job first; "never begun" leaves it unopened.
    if (ended) {
        QVERIFY(job.begin());
        job.end();
    }
    const PrintedGrid printed
        = PrintStringGrid(job, *grid, QFont(), { 100, 50, 50 }, kMargin, kMargin, kMargin);
    QCOMPARE(printed.error, kOutsideJob);
    QVERIFY(printed.pages.isEmpty());
    // The refused call leaves the job closed.
    QVERIFY(!job.isOpen());
    // Expected -1 when the job never began and one page when it was begun and ended with nothing
    // printed.
    QCOMPARE(pdfPages(m_pdf), ended ? 1 : -1);
}

QTEST_MAIN(TestPrintStringGrid)
#include "tst_printstringgrid.moc"
