// A day file, memo.ini and the photo list of any bytes: loading, saving,
// loading and saving again gives the same bytes both times.
#include "FuzzInput.h"

#include "core/DayFile.h"
#include "core/DayGrids.h"
#include "core/TextGrid.h"

namespace {

// Parse fills the three grids, sized by their column enums, through one Grids; build writes the
// same grids back with the parsed comment, weight and water, so anything parse drops or reshapes
// shows up as a byte difference on the second save.
QStringList loadAndSaveDay(const QStringList& lines)
{
    TextGrid diary(DiaryColumn::Count);
    TextGrid burner(BurnerColumn::Count);
    TextGrid readings(ReadingColumn::Count);
    const DayFile::Grids grids { diary, burner, readings };
    const DayFile::Loaded day = DayFile::parse(lines, grids);
    return DayFile::build(day.comment, day.weight, day.water, grids);
}

QStringList loadAndSaveReminders(const QStringList& lines)
{
    // Reminders and photos each get their own grid; the same arbitrary lines feed the day,
    // reminder and photo checks alike.
    TextGrid reminders(ReminderColumn::Count);
    DayFile::parseReminders(lines, reminders);
    return DayFile::reminderLines(reminders);
}

QStringList loadAndSavePhotos(const QStringList& lines)
{
    TextGrid photos(PhotoColumn::Count);
    DayFile::parsePhotos(lines, photos);
    return DayFile::photoLines(photos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = fuzzLines(data, size);
    requireStableSave(lines, loadAndSaveDay, "a saved day");
    requireStableSave(lines, loadAndSaveReminders, "saved reminders");
    requireStableSave(lines, loadAndSavePhotos, "a saved photo list");
    return 0;
}
