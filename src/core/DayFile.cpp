/*
 * Reads and writes the day file line by line against the grids of the open day. parse takes the
 * first line as the comment and the entry lines up to the first line holding "%%". It then reads
 * each section with section(), which stops at any marker, so a missing marker costs only that
 * section. build writes the same order back and computes the totals from the grids instead of
 * keeping those it read. It skips rows with no key cell. Reminder and photo lines use the same
 * field splitting and trailing-semicolon joining.
 */
#include "core/DayFile.h"

#include "core/DayGrids.h"
#include "core/Fields.h"
#include "core/Numbers.h"
#include "core/TextGrid.h"

namespace DayFile {

namespace {

const QString& kTotals = TotalsMarker;
const QString& kBurner = BurnerMarker;
const QString& kBurned = BurnedMarker;
// The readings and end markers are used only here; the first three are shared through DayFile.h.
const QString kReadings = QStringLiteral("4%%");
const QString kEnd = QStringLiteral("5%%");

bool isMarker(const QString& line)
{
    return line == kTotals || line == kBurner || line == kBurned || line == kReadings || line == kEnd;
}

QStringList fields(const QString& line, int count)
{
    QStringList cells;
    for (int i = 0; i < count; ++i)
        cells.append(FieldSplit(line, i));
    return cells;
}

// A cell holding a single blank is written as an empty field.
QString cellForFile(const QString& cell)
{
    return cell == QLatin1String(" ") ? QString() : StoredField(cell);
}

// Every cell is followed by a separator, so two cells give "x;y;", where x and y are their stored
// forms.
QString joinWithTrailing(const QStringList& cells)
{
    QString line;
    for (const QString& c : cells)
        line += cellForFile(c) + u';';
    return line;
}

// Sums the parsable numbers of one column from row 1 on, skipping rows whose key column is empty,
// such as total rows; a cell that does not parse adds nothing.
double columnSum(const TextGrid& grid, int column, int keyColumn)
{
    double sum = 0;
    for (int r = 1; r < grid.rows(); ++r) {
        if (grid.cell(r, keyColumn).isEmpty())
            continue;
        const DecimalResult n = ParseDecimal(grid.cell(r, column));
        if (n.ok)
            sum += n.value;
    }
    return sum;
}

} // namespace

QStringList section(const QStringList& lines, const QString& marker)
{
    // Only the first line equal to marker is used; an absent marker gives an empty section.
    const qsizetype start = lines.indexOf(marker);
    QStringList body;
    if (start < 0)
        return body;
    for (qsizetype i = start + 1; i < lines.size() && !isMarker(lines.at(i)); ++i)
        body.append(lines.at(i));
    return body;
}

QStringList entryCells(const QString& line)
{
    // Field positions in the file differ from the grid order: the time is field 9 and the name is
    // field 0; Meal is left empty.
    QStringList cells(DiaryColumn::Count, QString());
    cells[DiaryColumn::Time] = FieldSplit(line, 9);
    cells[DiaryColumn::Name] = FieldSplit(line, 0);
    cells[DiaryColumn::Grams] = FieldSplit(line, 1);
    cells[DiaryColumn::Proteins] = FieldSplit(line, 2);
    cells[DiaryColumn::Fats] = FieldSplit(line, 3);
    cells[DiaryColumn::Carbs] = FieldSplit(line, 4);
    cells[DiaryColumn::Kcal] = FieldSplit(line, 5);
    cells[DiaryColumn::GI] = FieldSplit(line, 8);
    cells[DiaryColumn::BreadUnits] = FieldSplit(line, 7);
    cells[DiaryColumn::GL] = FieldSplit(line, 11);
    cells[DiaryColumn::Comment] = FieldSplit(line, 10);
    return cells;
}

Loaded parse(const QStringList& lines, const Grids& grids)
{
    Loaded day;
    day.comment = lines.value(0);
    QVector<QStringList> entries;
    qsizetype i = 1;
    for (; i < lines.size() && !lines.at(i).contains(QLatin1String("%%")); ++i) {
        entries.append(entryCells(lines.at(i)));
    }
    grids.diary.setDataRows(entries);
    const QStringList rest = lines.mid(i);

    // The totals are read only when their marker directly follows the entries. Their second line
    // is the weight, the first being the kcal total written by build.
    if (rest.value(0) == kTotals) {
        const QStringList totals = section(rest, kTotals);
        if (totals.size() >= 2) {
            day.hasWeight = true;
            day.weight = totals.at(1);
        }
    }
    for (const QString& line : section(rest, kBurner))
        grids.burner.appendLoadedRow(fields(line, 4));

    const QStringList burned = section(rest, kBurned);
    // The burned section's second line is the water. An empty one keeps 0, and a non-number keeps
    // 0 and reports the parser's message.
    if (burned.size() >= 2 && !burned.at(1).isEmpty()) {
        const IntegerResult water = ParseInteger(burned.at(1));
        if (water.ok)
            day.water = water.value;
        else
            day.error = water.error;
    }
    for (const QString& line : section(rest, kReadings))
        grids.readings.appendLoadedRow(fields(line, ReadingColumn::Count));
    return day;
}

QStringList build(const QString& comment, const QString& weight, int water, const Grids& grids)
{
    QStringList lines;
    lines.append(StoredField(comment));
    const TextGrid& diary = grids.diary;
    for (int r = 1; r < diary.rows(); ++r) {
        if (cellForFile(diary.cell(r, DiaryColumn::Time)).isEmpty())
            continue;
        const auto c = [&diary, r](int column) { return diary.cell(r, column); };
        // The glycaemic load goes into both field 6 and field 11; entryCells reads it back from
        // field 11.
        lines.append(joinWithTrailing(
            { c(DiaryColumn::Name), c(DiaryColumn::Grams), c(DiaryColumn::Proteins), c(DiaryColumn::Fats),
                c(DiaryColumn::Carbs), c(DiaryColumn::Kcal), c(DiaryColumn::GL), c(DiaryColumn::BreadUnits),
                c(DiaryColumn::GI), c(DiaryColumn::Time), c(DiaryColumn::Comment), c(DiaryColumn::GL) }));
    }
    // Totals order: kcal, weight, proteins, fats, carbs; parse relies on the weight being second.
    lines << kTotals << FormatNum(2, columnSum(diary, DiaryColumn::Kcal, DiaryColumn::Time))
          << StoredField(weight) << FormatNum(2, columnSum(diary, DiaryColumn::Proteins, DiaryColumn::Time))
          << FormatNum(2, columnSum(diary, DiaryColumn::Fats, DiaryColumn::Time))
          << FormatNum(2, columnSum(diary, DiaryColumn::Carbs, DiaryColumn::Time));

    lines << kBurner;
    const TextGrid& burner = grids.burner;
    for (int r = 1; r < burner.rows(); ++r) {
        if (burner.cell(r, BurnerColumn::Activity).isEmpty())
            continue;
        QStringList cells;
        for (int col = BurnerColumn::Activity; col <= BurnerColumn::Comment; ++col)
            cells.append(cellForFile(burner.cell(r, col)));
        // Burner rows are joined without the trailing semicolon of the other lines.
        lines.append(cells.join(u';'));
    }
    lines << kBurned << FormatNum(2, columnSum(burner, BurnerColumn::Kcal, BurnerColumn::Activity))
          << QString::number(water);

    lines << kReadings;
    const TextGrid& readings = grids.readings;
    for (int r = 1; r < readings.rows(); ++r) {
        if (!readings.cell(r, ReadingColumn::Time).isEmpty())
            lines.append(joinWithTrailing(readings.rowCells(r)));
    }
    lines << kEnd;
    return lines;
}

QStringList reminderLines(const TextGrid& reminders)
{
    QStringList lines;
    for (int r = 1; r < reminders.rows(); ++r) {
        if (!reminders.cell(r, ReminderColumn::Time).isEmpty())
            lines.append(joinWithTrailing(reminders.rowCells(r)));
    }
    return lines;
}

void parseReminders(const QStringList& lines, TextGrid& reminders)
{
    for (const QString& line : lines)
        reminders.appendLoadedRow(fields(line, ReminderColumn::Count));
}

QStringList photoLines(const TextGrid& photos)
{
    QStringList lines;
    for (int r = 1; r < photos.rows(); ++r) {
        const QString file = photos.cell(r, PhotoColumn::FileName);
        if (!file.isEmpty())
            lines.append(joinWithTrailing({ file, photos.cell(r, PhotoColumn::Comment) }));
    }
    return lines;
}

void parsePhotos(const QStringList& lines, TextGrid& photos)
{
    // Each photo row starts with an empty delete cell before the file name and comment.
    for (const QString& line : lines)
        photos.appendLoadedRow(
            { QString(), FieldSplit(line, 0), FieldSplit(line, 1) }, PhotoColumn::FileName);
}

} // namespace DayFile
