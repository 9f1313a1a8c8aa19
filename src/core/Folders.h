#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The folders the program owns. Every folder path handed around ends in "/".
namespace Folders {

// The folder that holds all profiles and the user's shared files: an "nk"
// folder beside the program wins; a program installed under "program files"
// or in a folder the user cannot write to keeps its data under appDataFolder.
QString ChooseUserDataRoot(const QString& programFolder, const QString& appDataFolder);
// The desktop's per-user data folder (~/.local/share).
QString AppDataFolder();
// The program folder for an executable in exeFolder: the folder itself when it
// holds data/, else the shared data folder of an installed copy.
QString ProgramFolderFor(const QString& exeFolder);

// Empty when name can be a profile; otherwise the message that tells the user why not.
QString ProfileNameProblem(const QString& name);
// Folders directly under root that are profiles, in the order the file system lists them.
QStringList ListProfileFolders(const QString& root);

// "dd.mm.yyyy.txt"
QString DayFileName(const QDate& date);
QString DateText(const QDate& date);

} // namespace Folders
