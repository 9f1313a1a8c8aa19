// Writes a shipped data file from a plain source table.
//
//   scramble [--plain] [--fields N] <source> <target>
//
// The source is UTF-8 text with one record a line; empty lines and lines that
// start with "#" are left out. With --fields, every record keeps only its
// first N ";"-separated fields (the rest are notes for the reader of the
// source), and a record with fewer fields stops the build. The target is the
// scrambled form of a shipped base, or with --plain the records as
// Windows-1251 lines ending in CR LF. A character outside Windows-1251 stops
// the build either way.

#include "core/Cp1251.h"
#include "core/TextFile.h"
#include "products/Unscramble.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextStream>

namespace {

int fail(const QString& text)
{
    QTextStream(stderr) << "scramble: " << text << Qt::endl;
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    bool plain = false;
    int fields = 0;
    while (args.size() > 2) {
        if (args.first() == QLatin1String("--plain")) {
            plain = true;
            args.removeFirst();
        } else if (args.first() == QLatin1String("--fields")) {
            fields = args.at(1).toInt();
            if (fields < 1)
                return fail(QStringLiteral("--fields needs a positive number"));
            args = args.mid(2);
        } else {
            break;
        }
    }
    if (args.size() != 2)
        return fail(QStringLiteral("usage: scramble [--plain] [--fields N] <source> <target>"));
    const QString source = args.at(0);
    const QString target = args.at(1);

    QByteArray bytes;
    const TextFile::ReadResult read = TextFile::readBytes(source, &bytes);
    if (!read.ok)
        return fail(source + QLatin1String(": ") + read.error);
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return fail(source + QLatin1String(": not UTF-8 text"));

    QStringList records;
    const QStringList lines = TextFile::splitLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        if (!Cp1251::canEncode(line))
            return fail(QStringLiteral("%1:%2: a character outside Windows-1251").arg(source).arg(i + 1));
        if (fields == 0) {
            records.append(line);
            continue;
        }
        const QStringList parts = line.split(u';');
        if (parts.size() < fields)
            return fail(QStringLiteral("%1:%2: %3 fields, %4 expected")
                            .arg(source)
                            .arg(i + 1)
                            .arg(parts.size())
                            .arg(fields));
        records.append(parts.mid(0, fields).join(u';'));
    }

    QByteArray output;
    if (plain) {
        output = TextFile::encodeLines(records);
    } else {
        const ScrambleResult scrambled = Scramble(records);
        if (!scrambled.ok)
            return fail(source + QLatin1String(": ") + scrambled.error);
        output = scrambled.bytes;
    }
    QDir().mkpath(QFileInfo(target).absolutePath());
    QString error;
    if (!TextFile::writeBytes(target, output, &error))
        return fail(target + QLatin1String(": ") + error);
    return 0;
}
