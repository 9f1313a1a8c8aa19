/*
 * Finds which lines repeat an earlier one without regard to case. Each line's hash comes from
 * caseFoldedHash over its simple case folding; find sorts the lines by hash, keeping their order
 * within a hash, and compares case-insensitively only lines that share a hash, each against the
 * earlier lines of its group.
 */
#include "products/RepeatedLines.h"

#include <QChar>
#include <algorithm>

namespace RepeatedLines {

namespace {

// The simple case folding of a character, with the letters of most names
// folded without a table lookup.
char32_t caseFolded(char32_t point)
{
    // ASCII: only A to Z change, by adding 0x20.
    if (point < 0x80)
        return point >= u'A' && point <= u'Z' ? point + 0x20 : point;
    // Cyrillic capitals U+0410 to U+042F fold to the small letters 0x20 above them; those small
    // letters fold to themselves.
    if (point >= 0x0410 && point <= 0x042F)
        return point + 0x20;
    if (point >= 0x0430 && point <= 0x044F)
        return point;
    return QChar::toCaseFolded(point);
}

} // namespace

size_t caseFoldedHash(QStringView text)
{
    size_t hash = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t point = text.at(i).unicode();
        // A surrogate pair is hashed as one code point; a lone surrogate is hashed as it stands.
        if (QChar::isHighSurrogate(point) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            point = QChar::surrogateToUcs4(char16_t(point), text.at(++i).unicode());
        // Unsigned overflow wraps, so long texts still give a hash.
        hash = hash * 131 + caseFolded(point);
    }
    return hash;
}

namespace {

// Of lines that all have one hash, in their order: a line repeats an earlier one that stays.
void findAmongEqualHashes(const std::vector<const QString*>& lines, std::vector<bool>* repeated)
{
    repeated->assign(lines.size(), false);
    for (size_t later = 1; later < lines.size(); ++later) {
        for (size_t earlier = 0; earlier < later; ++earlier) {
            // Only unmarked earlier lines are matched, so each repeat is tied to the first of its
            // set; the comparison also separates distinct texts whose hashes collide.
            if (!(*repeated)[earlier] && lines[earlier]->compare(*lines[later], Qt::CaseInsensitive) == 0) {
                (*repeated)[later] = true;
                break;
            }
        }
    }
}

} // namespace

std::vector<bool> find(std::span<const QString* const> lines, std::span<const size_t> hashes)
{
    struct Hashed
    {
        size_t hash;
        size_t index;
    };
    std::vector<Hashed> hashed;
    hashed.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        hashed.push_back({ hashes[i], i });
    std::sort(hashed.begin(), hashed.end(), [](const Hashed& a, const Hashed& b) {
        // Equal hashes keep the lines' order, so within a group earlier means earlier in lines.
        return a.hash != b.hash ? a.hash < b.hash : a.index < b.index;
    });
    std::vector<bool> repeated(lines.size(), false);
    std::vector<const QString*> group;
    std::vector<bool> inGroup;
    for (size_t first = 0; first < hashed.size();) {
        size_t end = first + 1;
        while (end < hashed.size() && hashed[end].hash == hashed[first].hash)
            ++end;
        // Most hashes belong to one line only.
        if (end - first > 1) {
            group.clear();
            for (size_t i = first; i < end; ++i)
                group.push_back(lines[hashed[i].index]);
            findAmongEqualHashes(group, &inGroup);
            for (size_t i = first; i < end; ++i)
                repeated[hashed[i].index] = inGroup[i - first];
        }
        first = end;
    }
    return repeated;
}

} // namespace RepeatedLines
