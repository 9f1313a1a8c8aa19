// settings.ini of any bytes: what is saved after loading it loads and saves to the same bytes.
#include "FuzzInput.h"

#include "core/ProfileSettings.h"

namespace {

QStringList loadAndSave(const QStringList& lines)
{
    ProfileSettings settings;
    ProfileSettingsDerived derived;
    ProfileSettingsFile::apply(lines, settings, derived, {});
    return ProfileSettingsFile::toLines(settings);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The own norm is saved cut to two decimals, and a cut such as "0,50" of
    // 0,50001 reads back as 0,5: from the first save on, the bytes stay.
    requireStableSave(loadAndSave(fuzzLines(data, size)), loadAndSave, "saved settings");
    return 0;
}
