#pragma once

#include "online/SyncFile.h"

#include <QDate>
#include <QString>
#include <QStringList>

// Applying a checked sync file to the data root: the backups first, then every
// file of the sync file, each written atomically into the profile's folder.
class SyncApply
{
public:
    // Where the sync file came from decides the names of the backups.
    enum class Source {
        Service, // backups named by the profile code: "mariya.bak"
        File, // backups named by today: "05.03.2026.bak", "05.03.2026 ivan.bak"
    };
    // Why an apply stopped.
    enum class Stop {
        None,
        Backup, // a backup could not be made; nothing was written
        Folder, // the profile folder could not be created; nothing was written
        Write, // a file could not be written; the files before it were
    };
    struct Result
    {
        Stop stop = Stop::None;
        // The profile whose backup failed, or the file that could not be written.
        QString subject;
        QString error;
        // The profile folder the sync file is for.
        QString folder;
        // The backup of that profile, when it existed before.
        QString targetBackup;
    };

    SyncApply(const QString& userDataRoot, const QDate& today);

    // The folder a profile name means: an existing folder whose name differs
    // only in letter case is that folder; otherwise the name itself.
    QString profileFolder(const QString& name) const;
    // Backs up the open profile and, when it is another existing one, the
    // profile the content is for; then writes the content's files into that
    // profile's folder. Files of the folder the content does not name stay.
    Result apply(const SyncFile::Content& content, const QString& openProfile, Source source) const;

    // Packs profile into data/<stem>.bak. A backup made today is never replaced:
    // the next free "<stem> (2).bak", "<stem> (3).bak", … is taken instead.
    // Returns the path, or an empty one with the error.
    QString backUp(const QString& profile, const QString& stem, QString* error) const;

private:
    QString freeBackupPath(const QString& stem) const;
    QString backupStem(const QString& profile, bool open, Source source) const;

    QString m_root;
    QDate m_today;
};
