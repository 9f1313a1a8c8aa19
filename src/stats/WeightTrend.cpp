#include "stats/WeightTrend.h"

#include "core/Numbers.h"

#include <QCoreApplication>
#include <cmath>

namespace WeightTrend {

namespace {

constexpr int WeekDays = 7;

} // namespace

QVector<Point> smooth(const QVector<Weighing>& weighings)
{
    QVector<Point> points;
    points.reserve(weighings.size());
    double trend = 0;
    for (const Weighing& weighing : weighings) {
        trend = points.isEmpty() ? weighing.weight : trend + Smoothing * (weighing.weight - trend);
        points.append({ weighing.date, weighing.weight, trend });
    }
    return points;
}

std::optional<double> weeklyChange(const QVector<Point>& points)
{
    if (points.isEmpty())
        return std::nullopt;
    const Point& newest = points.last();
    // The newest point at least a week older than the newest one.
    for (qsizetype i = points.size() - 2; i >= 0; --i) {
        const qint64 days = points.at(i).date.daysTo(newest.date);
        if (days >= WeekDays)
            return (newest.trend - points.at(i).trend) * WeekDays / double(days);
    }
    return std::nullopt;
}

QString weeklyChangeText(std::optional<double> change)
{
    if (!change)
        return QCoreApplication::translate("WeightTrend", "Тренд веса: недостаточно данных");
    // Two decimals, cut, with the sign in front: the direction is what the person looks for.
    const QString size = FormatNum(2, std::abs(*change));
    const QString sign = size == QLatin1String("0") ? QString()
        : *change > 0                               ? QStringLiteral("+")
                                                    : QStringLiteral("-");
    return QCoreApplication::translate("WeightTrend", "Тренд веса: %1 кг в неделю").arg(sign + size);
}

} // namespace WeightTrend
