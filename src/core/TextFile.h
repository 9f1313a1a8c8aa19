#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Every text file of the program is read and written here. Reading takes a
// UTF-8 or UTF-16 byte-order mark into account, takes text that is UTF-8 but
// for a few stray bytes as UTF-8 and falls back to Windows-1251;
// CR LF, LF and CR all end lines. Writing uses Windows-1251 and CR LF (the last
// line too), or UTF-8 with a byte-order mark when a character has no
// Windows-1251 byte or the Windows-1251 bytes would read back as other text.
// Every write replaces the file atomically; a write that fails, a full disk
// included, leaves the old file as it was.
namespace TextFile {

struct ReadResult
{
    bool ok = false;
    QString text;
    QString error;
    // readText only: some bytes formed no character and were replaced by U+FFFD.
    bool replacedBytes = false;
};

struct LinesResult
{
    bool ok = false;
    QStringList lines;
    QString error;
};

// The bytes of 0x80 and above, as reading counts them to tell UTF-8 from
// Windows-1251: well-formed UTF-8 sequences of two to four bytes, and stray
// bytes. Counted line by line, each line with its CR LF, they add up to the
// counts of the whole text.
struct Utf8Sequences
{
    qsizetype wellFormed = 0;
    qsizetype stray = 0;
};
Utf8Sequences countUtf8Sequences(QByteArrayView bytes);

// replaced, when given, tells whether bytes that form no character were
// replaced by U+FFFD (a damaged UTF-8 or UTF-16 file).
QString decode(const QByteArray& bytes, bool* replaced = nullptr);
QStringList splitLines(const QString& text);

// No file of the program comes near this size; the limit counts the bytes
// actually read, so that a device or a growing file cannot fill the memory.
constexpr qint64 ReadLimit = 256 * 1024 * 1024;
// Only regular files are read; anything else (a device, a pipe, a folder) is an error.
ReadResult readBytes(const QString& path, QByteArray* bytes, qint64 limit = ReadLimit);
ReadResult readText(const QString& path, qint64 limit = ReadLimit);
LinesResult readLines(const QString& path, qint64 limit = ReadLimit);

// Writes the bytes as the whole new content of path; on failure the old file stays.
bool writeBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);
QByteArray encodeLines(const QStringList& lines);
// Whether Windows-1251 bytes read back as the text they were made from. Those
// that would not (they begin like a byte-order mark, or form UTF-8) are
// written as UTF-8 with a mark instead.
bool readsBackAsWindows1251(const QByteArray& bytes);
// The same with the bytes' UTF-8 sequences counted beforehand.
bool readsBackAsWindows1251(const QByteArray& bytes, Utf8Sequences sequences);
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);
// Files meant for a spreadsheet: UTF-8 with a byte-order mark, which spreadsheet
// programs on Linux recognise, and CR LF after every line.
QByteArray encodeSpreadsheetLines(const QStringList& lines);
bool writeSpreadsheetLines(const QString& path, const QStringList& lines, QString* error = nullptr);
// Control characters other than tab and line ends mean the text came from a binary file.
bool looksBinary(const QString& text);

// A file a person chose to import: refused when it is bigger than limit,
// cannot be read, or holds binary data. Each importer words its own refusal.
enum class ImportProblem { None, TooBig, Unreadable, Binary };
struct ImportRead
{
    ImportProblem problem = ImportProblem::None;
    QString text;
    QString error; // Unreadable: the reader's error text
    bool replacedBytes = false;
};
ImportRead readImport(const QString& path, qint64 limit);
bool copyFile(const QString& from, const QString& to, QString* error = nullptr);

} // namespace TextFile
