/*
 * Runs the whole export of ready-made text lines: it asks Prompts for a file name, adds ".csv"
 * when the name has no extension, writes through TextFile, and either reports the failure or
 * offers to open the file.
 */
#include "widgets/SpreadsheetExport.h"

#include "core/Prompts.h"
#include "core/TextFile.h"
#include "widgets/DesktopOpener.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

// Pipe-separated pairs of description and pattern, handed to Prompts::saveFileName as they are.
const QString SpreadsheetExport::Filter = QStringLiteral("Excel CSV (*.csv)|*.csv|TXT (*.txt)|*.txt");

bool SpreadsheetExport::save(
    Prompts& prompts, const QString& defaultName, const QStringList& lines, Finish finish)
{
    QString path = prompts.saveFileName(defaultName, Filter);
    // An empty path means the dialog was cancelled, and nothing is written.
    if (path.isEmpty())
        return false;
    // "report" becomes "report.csv", while "report.txt" is kept as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1String(".csv");
    QString error;
    if (!TextFile::writeSpreadsheetLines(path, lines, &error)) {
        prompts.message(tr("Не удалось записать файл \"%1\": %2").arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    // Silently skips the question, and a Cancel to it still returns true since the file is
    // written.
    if (finish == Finish::OfferToOpen && prompts.askOkCancel(tr("Экспорт завершен, открыть файл?")))
        DesktopOpener::open(QUrl::fromLocalFile(path));
    return true;
}
