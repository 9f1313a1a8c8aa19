#pragma once

#include "core/TextGrid.h"
#include "core/UnreadableFile.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>

// The measurements of the open profile: the table the tab shows and edits, and
// its file, which is rewritten whole after every added, deleted or edited row.
// A file that is there but cannot be read is never written over: the changes
// go beside it until it reads again.
class MeasurementTable : public QObject
{
    Q_OBJECT
public:
    explicit MeasurementTable(QObject* parent = nullptr);

    // Row 0 is the header: the date, then the slot names, set by the tab.
    TextGrid Grid;

    // The profile's measurements file.
    static QString filePath(const QString& profileDir);

    // Reads the file into the table. A missing file leaves the table as it is.
    void load(const QString& path);
    // Empties the table and forgets its file, for a switch of profile.
    void close();
    // A new row of the date and the sixteen values at the end of the table
    // (in the last row when that one is still empty), then the write.
    bool add(const QDate& date, const QStringList& values);
    // Removes a grid row (1 is the first data row), then the write.
    bool remove(int row);

signals:
    // Something the user has to be told: a file that cannot be read or written,
    // or where the changes went instead.
    void problem(const QString& text);

private:
    void edited(int row, int column);
    bool write();

    QString m_path;
    UnreadableFile m_unreadable;
};
