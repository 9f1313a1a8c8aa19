/*
 * Stores and reads user files below the data folder: sync files in users/ and published pages in
 * share/. Every public reader and writer passes the file name through fitsFolder before it is
 * joined to a path. The private write and read build that path, and write creates the folder when
 * needed. Sync names come from syncFileName, and page names are random hex names from publishPage.
 */
#include "StoredFiles.h"

#include "core/Folders.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

namespace {

const char usersFolder[] = "users";
const char shareFolder[] = "share";
constexpr int maxNamePart = 64;

} // namespace

StoredFiles::StoredFiles(const QString& dataFolder)
    : m_root(dataFolder)
{
}

bool StoredFiles::fitsFolder(const QString& fileName, const QString& suffix)
{
    // A name of just ".txt" fails because nothing precedes the suffix, and ".x.txt" fails because
    // of its leading dot. Backslashes are refused on every platform.
    return Folders::CheckFileName(fileName) == Folders::NameFault::None && fileName.endsWith(suffix)
        && fileName.size() > suffix.size() && !fileName.startsWith(u'.') && !fileName.contains(u'\\');
}

QString StoredFiles::syncFileName(const QString& profile, const QString& key)
{
    // Each part is capped at 64 characters, so a sync name has at most 132 characters including
    // ".txt".
    if (profile.isEmpty() || key.isEmpty() || profile.size() > maxNamePart || key.size() > maxNamePart)
        return {};
    const QString name = profile + key + QLatin1String(".txt");
    return fitsFolder(name, QStringLiteral(".txt")) ? name : QString();
}

bool StoredFiles::write(
    const QString& folder, const QString& fileName, const QByteArray& body, QString* error)
{
    const QDir dir(m_root);
    if (!dir.mkpath(folder)) {
        *error = QStringLiteral("Cannot create the folder %1").arg(folder);
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a reader
    // never sees a half-written file.
    QSaveFile file(dir.filePath(folder + u'/' + fileName));
    if (file.open(QIODevice::WriteOnly) && file.write(body) == body.size() && file.commit())
        return true;
    *error = QStringLiteral("Cannot store the file: %1").arg(file.errorString());
    return false;
}

bool StoredFiles::read(const QString& folder, const QString& fileName, QByteArray* body) const
{
    QFile file(QDir(m_root).filePath(folder + u'/' + fileName));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *body = file.readAll();
    return true;
}

bool StoredFiles::writeSync(const QString& fileName, const QByteArray& body, QString* error)
{
    if (!fitsFolder(fileName, QStringLiteral(".txt"))) {
        *error = QStringLiteral("Bad profile or account name");
        return false;
    }
    return write(QLatin1String(usersFolder), fileName, body, error);
}

bool StoredFiles::readSync(const QString& fileName, QByteArray* body) const
{
    return fitsFolder(fileName, QStringLiteral(".txt")) && read(QLatin1String(usersFolder), fileName, body);
}

QString StoredFiles::publishPage(const QByteArray& page, QString* error)
{
    quint64 words[2];
    QRandomGenerator::system()->fillRange(words);
    // The 128 random bits are written as hex without zero padding, so the length varies. For
    // example, words 0x1f and 0xa give "1fa.htm".
    const QString name
        = QString::number(words[0], 16) + QString::number(words[1], 16) + QLatin1String(".htm");
    return write(QLatin1String(shareFolder), name, page, error) ? name : QString();
}

bool StoredFiles::readPage(const QString& fileName, QByteArray* body) const
{
    return fitsFolder(fileName, QStringLiteral(".htm")) && read(QLatin1String(shareFolder), fileName, body);
}
