#pragma once

#include "core/SharedTexts.h"
#include "stats/DayRecord.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>
#include <memory>

// The day files of a profile folder and what each one gave the statistics.
// A file is read again only when its size or modification time changed, so a
// recompute over years of diary reads only the days that were saved since.
class DayRecordCache
{
public:
    struct Day
    {
        QDate date;
        QString path;
        std::shared_ptr<const DayRecord> record;
    };

    // Every "*.txt" of dir whose name without ".txt" reads as a date "dd.mm.yyyy",
    // oldest first. A file that cannot be read counts as a day that is not listed.
    QVector<Day> days(const QString& dir);

    // The date a day file's name stands for; invalid when it is no day file's name.
    static QDate dateOfFileName(const QString& fileName);

private:
    struct Entry
    {
        qint64 size = -1;
        qint64 modifiedNs = 0;
        std::shared_ptr<const DayRecord> record;
        // The listing that last saw the file.
        quint64 generation = 0;
    };
    QHash<QString, Entry> m_entries;
    SharedTexts m_names;
    quint64 m_generation = 0;
};
