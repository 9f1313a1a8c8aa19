/*
 * Chooses where the program and its user data live, and which names may become files or profile
 * folders. ChooseUserDataRoot and ProgramFolderFor work from the folders they are given and check
 * what exists on disk. CheckFileName is the base rule for names. CheckProfileName builds on it,
 * adds the key filter's forbidden characters, ";" and the reserved names, and ListProfileFolders
 * keeps only the folders that pass it. DateText and DayFileName name the day files.
 */
#include "core/Folders.h"

#include "core/KeyFilter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Folders {

namespace {

QString withSlash(const QString& path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

// The data root's own folders and the files every profile shares: a profile
// folder of one of these names would break them for every later login.
bool isReservedName(const QString& name)
{
    // The comparison ignores case, so "Data" or "RECIPES" is reserved as well.
    static const char* const reserved[] = { "data", "recipes", "userbase.csv", "meri.csv", "userburn.csv",
        "userex.csv", "usermed.csv", "usersources.csv" };
    for (const char* taken : reserved) {
        if (name.compare(QLatin1String(taken), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

QString ChooseUserDataRoot(const QString& programFolder, const QString& appDataFolder)
{
    const QString program = withSlash(programFolder);
    const QString app = withSlash(appDataFolder);
    // An existing nk folder beside the program is used as it is, and nothing is created.
    if (QFileInfo(program + QLatin1String("nk")).isDir())
        return program + QLatin1String("nk/");
    QString root;
    // The search starts at position 1, and a match counts only past the start: in "c:/program
    // files/x/" it is found at 3.
    const bool underProgramFiles = program.toLower().indexOf(QLatin1String("program files"), 1) > 0;
    // An installed copy keeps its data in the user's folder even when the user may write to the program
    // folder.
    const bool installedCopy = program.endsWith(QLatin1String("/share/zumo/"));
    if (underProgramFiles || installedCopy || !QFileInfo(program).isWritable())
        root = app + QLatin1String("Zumo-Soft/nk/");
    else
        root = program + QLatin1String("nk/");
    // mkpath also creates missing parent folders. If the root still is not a folder, the fallback
    // name has a blank in place of the hyphen.
    QDir().mkpath(root);
    if (!QFileInfo(root).isDir())
        root = app + QLatin1String("Zumo Soft/nk/");
    return root;
}

QString AppDataFolder()
{
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString ProgramFolderFor(const QString& exeFolder)
{
    const QString exe = withSlash(exeFolder);
    // A folder holding data/ is the program folder. Otherwise "../share/zumo" is tried: from
    // "/usr/bin/" that is "/usr/share/zumo/".
    if (QFileInfo(exe + QLatin1String("data")).isDir())
        return exe;
    const QString installed = QDir::cleanPath(exe + QLatin1String("../share/zumo"));
    if (QFileInfo(installed).isDir())
        return withSlash(installed);
    return exe;
}

NameFault CheckFileName(const QString& name)
{
    if (name.trimmed().isEmpty())
        return NameFault::Blank;
    // "." and ".." would name the folder itself or its parent.
    bool unfit = name == QLatin1String(".") || name == QLatin1String("..");
    for (const QChar c : name)
        unfit = unfit || c == u'/' || c == u'\\' || c.category() == QChar::Other_Control;
    if (unfit)
        return NameFault::Unfit;
    const qsizetype longestFileName = 255;
    // The limit counts bytes in the file name encoding. In UTF-8, 200 Cyrillic letters take 400
    // bytes and give TooLong.
    if (QFile::encodeName(name).size() > longestFileName)
        return NameFault::TooLong;
    return NameFault::None;
}

NameFault CheckProfileName(const QString& name)
{
    const QString trimmed = name.trimmed();
    const NameFault fault = CheckFileName(trimmed);
    // A blank name returns at once. Otherwise Unfit ranks above TooLong.
    if (fault == NameFault::Blank)
        return fault;
    bool unfit = fault == NameFault::Unfit || isReservedName(trimmed);
    for (const QChar c : trimmed)
        unfit = unfit || IsForbiddenInProfileName(c) || c == u';';
    return unfit ? NameFault::Unfit : fault;
}

QStringList ListProfileFolders(const QString& root)
{
    QStringList names;
    const QDir dir(root);
    const QStringList entries
        = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
    for (const QString& entry : entries) {
        // A folder that fails the profile rule, such as "data", is skipped.
        if (CheckProfileName(entry) == NameFault::None)
            names.append(entry);
    }
    return names;
}

QString DateText(const QDate& date)
{
    // Two-digit day and month and a four-digit year, joined by dots.
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString DayFileName(const QDate& date)
{
    return DateText(date) + QLatin1String(".txt");
}

} // namespace Folders
