/*
 * Turns the entry lines of another day's file into diary rows for the open day. fill first rejects
 * the day already shown and a missing file, then reads the lines. It then replaces the DiaryGrid's
 * data rows with what entryRows builds.
 */
#include "diary/RationFill.h"

#include "core/DayFile.h"
#include "core/DayGrids.h"
#include "core/EntryTime.h"
#include "core/Fields.h"
#include "core/OpenDay.h"
#include "core/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace RationFill {

QVector<QStringList> entryRows(const QStringList& dayLines)
{
    QVector<QStringList> rows;
    // Scanning stops at the end of the lines or at the first line containing "%%", whichever comes
    // first.
    for (qsizetype i = 1; i < dayLines.size() && !dayLines.at(i).contains(QLatin1String("%%")); ++i) {
        QStringList row = DayFile::entryCells(dayLines.at(i));
        if (!IsEntryTime(row.at(DiaryColumn::Time)))
            continue;
        // The ration without its comments; the load is the one of field 6.
        row[DiaryColumn::GL] = FieldSplit(dayLines.at(i), 6);
        row[DiaryColumn::Comment].clear();
        rows.append(row);
    }
    return rows;
}

Result fill(OpenDay& day, const QString& sourcePath)
{
    Result result;
    // The paths are compared as QFileInfo, so two spellings of the open day's file still count as
    // SameDay. This check comes before the existence check.
    if (QFileInfo(sourcePath) == QFileInfo(day.currentDayFile())) {
        result.outcome = Outcome::SameDay;
        return result;
    }
    if (!QFileInfo::exists(sourcePath)) {
        result.outcome = Outcome::NoSourceFile;
        return result;
    }
    const TextFile::LinesResult read = TextFile::readLines(sourcePath);
    if (!read.ok) {
        result.outcome = Outcome::Unreadable;
        // The message names the path with native separators and appends the reader's own error
        // text.
        result.error = QCoreApplication::translate("RationFill", "Не удалось прочитать файл \"%1\": %2")
                           .arg(QDir::toNativeSeparators(sourcePath), read.error);
        return result;
    }
    // The outcome stays Filled even when the file has no entries, in which case the day's rows are
    // emptied.
    day.DiaryGrid.setDataRows(entryRows(read.lines));
    return result;
}

} // namespace RationFill
