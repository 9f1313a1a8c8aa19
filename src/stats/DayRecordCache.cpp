#include "stats/DayRecordCache.h"

#include "core/TextFile.h"

#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace {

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
    QHash<QString, Entry> kept;
    QDirIterator files(dir, { QStringLiteral("*.txt") }, QDir::Files);
    while (files.hasNext()) {
        files.next();
        const QFileInfo info = files.fileInfo();
        const QDate date = dateOfFileName(info.fileName());
        if (!date.isValid())
            continue;
        const QString path = info.filePath();
        Entry entry = m_entries.value(path);
        const QDateTime modified = info.lastModified();
        if (!entry.record || entry.size != info.size() || entry.modified != modified) {
            const TextFile::LinesResult file = TextFile::readLines(path);
            entry.record
                = std::make_shared<const DayRecord>(file.ok ? DayRecord::fromLines(file.lines) : DayRecord());
            entry.size = info.size();
            entry.modified = modified;
            // A file that could not be read is tried again next time.
            if (file.ok)
                kept.insert(path, entry);
        } else {
            kept.insert(path, entry);
        }
        found.append({ date, path, entry.record });
    }
    m_entries.swap(kept);
    std::sort(found.begin(), found.end(), [](const Day& a, const Day& b) { return a.date < b.date; });
    return found;
}
