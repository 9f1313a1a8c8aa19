/*
 * Prints a grid through a PrintJob and PrintStringGrid, either on the default printer or on a
 * device the caller gives. Every way it can fail ends in a message through prompts: no default
 * printer, a job that cannot begin, or an error that PrintStringGrid reports.
 */
#include "printing/GridPrinting.h"

#include "core/Prompts.h"
#include "printing/PrintJob.h"
#include "printing/PrintStringGrid.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Used as the left, top and bottom margin, in the device's own pixels.
constexpr int PrintMargin = 200;

} // namespace

void PrintGridOnDefaultPrinter(const TextGrid& grid, const QTableView& view, Prompts& prompts)
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) {
        prompts.message(QCoreApplication::translate("GridPrinting",
            "Принтер не найден. Подключите принтер и выберите его принтером по умолчанию, затем повторите "
            "печать."));
        return;
    }
    // At high resolution, the margins and the scaled column widths are measured in the printer's
    // full resolution.
    QPrinter device(printer, QPrinter::HighResolution);
    PrintGrid(device, grid, view, prompts);
}

void PrintGrid(QPagedPaintDevice& device, const TextGrid& grid, const QTableView& view, Prompts& prompts)
{
    PrintJob job(device);
    if (!job.begin()) {
        prompts.message(QCoreApplication::translate("GridPrinting", "Не удалось начать печать."));
        return;
    }
    const PrintedGrid printed = PrintStringGrid(job, grid, view, PrintMargin, PrintMargin, PrintMargin);
    // The job is ended before any error is shown, so the painter has finished the document by the
    // time the message appears.
    job.end();
    if (!printed.error.isEmpty())
        prompts.message(printed.error);
}
