/*
 * Builds one widget holding two Qt charts: a line chart whose date axis and value axis are shared
 * by three series (weight, kcal eaten, kcal burned) and a weight trend series, and a pie with one
 * slice per macronutrient. setPoints fills every line series from the chart points and then shows
 * the weight series. showSeries hides the other series, sets the title and refits the value axis
 * to the points still visible. setShares rebuilds the slices, and retranslate names them with
 * their rounded percentages. Left clicks on either view's viewport reach the event filter, which
 * cycles the line series or emits pieClicked.
 */
#include "stats/StatsCharts.h"

#include "core/Numbers.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// Wraps a chart in a view owned by the widget. The view takes the chart, so the charts made in the
// constructor need no parent of their own. The legend is hidden, and the pointing-hand cursor
// shows that the chart reacts to a click.
QChartView* chartView(QChart* chart, const QString& objectName, QWidget* parent)
{
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(objectName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setCursor(Qt::PointingHandCursor);
    return view;
}

} // namespace

StatsCharts::StatsCharts(QWidget* parent)
    : QWidget(parent)
    , m_line(new QChart)
    , m_pie(new QChart)
    , m_days(new QDateTimeAxis(this))
    , m_values(new QValueAxis(this))
    , m_slices(new QPieSeries(this))
{
    setObjectName(QStringLiteral("statsCharts"));
    m_lineView = chartView(m_line, QStringLiteral("statsLineChart"), this);
    m_pieView = chartView(m_pie, QStringLiteral("statsPieChart"), this);
    m_days->setFormat(QStringLiteral("dd.MM"));
    m_values->setLabelFormat(QStringLiteral("%g"));
    m_line->addAxis(m_days, Qt::AlignBottom);
    m_line->addAxis(m_values, Qt::AlignLeft);
    for (int i = 0; i < 3; ++i) {
        m_series[i] = new QLineSeries(this);
        m_series[i]->setPointsVisible(true);
        // Qt attaches an axis only to a series that is already in the chart, so addSeries must
        // come before the attachAxis calls.
        m_line->addSeries(m_series[i]);
        m_series[i]->attachAxis(m_days);
        m_series[i]->attachAxis(m_values);
        // Goes through setColour so that the default colour is both stored for the property and
        // applied to the pen.
        setColour(Series(i), m_colours[i]);
    }
    m_trend = new QLineSeries(this);
    m_trend->setObjectName(QStringLiteral("weightTrendSeries"));
    m_line->addSeries(m_trend);
    m_trend->attachAxis(m_days);
    m_trend->attachAxis(m_values);
    setTrendColour(m_trendColour);
    m_slices->setPieSize(0.6);
    m_pie->addSeries(m_slices);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_lineView, 3);
    layout->addWidget(m_pieView, 2);
    // Mouse events arrive at the views' viewports, so the filter is installed there and not on the
    // views.
    for (QChartView* view : { m_lineView, m_pieView })
        view->viewport()->installEventFilter(this);
    // No points exist yet, so fitAxes falls back to the range 0 to 1, and the title is set for the
    // weight series.
    showSeries(Series::Weight);
}

void StatsCharts::setColour(Series which, const QColor& colour)
{
    m_colours[int(which)] = colour;
    QPen pen = m_series[int(which)]->pen();
    pen.setColor(colour);
    pen.setWidth(2);
    // Pen width 2 keeps these lines thinner than the trend line, which is 3 wide.
    m_series[int(which)]->setPen(pen);
    m_series[int(which)]->setColor(colour);
}

void StatsCharts::setTrendColour(const QColor& colour)
{
    m_trendColour = colour;
    QPen pen(colour);
    pen.setWidth(3);
    m_trend->setPen(pen);
}

void StatsCharts::setPoints(const QVector<Statistics::ChartPoint>& points)
{
    QList<QPointF> values[3];
    QList<QPointF> trend;
    for (const Statistics::ChartPoint& point : points) {
        // QDateTimeAxis works in milliseconds since the epoch, so each day is placed at its start.
        const double x = double(point.date.startOfDay().toMSecsSinceEpoch());
        values[0].append({ x, point.weight });
        values[1].append({ x, point.eaten });
        values[2].append({ x, point.burned });
        trend.append({ x, point.trend });
    }
    for (int i = 0; i < 3; ++i)
        m_series[i]->replace(values[i]);
    m_trend->replace(trend);
    if (!points.isEmpty()) {
        // One day's width either side, so that a single point stands inside the chart.
        m_days->setRange(
            points.first().date.addDays(-1).startOfDay(), points.last().date.addDays(1).startOfDay());
        // One point gives 3 ticks, the two padding days and the point. Ten points would give 12,
        // which the clamp cuts to 8.
        m_days->setTickCount(std::clamp(int(points.size()) + 2, 2, 8));
    }
    // New data always reopens on the weight series, and showSeries refits the axis to that data.
    showSeries(Series::Weight);
}

void StatsCharts::showNextSeries()
{
    // Cycles Weight, Eaten, Burned and back to Weight.
    showSeries(Series((int(m_shown) + 1) % 3));
}

void StatsCharts::showSeries(Series which)
{
    m_shown = which;
    for (int i = 0; i < 3; ++i)
        m_series[i]->setVisible(i == int(which));
    m_trend->setVisible(which == Series::Weight);
    m_line->setTitle(lineTitle());
    fitAxes();
}

void StatsCharts::fitAxes()
{
    QList<QPointF> points = m_series[int(m_shown)]->points();
    // The trend carries weights from before the period, so it may lie outside their range.
    if (m_shown == Series::Weight)
        points += m_trend->points();
    if (points.isEmpty()) {
        m_values->setRange(0, 1);
        return;
    }
    const auto [low, high] = std::minmax_element(
        points.cbegin(), points.cend(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    // The margin is a tenth of the spread, but at least 1. Weights of 70 to 80 give a margin of 1
    // and a range of 69 to 81. Kcal of 0 to 2000 give a margin of 200, a bottom of max(0, -200) =
    // 0 and a top of 2200. A negative low value keeps its full margin below it.
    const double margin = std::max((high->y() - low->y()) / 10, 1.0);
    // Kcal and weights are never below 0, so the axis does not go there either.
    const double bottom = low->y() >= 0 ? std::max(0.0, low->y() - margin) : low->y() - margin;
    // Whole numbers at both ends, then applyNiceNumbers may widen them further to round tick
    // steps.
    m_values->setRange(std::floor(bottom), std::ceil(high->y() + margin));
    m_values->applyNiceNumbers();
}

void StatsCharts::setShares(const Statistics::EnergyShares& shares)
{
    m_slices->clear();
    if (!shares.isEmpty()) {
        for (const double value : { shares.proteins, shares.fats, shares.carbs }) {
            // A pie slice cannot be negative, so a negative share counts as 0. Labels are filled
            // in by retranslate below.
            QPieSlice* slice = m_slices->append(QString(), std::max(value, 0.0));
            slice->setLabelVisible(true);
        }
    }
    retranslate();
}

QStringList StatsCharts::sliceLabels() const
{
    QStringList labels;
    for (const QPieSlice* slice : m_slices->slices())
        labels.append(slice->label());
    return labels;
}

QString StatsCharts::lineTitle() const
{
    switch (m_shown) {
    case Series::Eaten:
        return tr("График набранных калорий");
    case Series::Burned:
        return tr("График сжигателя калорий");
    case Series::Weight:
        break;
    }
    return tr("График изменения веса");
}

QString StatsCharts::pieTitle() const
{
    return tr("Баланс БЖУ (% ккал)");
}

void StatsCharts::retranslate()
{
    m_line->setTitle(lineTitle());
    m_pie->setTitle(pieTitle());
    const QString names[3] = { tr("Белки"), tr("Жиры"), tr("Углеводы") };
    const QList<QPieSlice*> slices = m_slices->slices();
    // percentage() is a fraction of the pie's total, so it is multiplied by 100 before rounding.
    // An empty pie has no slices and gets no labels.
    for (int i = 0; i < slices.size() && i < 3; ++i)
        slices.at(i)->setLabel(names[i] + QLatin1Char(' ')
            + QString::number(RoundHalfEven(slices.at(i)->percentage() * 100)) + u'%');
}

bool StatsCharts::eventFilter(QObject* watched, QEvent* event)
{
    // Only left-button releases count. Returning false leaves the event to the views as well.
    if (event->type() != QEvent::MouseButtonRelease
        || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    if (watched == m_lineView->viewport())
        showNextSeries();
    else if (watched == m_pieView->viewport())
        emit pieClicked();
    return false;
}
