#include "tracking/ReadingGroups.h"

#include "core/DayGrids.h"
#include "core/GridOps.h"
#include "core/TextGrid.h"

#include <QTime>

namespace {

constexpr int kGroupGapMinutes = 60;

// Minutes since midnight of a time "hh:mm"; -1 when the text is no such time.
int minutesOf(const QString& time)
{
    const QTime parsed = QTime::fromString(time, QStringLiteral("HH:mm"));
    return parsed.isValid() ? parsed.hour() * 60 + parsed.minute() : -1;
}

// Numbers the groups of the rows that have a time, from the bottom up: startsGroup
// tells whether a row's time begins a new group after the time of the row below.
template <typename StartsGroup>
void numberGroups(TextGrid& grid, int timeColumn, int groupColumn, StartsGroup startsGroup)
{
    int group = 0;
    QString below;
    for (int row = grid.lastRow(); row >= 1; --row) {
        const QString time = grid.cell(row, timeColumn);
        if (time.isEmpty()) {
            grid.setCell(row, groupColumn, QString());
            continue;
        }
        if (group == 0 || startsGroup(time, below))
            ++group;
        grid.setCell(row, groupColumn, QString::number(group));
        below = time;
    }
}

int groupOf(const TextGrid& grid, int row, int groupColumn)
{
    bool ok = false;
    const int group = grid.cell(row, groupColumn).toInt(&ok);
    return ok ? group : 0;
}

} // namespace

void SortAndGroupReadings(TextGrid& readings)
{
    if (readings.rows() > 2)
        SortGridRows(readings, ReadingColumn::Time, SortMode::Text, true);
    numberGroups(
        readings, ReadingColumn::Time, ReadingColumn::Group, [](const QString& time, const QString& below) {
            const int minutes = minutesOf(time);
            const int belowMinutes = minutesOf(below);
            // A time that does not read as one cannot be measured against its neighbour: it stands alone.
            return minutes < 0 || belowMinutes < 0 || minutes - belowMinutes > kGroupGapMinutes;
        });
}

void GroupReminders(TextGrid& reminders)
{
    numberGroups(reminders, ReminderColumn::Time, ReminderColumn::Group,
        [](const QString& time, const QString& below) { return time != below; });
}

bool IsShadedGroupRow(const TextGrid& grid, int row, int groupColumn)
{
    const int group = groupOf(grid, row, groupColumn);
    return group != 0 && group % 2 == 0;
}

bool ShowsTime(const TextGrid& grid, int row, int groupColumn, bool showEach)
{
    return showEach || row <= 1 || grid.cell(row, groupColumn) != grid.cell(row - 1, groupColumn);
}
