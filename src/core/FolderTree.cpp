/*
 * Removes a folder's contents depth first. Each real subfolder is emptied and removed by a
 * recursive call, and every other entry is deleted as a file. The folder itself goes last, and
 * only when asked. Symbolic links are deleted and never entered.
 */
#include "core/FolderTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool DeleteFolderTree(const QString& path, bool clearAttributes, bool stopOnFailure, bool removeFolder)
{
    const QFileInfo folderInfo(path);
    // A link to a folder is refused here, so the recursion never follows one.
    if (!folderInfo.isDir() || folderInfo.isSymLink())
        return false;
    QDir folder(path);
    bool ok = true;
    const QFileInfoList entries
        = folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString entryPath = entry.absoluteFilePath();
        // Owner write permission is added before each removal.
        if (clearAttributes && !entry.isSymLink())
            QFile::setPermissions(entryPath, entry.permissions() | QFileDevice::WriteOwner);
        if (entry.isDir() && !entry.isSymLink())
            ok = DeleteFolderTree(entryPath, clearAttributes, stopOnFailure, true);
        else
            ok = QFile::remove(entryPath);
        if (!ok && stopOnFailure)
            return false;
    }
    // With stopOnFailure off, ok holds only the last entry's result.
    if (ok && removeFolder)
        ok = QDir().rmdir(path);
    return ok;
}
