#include "diary/RationFill.h"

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
    for (qsizetype i = 1; i < dayLines.size() && !dayLines.at(i).contains(QLatin1String("%%")); ++i) {
        const QString& line = dayLines.at(i);
        const QString time = FieldSplit(line, 9);
        if (!IsEntryTime(time))
            continue;
        QStringList row(DiaryColumn::Count, QString());
        row[DiaryColumn::Time] = time;
        row[DiaryColumn::Name] = FieldSplit(line, 0);
        row[DiaryColumn::Grams] = FieldSplit(line, 1);
        row[DiaryColumn::Proteins] = FieldSplit(line, 2);
        row[DiaryColumn::Fats] = FieldSplit(line, 3);
        row[DiaryColumn::Carbs] = FieldSplit(line, 4);
        row[DiaryColumn::Kcal] = FieldSplit(line, 5);
        row[DiaryColumn::GL] = FieldSplit(line, 6);
        row[DiaryColumn::BreadUnits] = FieldSplit(line, 7);
        row[DiaryColumn::GI] = FieldSplit(line, 8);
        rows.append(row);
    }
    return rows;
}

Result fill(OpenDay& day, const QString& sourcePath)
{
    Result result;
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
        result.error = QCoreApplication::translate("RationFill", "Не удалось прочитать файл \"%1\": %2")
                           .arg(QDir::toNativeSeparators(sourcePath), read.error);
        return result;
    }
    day.DiaryGrid.setDataRows(entryRows(read.lines));
    return result;
}

} // namespace RationFill
