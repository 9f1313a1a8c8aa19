#pragma once

#include "core/TextFile.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The raw bytes libFuzzer hands over, without copying.
inline QByteArray fuzzBytes(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The lines the program would read from a file holding these bytes.
inline QStringList fuzzLines(const uint8_t* data, size_t size)
{
    return TextFile::splitLines(TextFile::decode(fuzzBytes(data, size)));
}

// A broken property is a finding: libFuzzer keeps the input that caused it.
inline void requireSame(const QByteArray& first, const QByteArray& second, const char* what)
{
    if (first == second)
        return;
    std::fprintf(stderr, "%s differs:\n%s\n--- then ---\n%s\n", what, first.toHex(' ').constData(),
        second.toHex(' ').constData());
    std::abort();
}

inline void require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// Loading what a save wrote and saving again gives the same bytes: nothing is
// lost or changed on the way through the file.
template <typename LoadAndSave>
void requireStableSave(const QStringList& lines, const LoadAndSave& loadAndSave, const char* what)
{
    const QByteArray first = TextFile::encodeLines(loadAndSave(lines));
    const QByteArray second
        = TextFile::encodeLines(loadAndSave(TextFile::splitLines(TextFile::decode(first))));
    requireSame(first, second, what);
}
