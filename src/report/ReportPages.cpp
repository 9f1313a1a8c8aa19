/*
 * Paints a gathered Report from top to bottom onto the pages of an already begun PrintJob through
 * its painter. A vertical cursor, m_y, moves down the printable area m_area. Sections are built
 * from heading(), subheading(), paragraph() and table(), and each measures its height first and
 * calls reserve(), which turns the page when that height would not fit. newPage() stamps the
 * number of the page it leaves, and paint() stamps the last one. Sizes are given in millimetres
 * and converted by mm() into device units.
 */
#include "report/ReportPages.h"

#include "core/Numbers.h"
#include "printing/PrintJob.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// The page margin on every side; the constructor takes 6 mm more off the bottom for the page
// number line.
constexpr double MarginMm = 15;
constexpr double CellPaddingMm = 1;

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString grams(double value)
{
    return FormatNum(1, value);
}

QString kcal(double value)
{
    // Rounded to a whole number; also used for millilitres of water.
    return QString::number(RoundHalfEven(value));
}

// The share of the norm, "92%"; nothing without a norm.
QString share(double value, double norm)
{
    // A value of 1840 against a norm of 2000 gives "92%". A norm of zero or less gives an empty
    // string, so nothing is ever divided by zero.
    return norm > 0 ? QString::number(RoundHalfEven(value * 100 / norm)) + u'%' : QString();
}

// "1830 (92%)": a value and its share of the norm, when there is a norm.
QString againstNorm(double value, double norm, const QString& text)
{
    return norm > 0 ? text + QLatin1String(" (") + share(value, norm) + u')' : text;
}

} // namespace

// The object keeps references to the job, its painter and the report, so all three must outlive
// paint(). The painter's viewport is read here, which needs the job to have begun.
ReportPages::ReportPages(PrintJob& job, const ReportContent::Report& report)
    : m_job(job)
    , m_painter(job.painter())
    , m_report(report)
    , m_body(QStringLiteral("DejaVu Sans"), 9)
    , m_small(QStringLiteral("DejaVu Sans"), 8)
    , m_heading(QStringLiteral("DejaVu Sans"), 13)
{
    m_heading.setBold(true);
    const QRect page = m_painter.viewport();
    // The page number is drawn from 2 mm to 7 mm below m_area's bottom, inside the extra 6 mm and
    // the bottom margin.
    m_area = page.adjusted(mm(MarginMm), mm(MarginMm), -mm(MarginMm), -mm(MarginMm) - mm(6));
    m_y = m_area.top();
}

int ReportPages::mm(double millimetres) const
{
    // There are 25.4 mm in an inch: at 300 dpi, 15 mm is 15 * 300 / 25.4 = 177.2, which rounds to
    // 177 units.
    return int(std::round(millimetres * m_painter.device()->logicalDpiY() / 25.4));
}

void ReportPages::paint()
{
    // Sections are painted in this order, each starting where the previous one left m_y.
    title();
    personAndNorms();
    averages();
    dailyTotals();
    weightChart();
    measurements();
    for (const ReportContent::Day& one : m_report.days)
        day(one);
    // The number of the last page, which newPage() numbers for the others.
    m_painter.setFont(m_small);
    // Uses the same rectangle and font as newPage(), so every page's number sits in the same
    // place.
    m_painter.drawText(QRect(m_area.left(), m_area.bottom() + mm(2), m_area.width(), mm(5)), Qt::AlignRight,
        tr("Страница %1").arg(m_page));
}

void ReportPages::title()
{
    QFont big = m_heading;
    big.setPointSize(18);
    m_painter.setFont(big);
    const int height = m_painter.fontMetrics().height();
    m_painter.drawText(
        QRect(m_area.left(), m_y, m_area.width(), height), Qt::AlignLeft, tr("Отчет для диетолога"));
    // The 1 mm gap under the title matches the one paragraph() and heading() leave.
    m_y += height + mm(1);
    paragraph(tr("%1, с %2 по %3").arg(m_report.profileName, dateText(m_report.from), dateText(m_report.to)));
}

void ReportPages::personAndNorms()
{
    heading(tr("Профиль"));
    QVector<Row> rows;
    // Each caption and value pair becomes a two-cell row.
    for (const auto& [caption, value] : m_report.person)
        rows.append({ { caption, value } });
    table({ tr("Данные"), tr("Значение") }, rows, { 0.35, 0.65 });

    heading(tr("Нормы"));
    const Norms& norms = m_report.norms;
    // The water limit goes through kcal() to print whole millilitres.
    rows = { { { tr("Лимит калорий"), kcal(norms.calorieLimit) + tr(" ккал") } },
        { { tr("Белки"), grams(norms.proteins) + tr(" г") } },
        { { tr("Жиры"), grams(norms.fats) + tr(" г") } },
        { { tr("Углеводы"), grams(norms.carbs) + tr(" г") } },
        { { tr("Вода"), kcal(norms.waterLimit) + tr(" мл") } } };
    table({ tr("Норма"), tr("В день") }, rows, { 0.35, 0.65 });
    if (!m_report.computedNeed.isEmpty())
        paragraph(m_report.computedNeed);
    // The measured need is printed whether or not it has text.
    paragraph(m_report.measuredNeed);
}

void ReportPages::averages()
{
    heading(tr("Средние за период"));
    const ReportContent::Averages& a = m_report.averages;
    const Norms& norms = m_report.norms;
    // The period is counted inclusively: from the 1st to the 7th gives 7.
    paragraph(tr("Дней с записями: %1 из %2").arg(a.days).arg(m_report.from.daysTo(m_report.to) + 1));
    // With no counted days the table would hold only zeros, so it is left out.
    if (a.days == 0)
        return;
    const QVector<Row> rows = { { { tr("Калории"),
                                    againstNorm(a.eaten.kcal, norms.calorieLimit, kcal(a.eaten.kcal)),
                                    kcal(norms.calorieLimit) } },
        { { tr("Белки, г"), againstNorm(a.eaten.proteins, norms.proteins, grams(a.eaten.proteins)),
            grams(norms.proteins) } },
        { { tr("Жиры, г"), againstNorm(a.eaten.fats, norms.fats, grams(a.eaten.fats)), grams(norms.fats) } },
        { { tr("Углеводы, г"), againstNorm(a.eaten.carbs, norms.carbs, grams(a.eaten.carbs)),
            grams(norms.carbs) } },
        { { tr("Вода, мл"), againstNorm(a.water, norms.waterLimit, kcal(a.water)), kcal(norms.waterLimit) } },
        { { tr("Сожжено, ккал"), kcal(a.burned), QString() } } };
    table({ tr("В среднем за день"), tr("Съедено"), tr("Норма") }, rows, { 0.35, 0.35, 0.3 });
}

void ReportPages::dailyTotals()
{
    heading(tr("Итоги по дням"));
    const Norms& norms = m_report.norms;
    QVector<Row> rows;
    for (const ReportContent::Day& day : m_report.days) {
        // Days without meals are left out here, just as they are from the averages.
        if (day.meals.isEmpty())
            continue;
        const Nutrients& t = day.totals;
        rows.append(
            { { dateText(day.date), kcal(t.kcal), share(t.kcal, norms.calorieLimit), grams(t.proteins),
                grams(t.fats), grams(t.carbs), day.weight, kcal(day.water), kcal(day.burned) } });
    }
    if (rows.isEmpty()) {
        paragraph(tr("За этот период нет записей о еде."));
        return;
    }
    // The norm row is appended last and marked Total, which paints it bold on a highlighted fill.
    // Its share column reads 100% by definition.
    rows.append({ { tr("Норма"), kcal(norms.calorieLimit), QStringLiteral("100%"), grams(norms.proteins),
                      grams(norms.fats), grams(norms.carbs), QString(), kcal(norms.waterLimit), QString() },
        RowKind::Total });
    table({ tr("Дата"), tr("ккал"), tr("% лимита"), tr("Белки"), tr("Жиры"), tr("Углеводы"), tr("Вес"),
              tr("Вода"), tr("Сожжено") },
        rows, { 0.14, 0.1, 0.1, 0.1, 0.1, 0.11, 0.1, 0.1, 0.15 });
}

void ReportPages::weightChart()
{
    const QVector<WeightTrend::Point>& points = m_report.weights;
    const int height = mm(70);
    // The heading reserves room for the whole chart as well, so heading and chart land on one
    // page. Without a chart only the default room is kept.
    heading(tr("Вес и тренд"), points.size() < 2 ? 0 : height + mm(8));
    if (points.size() < 2) {
        paragraph(tr("За этот период вес записан меньше двух раз."));
        return;
    }
    // The range covers both the weighings and the trend, padded by half a unit and widened to
    // whole numbers. For 71.3 to 74.8 this gives floor(70.8) = 70 and ceil(75.3) = 76. high - low
    // is therefore at least 1, and at() never divides by zero.
    double low = points.first().weight, high = low;
    for (const WeightTrend::Point& point : points) {
        low = std::min({ low, point.weight, point.trend });
        high = std::max({ high, point.weight, point.trend });
    }
    low = std::floor(low - 0.5);
    high = std::ceil(high + 0.5);
    const int labelWidth = mm(12);
    // A 12 mm column for the weight labels sits on the left and a 2 mm gap on the right. The plot
    // is 10 mm shorter than the chart, which leaves room for the dates and the legend.
    const QRect plot(
        m_area.left() + labelWidth, m_y + mm(2), m_area.width() - labelWidth - mm(2), height - mm(10));
    // At least one day, so points that all share a date still give a finite x.
    const double days = std::max<qint64>(1, points.first().date.daysTo(points.last().date));
    // Dates map linearly onto x from the plot's left edge; weights map onto y upwards from the
    // plot's bottom.
    const auto at = [&](const QDate& date, double weight) {
        return QPointF(plot.left() + plot.width() * points.first().date.daysTo(date) / days,
            plot.bottom() - plot.height() * (weight - low) / (high - low));
    };

    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setFont(m_small);
    m_painter.setPen(QPen(Qt::lightGray, 0));
    // Six grid lines, from low up to high in five equal steps, each labelled on the left.
    const int steps = 5;
    for (int i = 0; i <= steps; ++i) {
        const double weight = low + (high - low) * i / steps;
        const double y = at(points.first().date, weight).y();
        m_painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        // The pen turns black for the label and back to light gray for the next grid line.
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRectF(m_area.left(), y - mm(2), labelWidth - mm(1), mm(4)),
            Qt::AlignRight | Qt::AlignVCenter, FormatNum(1, weight));
        m_painter.setPen(QPen(Qt::lightGray, 0));
    }
    m_painter.setPen(QPen(Qt::black, 0));
    m_painter.drawRect(plot);
    // Three date labels: the first, the middle (half the span, rounded down) and the last.
    const QDate dates[]
        = { points.first().date, points.first().date.addDays(qint64(days) / 2), points.last().date };
    for (const QDate& date : dates) {
        const double x = at(date, low).x();
        m_painter.drawText(
            QRectF(x - mm(10), plot.bottom() + mm(1), mm(20), mm(4)), Qt::AlignCenter, dateText(date));
    }

    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(220, 40, 40));
    const double dot = mm(0.9);
    for (const WeightTrend::Point& point : points)
        m_painter.drawEllipse(at(point.date, point.weight), dot, dot);
    QPainterPath trend;
    // The trend line runs through each point's trend value, in the order of the points.
    trend.moveTo(at(points.first().date, points.first().trend));
    for (const WeightTrend::Point& point : points)
        trend.lineTo(at(point.date, point.trend));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(QPen(QColor(120, 0, 0), mm(0.5)));
    m_painter.drawPath(trend);

    // The legend, under the dates.
    const int legendY = plot.bottom() + mm(6);
    // The legend sits 6 mm under the plot, below the date labels, which take 1 mm to 5 mm.
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(220, 40, 40));
    m_painter.drawEllipse(QPointF(plot.left() + mm(2), legendY + mm(2)), dot, dot);
    m_painter.setPen(Qt::black);
    m_painter.drawText(QRect(plot.left() + mm(4), legendY, mm(40), mm(4)), Qt::AlignVCenter, tr("вес"));
    m_painter.setPen(QPen(QColor(120, 0, 0), mm(0.5)));
    m_painter.drawLine(plot.left() + mm(25), legendY + mm(2), plot.left() + mm(31), legendY + mm(2));
    m_painter.setPen(Qt::black);
    m_painter.drawText(QRect(plot.left() + mm(33), legendY, mm(60), mm(4)), Qt::AlignVCenter, tr("тренд"));
    m_painter.restore();
    // The cursor moves down by the chart's own height plus 2 mm. The extra room reserved with the
    // heading was only there to keep heading and chart together.
    m_y += height + mm(2);
    paragraph(m_report.trendText);
}

void ReportPages::measurements()
{
    heading(tr("Замеры"));
    if (m_report.measurements.isEmpty()) {
        paragraph(tr("За этот период замеров нет."));
        return;
    }
    QVector<Row> rows;
    for (const QStringList& row : m_report.measurements)
        rows.append({ row });
    // The date takes 14% of the width and the slots share the rest equally: with 4 slots, each
    // gets 0.215.
    const int columns = int(m_report.measurementNames.size());
    QVector<double> widths { 0.14 };
    for (int c = 0; c < columns; ++c)
        widths.append(0.86 / columns);
    table(QStringList { tr("Дата") } + m_report.measurementNames, rows, widths);
}

void ReportPages::day(const ReportContent::Day& day)
{
    const QString weekdays[] = { tr("понедельник"), tr("вторник"), tr("среда"), tr("четверг"), tr("пятница"),
        tr("суббота"), tr("воскресенье") };
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, hence the -1.
    heading(dateText(day.date) + QLatin1String(", ") + weekdays[day.date.dayOfWeek() - 1]);
    QStringList facts;
    if (!day.weight.isEmpty())
        facts.append(tr("Вес: %1 кг").arg(day.weight));
    // Water is always shown; weight appears only when it was recorded.
    facts.append(tr("Вода: %1 мл").arg(kcal(day.water)));
    paragraph(facts.join(QLatin1String("   ")));
    if (!day.comment.isEmpty())
        paragraph(tr("Комментарий: %1").arg(day.comment));

    if (day.meals.isEmpty()) {
        paragraph(tr("Записей о еде нет."));
    } else {
        QVector<Row> rows;
        for (const ReportContent::Meal& meal : day.meals) {
            // Each meal opens with a Group row that carries its totals; the grams and GI cells
            // stay empty.
            rows.append(
                { { meal.time, tr("Прием пищи %1").arg(meal.number), QString(), grams(meal.totals.proteins),
                      grams(meal.totals.fats), grams(meal.totals.carbs), kcal(meal.totals.kcal), QString() },
                    RowKind::Group });
            for (const ReportContent::Entry& entry : meal.entries) {
                // A comment is appended to the product name in parentheses.
                const QString name = entry.comment.isEmpty()
                    ? entry.name
                    : entry.name + QLatin1String(" (") + entry.comment + u')';
                rows.append(
                    { { entry.time, name, entry.grams, grams(entry.values.proteins), grams(entry.values.fats),
                        grams(entry.values.carbs), kcal(entry.values.kcal), entry.gi } });
            }
        }
        const Norms& norms = m_report.norms;
        const Nutrients& t = day.totals;
        // Three Total rows close the table: the day's totals, the norms, and the share of each
        // norm.
        rows.append({ { QString(), tr("Итого за день"), QString(), grams(t.proteins), grams(t.fats),
                          grams(t.carbs), kcal(t.kcal), QString() },
            RowKind::Total });
        rows.append({ { QString(), tr("Норма"), QString(), grams(norms.proteins), grams(norms.fats),
                          grams(norms.carbs), kcal(norms.calorieLimit), QString() },
            RowKind::Total });
        rows.append({ { QString(), tr("% нормы"), QString(), share(t.proteins, norms.proteins),
                          share(t.fats, norms.fats), share(t.carbs, norms.carbs),
                          share(t.kcal, norms.calorieLimit), QString() },
            RowKind::Total });
        table({ tr("Время"), tr("Продукт"), tr("Грамм"), tr("Белки"), tr("Жиры"), tr("Углеводы"), tr("ккал"),
                  tr("ГИ") },
            rows, { 0.08, 0.34, 0.08, 0.11, 0.11, 0.11, 0.11, 0.06 });
    }
    // The activities and readings tables appear only when the day has entries, each under its own
    // subheading.
    if (!day.activities.isEmpty()) {
        QVector<Row> rows;
        for (const ReportContent::Activity& activity : day.activities)
            rows.append({ { activity.name, activity.minutes, activity.kcal } });
        subheading(tr("Активность"));
        table({ tr("Занятие"), tr("Минут"), tr("ккал") }, rows, { 0.6, 0.2, 0.2 });
    }
    if (!day.readings.isEmpty()) {
        QVector<Row> rows;
        for (const ReportContent::Reading& reading : day.readings)
            rows.append({ { reading.time, reading.name, reading.value, reading.comment } });
        subheading(tr("Показания и лекарства"));
        table({ tr("Время"), tr("Название"), tr("Значение"), tr("Комментарий") }, rows,
            { 0.1, 0.35, 0.2, 0.35 });
    }
}

void ReportPages::heading(const QString& text, int following)
{
    m_painter.setFont(m_heading);
    const int height = m_painter.fontMetrics().height();
    // A heading never ends a page on its own.
    reserve(height + mm(4) + std::max(following, mm(10)));
    // The font is set again because reserve() may call newPage(), which leaves m_small set.
    m_painter.setFont(m_heading);
    m_y += mm(3);
    m_painter.drawText(QRect(m_area.left(), m_y, m_area.width(), height), Qt::AlignLeft, text);
    m_y += height + mm(1);
}

void ReportPages::subheading(const QString& text)
{
    QFont bold = m_body;
    bold.setBold(true);
    m_painter.setFont(bold);
    const int height = m_painter.fontMetrics().height();
    // With the header and the first row of the table below it.
    reserve(height + mm(16));
    // Set again in case reserve() turned the page and changed the font.
    m_painter.setFont(bold);
    m_y += mm(1);
    m_painter.drawText(QRect(m_area.left(), m_y, m_area.width(), height), Qt::AlignLeft, text);
    m_y += height + mm(0.5);
}

void ReportPages::paragraph(const QString& text)
{
    m_painter.setFont(m_body);
    // Measured at the area's width with a practically unbounded height, so the whole wrapped text
    // is counted; the y of 0 plays no part.
    const QRect bounds
        = m_painter.boundingRect(QRect(m_area.left(), 0, m_area.width(), 1 << 20), Qt::TextWordWrap, text);
    // The paragraph is never split: it moves to the next page whole.
    reserve(bounds.height());
    m_painter.setFont(m_body);
    m_painter.drawText(QRect(m_area.left(), m_y, m_area.width(), bounds.height()), Qt::TextWordWrap, text);
    m_y += bounds.height() + mm(1);
}

int ReportPages::rowHeight(const QStringList& cells, const QVector<double>& widths, bool bold)
{
    QFont font = m_small;
    font.setBold(bold);
    // The painter's own measure: it is the one that draws the text.
    m_painter.setFont(font);
    const QFontMetrics metrics = m_painter.fontMetrics();
    const int padding = mm(CellPaddingMm);
    // At least one line high, even with no cells.
    int height = metrics.height();
    // Cells beyond the listed widths are neither measured nor painted.
    for (int c = 0; c < cells.size() && c < widths.size(); ++c) {
        // The text width is the column minus padding on both sides, kept at least 1 so a very
        // narrow column can still be measured.
        const int width = int(m_area.width() * widths.at(c)) - 2 * padding;
        height = std::max(height,
            metrics.boundingRect(QRect(0, 0, std::max(width, 1), 1 << 20), Qt::TextWordWrap, cells.at(c))
                .height());
    }
    return height + 2 * padding;
}

void ReportPages::paintRow(
    const QStringList& cells, const QVector<double>& widths, RowKind kind, bool header, int height)
{
    QFont font = m_small;
    // Headers, Group rows and Total rows are bold, matching the bold flag table() passes to
    // rowHeight().
    font.setBold(header || kind != RowKind::Plain);
    m_painter.setFont(font);
    const int padding = mm(CellPaddingMm);
    int x = m_area.left();
    for (int c = 0; c < widths.size(); ++c) {
        const int width = int(m_area.width() * widths.at(c));
        const QRect cell(x, m_y, width, height);
        if (header)
            m_painter.fillRect(cell, QColor(225, 225, 225));
        else if (kind == RowKind::Group)
            m_painter.fillRect(cell, QColor(242, 242, 242));
        else if (kind == RowKind::Total)
            m_painter.fillRect(cell, QColor(255, 248, 200));
        m_painter.setPen(QPen(Qt::gray, 0));
        m_painter.drawRect(cell);
        m_painter.setPen(Qt::black);
        // Only narrow body columns (under 20% of the width) past the first, outside Group rows,
        // are right-aligned. The day table's product column, at 0.34, stays left-aligned although
        // c > 0.
        const bool number = !header && c > 0 && kind != RowKind::Group;
        m_painter.drawText(cell.adjusted(padding, padding, -padding, -padding),
            Qt::TextWordWrap | (number && widths.at(c) < 0.2 ? Qt::AlignRight : Qt::AlignLeft),
            cells.value(c));
        x += width;
    }
    m_y += height;
}

void ReportPages::table(const QStringList& headers, const QVector<Row>& rows, const QVector<double>& widths)
{
    const int headerHeight = rowHeight(headers, widths, true);
    bool headerShown = false;
    for (const Row& row : rows) {
        const int height = rowHeight(row.cells, widths, row.kind != RowKind::Plain);
        // The header is painted before the first row, and again before any row that would cross
        // the bottom. In that case reserve() turns the page first, so the header repeats at the
        // top. An empty table paints no header at all.
        if (!headerShown || m_y + height > m_area.bottom()) {
            reserve(headerHeight + height);
            paintRow(headers, widths, RowKind::Plain, true, headerHeight);
            headerShown = true;
        }
        paintRow(row.cells, widths, row.kind, false, height);
    }
    // A 2 mm gap follows every table.
    m_y += mm(2);
}

void ReportPages::reserve(int height)
{
    // At the top of a page a new page would gain nothing, so an item taller than the whole area
    // stays where it is instead of starting blank pages.
    if (m_y + height > m_area.bottom() && m_y > m_area.top())
        newPage();
}

void ReportPages::newPage()
{
    m_painter.setFont(m_small);
    // The number stamped is that of the page being left, before the count goes up.
    m_painter.drawText(QRect(m_area.left(), m_area.bottom() + mm(2), m_area.width(), mm(5)), Qt::AlignRight,
        tr("Страница %1").arg(m_page));
    m_job.newPage();
    ++m_page;
    // The cursor returns to the top of the area on the new page.
    m_y = m_area.top();
}
