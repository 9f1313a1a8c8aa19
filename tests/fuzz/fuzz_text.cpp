// Any bytes decode to lines that the program writes and reads back unchanged.
#include "FuzzInput.h"

#include "core/Cp1251.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    bool replaced = false;
    const QString text = TextFile::decode(bytes, &replaced);
    // The flag may stay false when the bytes already hold U+FFFD, so only a set flag requires the
    // character to be present.
    require(!replaced || text.contains(QChar::ReplacementCharacter), "a replacement without U+FFFD");

    const QStringList lines = TextFile::splitLines(text);
    // Decoding the written bytes must give the same lines, and writing those again the same bytes,
    // so the first write is a fixed point.
    const QByteArray written = TextFile::encodeLines(lines);
    const QStringList reread = TextFile::splitLines(TextFile::decode(written));
    require(reread == lines, "written lines read back as other lines");
    requireSame(written, TextFile::encodeLines(reread), "a second write");

    // Windows-1251 decoding must lose nothing: every character it yields can be encoded, and
    // encoding gives back the exact input bytes.
    const QString windows = Cp1251::decode(bytes);
    require(Cp1251::canEncode(windows), "a Windows-1251 character without a byte");
    requireSame(Cp1251::encode(windows), bytes, "Windows-1251 bytes");
    return 0;
}
