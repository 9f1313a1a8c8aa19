// Writes a simulated person's diary (and, for a new profile, the person's data) into a profile folder, to try the program
// with months of data: diarygen <profile folder> [days] [need] [surplus].
// The days end yesterday; every day has four meals and a morning blood
// pressure, every third day a medicine, every fortnight a measurement.
#include "core/ProfileSettings.h"
#include "core/TextFile.h"
#include "support/SimulatedDiary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: diarygen <profile folder> [days] [need] [surplus]\n");
        return 2;
    }
    const QString dir = args.at(1);
    const int days = args.value(2, QStringLiteral("365")).toInt();
    SimulatedPerson person;
    person.trueNeed = args.value(3, QStringLiteral("2400")).toDouble();
    person.surplus = args.value(4, QStringLiteral("-450")).toDouble();
    person.weightSpread = 0.6;
    person.weighEvery = 2;
    person.skipEvery = 9;
    QDir().mkpath(dir);
    QStringList measurements;
    const QDate first = QDate::currentDate().addDays(-days);
    const QVector<SimulatedDay> diary = SimulatedDiary::simulate(person, first, days);
    for (int d = 0; d < diary.size(); ++d) {
        const SimulatedDay& day = diary.at(d);
        if (day.lines.isEmpty())
            continue;
        QStringList lines = day.lines;
        QStringList readings {
            QStringLiteral("07:45;Давление;%1/%2;утром;1;").arg(118 + d % 9).arg(76 + d % 5)
        };
        if (d % 3 == 0)
            readings << QStringLiteral("08:30;Витамин D;2000 МЕ;;1;");
        for (const QString& reading : readings)
            lines.insert(lines.size() - 1, reading);
        if (d % 10 == 0)
            lines[0] = QStringLiteral("Спал плохо, много воды");
        const QString path
            = dir + u'/' + day.date.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1String(".txt");
        if (!TextFile::writeLines(path, lines)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        if (d % 14 == 0) {
            const double weight = ParseDecimal(day.weight).value;
            measurements << QStringLiteral("%1;%2;%3;;%4;;;;;;;;;;;;;")
                                .arg(day.date.toString(QStringLiteral("dd.MM.yyyy")),
                                    FormatNum(1, weight * 0.95), FormatNum(1, weight * 1.12),
                                    FormatNum(1, weight * 1.05));
        }
    }
    if (!TextFile::writeLines(dir + QLatin1String("/zamer.ini"), measurements))
        return 1;
    // The person's data, unless the profile has its own already.
    const QString settingsPath = dir + QLatin1String("/settings.ini");
    if (!QFileInfo::exists(settingsPath)) {
        ProfileSettings settings;
        settings.sex = 1;
        settings.age = QStringLiteral("38");
        settings.height = QStringLiteral("168");
        settings.weight = diary.last().weight;
        settings.activity = 2;
        settings.goalWeight = QStringLiteral("68");
        if (!TextFile::writeLines(settingsPath, ProfileSettingsFile::toLines(settings)))
            return 1;
    }
    std::printf("%lld days written to %s\n", static_cast<long long>(days), qPrintable(dir));
    return 0;
}
