/*
 * Converts between Windows-1251 bytes and QString in three ranges. Bytes below 0x80 map to the
 * same code points, 0xC0 to 0xFF map in order onto U+0410 to U+044F, and 0x80 to 0xBF go through
 * kUpperHalf. Encoding runs the same ranges backwards and searches a copy of kUpperHalf sorted by
 * code point, built once on first use. decode and encode keep one byte per character.
 */
#include "core/Cp1251.h"

#include <algorithm>
#include <array>

namespace {

// Unicode code points of the bytes 0x80 to 0xBF; 0x98 has no character and
// reads as U+0098, as the system code page does.
const char16_t kUpperHalf[64] = {
    0x0402,
    0x0403,
    0x201A,
    0x0453,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x20AC,
    0x2030,
    0x0409,
    0x2039,
    0x040A,
    0x040C,
    0x040B,
    0x040F,
    0x0452,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x0098,
    0x2122,
    0x0459,
    0x203A,
    0x045A,
    0x045C,
    0x045B,
    0x045F,
    0x00A0,
    0x040E,
    0x045E,
    0x0408,
    0x00A4,
    0x0490,
    0x00A6,
    0x00A7,
    0x0401,
    0x00A9,
    0x0404,
    0x00AB,
    0x00AC,
    0x00AD,
    0x00AE,
    0x0407,
    0x00B0,
    0x00B1,
    0x0406,
    0x0456,
    0x0491,
    0x00B5,
    0x00B6,
    0x00B7,
    0x0451,
    0x2116,
    0x0454,
    0x00BB,
    0x0458,
    0x0405,
    0x0455,
    0x0457,
};

// For example, byte 0xC5 gives 0x0410 + 5, which is U+0415.
char16_t unicodeOf(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte < 0xC0)
        return kUpperHalf[byte - 0x80];
    return char16_t(0x0410 + (byte - 0xC0));
}

struct ByteOf
{
    char16_t unicode;
    char byte;
};

// The characters of the bytes 0x80 to 0xBF, ordered by code point for a binary search.
const std::array<ByteOf, 64>& upperHalfByCharacter()
{
    static const std::array<ByteOf, 64> table = [] {
        std::array<ByteOf, 64> t {};
        for (int b = 0; b < 64; ++b)
            t[size_t(b)] = { kUpperHalf[b], static_cast<char>(0x80 + b) };
        std::sort(t.begin(), t.end(), [](const ByteOf& a, const ByteOf& b) { return a.unicode < b.unicode; });
        return t;
    }();
    return table;
}

bool byteFor(QChar c, char* out)
{
    const char16_t u = c.unicode();
    if (u < 0x80) {
        *out = static_cast<char>(u);
        return true;
    }
    // The inverse of the linear range: U+0415 gives 0xC0 + 5, which is 0xC5.
    if (u >= 0x0410 && u <= 0x044F) {
        *out = static_cast<char>(0xC0 + (u - 0x0410));
        return true;
    }
    const auto& table = upperHalfByCharacter();
    const auto it = std::lower_bound(table.begin(), table.end(), u,
        [](const ByteOf& entry, char16_t wanted) { return entry.unicode < wanted; });
    // A code point outside all three ranges has no byte.
    if (it == table.end() || it->unicode != u)
        return false;
    *out = it->byte;
    return true;
}

} // namespace

namespace Cp1251 {

QString decode(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes)
        *out++ = QChar(unicodeOf(static_cast<unsigned char>(b)));
    return text;
}

bool canEncode(const QString& text)
{
    // byteFor must write somewhere; only its result counts here.
    char unused;
    for (const QChar c : text) {
        if (!byteFor(c, &unused))
            return false;
    }
    return true;
}

// out needs room for one byte per character of text.
bool encodeTo(QStringView text, char* out)
{
    for (const QChar c : text) {
        if (!byteFor(c, out++))
            return false;
    }
    return true;
}

QByteArray encode(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text) {
        // The '?' keeps the result at one byte per character, so positions still match the text.
        if (!byteFor(c, out))
            *out = '?';
        ++out;
    }
    return bytes;
}

} // namespace Cp1251
