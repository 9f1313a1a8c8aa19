/*
 * Moves diary entries between the day grid and a ";"-separated file. exportLines writes the data
 * rows from row 1 through GridLines, read turns a file into entry rows, and insertAtTop puts them
 * into the grid. read keeps only lines whose time field passes IsEntryTime and reports each
 * refusal as a translated error naming the file; whenever ok is false, rows is empty.
 */
#include "diary/MealsFile.h"

#include "core/DayGrids.h"
#include "core/EntryTime.h"
#include "core/Fields.h"
#include "core/GridOps.h"
#include "core/TextFile.h"
#include "core/TextGrid.h"
#include "products/BaseLines.h"

#include <QCoreApplication>
#include <QDir>

namespace MealsFile {

QStringList exportLines(const TextGrid& diary)
{
    // A first data row without a time means the day has no entries.
    if (diary.cell(1, DiaryColumn::Time).isEmpty())
        return {};
    return GridLines(diary, 1, DiaryColumn::Count, LineEnd::SeparatorAfterEach);
}

Read read(const QString& path)
{
    Read result;
    // The path is shown with the platform's separators in every message.
    const QString shown = QDir::toNativeSeparators(path);
    // A meals file as big as the biggest product base is already far beyond any day.
    const TextFile::ImportRead file = TextFile::readImport(path, BaseReadLimit);
    switch (file.problem) {
    case TextFile::ImportProblem::TooBig:
        result.error = QCoreApplication::translate(
            "MealsFile", "Файл \"%1\" слишком большой для приемов пищи. День не изменен.")
                           .arg(shown);
        return result;
    case TextFile::ImportProblem::Unreadable:
        result.error = QCoreApplication::translate("MealsFile", "Не удалось прочитать файл \"%1\": %2")
                           .arg(shown, file.error);
        return result;
    case TextFile::ImportProblem::Binary:
        result.error = QCoreApplication::translate(
            "MealsFile", "Файл \"%1\" не похож на приемы пищи: в нем есть двоичные данные. День не изменен.")
                           .arg(shown);
        return result;
    case TextFile::ImportProblem::None:
        break;
    }
    for (const QString& line : TextFile::splitLines(file.text)) {
        // Lines whose time field fails IsEntryTime are skipped, total rows among them.
        if (!IsEntryTime(FieldSplit(line, DiaryColumn::Time)))
            continue;
        QStringList row;
        for (int column = 0; column < DiaryColumn::Count; ++column)
            row.append(StoredField(FieldSplit(line, column)));
        result.rows.append(row);
    }
    if (result.rows.isEmpty()) {
        result.error = QCoreApplication::translate("MealsFile",
            "В файле \"%1\" нет приемов пищи: ни одна строка не начинается со времени чч:мм. День не "
            "изменен.")
                           .arg(shown);
        return result;
    }
    result.ok = true;
    return result;
}

void insertAtTop(TextGrid& diary, const QVector<QStringList>& rows)
{
    for (const QStringList& row : rows) {
        // Each row goes to row 1, so rows A, B, C end up as C, B, A above the old entries; an
        // empty first row is overwritten instead of pushed down.
        if (!diary.cell(1, DiaryColumn::Time).isEmpty())
            diary.insertRowBefore(1);
        diary.setRowCells(1, row);
    }
}

} // namespace MealsFile
