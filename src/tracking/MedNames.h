#pragma once

#include <QString>
#include <QStringList>

// The names offered for readings and reminders: the shipped list data/med.csv
// of the program folder, then the user's own list usermed.csv, shared by every
// profile, each in file order. A line's name is its first ";"-separated field.
namespace MedNames {

struct Loaded
{
    QStringList names;
    // One line for each file that exists but could not be read.
    QString error;
};

struct UserNames
{
    // usermed.csv exists but could not be read: writing it would lose what it holds.
    bool unreadable = false;
    QStringList names;
    QString error;
};

QString userFile(const QString& userDataRoot);
// Both lists, shipped names first; a missing file counts as empty.
Loaded load(const QString& programFolder, const QString& userDataRoot);
// The user's own names only, as the dialog that edits them lists them.
UserNames readUserNames(const QString& userDataRoot);
// Writes every non-empty name, one a line. False with the reason when that failed.
bool writeUserNames(const QString& userDataRoot, const QStringList& names, QString* error);

} // namespace MedNames
