/*
 * Generates random but repeatable bench data (product lines, day files and rows of the Meals tab)
 * and times repeated work. Every generator takes the caller's QRandomGenerator, so a fixed seed
 * gives the same data on each run. BenchSession combines them: it writes a shipped base passed
 * through Scramble and a plain user base into a temporary folder, then builds a UserStore and a
 * Session over those folders. The Session gets the store and prompts by reference, so both must
 * already exist when it is made.
 */
#pragma once

// Made-up product lines and a timer shared by the benchmarks.

#include "core/DayGrids.h"
#include "core/TextFile.h"
#include "core/UserStore.h"
#include "document/Session.h"
#include "products/Unscramble.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <algorithm>
#include <functional>
#include <memory>

// count made-up product lines with random values per 100 g.
inline QStringList benchProducts(int count, QRandomGenerator& random)
{
    const QStringList kinds
        = { "Молоко", "Сыр", "Творог", "Хлеб", "Каша", "Суп", "Салат", "Колбаса", "Сок", "Печенье", "Йогурт",
              "Котлета", "Пирог", "Рыба", "Курица", "Говядина", "Яблоко", "Конфеты", "Макароны", "Рис" };
    const QStringList kinds2 = { "домашний", "ёлочный", "легкий", "с изюмом", "запеченный", "отварной",
        "жареный", "свежий", "из печи", "классический", "фермерский", "детский" };
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The first arg call fills %1 and %2 and the second fills %3, so the index keeps names
        // distinct when kind and adjective repeat, e.g. "Сыр домашний 7".
        const QString name = QStringLiteral("%1 %2 %3")
                                 .arg(kinds.at(random.bounded(int(kinds.size()))),
                                     kinds2.at(random.bounded(int(kinds2.size()))))
                                 .arg(i);
        // Fields are separated by semicolons and use comma decimals, e.g. "%2,%3" gives 0–39 and
        // 0–9. The last field is empty whenever bounded(3) returns 0, about one line in three.
        lines.append(QStringLiteral("%1;%2,%3;%4;%5,%6;%7;%8")
                         .arg(name)
                         .arg(random.bounded(40))
                         .arg(random.bounded(10))
                         .arg(random.bounded(60))
                         .arg(random.bounded(90))
                         .arg(random.bounded(10))
                         .arg(random.bounded(900))
                         .arg(random.bounded(3) ? QString::number(random.bounded(100)) : QString()));
    }
    return lines;
}

// A day of five to nine entries, a burner row, water and a readings line.
inline QStringList benchDay(int index, QRandomGenerator& random)
{
    // The first line carries "день N" only when the index is a multiple of seven (0, 7, 14…) and
    // is empty otherwise.
    QStringList lines { index % 7 == 0 ? QStringLiteral("день %1").arg(index) : QString() };
    // bounded(5) returns 0–4, so a day has 5 to 9 entries.
    const int entries = 5 + random.bounded(5);
    for (int i = 0; i < entries; ++i)
        lines.append(QStringLiteral("Продукт %1;%2;12,3;6,1;59,5;342;;4,96;40;%3:00;;;")
                         .arg(random.bounded(300))
                         .arg(50 + random.bounded(300))
                         .arg(8 + i, 2, 10, QLatin1Char('0')));
    // The sections are marked by the literal lines "1%%" through "5%%". The second value after
    // "1%%" is empty when the index is a multiple of three.
    lines << "1%%" << QStringLiteral("%1,5").arg(1200 + random.bounded(1500))
          << (index % 3 ? QStringLiteral("%1,%2").arg(70 + random.bounded(10)).arg(random.bounded(10))
                        : QString())
          << "80,5"
          << "60,25"
          << "250"
          << "2%%" << QStringLiteral("Бег;30;%1;").arg(200 + random.bounded(300)) << "3%%"
          << "300"
          << "1500"
          << "4%%"
          << "08:00;Давление;120/80;;"
          << "5%%";
    return lines;
}

// A day of the Meals tab with entries spread from 6:00 to 22:00.
inline QVector<QStringList> benchDiaryDay(int entries)
{
    QVector<QStringList> day;
    for (int i = 0; i < entries; ++i) {
        // The row is sized to DiaryColumn::Count so every column index is valid; columns not set
        // below stay empty.
        QStringList row(DiaryColumn::Count);
        row[DiaryColumn::Time] = QStringLiteral("%1:%2")
                                     .arg(6 + i * 16 / entries, 2, 10, QChar('0'))
                                     .arg(i * 7 % 60, 2, 10, QChar('0'));
        row[DiaryColumn::Name] = QStringLiteral("Продукт %1").arg(i);
        row[DiaryColumn::Grams] = QString::number(50 + i % 200);
        row[DiaryColumn::Proteins] = QStringLiteral("%1,%2").arg(i % 30).arg(i % 100);
        row[DiaryColumn::Fats] = QStringLiteral("%1,5").arg(i % 20);
        row[DiaryColumn::Carbs] = QStringLiteral("%1,25").arg(i % 60);
        row[DiaryColumn::Kcal] = QString::number(100 + i);
        row[DiaryColumn::GI] = QString::number(i % 90);
        row[DiaryColumn::BreadUnits] = QStringLiteral("1,5");
        day.append(row);
    }
    return day;
}

// Milliseconds of the slowest and the middle of several runs.
inline QString timed(int runs, const std::function<void()>& work)
{
    QVector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        // nsecsElapsed divided by 1e6 keeps fractions of a millisecond.
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    // After sorting, size/2 is the middle run (the upper middle for an even count) and last() is
    // the slowest. With 5 runs, the third-fastest is reported.
    std::sort(times.begin(), times.end());
    return QStringLiteral("median %1 ms, slowest %2 ms")
        .arg(times.at(times.size() / 2), 0, 'f', 2)
        .arg(times.last(), 0, 'f', 2);
}

// Benchmarks run offscreen unless told otherwise.
inline void useOffscreenUnlessSet()
{
    // An explicit QT_QPA_PLATFORM is kept. This must run before QApplication is built, since the
    // platform plugin is chosen then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// A session over temporary folders whose program folder holds 10,000 shipped
// products and whose data root holds 2,000 of the user's own: the largest
// base the program meets.
struct BenchSession
{
    // Members are destroyed in reverse order, so the session goes before prompts and store, and
    // tmp goes last, after everything that uses its files.
    QTemporaryDir tmp;
    std::unique_ptr<UserStore> store;
    ScriptedPrompts prompts;
    std::unique_ptr<Session> session;

    BenchSession()
    {
        const QString program = tmp.filePath("program") + u'/';
        // The data root is a subfolder of the program folder, "program/nk/".
        const QString root = tmp.filePath("program/nk") + u'/';
        QDir().mkpath(program + "data");
        QDir().mkpath(root + "data");
        // The seed is fixed, and the shipped products are drawn before the user ones, so both
        // bases come out the same on each run.
        QRandomGenerator random(2614);
        TextFile::writeBytes(program + "data/base.csv", Scramble(benchProducts(10000, random)).bytes);
        TextFile::writeLines(root + "userbase.csv", benchProducts(2000, random));
        store = std::make_unique<UserStore>(tmp.filePath("store.ini"));
        session = std::make_unique<Session>(program, root, *store, prompts);
    }
};
