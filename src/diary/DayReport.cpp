/*
 * Renders the diary grid as a table in one of three markups in a single walk over its rows. tagsOf
 * chooses the tag strings for a markup, and reportedColumns chooses the columns from the profile's
 * switches. text sorts each grid row into column header, meal heading, entry or day total before
 * writing its cells. A footer naming the program and linking to the site closes the text, and
 * sharePage wraps a page report in its block as UTF-8.
 */
#include "diary/DayReport.h"

#include "core/DayGrids.h"
#include "core/ProfileSettings.h"
#include "core/ProgramVersion.h"
#include "core/TextGrid.h"
#include "diary/DiaryTotals.h"

#include <QCoreApplication>

namespace DayReport {

namespace {

// The pieces one markup is made of; cell texts go between the halves of a cell.
struct Tags
{
    QString tableStart;
    QString rowStart;
    QString evenRowStart; // a row of an odd-numbered meal; the page shades these
    QString rowEnd;
    QString emptyCell;
    QString totalStart, totalEnd;
    QString headingStart, headingEnd;
    QString plainStart, plainEnd;
    QString tableEnd;
    bool escapeCells = false;
};

Tags tagsOf(Markup markup)
{
    Tags tags;
    // Forum returns early with BBCode. Html and Page share the HTML tags below, and Page only
    // swaps its table start, shaded rows and heading cells.
    if (markup == Markup::Forum) {
        tags.tableStart = QStringLiteral("[table]");
        tags.rowStart = tags.evenRowStart = QStringLiteral("[tr]");
        tags.rowEnd = QStringLiteral("[/tr]");
        tags.emptyCell = QStringLiteral("[td][/td]");
        tags.totalStart = QStringLiteral("[td][color=red][b]");
        tags.totalEnd = QStringLiteral("[/b][/color][/td]");
        tags.headingStart = QStringLiteral("[td][b]");
        tags.headingEnd = QStringLiteral("[/b][/td]");
        tags.plainStart = QStringLiteral("[td]");
        tags.plainEnd = QStringLiteral("[/td]");
        tags.tableEnd = QStringLiteral("[/table]");
        return tags;
    }
    tags.escapeCells = true;
    tags.tableStart = QStringLiteral("<table border=\"1\">");
    tags.rowStart = tags.evenRowStart = QStringLiteral("<tr>");
    tags.rowEnd = QStringLiteral("</tr>");
    tags.emptyCell = QStringLiteral("<td></td>");
    tags.totalStart = QStringLiteral("<td><font color=\"red\"><b>");
    tags.totalEnd = QStringLiteral("</b></font></td>");
    tags.headingStart = QStringLiteral("<td><b>");
    tags.headingEnd = QStringLiteral("</b></td>");
    tags.plainStart = QStringLiteral("<td>");
    tags.plainEnd = QStringLiteral("</td>");
    tags.tableEnd = QStringLiteral("</table>");
    if (markup == Markup::Page) {
        tags.tableStart = QStringLiteral("<table class=\"simple-little-table\" cellspacing=\"0\">");
        tags.evenRowStart = QStringLiteral("<tr class=\"even\">");
        tags.headingStart = QStringLiteral("<th><b>");
        tags.headingEnd = QStringLiteral("</b></th>");
    }
    return tags;
}

QString footer(Markup markup, const QString& site)
{
    const QString lead = QCoreApplication::translate("DayReport", "Отчет составлен в программе ");
    const QString program = QCoreApplication::translate("DayReport", "Калькулятор калорий Zumo");
    const QString versioned = program + QStringLiteral(" [%1]").arg(QLatin1String(ProgramVersion));
    switch (markup) {
    case Markup::Forum:
        // The site goes into the BBCode link unescaped, while both HTML footers escape it; only
        // the page footer leaves out the bracketed version.
        return lead + QStringLiteral("[URL=") + site + u']' + versioned + QStringLiteral("[/URL]");
    case Markup::Html:
        return lead + QStringLiteral("<a rel=\"nofollow\" href=\"") + site.toHtmlEscaped()
            + QStringLiteral("\">") + versioned + QStringLiteral("</a>");
    case Markup::Page:
        break;
    }
    return lead + QStringLiteral("<a rel=\"nofollow\" href=\"") + site.toHtmlEscaped() + QStringLiteral("\">")
        + program + QStringLiteral("</a>");
}

// Columns 1 to 6 and then the optional ones in their fixed order.
QVector<int> reportedColumns(const Columns& columns)
{
    QVector<int> reported = { DiaryColumn::Name, DiaryColumn::Grams, DiaryColumn::Proteins, DiaryColumn::Fats,
        DiaryColumn::Carbs, DiaryColumn::Kcal };
    // GI comes before bread units and GL after them, so with every switch on the order is name,
    // grams, proteins, fats, carbs, kcal, GI, bread units, GL, comment.
    if (columns.giAndGl)
        reported.append(DiaryColumn::GI);
    if (columns.breadUnits)
        reported.append(DiaryColumn::BreadUnits);
    if (columns.giAndGl)
        reported.append(DiaryColumn::GL);
    if (columns.comment)
        reported.append(DiaryColumn::Comment);
    return reported;
}

} // namespace

Columns Columns::of(const ProfileSettings& settings)
{
    Columns columns;
    // The profile stores switches that turn columns off, so each one is negated here.
    columns.giAndGl = !settings.giOff;
    columns.breadUnits = !settings.breadUnitsOff;
    columns.comment = !settings.commentColumnOff;
    columns.everyTime = settings.showEachEntryTime;
    return columns;
}

QString text(const TextGrid& diary, Markup markup, const Columns& columns, const QString& site)
{
    // An empty time in row 1 is taken as a day without entries, and the result is then empty,
    // without table or footer.
    if (diary.cell(1, DiaryColumn::Time).isEmpty())
        return QString();
    const Tags tags = tagsOf(markup);
    const QVector<int> reported = reportedColumns(columns);
    const auto cellText = [&](int row, int column) {
        const QString cell = diary.cell(row, column);
        return tags.escapeCells ? cell.toHtmlEscaped() : cell;
    };
    QString out = tags.tableStart;
    for (int row = 0; row < diary.rows(); ++row) {
        // The last grid row counts as the day total: an empty cell stands in for its time and
        // every reported cell is styled as a total.
        const bool dayTotal = row > 0 && row == diary.lastRow();
        // Apart from the total, a row with an empty time is a meal heading and, like row 0, writes
        // all its cells, time included, as heading cells.
        const bool heading = row == 0 || (!dayTotal && diary.cell(row, DiaryColumn::Time).isEmpty());
        // The meal number is read as an integer, so text that is not a number gives 0 and an
        // unshaded row; meals 1, 3, 5 use the even-row start.
        const bool oddMeal = diary.cell(row, DiaryColumn::Meal).toInt() % 2 == 1;
        out += row > 0 && oddMeal ? tags.evenRowStart : tags.rowStart;
        if (dayTotal) {
            out += tags.emptyCell;
            for (int column : reported)
                out += tags.totalStart + cellText(row, column) + tags.totalEnd;
        } else if (heading) {
            out += tags.headingStart + cellText(row, DiaryColumn::Time) + tags.headingEnd;
            for (int column : reported)
                out += tags.headingStart + cellText(row, column) + tags.headingEnd;
        } else {
            // MealTimeShown with the everyTime switch decides whether the entry's time is printed;
            // otherwise an empty cell keeps the columns aligned.
            out += MealTimeShown(diary, row, columns.everyTime)
                ? tags.plainStart + cellText(row, DiaryColumn::Time) + tags.plainEnd
                : tags.emptyCell;
            for (int column : reported)
                out += tags.plainStart + cellText(row, column) + tags.plainEnd;
        }
        out += tags.rowEnd;
    }
    out += tags.tableEnd;
    out += footer(markup, site);
    return out;
}

QByteArray sharePage(const QString& pageReport)
{
    const QString page
        = QStringLiteral("<div class=\"contentall\">\r\n") + pageReport + QStringLiteral("\r\n</div>\r\n");
    // QString::toUtf8 writes no byte-order mark.
    return page.toUtf8();
}

} // namespace DayReport
