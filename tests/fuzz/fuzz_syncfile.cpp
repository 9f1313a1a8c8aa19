// Sync files of any bytes: whatever is accepted names a profile folder and
// files that stay inside it, and writing the accepted content out as a sync
// file again reads back the same profile and files.
#include "FuzzInput.h"

#include "core/Folders.h"
#include "online/SyncFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const SyncFile::Content content = SyncFile::Parse(TextFile::decode(fuzzBytes(data, size)));
    if (!content.ok)
        return 0;
    require(Folders::CheckProfileName(content.profileName) == Folders::NameFault::None,
        "an accepted profile name breaks the profile-name rule");
    QStringList lines { QStringLiteral("[DATE=") + content.dateText + u']' };
    for (const SyncFile::Entry& file : content.files) {
        require(
            SyncFile::IsPackedFileName(file.name) && !file.name.contains(u'/') && !file.name.contains(u'\\'),
            "an accepted file name leaves the profile folder");
        lines.append(QStringLiteral("[FILE=") + file.name + u']');
        lines.append(file.lines);
    }
    const SyncFile::Content again = SyncFile::Parse(TextFile::decode(SyncFile::Encode(lines)));
    require(
        again.ok && again.profileName == content.profileName && again.files.size() == content.files.size(),
        "a sync file written from accepted content reads back otherwise");
    for (qsizetype i = 0; i < content.files.size(); ++i)
        require(again.files.at(i).name == content.files.at(i).name
                && again.files.at(i).lines == content.files.at(i).lines,
            "a file of a sync file written again reads back otherwise");
    return 0;
}
