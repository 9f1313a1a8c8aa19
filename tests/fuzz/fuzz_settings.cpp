// settings.ini of any bytes: what is saved after loading it loads and saves to the same bytes.
#include "FuzzInput.h"

#include "core/ProfileSettings.h"

namespace {

QByteArray loadAndSave(const QStringList& lines)
{
    ProfileSettings settings;
    ProfileSettingsDerived derived;
    ProfileSettingsFile::apply(lines, settings, derived, {});
    return TextFile::encodeLines(ProfileSettingsFile::toLines(settings));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray first = loadAndSave(fuzzLines(data, size));
    const QByteArray second = loadAndSave(TextFile::splitLines(TextFile::decode(first)));
    requireSame(first, second, "saved settings");
    return 0;
}
