#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The sync file: one profile's day files and INI files in one text. Its first
// line names the date and the profile; then each file follows as a line
// "[FILE=name]" and the file's lines, the *.txt files first, then the *.ini
// files, each group in name order. Subfolders (photos, training plans) stay out.
namespace SyncFile {

struct Packed
{
    bool ok = false;
    QStringList lines;
    // The file that could not be read or holds a line the sync file cannot carry, and why.
    QString file;
    QString error;
};
// Packs the files directly in profileDir under a first line for profileName on today.
// A line "[FILE=…]" inside a file cannot be carried: such a file stops the packing.
Packed Pack(const QString& profileDir, const QString& profileName, const QDate& today);
// The bytes of a sync file: Windows-1251 with CR LF, like every file of the program.
QByteArray Encode(const QStringList& lines);

// Whether name may be one of the files of a sync file: a plain *.txt or *.ini
// name that stays inside the profile folder.
bool IsPackedFileName(const QString& name);

struct Entry
{
    QString name;
    QStringList lines;
};
struct Content
{
    // The first line has its form, the profile name passes the profile-name
    // rule and every file name is a plain *.txt or *.ini name.
    bool ok = false;
    // What the first line holds between "[DATE=" and its closing "]".
    QString dateText;
    QString profileName;
    QList<Entry> files;
};
// Reads a sync file's text and checks all of it; nothing is written.
Content Parse(const QString& text);
// The date a first line was written on; invalid when the line is not a sync file's first line.
QDate HeaderDate(const QString& firstLine);

} // namespace SyncFile
