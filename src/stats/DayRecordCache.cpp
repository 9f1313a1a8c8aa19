#include "stats/DayRecordCache.h"

#include "core/TextFile.h"

#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <sys/stat.h>

namespace {

struct FileState
{
    qint64 size = -1;
    qint64 modifiedNs = 0;
};

// One stat call, with the modification time to the nanosecond: QFileInfo's
// local-time conversion of it took longer than the rest of a recompute.
FileState stateOf(const QString& path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return { qint64(status.st_size), qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec };
}

int twoDigits(const QString& text, int at)
{
    const QChar a = text.at(at);
    const QChar b = text.at(at + 1);
    if (!a.isDigit() || !b.isDigit() || a.unicode() > '9' || b.unicode() > '9')
        return -1;
    return (a.unicode() - '0') * 10 + (b.unicode() - '0');
}

} // namespace

QDate DayRecordCache::dateOfFileName(const QString& fileName)
{
    // Written out rather than through QDate::fromString, which is slow enough
    // to show with a thousand files on every recompute.
    if (fileName.size() != 14 || !fileName.endsWith(QLatin1String(".txt")) || fileName.at(2) != u'.'
        || fileName.at(5) != u'.')
        return QDate();
    const int day = twoDigits(fileName, 0);
    const int month = twoDigits(fileName, 3);
    const int century = twoDigits(fileName, 6);
    const int year = twoDigits(fileName, 8);
    if (day < 0 || month < 0 || century < 0 || year < 0)
        return QDate();
    return QDate(century * 100 + year, month, day);
}

QVector<DayRecordCache::Day> DayRecordCache::days(const QString& dir)
{
    QVector<Day> found;
    ++m_generation;
    QDirIterator files(dir, { QStringLiteral("*.txt") }, QDir::Files);
    while (files.hasNext()) {
        const QString path = files.next();
        const QDate date = dateOfFileName(files.fileName());
        if (!date.isValid())
            continue;
        const FileState state = stateOf(path);
        Entry& entry = m_entries[path];
        entry.generation = m_generation;
        if (!entry.record || entry.size != state.size || entry.modifiedNs != state.modifiedNs) {
            const TextFile::LinesResult file = TextFile::readLines(path);
            entry.record = std::make_shared<const DayRecord>(
                file.ok ? DayRecord::fromLines(file.lines, &m_names) : DayRecord());
            // A file that could not be read is tried again next time.
            entry.size = file.ok ? state.size : -1;
            entry.modifiedNs = state.modifiedNs;
        }
        found.append({ date, path, entry.record });
    }
    // Files that are gone leave the cache.
    m_entries.removeIf([this](const auto& entry) { return entry.value().generation != m_generation; });
    std::sort(found.begin(), found.end(), [](const Day& a, const Day& b) { return a.date < b.date; });
    return found;
}
