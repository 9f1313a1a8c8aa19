#pragma once

#include "report/ReportContent.h"

#include <QCoreApplication>
#include <QString>

class QIODevice;
class QWidget;
class Session;

// The command that writes the report for a dietitian: the period, the file
// name, the PDF, and the offer to open it.
class DietitianReport
{
    Q_DECLARE_TR_FUNCTIONS(DietitianReport)
public:
    static void run(Session& session, QWidget* parent);

    // The report on A4 pages into path, replaced only once it is whole. Empty, or why it failed.
    static QString writePdf(const QString& path, const ReportContent::Report& report);
    // What the open profile's files hold for the period.
    static ReportContent::Report gather(Session& session, const QDate& from, const QDate& to);
};
