#pragma once

#include "report/ReportContent.h"

#include <QCoreApplication>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

class PrintJob;
class QPainter;

// Lays the report for a dietitian out on the pages of an open print job: the
// person and the norms, the averages and daily totals, the weight with its
// trend, the measurements, then each day's meals, activities and readings.
// Tables that do not fit go on over the next page with their header repeated.
class ReportPages
{
    Q_DECLARE_TR_FUNCTIONS(ReportPages)
public:
    ReportPages(PrintJob& job, const ReportContent::Report& report);

    void paint();

private:
    enum class RowKind { Plain, Group, Total };
    struct Row
    {
        QStringList cells;
        RowKind kind = RowKind::Plain;
    };

    void title();
    void personAndNorms();
    void averages();
    void dailyTotals();
    void weightChart();
    void measurements();
    void day(const ReportContent::Day& day);

    // following: the height of what must stand on the same page below it.
    void heading(const QString& text, int following = 0);
    void subheading(const QString& text);
    void paragraph(const QString& text);
    // widths: the columns' shares of the page width.
    void table(const QStringList& headers, const QVector<Row>& rows, const QVector<double>& widths);
    void paintRow(
        const QStringList& cells, const QVector<double>& widths, RowKind kind, bool header, int height);
    int rowHeight(const QStringList& cells, const QVector<double>& widths, bool bold);
    // Starts a new page unless height fits below the cursor.
    void reserve(int height);
    void newPage();
    int mm(double millimetres) const;

    PrintJob& m_job;
    QPainter& m_painter;
    const ReportContent::Report& m_report;
    QFont m_body;
    QFont m_small;
    QFont m_heading;
    QRect m_area;
    int m_y = 0;
    int m_page = 1;
};
