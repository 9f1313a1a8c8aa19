#pragma once

#include "stats/Statistics.h"

#include <QColor>
#include <QWidget>

class QChart;
class QChartView;
class QDateTimeAxis;
class QLineSeries;
class QPieSeries;
class QValueAxis;

// The statistics' two charts side by side: the line chart of weight, kcal
// eaten and kcal burned, one at a time (a click shows the next), and the pie
// of the energy of proteins, fats and carbohydrates of the chosen day.
// The series' colours are properties a theme sets.
class StatsCharts : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor weightColour READ weightColour WRITE setWeightColour)
    Q_PROPERTY(QColor eatenColour READ eatenColour WRITE setEatenColour)
    Q_PROPERTY(QColor burnedColour READ burnedColour WRITE setBurnedColour)
    Q_PROPERTY(QColor trendColour READ trendColour WRITE setTrendColour)
public:
    enum class Series { Weight, Eaten, Burned };

    explicit StatsCharts(QWidget* parent = nullptr);

    // New points; the weight series is shown again.
    void setPoints(const QVector<Statistics::ChartPoint>& points);
    // The pie of one day; an empty pie when the day has no energy.
    void setShares(const Statistics::EnergyShares& shares);
    void showNextSeries();
    Series shownSeries() const { return m_shown; }
    QString lineTitle() const;
    QString pieTitle() const;
    // The slices' labels as shown, empty for an empty pie.
    QStringList sliceLabels() const;
    const QLineSeries& series(Series which) const { return *m_series[int(which)]; }
    // The smoothed weight, drawn with the weight series.
    const QLineSeries& trendSeries() const { return *m_trend; }

    QColor weightColour() const { return m_colours[0]; }
    QColor eatenColour() const { return m_colours[1]; }
    QColor burnedColour() const { return m_colours[2]; }
    void setWeightColour(const QColor& colour) { setColour(Series::Weight, colour); }
    void setEatenColour(const QColor& colour) { setColour(Series::Eaten, colour); }
    void setBurnedColour(const QColor& colour) { setColour(Series::Burned, colour); }
    QColor trendColour() const { return m_trendColour; }
    void setTrendColour(const QColor& colour);

    void retranslate();

signals:
    void pieClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setColour(Series which, const QColor& colour);
    void showSeries(Series which);
    void fitAxes();

    QChartView* m_lineView;
    QChartView* m_pieView;
    QChart* m_line;
    QChart* m_pie;
    QLineSeries* m_series[3];
    QLineSeries* m_trend;
    QColor m_trendColour = QColor(0x80, 0, 0);
    QColor m_colours[3] = { Qt::red, Qt::blue, Qt::black };
    QDateTimeAxis* m_days;
    QValueAxis* m_values;
    QPieSeries* m_slices;
    Series m_shown = Series::Weight;
};
