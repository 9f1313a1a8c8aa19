#pragma once

#include "core/Numbers.h"

#include <QDate>
#include <QRandomGenerator>
#include <QStringList>
#include <QVector>
#include <cmath>

// A person whose real daily need is known, eating around a chosen amount and
// weighing themselves now and then; their diary as the program writes it.
struct SimulatedPerson
{
    double trueNeed = 2500;
    double startWeight = 90;
    // What they eat on average, against the need: negative to lose weight.
    double surplus = -500;
    // The eaten kcal of a day vary by up to this much either way.
    double kcalSpread = 300;
    // The scale shows up to this much more or less than the body's real weight (water, salt).
    double weightSpread = 0.5;
    // A weighing every n-th day; in between the diary keeps the last weight typed, as the program does.
    int weighEvery = 1;
    // Every n-th day goes without entries and without a day file; 0 for none.
    int skipEvery = 0;
    // Days from the first on which the surplus changes to laterSurplus; -1 for never.
    int changeAfter = -1;
    double laterSurplus = 0;
    quint32 seed = 1;
};

struct SimulatedDay
{
    QDate date;
    double eaten = 0;
    // The scale's reading, or the one carried from the last weighing.
    QString weight;
    bool weighed = false;
    QStringList lines;
};

namespace SimulatedDiary {

struct Food
{
    const char* name;
    double kcal, proteins, fats, carbs;
    int gi;
};

inline const Food Foods[] = {
    { "Овсянка на воде", 88, 3, 1.7, 15, 55 },
    { "Творог 5%", 121, 17.2, 5, 1.8, 30 },
    { "Куриная грудка", 113, 23.6, 1.9, 0.4, 0 },
    { "Гречка отварная", 110, 4.2, 1.1, 21.3, 50 },
    { "Хлеб ржаной", 210, 6.7, 1.2, 42, 50 },
    { "Яблоко", 47, 0.4, 0.4, 9.8, 30 },
    { "Салат овощной", 40, 1.2, 2.5, 3.6, 15 },
    { "Рыба запеченная", 140, 20, 6.5, 0.5, 0 },
};

inline QString number(double x)
{
    return FormatNum(2, x);
}

// The day file of one day on which the person ate kcal, in four meals.
inline QStringList dayLines(double kcal, const QString& weight, int variant, const QStringList& readings = {})
{
    struct Meal
    {
        const char* time;
        double share;
        int foods[2];
    };
    const Meal meals[] = { { "08:10", 0.25, { 0, 1 } }, { "13:05", 0.35, { 2 + variant % 2, 4 } },
        { "16:30", 0.10, { 5, -1 } }, { "19:20", 0.30, { 7 - variant % 2 * 5, 6 } } };
    QStringList lines { QString() };
    double proteins = 0, fats = 0, carbs = 0, eaten = 0;
    for (const Meal& meal : meals) {
        const int count = meal.foods[1] < 0 ? 1 : 2;
        for (int i = 0; i < count; ++i) {
            const Food& food = Foods[meal.foods[i]];
            const double part = kcal * meal.share / count;
            const double grams = std::round(part / food.kcal * 100);
            const double k = food.kcal * grams / 100;
            const double p = food.proteins * grams / 100, f = food.fats * grams / 100,
                         c = food.carbs * grams / 100;
            const QString gl = number(c * food.gi / 100);
            lines << QStringLiteral("%1;%2;%3;%4;%5;%6;%7;%8;%9;%10;;%7;")
                         .arg(QString::fromUtf8(food.name), number(grams), number(p), number(f), number(c),
                             number(k), gl, number(c / 12), QString::number(food.gi))
                         .arg(QLatin1String(meal.time));
            proteins += p;
            fats += f;
            carbs += c;
            eaten += k;
        }
    }
    lines << "1%%" << number(eaten) << weight << number(proteins) << number(fats) << number(carbs) << "2%%"
          << "3%%"
          << "0"
          << "1500"
          << "4%%";
    lines << readings;
    lines << "5%%";
    return lines;
}

// days days from first: what the person ate, what the scale said, the day files.
inline QVector<SimulatedDay> simulate(const SimulatedPerson& person, const QDate& first, int days)
{
    QRandomGenerator random(person.seed);
    const auto spread = [&random](double size) { return (random.generateDouble() * 2 - 1) * size; };
    QVector<SimulatedDay> diary;
    double body = person.startWeight;
    QString shown = number(body);
    for (int d = 0; d < days; ++d) {
        SimulatedDay day;
        day.date = first.addDays(d);
        const double surplus
            = person.changeAfter >= 0 && d >= person.changeAfter ? person.laterSurplus : person.surplus;
        const double planned = person.trueNeed + surplus + spread(person.kcalSpread);
        day.weighed = d % person.weighEvery == 0;
        // Weighed in the morning, before the day's meals.
        if (day.weighed)
            shown = number(std::round((body + spread(person.weightSpread)) * 10) / 10);
        day.weight = shown;
        day.lines = dayLines(planned, shown, d);
        // The rounded grams decide what was really eaten.
        day.eaten = ParseDecimal(day.lines.at(day.lines.indexOf("1%%") + 1)).value;
        body += (day.eaten - person.trueNeed) / 7700;
        if (person.skipEvery > 0 && d % person.skipEvery == person.skipEvery - 1)
            day.lines.clear();
        diary.append(day);
    }
    return diary;
}

} // namespace SimulatedDiary
