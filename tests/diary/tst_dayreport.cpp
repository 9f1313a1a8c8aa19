/*
 * Tests DayReport::text, which lays out a diary day as a table in one of three markups (forum
 * tags, HTML or a styled page), and tests DayReport::sharePage. dayOf fills a TextGrid from short
 * semicolon specs and runs peresch1 on it, with or without subtotals. Columns switches the
 * optional cells on and off. The tests check the output as exact text, or by counting and
 * capturing parts of it with regular expressions.
 */
#include "core/DayGrids.h"
#include "core/TextGrid.h"
#include "diary/DayReport.h"
#include "diary/DiaryTotals.h"

#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace {

// The link target placed in the report footer; the forum and page tests check it there.
const QString kSite = QStringLiteral("http://example.test");

// time;name;grams;proteins;fats;carbs;kcal;GI;bread units;GL;meal;comment
std::unique_ptr<TextGrid> dayOf(const QStringList& specs, bool subtotals = true)
{
    auto grid = std::make_unique<TextGrid>(DiaryColumn::Count);
    grid->setHeaders({ "Время", "Название", "Грамм", "Белки", "Жиры", "Углеводы", "Ккал", "ГИ", "ХЕ", "ГН",
        QString(), "Комментарий" });
    QVector<QStringList> rows;
    for (const QString& spec : specs) {
        QStringList row = spec.split(u';');
        // Padding gives every row one cell per column, so a spec may stop after kcal and leave GI,
        // bread units, GL, meal and comment blank.
        while (row.size() < DiaryColumn::Count)
            row.append(QString());
        rows.append(row);
    }
    grid->setDataRows(rows);
    DiaryTotalsInput input;
    // Only timeStandsOncePerMeal turns subtotals off.
    input.showSubtotals = subtotals;
    peresch1(*grid, input);
    return grid;
}

// The contents of each row of a report, one string per row.
QStringList rowsOf(const QString& report, const QString& rowStart, const QString& rowEnd)
{
    QStringList rows;
    // The non-greedy group stops at the first rowEnd, so neighbouring rows come out separately.
    // Escaping makes "[td]" match as literal text, since "[" would otherwise open a character
    // class.
    const QRegularExpression row(
        QRegularExpression::escape(rowStart) + "(.*?)" + QRegularExpression::escape(rowEnd));
    for (const QRegularExpressionMatch& m : row.globalMatch(report))
        rows.append(m.captured(1));
    return rows;
}

DayReport::Columns columns(bool gi, bool breadUnits, bool comment, bool everyTime = false)
{
    DayReport::Columns c;
    c.giAndGl = gi;
    c.breadUnits = breadUnits;
    c.comment = comment;
    c.everyTime = everyTime;
    return c;
}

} // namespace

class TestDayReport : public QObject
{
    Q_OBJECT
private slots:
    void forumReportOfOneEntryWithMealTotal();
    void optionalColumnsComeInTheirOrder_data();
    void optionalColumnsComeInTheirOrder();
    void pageShadesRowsOfOddMeals();
    void htmlEscapesCellsAndForumDoesNot_data();
    void htmlEscapesCellsAndForumDoesNot();
    void timeStandsOncePerMeal_data();
    void timeStandsOncePerMeal();
    void emptyDayHasNoReport();
    void sharePageIsThreeUtf8Lines();
};

// One entry yields its own row, a bold total for meal 1, and the day total in red headed by a
// balance figure. The program link follows the closing table tag.
void TestDayReport::forumReportOfOneEntryWithMealTotal()
{
    const auto day = dayOf({ "08:00;Творог;250;10;5;30;205" });
    const QString expected = QStringLiteral(
        "[table]"
        "[tr][td][b]Время[/b][/td][td][b]Название[/b][/td][td][b]Грамм[/b][/td][td][b]Белки[/b][/td]"
        "[td][b]Жиры[/b][/td][td][b]Углеводы[/b][/td][td][b]Ккал[/b][/td][/tr]"
        "[tr][td]08:00[/td][td]Творог[/td][td]250[/td][td]10[/td][td]5[/td][td]30[/td][td]205[/td][/tr]"
        "[tr][td][b][/b][/td][td][b]Итого за 1-й прием пищи:[/b][/td][td][b]250[/b][/td][td][b]10[/b][/td]"
        "[td][b]5[/b][/td][td][b]30[/b][/td][td][b]205[/b][/td][/tr]"
        "[tr][td][/td][td][color=red][b]Баланс 19/22/58  |  Итого за день: [/b][/color][/td]"
        "[td][color=red][b]250[/b][/color][/td][td][color=red][b]10[/b][/color][/td]"
        "[td][color=red][b]5[/b][/color][/td][td][color=red][b]30[/b][/color][/td]"
        "[td][color=red][b]205[/b][/color][/td][/tr]"
        "[/table]"
        "Отчет составлен в программе [URL=http://example.test]Калькулятор калорий Zumo [2.61][/URL]");
    QCOMPARE(DayReport::text(*day, DayReport::Markup::Forum, columns(false, false, false), kSite), expected);
}

// extra holds the optional cells expected after the seven fixed ones. In the "all" row they come
// as GI, bread units, GL, comment, so the bread units cell splits GI from GL when both are shown.
void TestDayReport::optionalColumnsComeInTheirOrder_data()
{
    QTest::addColumn<bool>("gi");
    QTest::addColumn<bool>("breadUnits");
    QTest::addColumn<bool>("comment");
    QTest::addColumn<QStringList>("extra");
    QTest::newRow("none") << false << false << false << QStringList();
    QTest::newRow("GI and GL") << true << false << false << QStringList { "45", "18" };
    QTest::newRow("bread units") << false << true << false << QStringList { "3,3" };
    QTest::newRow("comment") << false << false << true << QStringList { "на ужин" };
    QTest::newRow("all") << true << true << true << QStringList { "45", "3,3", "18", "на ужин" };
}

void TestDayReport::optionalColumnsComeInTheirOrder()
{
    QFETCH(bool, gi);
    QFETCH(bool, breadUnits);
    QFETCH(bool, comment);
    QFETCH(QStringList, extra);
    const auto day = dayOf({ "13:00;Гречка;200;7;2;40;190;45;3,3;18;;на ужин", "08:00;Кофе;200;0;0;0;2" });
    const QString html
        = DayReport::text(*day, DayReport::Markup::Html, columns(gi, breadUnits, comment), kSite);
    const QStringList rows = rowsOf(html, "<tr>", "</tr>");
    QCOMPARE(rows.size(), 6); // header, two entries with their meal totals, day total
    const QStringList first = rowsOf(rows.at(1), "<td>", "</td>");
    QCOMPARE(first, QStringList({ "13:00", "Гречка", "200", "7", "2", "40", "190" }) + extra);
    // Every row of every report gets the same cells.
    for (DayReport::Markup markup :
        { DayReport::Markup::Forum, DayReport::Markup::Html, DayReport::Markup::Page }) {
        const QString text = DayReport::text(*day, markup, columns(gi, breadUnits, comment), kSite);
        // Each of the six rows has seven fixed cells plus the optional ones. The pattern counts
        // forum "[td]" and HTML "<td>" or "<th>" cells alike, so with all options on it expects 11
        // × 6 = 66.
        const int cells = 7 + int(extra.size());
        QCOMPARE(text.count(QRegularExpression("\\[td\\]|<td>|<th>")), cells * 6);
    }
}

// Rows of odd-numbered meals get class "even", entries and totals alike; the header and the day
// total carry no class. Any other row start is mapped to "?" so that it fails the comparison.
void TestDayReport::pageShadesRowsOfOddMeals()
{
    const auto day
        = dayOf({ "08:00;Каша;250;10;5;30;205", "12:00;Суп;300;6;4;12;110", "18:00;Рыба;150;30;5;0;170" });
    const QString page = DayReport::text(*day, DayReport::Markup::Page, columns(false, false, false), kSite);
    QVERIFY(
        page.startsWith("<table class=\"simple-little-table\" cellspacing=\"0\"><tr><th><b>Время</b></th>"));
    QStringList starts;
    for (const QRegularExpressionMatch& m : QRegularExpression("<tr[^>]*>").globalMatch(page))
        starts.append(m.captured(0) == "<tr>" ? "-" : m.captured(0) == "<tr class=\"even\">" ? "even" : "?");
    // Header; meal 3 and its total; meal 2 and its total; meal 1 and its total; the day total.
    QCOMPARE(starts, QStringList({ "-", "even", "even", "-", "-", "even", "even", "-" }));
    QVERIFY(page.endsWith("</table>Отчет составлен в программе <a rel=\"nofollow\" "
                          "href=\"http://example.test\">Калькулятор калорий Zumo</a>"));
}

// The markup is stored as an int and cast back in the test. The forum row expects the cells
// verbatim, while HTML and page expect quotes, ampersands and angle brackets as entities, in the
// name and in the comment alike.
void TestDayReport::htmlEscapesCellsAndForumDoesNot_data()
{
    QTest::addColumn<int>("markup");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("comment");
    QTest::newRow("forum") << int(DayReport::Markup::Forum) << "Сыр \"Ф&<Б>\""
                           << "<b>1</b>";
    QTest::newRow("html") << int(DayReport::Markup::Html) << "Сыр &quot;Ф&amp;&lt;Б&gt;&quot;"
                          << "&lt;b&gt;1&lt;/b&gt;";
    QTest::newRow("page") << int(DayReport::Markup::Page) << "Сыр &quot;Ф&amp;&lt;Б&gt;&quot;"
                          << "&lt;b&gt;1&lt;/b&gt;";
}

void TestDayReport::htmlEscapesCellsAndForumDoesNot()
{
    QFETCH(int, markup);
    QFETCH(QString, name);
    QFETCH(QString, comment);
    const auto day = dayOf({ "08:00;Сыр \"Ф&<Б>\";30;7;9;0;110;;;;;<b>1</b>" });
    const QString text = DayReport::text(*day, DayReport::Markup(markup), columns(false, false, true), kSite);
    QVERIFY2(text.contains(name), qPrintable(text));
    QVERIFY2(text.contains(comment), qPrintable(text));
}

void TestDayReport::timeStandsOncePerMeal_data()
{
    QTest::addColumn<int>("markup");
    QTest::addColumn<bool>("everyTime");
    QTest::addColumn<QStringList>("times");
    for (DayReport::Markup markup :
        { DayReport::Markup::Forum, DayReport::Markup::Html, DayReport::Markup::Page }) {
        const QByteArray name = QByteArray::number(int(markup));
        // Latest first: 08:30 opens meal 1 as shown, 08:00 below it stays blank.
        QTest::newRow(name + " first of each meal")
            << int(markup) << false << QStringList { "13:00", "08:30" };
        QTest::newRow(name + " every time")
            << int(markup) << true << QStringList { "13:00", "08:30", "08:00" };
    }
}

void TestDayReport::timeStandsOncePerMeal()
{
    QFETCH(int, markup);
    QFETCH(bool, everyTime);
    QFETCH(QStringList, times);
    // Subtotals are off here, and the three entries form two meals, with 13:00 alone in its own
    // meal.
    const auto day = dayOf(
        { "08:00;Каша;250;10;5;30;205", "08:30;Кофе;200;0;0;0;2", "13:00;Суп;300;6;4;12;110" }, false);
    const QString text
        = DayReport::text(*day, DayReport::Markup(markup), columns(false, false, false, everyTime), kSite);
    QStringList shown;
    // Every hh:mm pattern anywhere in the output is collected in order, so the list also shows the
    // order in which the rows appear.
    for (const QRegularExpressionMatch& m : QRegularExpression("\\d\\d:\\d\\d").globalMatch(text))
        shown.append(m.captured(0));
    QCOMPARE(shown, times);
}

// An empty day produces no text at all in any markup, not even the header or the program link,
// whatever columns are chosen.
void TestDayReport::emptyDayHasNoReport()
{
    const auto day = dayOf({});
    for (DayReport::Markup markup :
        { DayReport::Markup::Forum, DayReport::Markup::Html, DayReport::Markup::Page })
        QVERIFY(DayReport::text(*day, markup, columns(true, true, true), kSite).isEmpty());
}

// sharePage wraps the table in a div over three lines, each ending in CR LF, and returns UTF-8
// bytes, so "ё" becomes its two-byte UTF-8 form.
void TestDayReport::sharePageIsThreeUtf8Lines()
{
    QCOMPARE(DayReport::sharePage("<table>ё</table>"),
        QByteArray("<div class=\"contentall\">\r\n<table>\xD1\x91</table>\r\n</div>\r\n"));
}

QTEST_GUILESS_MAIN(TestDayReport)
#include "tst_dayreport.moc"
