// The statistics over 1,000 day files: the first recompute (every file read),
// set against the floor of reading those files' bytes, and the recompute after
// a change of day when no file changed (only the folder is listed again).
//
//   ./bench/bench_statistics

#include "BenchSupport.h"
#include "stats/DayRecordCache.h"
#include "stats/Statistics.h"
#include "stats/StatsTab.h"
#include "support/SessionFixture.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QTextStream>
#include <ctime>

namespace {

// Processor time of runs of work, user and system together: on a machine
// shared with other work it varies far less than the time on the clock.
QString processorTime(int runs, const std::function<void()>& work)
{
    const std::clock_t start = std::clock();
    for (int i = 0; i < runs; ++i)
        work();
    return QStringLiteral("processor %1 ms a run")
        .arg(double(std::clock() - start) * 1000 / CLOCKS_PER_SEC / runs, 0, 'f', 2);
}

qint64 readAllBytes(const QString& dir)
{
    qint64 total = 0;
    QDirIterator files(dir, { QStringLiteral("*.txt") }, QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            total += file.readAll().size();
    }
    return total;
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenUnlessSet();
    QApplication app(argc, argv);
    QTextStream out(stdout);

    SessionFixture fixture(QStringLiteral("Бенч"));
    Session& session = *fixture.session;
    const QString dir = session.profile().dir();
    QRandomGenerator random(2614);
    for (int i = 0; i < 1000; ++i)
        TextFile::writeLines(
            session.profile().dayFilePath(SessionFixture::day().addDays(-i)), benchDay(i, random));

    const auto compute = [&](DayRecordCache& cache, int period) {
        Statistics::Input input;
        input.days = cache.days(dir);
        input.period = period;
        input.dailyNeed = 2400;
        input.weight = QStringLiteral("80");
        input.today = SessionFixture::day();
        return Statistics::compute(input);
    };

    qint64 bytes = 0;
    out << "1,000 day files\n";
    out << "  floor: list and read every file's bytes:   " << timed(10, [&] { bytes = readAllBytes(dir); })
        << " (" << bytes / 1024 << " KB)\n";
    const auto cold = [&] {
        DayRecordCache cache;
        compute(cache, 1000);
    };
    out << "  cold: read, parse and compute, period 1000: " << timed(10, cold) << '\n';
    out << "  floor, " << processorTime(20, [&] { readAllBytes(dir); }) << "; cold, "
        << processorTime(20, cold) << '\n';
    DayRecordCache cache;
    compute(cache, 1000);
    out << "  no file changed, period 30:                " << timed(20, [&] { compute(cache, 30); }) << '\n';
    out << "  no file changed, period 1000:              " << timed(20, [&] { compute(cache, 1000); })
        << '\n';

    StatsTab tab(session, nullptr);
    tab.resize(1300, 800);
    tab.show();
    out << "  the tab's recompute, period 30, with its table and charts: "
        << timed(20, [&] { tab.recompute(); }) << '\n';
    namedChild<QComboBox>(&tab, "statsPeriod")->setEditText(QStringLiteral("1000"));
    out << "  the tab's recompute, period 1000:                           "
        << timed(20, [&] { tab.recompute(); }) << '\n';
    namedChild<QComboBox>(&tab, "statsPeriod")->setEditText(QStringLiteral("30"));
    out << "  a change of day (the day saved and synced, the next read, the recompute): " << timed(20, [&] {
        session.day().changeDay(SessionFixture::day().addDays(-1 - random.bounded(5)));
    }) << '\n';
    return fixture.prompts.shown.isEmpty() ? 0 : 1;
}
