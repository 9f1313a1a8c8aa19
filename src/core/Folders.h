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

// Why a name cannot be the name of a file or folder.
enum class NameFault {
    None,
    Blank, // empty or nothing but blanks
    TooLong, // more than a file name holds: 255 bytes in the file system's encoding
    Unfit, // a path separator ("/" or "\"), a control character, "." or ".."
};
// The one rule for every name the program turns into a file or folder inside
// a folder it owns (profiles, recipes, photos): the whole name, extension
// included, as it is; a name that passes can never reach outside that folder.
NameFault CheckFileName(const QString& name);
// The fault of name as a login uses it, without blanks at its ends: the file
// name rule, none of the characters " * / : < > ? \ ` | ;, and not the name
// of a shared file or folder.
NameFault CheckProfileName(const QString& name);
// Folders directly under root that are profiles, in the order the file system lists them.
QStringList ListProfileFolders(const QString& root);

// "dd.mm.yyyy.txt"
QString DayFileName(const QDate& date);
QString DateText(const QDate& date);

} // namespace Folders
