// A day file of any bytes: loading it, saving, loading and saving again gives
// the same bytes both times.
#include "FuzzInput.h"

#include "core/DayFile.h"
#include "core/DayGrids.h"
#include "core/TextGrid.h"

namespace {

QByteArray loadAndSave(const QStringList& lines)
{
    TextGrid diary(DayGrids::diaryHeaders());
    TextGrid burner(DayGrids::burnerHeaders());
    TextGrid readings(DayGrids::readingHeaders());
    const DayFile::Grids grids { diary, burner, readings };
    const DayFile::Loaded day = DayFile::parse(lines, grids);
    return TextFile::encodeLines(DayFile::build(day.comment, day.weight, day.water, grids));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray first = loadAndSave(fuzzLines(data, size));
    const QByteArray second = loadAndSave(TextFile::splitLines(TextFile::decode(first)));
    requireSame(first, second, "a saved day");

    const QStringList lines = fuzzLines(data, size);
    TextGrid reminders(DayGrids::reminderHeaders());
    DayFile::parseReminders(lines, reminders);
    const QStringList memo = DayFile::reminderLines(reminders);
    TextGrid remindersAgain(DayGrids::reminderHeaders());
    DayFile::parseReminders(memo, remindersAgain);
    require(DayFile::reminderLines(remindersAgain) == memo, "saved reminders");

    TextGrid photos(DayGrids::photoHeaders());
    DayFile::parsePhotos(lines, photos);
    const QStringList list = DayFile::photoLines(photos);
    TextGrid photosAgain(DayGrids::photoHeaders());
    DayFile::parsePhotos(list, photosAgain);
    require(DayFile::photoLines(photosAgain) == list, "a saved photo list");
    return 0;
}
