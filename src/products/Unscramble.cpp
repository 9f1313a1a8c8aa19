#include "products/Unscramble.h"

#include "core/Cp1251.h"

#include <array>

namespace {

// The key cycle, restarted at the first byte of every record. Changing it
// makes every shipped base unreadable, so it stays as it is.
constexpr std::array<unsigned char, 5> kKey = { 7, 3, 11, 5, 9 };

constexpr qsizetype kMarkerSize = 3;

// Control bytes that no scrambled text byte can turn into: text bytes start at
// the blank (0x20) and the key takes away at most 11.
const QByteArray kMarker("\x01\x02\x03", kMarkerSize);

QString restore(QByteArray record)
{
    for (qsizetype i = 0; i < record.size(); ++i)
        record[i] = char((static_cast<unsigned char>(record.at(i)) + kKey[size_t(i) % kKey.size()]) & 0xFF);
    return Cp1251::decode(record);
}

QByteArray scramble(QByteArray record)
{
    for (qsizetype i = 0; i < record.size(); ++i)
        record[i] = char((static_cast<unsigned char>(record.at(i)) - kKey[size_t(i) % kKey.size()]) & 0xFF);
    return record;
}

} // namespace

QStringList Unscramble(const QByteArray& text)
{
    QStringList records;
    if (text.isEmpty())
        return records;
    const QByteArray marker = text.left(kMarkerSize);
    // The text still to read starts at pos, always at an occurrence of the marker.
    qsizetype pos = 0;
    while (text.indexOf(marker, pos) >= 0) {
        pos = qMin(pos + kMarkerSize, text.size());
        const qsizetype next = text.indexOf(marker, pos);
        if (next < 0)
            break;
        if (next > pos)
            records.append(restore(text.mid(pos, next - pos)));
        pos = next;
    }
    // Whatever follows the last marker is the last record, even when empty.
    records.append(restore(text.mid(pos)));
    return records;
}

ScrambleResult Scramble(const QStringList& records)
{
    ScrambleResult result;
    QByteArray bytes;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QString& record = records.at(i);
        const QString where = QStringLiteral("record %1 (\"%2\")").arg(i + 1).arg(record);
        if (record.isEmpty()) {
            result.error = QStringLiteral("record %1 is empty").arg(i + 1);
            return result;
        }
        if (record.contains(u'\r') || record.contains(u'\n')) {
            result.error = where + QStringLiteral(" holds a line break");
            return result;
        }
        if (!Cp1251::canEncode(record)) {
            result.error = where + QStringLiteral(" holds a character outside Windows-1251");
            return result;
        }
        bytes += kMarker;
        bytes += scramble(Cp1251::encode(record));
    }
    if (!records.isEmpty() && Unscramble(bytes) != records) {
        result.error = QStringLiteral("the records do not read back unchanged");
        return result;
    }
    result.ok = true;
    result.bytes = bytes;
    return result;
}
