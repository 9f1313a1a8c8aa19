#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class Prompts;

// The save step every export to a spreadsheet file shares: the save dialog
// (".csv" added to a name without an extension), the write, and the offer to
// open the written file.
class SpreadsheetExport
{
    Q_DECLARE_TR_FUNCTIONS(SpreadsheetExport)
public:
    static const QString Filter;

    // Some exports end without a word once the file is written.
    enum class Finish { OfferToOpen, Silently };

    // False when the person cancelled or the write failed; a failure is shown
    // and never followed by "Экспорт завершен".
    static bool save(Prompts& prompts, const QString& defaultName, const QStringList& lines,
        Finish finish = Finish::OfferToOpen);
};
