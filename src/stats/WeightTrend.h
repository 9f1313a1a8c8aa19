#pragma once

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

// The smoothed course of the body weight: daily weights jump by a kilogram with
// water and salt, the trend moves only a tenth of the way towards each new one.
namespace WeightTrend {

// The share of each new weight in the trend.
constexpr double Smoothing = 0.1;

struct Weighing
{
    QDate date;
    double weight = 0;
};

struct Point
{
    QDate date;
    double weight = 0;
    double trend = 0;
};

// The trend at every weighing, oldest first; days without a weight are simply
// not in the list, so a gap neither pulls the trend nor counts as a day.
QVector<Point> smooth(const QVector<Weighing>& weighings);

// The trend's change in kg per week over the last week (or the nearest span of
// at least a week before the newest point); none while the points span less.
std::optional<double> weeklyChange(const QVector<Point>& points);

// "Тренд веса: -0,45 кг в неделю", in the interface language.
QString weeklyChangeText(std::optional<double> change);

} // namespace WeightTrend
