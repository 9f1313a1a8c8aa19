#pragma once

#include <QString>
#include <QStringList>

// Guards one file that existed but could not be read. Writing over it would
// lose what it holds, so no save does: what the program would have written
// goes beside it, into "<file>.unsaved", and the person is told once where.
// While the file stays unreadable, the next read takes that side file instead,
// so entries made since keep adding up rather than replacing each other.
class UnreadableFile
{
public:
    struct Read
    {
        bool exists = false;
        // The lines of the file, or of its side file when the file could not be read.
        QStringList lines;
        // Empty when the file was read or does not exist; otherwise what to tell the person.
        QString message;
    };

    static QString sidePath(const QString& path) { return path + QLatin1String(".unsaved"); }

    // Reads path and remembers whether it could be read.
    Read read(const QString& path);
    // What a save would write right after the read; a save of the same lines
    // leaves the side file alone.
    void settle(const QStringList& linesAfterRead) { m_linesAfterRead = linesAfterRead; }
    // Forgets the file, for a profile that is closed.
    void clear();
    // Whether a save to path has to go beside it.
    bool guards(const QString& path) const { return !m_path.isEmpty() && path == m_path; }
    // Writes lines beside the guarded file when they changed since the read.
    // Returns what to tell the person: where the lines went the first time, or
    // why they could not be written; empty otherwise.
    QString keepAside(const QStringList& lines);

private:
    QString m_path;
    QStringList m_linesAfterRead;
    bool m_reported = false;
    bool m_toldWhere = false;
};
