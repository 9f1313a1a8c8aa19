/*
 * Reads and writes the program's text files. readBytes accepts only regular files up to a byte
 * limit. decode picks the encoding from a byte-order mark, or else by counting well-formed UTF-8
 * sequences against stray high bytes, and splitLines cuts the text at any line end. encodeLines
 * tries Windows-1251 with CR LF and falls back to UTF-8 with a mark when a character has no byte
 * or the bytes would decode differently. writeBytes goes through QSaveFile with a flush and an
 * fsync before the commit, and readImport and copyFile reuse these same steps.
 */
#include "core/TextFile.h"

#include "core/Cp1251.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextFile {

namespace {

// The UTF-8, UTF-16 little-endian and UTF-16 big-endian byte-order marks, checked in this order by
// decode.
const QByteArray kUtf8Mark("\xEF\xBB\xBF");
const QByteArray kUtf16LeMark("\xFF\xFE");
const QByteArray kUtf16BeMark("\xFE\xFF");

// Length of the well-formed UTF-8 sequence of two to four bytes at p, 0 when there is none.
int sequenceLength(const unsigned char* p, qsizetype available)
{
    const unsigned char lead = p[0];
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only begin overlong two-byte forms, so two-byte leads start at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 the second byte must be at least A0, which excludes overlong forms; after ED it
        // must be at most 9F, which excludes the surrogate range.
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0 the second byte must be at least 90, which excludes overlong forms; after F4 it
        // must be at most 8F, which excludes anything beyond U+10FFFF.
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the bytes counts as no sequence.
    if (available < length || p[1] < low || p[1] > high)
        return 0;
    for (int k = 2; k < length; ++k) {
        if (p[k] < 0x80 || p[k] > 0xBF)
            return 0;
    }
    return length;
}

// A file written by another program is often UTF-8 without a byte-order mark;
// Windows-1251 text with Russian letters practically never forms more than an
// odd UTF-8 sequence, so text where well-formed sequences outnumber the stray
// bytes many times over is UTF-8 with a few damaged bytes.
bool looksLikeUtf8(Utf8Sequences sequences)
{
    // With 40 well-formed sequences, up to 5 stray bytes still mean UTF-8 and 6 mean Windows-1251;
    // text with no high bytes at all is not taken as UTF-8.
    return sequences.wellFormed > 0 && sequences.stray * 8 <= sequences.wellFormed;
}

bool looksLikeUtf8(const QByteArray& bytes)
{
    return looksLikeUtf8(countUtf8Sequences(bytes));
}

bool startsWithMark(const QByteArray& bytes)
{
    return bytes.startsWith(kUtf8Mark) || bytes.startsWith(kUtf16LeMark) || bytes.startsWith(kUtf16BeMark);
}

// Half of a surrogate pair cannot be written back as UTF-8; it becomes U+FFFD.
bool replaceLoneSurrogates(QString& text)
{
    bool replaced = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        // A valid pair is stepped over as a whole.
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            text[i] = QChar::ReplacementCharacter;
            replaced = true;
        }
    }
    return replaced;
}

// The mark is taken off by hand, so that a text which itself starts with
// U+FEFF keeps it.
QString decodeUnicode(const QByteArray& bytes, QStringConverter::Encoding encoding, bool* replaced)
{
    // ConvertInitialBom keeps a leading U+FEFF as a character, since decode has already cut the
    // mark off.
    QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    *replaced = decoder.hasError();
    if (encoding != QStringConverter::Utf8) {
        *replaced = replaceLoneSurrogates(text) || *replaced;
        // An odd byte count leaves half a UTF-16 unit, which becomes one U+FFFD at the end.
        if (bytes.size() % 2 != 0) {
            text += QChar::ReplacementCharacter;
            *replaced = true;
        }
    }
    return text;
}

} // namespace

Utf8Sequences countUtf8Sequences(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    Utf8Sequences sequences;
    for (qsizetype i = 0; i < n;) {
        // ASCII bytes count as neither well-formed nor stray.
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const int length = sequenceLength(p + i, n - i);
        if (length > 0) {
            ++sequences.wellFormed;
            i += length;
        } else {
            // A stray byte advances by one, so the next byte may still start a sequence.
            ++sequences.stray;
            ++i;
        }
    }
    return sequences;
}

QString decode(const QByteArray& bytes, bool* replaced)
{
    bool unused = false;
    // bad refers to the caller's flag or to a local one, so the code below can always write it.
    bool& bad = replaced ? *replaced : unused;
    bad = false;
    if (bytes.startsWith(kUtf8Mark))
        return decodeUnicode(bytes.mid(kUtf8Mark.size()), QStringConverter::Utf8, &bad);
    if (bytes.startsWith(kUtf16LeMark))
        return decodeUnicode(bytes.mid(kUtf16LeMark.size()), QStringConverter::Utf16LE, &bad);
    if (bytes.startsWith(kUtf16BeMark))
        return decodeUnicode(bytes.mid(kUtf16BeMark.size()), QStringConverter::Utf16BE, &bad);
    if (looksLikeUtf8(bytes))
        return decodeUnicode(bytes, QStringConverter::Utf8, &bad);
    // No mark and too many stray bytes for UTF-8: Windows-1251, which leaves replaced false.
    return Cp1251::decode(bytes);
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        // "a\r\nb\n\nc" gives a, b, an empty line and c; a line end at the very end adds no empty
        // line.
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

ReadResult readBytes(const QString& path, QByteArray* bytes, qint64 limit)
{
    ReadResult result;
    bytes->clear();
    // Without waiting: a named pipe would otherwise hold the window until something writes to it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.error = qt_error_string(errno);
        return result;
    }
    struct stat info = {};
    // Folders, devices and pipes are refused before anything is read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.error = QCoreApplication::translate(
            "TextFile", "это не обычный файл, а прочитать можно только файл на диске.");
        return result;
    }
    QFile file;
    // Once opened, QFile owns the descriptor and closes it.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        result.error = file.errorString();
        return result;
    }
    // The size the system reports is only a hint: the bytes actually read decide.
    QByteArray data;
    // The reservation is capped at limit, so a huge reported size reserves no more than that.
    data.reserve(qsizetype(std::clamp<qint64>(info.st_size, 0, limit)));
    char chunk[64 * 1024];
    for (;;) {
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0) {
            result.error = file.errorString();
            return result;
        }
        if (got == 0)
            break;
        // Checked before appending, against the bytes actually read.
        if (data.size() + got > limit) {
            constexpr qint64 megabyte = 1024 * 1024;
            result.error = QCoreApplication::translate(
                "TextFile", "файл слишком большой: программа читает файлы не больше %1 МБ.")
                               .arg(limit / megabyte + (limit % megabyte != 0));
            return result;
        }
        data.append(chunk, got);
    }
    *bytes = data;
    result.ok = true;
    return result;
}

ReadResult readText(const QString& path, qint64 limit)
{
    QByteArray bytes;
    ReadResult result = readBytes(path, &bytes, limit);
    if (result.ok)
        result.text = decode(bytes, &result.replacedBytes);
    return result;
}

LinesResult readLines(const QString& path, qint64 limit)
{
    const ReadResult read = readText(path, limit);
    LinesResult result;
    result.ok = read.ok;
    result.error = read.error;
    if (read.ok)
        result.lines = splitLines(read.text);
    return result;
}

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // Small files reach the disk only when the buffer is flushed, and a failed
    // flush inside commit() would still put the cut file in place of the old
    // one: flush and sync first, and leave the old file alone if either fails.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()
        && (::fsync(file.handle()) == 0 || errno == EINVAL || errno == EROFS);
    if (!written || !file.commit()) {
        if (error)
            *error = file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(errno);
        return false;
    }
    return true;
}

QByteArray encodeLines(const QStringList& lines)
{
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QByteArray bytes(size, Qt::Uninitialized);
    char* out = bytes.data();
    bool encoded = true;
    for (const QString& line : lines) {
        // A character without a Windows-1251 byte stops the encoding, and the whole list then goes
        // out as UTF-8.
        if (!Cp1251::encodeTo(line, out)) {
            encoded = false;
            break;
        }
        out += line.size();
        *out++ = '\r';
        *out++ = '\n';
    }
    // Bytes that decode would take for UTF-8 or for a mark also go out as UTF-8 with a mark, so
    // reading returns the same text.
    if (encoded && readsBackAsWindows1251(bytes))
        return bytes;
    return encodeSpreadsheetLines(lines);
}

bool readsBackAsWindows1251(const QByteArray& bytes)
{
    return readsBackAsWindows1251(bytes, countUtf8Sequences(bytes));
}

bool readsBackAsWindows1251(const QByteArray& bytes, Utf8Sequences sequences)
{
    // The same checks decode makes before it falls back to Windows-1251.
    return !startsWithMark(bytes) && !looksLikeUtf8(sequences);
}

bool writeLines(const QString& path, const QStringList& lines, QString* error)
{
    return writeBytes(path, encodeLines(lines), error);
}

QByteArray encodeSpreadsheetLines(const QStringList& lines)
{
    QByteArray bytes = kUtf8Mark;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

bool writeSpreadsheetLines(const QString& path, const QStringList& lines, QString* error)
{
    return writeBytes(path, encodeSpreadsheetLines(lines), error);
}

bool looksBinary(const QString& text)
{
    for (const QChar c : text) {
        // A NUL or an escape character marks the text as binary; tab, CR and LF do not.
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\r' && c != u'\n')
            return true;
    }
    return false;
}

ImportRead readImport(const QString& path, qint64 limit)
{
    ImportRead result;
    // The size on disk is checked first, and readText checks the limit again against the bytes
    // actually read.
    if (QFileInfo(path).size() > limit) {
        result.problem = ImportProblem::TooBig;
        return result;
    }
    const ReadResult read = readText(path, limit);
    if (!read.ok) {
        result.problem = ImportProblem::Unreadable;
        result.error = read.error;
    } else if (looksBinary(read.text)) {
        result.problem = ImportProblem::Binary;
    } else {
        result.text = read.text;
        result.replacedBytes = read.replacedBytes;
    }
    return result;
}

bool copyFile(const QString& from, const QString& to, QString* error)
{
    QByteArray bytes;
    // Copied as raw bytes with no decoding, under the default read limit, and written atomically
    // like every other file.
    const ReadResult read = readBytes(from, &bytes);
    if (!read.ok) {
        if (error)
            *error = read.error;
        return false;
    }
    return writeBytes(to, bytes, error);
}

} // namespace TextFile
