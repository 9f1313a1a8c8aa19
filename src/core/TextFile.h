#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Every text file of the program is read and written here. Reading takes a
// UTF-8 or UTF-16 byte-order mark into account, takes text that is valid UTF-8
// as UTF-8 and falls back to Windows-1251;
// CR LF, LF and CR all end lines. Writing uses Windows-1251 and CR LF (the last
// line too), or UTF-8 with a byte-order mark when a character has no
// Windows-1251 byte. Every write replaces the file atomically.
namespace TextFile {

struct ReadResult
{
    bool ok = false;
    QString text;
    QString error;
};

struct LinesResult
{
    bool ok = false;
    QStringList lines;
    QString error;
};

QString decode(const QByteArray& bytes);
QStringList splitLines(const QString& text);

ReadResult readBytes(const QString& path, QByteArray* bytes);
ReadResult readText(const QString& path);
LinesResult readLines(const QString& path);

// Writes the bytes as the whole new content of path; on failure the old file stays.
bool writeBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);
QByteArray encodeLines(const QStringList& lines);
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);
bool copyFile(const QString& from, const QString& to, QString* error = nullptr);

} // namespace TextFile
