/*
 * Turns a profile's diary into a PDF report for a dietitian. run() saves the day on screen, asks
 * for a period and a file name, and builds a Report with gather() from the session's profile and
 * norms. It then hands that Report to writePdf(), which paints it through ReportPages into a
 * QSaveFile. Failures come back as text and are shown through the session's prompts. After a
 * successful write the user is offered to open the file.
 */
#include "report/DietitianReport.h"

#include "core/Prompts.h"
#include "document/Session.h"
#include "printing/PrintJob.h"
#include "report/ReportPages.h"
#include "report/ReportPeriodDialog.h"
#include "widgets/DesktopOpener.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QUrl>

namespace {

// Dots per inch set on the PDF writer.
constexpr int Resolution = 300;

} // namespace

ReportContent::Report DietitianReport::gather(Session& session, const QDate& from, const QDate& to)
{
    Profile& profile = session.profile();
    ReportContent::Input input;
    input.profileDir = profile.dir();
    input.profileName = profile.name();
    input.settings = profile.settings;
    input.norms = session.norms().values();
    input.computedNeed = session.norms().needText();
    input.from = from;
    input.to = to;
    return ReportContent::gather(input);
}

QString DietitianReport::writePdf(const QString& path, const ReportContent::Report& report)
{
    // QSaveFile writes to a temporary file and replaces path only on commit(), so a failed write
    // leaves any earlier file at path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter pdf(&file);
        // Zero margins: ReportPages takes its own margins from the painter's viewport.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setResolution(Resolution);
        pdf.setTitle(tr("Отчет для диетолога"));
        pdf.setCreator(QStringLiteral("vitu"));
        PrintJob job(pdf);
        if (!job.begin())
            return tr("Не удалось начать запись PDF.");
        ReportPages(job, report).paint();
        job.end();
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}

void DietitianReport::run(Session& session, QWidget* parent)
{
    if (!session.profile().isOpen())
        return;
    // What the day shown holds so far goes into its file first.
    session.day().save();
    ReportPeriodDialog dialog(session.clock().today(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    Prompts& prompts = session.prompts();
    const QString defaultName = tr("Отчет %1 - %2.pdf")
                                    .arg(dialog.from().toString(QStringLiteral("dd.MM.yyyy")),
                                        dialog.to().toString(QStringLiteral("dd.MM.yyyy")));
    QString path = prompts.saveFileName(defaultName, QStringLiteral("PDF (*.pdf)|*.pdf"));
    if (path.isEmpty())
        return;
    // A name without an extension gets one: "report" becomes "report.pdf", while "report.txt" is
    // kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1String(".pdf");
    // A year of diary takes a few seconds to lay out.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // gather() runs inside writePdf()'s argument, so the wait cursor covers both reading the files
    // and painting.
    const QString error = writePdf(path, gather(session, dialog.from(), dialog.to()));
    QGuiApplication::restoreOverrideCursor();
    if (!error.isEmpty()) {
        prompts.message(tr("Не удалось записать файл \"%1\": %2").arg(QDir::toNativeSeparators(path), error));
        return;
    }
    // The offer to open the file is made only after the commit has succeeded.
    if (prompts.askOkCancel(tr("Отчет для диетолога готов, открыть файл?")))
        DesktopOpener::open(QUrl::fromLocalFile(path));
}
