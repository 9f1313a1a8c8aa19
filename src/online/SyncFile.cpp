/*
 * Packs a profile folder into one list of lines and parses such text back. Pack writes a DATE
 * header with the date and profile name. It then takes each .txt file and then each .ini file, in
 * name order, and writes a FILE header followed by that file's lines. Parse splits text at those
 * headers into entries, and HeaderDate reads the date back for the backup search. IsPackedFileName
 * is applied in both directions, so on reading only names that could have been packed are
 * accepted.
 */
#include "online/SyncFile.h"

#include "core/Folders.h"
#include "core/TextFile.h"

#include <QCoreApplication>
#include <QDir>

namespace SyncFile {

namespace {

const QString kDatePrefix = QStringLiteral("[DATE=");
const QString kFilePrefix = QStringLiteral("[FILE=");
const QString kSuffixes[] = { QStringLiteral(".txt"), QStringLiteral(".ini") };

bool isFileHeader(const QString& line)
{
    return line.startsWith(kFilePrefix) && line.endsWith(u']');
}

// The text between "[DATE=" and the closing "]", or a null string when the line has another form.
QString headerText(const QString& line)
{
    // A line of just the prefix is refused; "[DATE=]" passes and yields an empty string, not a
    // null one.
    if (!line.startsWith(kDatePrefix) || !line.endsWith(u']') || line.size() <= kDatePrefix.size())
        return QString();
    return line.mid(kDatePrefix.size(), line.size() - kDatePrefix.size() - 1);
}

bool hasSuffix(const QString& name, const QString& suffix)
{
    // The suffix alone is no name: ".txt" fails the size test, while "a.txt" and "A.TXT" pass.
    return name.size() > suffix.size() && name.endsWith(suffix, Qt::CaseInsensitive);
}

} // namespace

bool IsPackedFileName(const QString& name)
{
    // Names that start with a dot are left out, so such files are neither packed nor accepted.
    if (Folders::CheckFileName(name) != Folders::NameFault::None || name.startsWith(u'.'))
        return false;
    return hasSuffix(name, kSuffixes[0]) || hasSuffix(name, kSuffixes[1]);
}

Packed Pack(const QString& profileDir, const QString& profileName, const QDate& today)
{
    Packed packed;
    packed.lines.append(
        kDatePrefix + Folders::DateText(today) + QStringLiteral(". Профиль: ") + profileName + u']');
    const QDir dir(profileDir);
    for (const QString& suffix : kSuffixes) {
        // Listed by name within each suffix, so all .txt files come before all .ini files.
        const QStringList names = dir.entryList({ u'*' + suffix }, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            if (!IsPackedFileName(name))
                continue;
            const TextFile::LinesResult read = TextFile::readLines(dir.filePath(name));
            if (!read.ok) {
                packed.file = name;
                packed.error = read.error;
                // The lines are cleared on failure, so a failed Packed carries only the file and
                // the error.
                packed.lines.clear();
                return packed;
            }
            // Such a line would come back as the start of another file, and this one would lose its rest.
            for (const QString& line : read.lines) {
                if (isFileHeader(line)) {
                    packed.file = name;
                    packed.error = QCoreApplication::translate("SyncFile",
                        "строка \"%1\" не может быть передана, она читалась бы как начало другого файла")
                                       .arg(line);
                    packed.lines.clear();
                    return packed;
                }
            }
            packed.lines.append(kFilePrefix + name + u']');
            packed.lines.append(read.lines);
        }
    }
    packed.ok = true;
    return packed;
}

QByteArray Encode(const QStringList& lines)
{
    return TextFile::encodeLines(lines);
}

Content Parse(const QString& text)
{
    Content content;
    const QStringList lines = TextFile::splitLines(text);
    if (lines.isEmpty())
        return content;
    content.dateText = headerText(lines.first());
    // The header reads as Pack writes it, the date, a period, then the profile label with a colon;
    // without a colon there is no profile name.
    const qsizetype colon = content.dateText.indexOf(u':');
    if (colon < 0)
        return content;
    // The name starts two characters after the colon, past its blank.
    content.profileName = content.dateText.mid(colon + 2).trimmed();
    // A bad profile name stops here with ok false and no files.
    if (Folders::CheckProfileName(content.profileName) != Folders::NameFault::None)
        return content;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (isFileHeader(line)) {
            // The name lies between "[FILE=" and the closing bracket: "[FILE=diary.txt]" gives
            // "diary.txt".
            const QString name = line.mid(kFilePrefix.size(), line.size() - kFilePrefix.size() - 1);
            // One bad name rejects the whole content, not just that file.
            if (!IsPackedFileName(name))
                return content;
            // A repeated name makes a second entry, and SyncApply writes entries in order, so the
            // later one wins.
            content.files.append({ name, {} });
        } else if (!content.files.isEmpty()) {
            // Lines before the first file belong to none and are left out.
            content.files.last().lines.append(line);
        }
    }
    content.ok = true;
    return content;
}

QDate HeaderDate(const QString& firstLine)
{
    // left(10) takes the dd.MM.yyyy date from the front of the header text; an unfit line gives an
    // invalid date.
    return QDate::fromString(headerText(firstLine).left(10), QStringLiteral("dd.MM.yyyy"));
}

} // namespace SyncFile
