#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

// Backups of a profile: the profile folder and the files every profile shares
// (userbase.csv, usersources.csv, meri.csv, the recipes, userburn.csv,
// userex.csv, usermed.csv), copied into a dated folder under
// data/backups/<profile>/ of the data root. Its manifest.txt lists each file
// with its size and SHA-256 sum and is written last, so a backup cut short by
// a crash or a full disk has none and is never offered; the sums let a restore
// refuse a backup that was damaged since.
namespace BackupArchive {

enum class Kind { Daily, BeforeRestore };

struct Backup
{
    QString folder; // ends in "/"
    QDateTime made;
    Kind kind = Kind::Daily;
};

struct Outcome
{
    bool ok = false;
    QString error;
    QString folder; // the backup made
};

// The folder of the profile's backups, ending in "/".
QString BackupsFolder(const QString& root, const QString& profile);

// Copies the profile's files into a new backup. On failure nothing of it stays behind.
Outcome Make(const QString& root, const QString& profile, const QDateTime& made, Kind kind);

// The profile's backups that have a manifest, newest first.
QVector<Backup> List(const QString& root, const QString& profile);

// Empty when the backup is whole: a manifest of this profile, and every file it
// lists there with its size and sum. Otherwise what is wrong.
QString Check(const QString& folder, const QString& profile);

// Makes the profile folder and the shared files what the backup holds: listed
// files are written (each replaced atomically), the others removed. Nothing is
// touched unless the backup passes Check.
Outcome Restore(const QString& folder, const QString& root, const QString& profile);

// Removes the backups that are no longer kept (BackupsToKeep) and folders a
// backup left without a manifest.
void Prune(const QString& root, const QString& profile);

// Which of the backups made at these times are kept: every backup of the 14
// latest days that have one, and the first backup of each of the 12 latest
// months that have one.
QVector<bool> BackupsToKeep(const QVector<QDateTime>& made);

} // namespace BackupArchive
