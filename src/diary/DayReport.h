#pragma once

#include <QString>
#include <QStringList>

struct ProfileSettings;
class TextGrid;

// The day's ration as text for other places: a BBCode table for forum posts,
// an HTML table, and the page that is published. All three come from one walk
// over the diary grid as the totals left it, and differ only in their markup.
namespace DayReport {

enum class Markup { Forum, Html, Page };

// The optional columns that go into a report, as the grid shows them, and
// whether every entry row shows its time.
struct Columns
{
    bool giAndGl = false;
    bool breadUnits = false;
    bool comment = false;
    bool everyTime = false;

    static Columns of(const ProfileSettings& settings);
};

// The report of the day; empty when the day has no entries. site is the
// address the footer links to. The HTML markups escape the cell texts, so a
// name cannot break the page; BBCode takes them as they are.
QString text(const TextGrid& diary, Markup markup, const Columns& columns, const QString& site);

// data/share.htm: the page report wrapped in its block, UTF-8 without a
// byte-order mark, CR LF after each of its three lines.
QByteArray sharePage(const QString& pageReport);

} // namespace DayReport
