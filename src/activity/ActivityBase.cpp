/*
 * Loads the activity lines from the program's data/burn.csv and the user's userburn.csv, and keeps
 * a list of their names alongside them. It also splits a stored line into a name and a rate at its
 * first ";", and UserFileLines turns the dialog's table back into sorted lines for saving.
 */
#include "activity/ActivityBase.h"

#include "core/TextCompare.h"
#include "core/TextGrid.h"
#include "products/BaseLines.h"

#include <QCoreApplication>

QString ActivityBase::userFile(const QString& userDataRoot)
{
    // userDataRoot is joined as is, so it must already end with a path separator.
    return userDataRoot + QLatin1String("userburn.csv");
}

QString ActivityBase::ActivityName(const QString& line)
{
    return line.section(u';', 0, 0);
}

QString ActivityBase::ActivityRate(const QString& line)
{
    const qsizetype separator = line.indexOf(u';');
    // For "Бег;12,9" the separator is at 3 and the rate is "12,9"; a line without ";" gives an
    // empty rate.
    return separator < 0 ? QString() : line.mid(separator + 1);
}

QString ActivityBase::loadburn(const QString& programFolder, const QString& userDataRoot)
{
    QStringList errors;
    ActivityList = LoadBaseLines(programFolder + QLatin1String("data/burn.csv"),
        QCoreApplication::translate("ActivityBase", "базу видов деятельности"), userFile(userDataRoot),
        QCoreApplication::translate("ActivityBase", "ваши виды деятельности"), &errors);
    ActivityNames.clear();
    ActivityNames.reserve(ActivityList.size());
    for (const QString& line : std::as_const(ActivityList))
        ActivityNames.append(ActivityName(line));
    return errors.join(u'\n');
}

QStringList ActivityBase::UserFileLines(const TextGrid& table)
{
    QStringList lines;
    // The loop starts at grid row 1, matching the view rows that BurnerTab maps to grid row + 1.
    for (int row = 1; row < table.rows(); ++row)
        lines.append(table.cell(row, 0) + u';' + table.cell(row, 1));
    TextCompare().sort(lines);
    return lines;
}
