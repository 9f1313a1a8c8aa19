/*
 * Writes a parsed sync file into the user data root. apply resolves the target folder and backs up
 * the open profile and an existing target through backUp. backUp packs with SyncFile::Pack and
 * takes a path from freeBackupPath; then apply writes each file. The root and today's date are
 * fixed at construction, and every path is made by appending to m_root, so the root ends in a
 * separator.
 */
#include "online/SyncApply.h"

#include "core/Folders.h"
#include "core/TextFile.h"
#include "online/SyncAccount.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// More backups than this on one day would mean something else is wrong.
constexpr int kBackupsPerDay = 99;

} // namespace

SyncApply::SyncApply(const QString& userDataRoot, const QDate& today)
    : m_root(userDataRoot)
    , m_today(today)
{
}

QString SyncApply::profileFolder(const QString& name) const
{
    // A folder of the exact name wins before the case-insensitive search; with none, the name
    // comes back unchanged and apply creates it later.
    if (QFileInfo(m_root + name).isDir())
        return name;
    for (const QString& folder : Folders::ListProfileFolders(m_root)) {
        if (folder.compare(name, Qt::CaseInsensitive) == 0)
            return folder;
    }
    return name;
}

QString SyncApply::freeBackupPath(const QString& stem) const
{
    const QString dataDir = m_root + QLatin1String("data/");
    // Tries stem.bak, then "stem (2).bak" up to "stem (99).bak"; the first path that is free, or
    // holds a backup dated before today, is taken.
    for (int n = 1; n <= kBackupsPerDay; ++n) {
        const QString path
            = dataDir + stem + (n == 1 ? QString() : QStringLiteral(" (%1)").arg(n)) + QLatin1String(".bak");
        if (!QFileInfo::exists(path))
            return path;
        // Only a backup of an earlier day may go; anything else there is kept.
        const TextFile::LinesResult read = TextFile::readLines(path);
        // A file that cannot be read or has no valid header date gives an invalid date and is
        // never overwritten.
        const QDate made = read.ok ? SyncFile::HeaderDate(read.lines.value(0)) : QDate();
        if (made.isValid() && made < m_today && QFileInfo(path).isFile())
            return path;
    }
    // Empty when all 99 paths hold today's backups or other files; backUp reports this as too many
    // backups.
    return QString();
}

QString SyncApply::backUp(const QString& profile, const QString& stem, QString* error) const
{
    if (!QDir().mkpath(m_root + QLatin1String("data"))) {
        *error = QCoreApplication::translate("SyncApply", "не удалось создать папку %1")
                     .arg(QDir::toNativeSeparators(m_root + QLatin1String("data")));
        return QString();
    }
    // The profile is packed before a path is chosen, so a read failure leaves no backup file
    // behind.
    const SyncFile::Packed packed = SyncFile::Pack(m_root + profile, profile, m_today);
    if (!packed.ok) {
        *error = QStringLiteral("%1: %2").arg(packed.file, packed.error);
        return QString();
    }
    const QString path = freeBackupPath(stem);
    if (path.isEmpty()) {
        *error = QCoreApplication::translate("SyncApply", "слишком много резервных копий за сегодня");
        return QString();
    }
    if (!TextFile::writeBytes(path, SyncFile::Encode(packed.lines), error))
        return QString();
    return path;
}

QString SyncApply::backupStem(const QString& profile, bool open, Source source) const
{
    // From the service, the backup is named by the profile code alone. From a file, the open
    // profile gets the date text, and any other profile gets the date, a blank and its code.
    if (source == Source::Service)
        return SyncAccount::ProfileCode(profile);
    const QString day = Folders::DateText(m_today);
    return open ? day : day + u' ' + SyncAccount::ProfileCode(profile);
}

SyncApply::Result SyncApply::apply(
    const SyncFile::Content& content, const QString& openProfile, Source source) const
{
    Result result;
    const QString target = profileFolder(content.profileName);
    result.folder = target;
    // Never a folder of the data root's own, whoever calls.
    if (!content.ok || Folders::CheckProfileName(target) != Folders::NameFault::None) {
        result.stop = Stop::Folder;
        result.subject = target;
        return result;
    }
    const bool targetIsOpen = target == openProfile;
    // The open profile is backed up first even when the content is for another profile; the target
    // is added only when it differs and already exists.
    QStringList toBackUp { openProfile };
    if (!targetIsOpen && QFileInfo(m_root + target).isDir())
        toBackUp.append(target);
    for (const QString& profile : toBackUp) {
        const QString path
            = backUp(profile, backupStem(profile, profile == openProfile, source), &result.error);
        if (path.isEmpty()) {
            result.stop = Stop::Backup;
            result.subject = profile;
            return result;
        }
        // targetBackup stays empty when the target folder is new, because no backup of it was
        // made.
        if (profile == target)
            result.targetBackup = path;
    }

    const QString folder = m_root + target;
    // Any failure up to here returns before a single file of the content is written.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        result.stop = Stop::Folder;
        result.subject = target;
        return result;
    }
    for (const SyncFile::Entry& file : content.files) {
        // Files are written in the content's order; a failure stops there and the files before it
        // stay written.
        if (!TextFile::writeLines(folder + u'/' + file.name, file.lines, &result.error)) {
            result.stop = Stop::Write;
            result.subject = file.name;
            return result;
        }
    }
    return result;
}
