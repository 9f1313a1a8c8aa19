/*
 * Makes, lists, checks, restores and prunes dated backups of one profile under the data root. Make
 * walks the files liveFiles finds and hashes each one. A file whose size and sum match the newest
 * backup is hard-linked to it, and any other file is written as a copy. The manifest is written
 * last, so List leaves out a folder without one and Prune removes it. readManifest is the one
 * parser of that manifest: Check hashes every listed file again against it, and Restore runs Check
 * before it writes the listed files and removes unlisted live ones. fitPath limits every path on
 * both the write side and the read side to profile/ and the known shared files.
 */
#include "document/BackupArchive.h"

#include "core/FolderTree.h"
#include "core/Folders.h"
#include "core/TextFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <unistd.h>

namespace BackupArchive {

namespace {

// Looks texts up under the BackupArchive context, since these free functions have no QObject::tr
// of their own.
QString tr(const char* text)
{
    return QCoreApplication::translate("BackupArchive", text);
}

const QString ManifestName = QStringLiteral("manifest.txt");
const QString Header = QStringLiteral("zumo backup;1");
const QString StampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");
const QString ProfilePart = QStringLiteral("profile/");
const QString SharedPart = QStringLiteral("shared/");
const QString RecipesPart = QStringLiteral("recipes/");
// Both liveFiles and sharedPath go by this list, so a name here is both backed up and restorable.
const char* const SharedFiles[]
    = { "userbase.csv", "usersources.csv", "meri.csv", "userburn.csv", "userex.csv", "usermed.csv" };

// One file of a backup: where it goes, relative to the backup ("profile/…" or "shared/…").
struct Item
{
    // Relative to the backup folder with '/' separators; it is also the key that matches an item
    // across backups.
    QString path;
    qint64 size = 0;
    QByteArray sum; // SHA-256, hexadecimal
};

// Hex of SHA-256 is always 64 characters, the exact length readManifest demands of a sum.
QByteArray sumOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Any kind other than Daily is written as before-restore; readManifest accepts only these two
// words.
QString kindText(Kind kind)
{
    return kind == Kind::Daily ? QStringLiteral("daily") : QStringLiteral("before-restore");
}

// Every part of the path is a plain file name, so it can never lead out of the folder it is put under.
bool plainPath(const QString& path)
{
    // Each part between slashes, including empty ones, goes to CheckFileName, and a fault in any
    // part rejects the whole path.
    const QStringList parts = path.split(u'/');
    return std::all_of(parts.begin(), parts.end(),
        [](const QString& part) { return Folders::CheckFileName(part) == Folders::NameFault::None; });
}

// A shared path the restore may write: one of the shared files, or a file directly in recipes/.
bool sharedPath(const QString& rest)
{
    for (const char* name : SharedFiles) {
        if (rest == QLatin1String(name))
            return true;
    }
    // "recipes/soup.txt" passes (prefix, one slash, a name after it), while "recipes/" alone and
    // "recipes/a/b" do not.
    return rest.startsWith(RecipesPart) && rest.count(u'/') == 1 && rest.size() > RecipesPart.size();
}

bool fitPath(const QString& path)
{
    if (!plainPath(path))
        return false;
    // A profile path needs at least one character after profile/; any other path must be shared/
    // followed by something sharedPath accepts, so "shared/meri.csv" passes and "other/x" fails.
    if (path.startsWith(ProfilePart))
        return path.size() > ProfilePart.size();
    return path.startsWith(SharedPart) && sharedPath(path.mid(SharedPart.size()));
}

// The live file a backup path stands for.
QString livePath(const QString& root, const QString& profile, const QString& path)
{
    // Paths are joined by plain concatenation, so root must end in '/'; shared/recipes/x maps to
    // root + recipes/x, and profile/a.txt to root + profile + /a.txt.
    if (path.startsWith(ProfilePart))
        return root + profile + u'/' + path.mid(ProfilePart.size());
    return root + path.mid(SharedPart.size());
}

// The live files of the profile as backup paths with where they are. Symbolic
// links are left out, so nothing outside the data root is read or, on a restore, removed.
QVector<QPair<QString, QString>> liveFiles(const QString& root, const QString& profile)
{
    QVector<QPair<QString, QString>> files;
    const QString profileDir = root + profile;
    // A profile folder that is itself a symbolic link is skipped entirely rather than followed.
    if (QFileInfo(profileDir).isDir() && !QFileInfo(profileDir).isSymLink()) {
        const QDir dir(profileDir);
        QDirIterator it(
            profileDir, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // Hidden files count, and paths are made relative to the profile folder:
            // <profile>/a/b.txt becomes profile/a/b.txt.
            files.append({ ProfilePart + dir.relativeFilePath(file), file });
        }
    }
    for (const char* name : SharedFiles) {
        const QFileInfo info(root + QLatin1String(name));
        if (info.isFile() && !info.isSymLink())
            files.append({ SharedPart + QLatin1String(name), info.filePath() });
    }
    const QFileInfo recipes(root + RecipesPart);
    if (recipes.isDir() && !recipes.isSymLink()) {
        // Only the top level of recipes is read, matching the one-slash rule of sharedPath.
        const QFileInfoList entries
            = QDir(recipes.filePath())
                  .entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
        for (const QFileInfo& entry : entries)
            files.append({ SharedPart + RecipesPart + entry.fileName(), entry.filePath() });
    }
    // Sorted by backup path, so manifest lines and the order of writes come out the same on every
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

struct Manifest
{
    QDateTime made;
    Kind kind = Kind::Daily;
    QVector<Item> items;
};

// Reads the manifest; with headOnly only its first lines. Empty when it is sound, else what is wrong.
QString readManifest(const QString& folder, const QString& profile, Manifest* manifest, bool headOnly)
{
    // Layout: the header, profile;<name>, made;<ISO time>;<kind>, one file;<size>;<sum>;<path>
    // line per item, and a closing end;<count>.
    const TextFile::LinesResult read = TextFile::readLines(folder + ManifestName);
    if (!read.ok)
        return tr("опись копии не читается: %1").arg(read.error);
    const QStringList& lines = read.lines;
    const QString made = lines.value(2).section(u';', 1, 1);
    // section(';', 2) takes the rest of the line, so the kind is everything after the time.
    const QString kind = lines.value(2).section(u';', 2);
    if (lines.value(0) != Header || lines.value(1) != QLatin1String("profile;") + profile
        || !lines.value(2).startsWith(QLatin1String("made;")))
        return tr("опись копии не той формы или не этого профиля");
    manifest->made = QDateTime::fromString(made, Qt::ISODate);
    // An unknown kind becomes Daily here but is rejected on the next check, so it never reaches a
    // caller as valid.
    manifest->kind = kind == kindText(Kind::BeforeRestore) ? Kind::BeforeRestore : Kind::Daily;
    if (!manifest->made.isValid() || (kind != kindText(Kind::Daily) && kind != kindText(Kind::BeforeRestore)))
        return tr("опись копии не той формы или не этого профиля");
    if (headOnly)
        return QString();
    // The last line counts the files, so a manifest cut short is told from a whole one.
    const QString end = lines.value(lines.size() - 1);
    bool counted = false;
    const int count = end.section(u';', 1).toInt(&counted);
    // The four head and end lines are not counted: a manifest of 3 files has 7 lines and ends in
    // end;3, and fewer than 4 lines cannot hold an end line at all.
    if (lines.size() < 4 || !end.startsWith(QLatin1String("end;")) || !counted || count != lines.size() - 4)
        return tr("опись копии обрывается");
    QSet<QString> seen;
    for (int i = 3; i < lines.size() - 1; ++i) {
        const QString& line = lines.at(i);
        Item item;
        bool sized = false;
        item.size = line.section(u';', 1, 1).toLongLong(&sized);
        item.sum = line.section(u';', 2, 2).toLatin1();
        // section(';', 3) takes the rest of the line, so a path containing ';' reads back whole.
        item.path = line.section(u';', 3);
        // A repeated path is refused as well; the reported line number is 1-based.
        if (!line.startsWith(QLatin1String("file;")) || !sized || item.size < 0 || item.sum.size() != 64
            || !fitPath(item.path) || seen.contains(item.path))
            return tr("строка %1 описи испорчена").arg(i + 1);
        seen.insert(item.path);
        manifest->items.append(item);
    }
    return QString();
}

// The first folder between root and the file at path that is a symbolic link, or an empty text.
QString linkOnTheWay(const QString& root, const QString& path)
{
    // path must begin with root. Only the folders after root are checked, and the last part is the
    // file itself: root/p/a/f.txt checks root/p, then root/p/a.
    QString folder = root;
    const QStringList parts = path.mid(root.size()).split(u'/');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        folder += parts.at(i);
        if (QFileInfo(folder).isSymLink())
            return folder;
        folder += u'/';
    }
    return QString();
}

bool fail(Outcome* outcome, const QString& error)
{
    // Marks the outcome as failed and keeps the message for the caller to show.
    outcome->ok = false;
    outcome->error = error;
    return false;
}

// The file of the backup at path: a copy, or a link to the same file of the
// backup before when it has not changed since, which costs no space.
bool putFile(const QString& target, const QByteArray& bytes, const QString& unchangedIn, QString* error)
{
    // Creates the folders the file needs, for example .../profile/a/ for profile/a/b.txt.
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        *error = tr("%1: не удалось создать папку").arg(shown(QFileInfo(target).absolutePath()));
        return false;
    }
    // A hard link shares the earlier backup's file. If ::link fails, the code falls through and
    // writes the bytes as a separate copy.
    if (!unchangedIn.isEmpty()
        && ::link(QFile::encodeName(unchangedIn).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    QFile file(target);
    // A short write or a failed flush counts as failure, and Make then deletes the whole new
    // folder.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        *error = QStringLiteral("%1: %2").arg(shown(target), file.errorString());
        return false;
    }
    return true;
}

} // namespace

QString BackupsFolder(const QString& root, const QString& profile)
{
    // A root "/d/" and a profile "p1" give "/d/data/backups/p1/".
    return root + QLatin1String("data/backups/") + profile + u'/';
}

Outcome Make(const QString& root, const QString& profile, const QDateTime& made, Kind kind)
{
    Outcome outcome;
    const QString base = BackupsFolder(root, profile);
    QString name = made.toString(StampFormat);
    // A name already taken gets _2, _3 and so on after the stamp until a free one is found.
    for (int n = 2; QFileInfo::exists(base + name); ++n)
        name = made.toString(StampFormat) + QStringLiteral("_%1").arg(n);
    const QString folder = base + name + u'/';
    if (!QDir().mkpath(folder)) {
        fail(&outcome, tr("%1: не удалось создать папку").arg(shown(folder)));
        return outcome;
    }

    // Files that have not changed since the latest backup are linked to it.
    QHash<QString, Item> before;
    QString beforeFolder;
    // List returns backups newest first, so first() is the latest backup whose head reads. Its
    // items are trusted only when the full manifest reads; otherwise every file is copied.
    const QVector<Backup> backups = List(root, profile);
    if (!backups.isEmpty()) {
        Manifest latest;
        if (readManifest(backups.first().folder, profile, &latest, false).isEmpty()) {
            beforeFolder = backups.first().folder;
            for (const Item& item : latest.items)
                before.insert(item.path, item);
        }
    }

    QStringList lines { Header, QLatin1String("profile;") + profile,
        QStringLiteral("made;%1;%2").arg(made.toString(Qt::ISODate), kindText(kind)) };
    QString error;
    bool ok = true;
    for (const auto& [path, file] : liveFiles(root, profile)) {
        // A name that cannot be written into the manifest could not be restored either.
        if (!fitPath(path))
            continue;
        QByteArray bytes;
        const TextFile::ReadResult read = TextFile::readBytes(file, &bytes);
        if (!read.ok) {
            error = QStringLiteral("%1: %2").arg(shown(file), read.error);
            ok = false;
            break;
        }
        Item item { path, bytes.size(), sumOf(bytes) };
        // A path missing from before yields a default Item with size 0 and an empty sum, which
        // never equals a 64-character sum, so new files are always copied.
        const Item earlier = before.value(path);
        const bool unchanged = earlier.size == item.size && earlier.sum == item.sum;
        if (!putFile(folder + path, bytes, unchanged ? beforeFolder + path : QString(), &error)) {
            ok = false;
            break;
        }
        lines.append(QStringLiteral("file;%1;%2;%3").arg(item.size).arg(QString::fromLatin1(item.sum), path));
    }
    // lines.size() - 3 is the number of file lines: the three head lines are subtracted, and the
    // end line is not yet added.
    lines.append(QStringLiteral("end;%1").arg(lines.size() - 3));
    // The manifest is written only once every file is in place. On any failure the new folder is
    // deleted, so List never offers a half-made backup.
    if (ok)
        ok = TextFile::writeLines(folder + ManifestName, lines, &error);
    if (!ok) {
        DeleteFolderTree(folder, false, false, true);
        fail(&outcome, error);
        return outcome;
    }
    outcome.ok = true;
    outcome.folder = folder;
    return outcome;
}

QVector<Backup> List(const QString& root, const QString& profile)
{
    QVector<Backup> backups;
    const QDir base(BackupsFolder(root, profile));
    const QStringList names
        = base.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QString& name : names) {
        const QString folder = base.filePath(name) + u'/';
        Manifest manifest;
        // Only the head is read, so listing does not parse every file line. A folder whose head
        // fails is left out.
        if (readManifest(folder, profile, &manifest, true).isEmpty())
            backups.append({ folder, manifest.made, manifest.kind });
    }
    // Two backups of the same second are told apart by the number their folder got.
    std::sort(backups.begin(), backups.end(), [](const Backup& a, const Backup& b) {
        // Equal times fall back to the longer folder name, then the greater name, so "stamp_2"
        // comes before "stamp" and "stamp_10" before "stamp_9", newest first.
        return a.made != b.made                  ? a.made > b.made
            : a.folder.size() != b.folder.size() ? a.folder.size() > b.folder.size()
                                                 : a.folder > b.folder;
    });
    return backups;
}

QString Check(const QString& folder, const QString& profile)
{
    Manifest manifest;
    const QString problem = readManifest(folder, profile, &manifest, false);
    if (!problem.isEmpty())
        return problem;
    // Each listed file must be a regular file, not a link, of the listed size, whose bytes hash to
    // the listed sum; hard links made by Make pass. Files in the folder that are not listed are
    // not looked at.
    for (const Item& item : manifest.items) {
        const QFileInfo info(folder + item.path);
        QByteArray bytes;
        if (!info.isFile() || info.isSymLink() || info.size() != item.size
            || !TextFile::readBytes(info.filePath(), &bytes).ok || sumOf(bytes) != item.sum)
            return tr("файл %1 копии отсутствует или изменён").arg(shown(item.path));
    }
    return QString();
}

Outcome Restore(const QString& folder, const QString& root, const QString& profile)
{
    Outcome outcome;
    // Check runs first, so the readManifest below reads a manifest that was just found sound.
    const QString problem = Check(folder, profile);
    if (!problem.isEmpty()) {
        fail(&outcome, problem);
        return outcome;
    }
    Manifest manifest;
    readManifest(folder, profile, &manifest, false);
    // A folder on the way that is a symbolic link could lead the writes out of the data root.
    for (const Item& item : manifest.items) {
        // Every target is checked before any write, so a link found here stops the restore with
        // nothing changed.
        const QString link = linkOnTheWay(root, livePath(root, profile, item.path));
        if (!link.isEmpty()) {
            fail(&outcome, tr("%1 — ссылка на другую папку, туда копия не пишется").arg(shown(link)));
            return outcome;
        }
    }
    QSet<QString> listed;
    for (const Item& item : manifest.items) {
        listed.insert(item.path);
        const QString target = livePath(root, profile, item.path);
        QByteArray bytes;
        QByteArray live;
        TextFile::readBytes(folder + item.path, &bytes);
        // A file that is already as the backup has it is left alone.
        if (QFileInfo(target).isFile() && TextFile::readBytes(target, &live).ok && live == bytes)
            continue;
        QString error;
        // Missing folders are created first, and the error text from writeBytes is joined with the
        // target path.
        if (!QDir().mkpath(QFileInfo(target).absolutePath())
            || !TextFile::writeBytes(target, bytes, &error)) {
            fail(&outcome, QStringLiteral("%1: %2").arg(shown(target), error));
            return outcome;
        }
    }
    // Unlisted live files are removed only after all writes succeed, so a failed write returns
    // before anything is deleted. fitPath limits removal to paths a backup could have held.
    for (const auto& [path, file] : liveFiles(root, profile)) {
        if (!listed.contains(path) && fitPath(path))
            QFile::remove(file);
    }
    outcome.ok = true;
    outcome.folder = folder;
    return outcome;
}

// The first pass collects distinct dates and, for each month, the index of its earliest backup.
// The second keeps backups on the 14 newest dates plus the earliest backup of each of the 12
// newest months.
QVector<bool> BackupsToKeep(const QVector<QDateTime>& made)
{
    QVector<QDate> days;
    QHash<int, int> firstOfMonth; // year * 12 + month - 1 -> index of its first backup
    for (int i = 0; i < made.size(); ++i) {
        const QDate day = made.at(i).date();
        if (!days.contains(day))
            days.append(day);
        // The month key is year * 12 + month - 1, which orders months in time: December of year Y
        // is Y*12+11, and the next January is (Y+1)*12.
        const int month = day.year() * 12 + day.month() - 1;
        const auto first = firstOfMonth.constFind(month);
        // The earliest time wins, whatever order made is in.
        if (first == firstOfMonth.cend() || made.at(i) < made.at(first.value()))
            firstOfMonth.insert(month, i);
    }
    std::sort(days.begin(), days.end(), std::greater<>());
    const QList<QDate> keptDays = days.mid(0, 14);
    QList<int> months = firstOfMonth.keys();
    std::sort(months.begin(), months.end(), std::greater<>());
    // The result lines up with made by index; mid takes fewer days or months when fewer exist.
    QVector<bool> keep(made.size(), false);
    for (int i = 0; i < made.size(); ++i)
        keep[i] = keptDays.contains(made.at(i).date());
    for (const int month : months.mid(0, 12))
        keep[firstOfMonth.value(month)] = true;
    return keep;
}

void Prune(const QString& root, const QString& profile)
{
    const QVector<Backup> backups = List(root, profile);
    QVector<QDateTime> made;
    for (const Backup& backup : backups)
        made.append(backup.made);
    // keep lines up with backups because made was built from them in the same order.
    const QVector<bool> keep = BackupsToKeep(made);
    for (int i = 0; i < backups.size(); ++i) {
        if (!keep.at(i))
            DeleteFolderTree(backups.at(i).folder, false, false, true);
    }
    const QDir base(BackupsFolder(root, profile));
    const QStringList names = base.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& name : names) {
        // Folders with no manifest.txt, such as one left by an interrupted Make, are removed. A
        // folder that has a manifest List rejected stays.
        if (!QFileInfo::exists(base.filePath(name) + u'/' + ManifestName))
            DeleteFolderTree(base.filePath(name), false, false, true);
    }
}

} // namespace BackupArchive
