#include "activity/ActivityBase.h"

#include "core/TextCompare.h"
#include "core/TextFile.h"
#include "core/TextGrid.h"
#include "products/Unscramble.h"

#include <QDir>
#include <QFileInfo>

QString ActivityBase::userFile(const QString& userDataRoot)
{
    return userDataRoot + QLatin1String("userburn.csv");
}

QString ActivityBase::ActivityName(const QString& line)
{
    return line.section(u';', 0, 0);
}

QString ActivityBase::ActivityRate(const QString& line)
{
    const qsizetype separator = line.indexOf(u';');
    return separator < 0 ? QString() : line.mid(separator + 1);
}

QString ActivityBase::loadburn(const QString& programFolder, const QString& userDataRoot)
{
    QStringList errors;
    ActivityList.clear();
    ActivityNames.clear();

    const QString shipped = programFolder + QLatin1String("data/burn.csv");
    if (QFileInfo::exists(shipped)) {
        QByteArray bytes;
        const TextFile::ReadResult read = TextFile::readBytes(shipped, &bytes);
        if (read.ok)
            ActivityList = Unscramble(bytes);
        else
            errors.append(QStringLiteral("Не удалось прочитать базу видов деятельности \"%1\": %2")
                              .arg(QDir::toNativeSeparators(shipped), read.error));
        TextCompare().sort(ActivityList);
    }

    const QString user = userFile(userDataRoot);
    if (QFileInfo::exists(user)) {
        const TextFile::LinesResult read = TextFile::readLines(user);
        if (read.ok)
            ActivityList += read.lines;
        else
            errors.append(QStringLiteral("Не удалось прочитать ваши виды деятельности \"%1\": %2")
                              .arg(QDir::toNativeSeparators(user), read.error));
    }

    ActivityNames.reserve(ActivityList.size());
    for (const QString& line : std::as_const(ActivityList))
        ActivityNames.append(ActivityName(line));
    return errors.join(u'\n');
}

QStringList ActivityBase::UserFileLines(const TextGrid& table)
{
    QStringList lines;
    for (int row = 1; row < table.rows(); ++row)
        lines.append(table.cell(row, 0) + u';' + table.cell(row, 1));
    TextCompare().sort(lines);
    return lines;
}
