// Every path a user waits on, each timed against its floor in the same
// process: the least work the path could do (reading and decoding the files
// it reads, a scan of names lower-cased beforehand, an index sort). Floor and
// path run by turns, so a machine busy with other work slows both alike.
// bench/run drives it; by hand:
//
//   ./bench/bench_paths make DIR PRODUCTS   generated data: PRODUCTS shipped products,
//                                           a fifth as many of the user's own, 1,000 day files
//   ./bench/bench_paths time DIR [PATH]     one line per run: PATH <name> <path ms> <floor ms>
//                                           (processor time) <path ms> <floor ms> (on the clock);
//                                           with PATH only that one (to profile it)
//   ./bench/bench_paths memory DIR bare|login   peak memory in KiB after a bare window or a login
//   ./bench/bench_paths start DIR bare|program NS  milliseconds from NS (CLOCK_MONOTONIC, noted by
//                                           the caller before starting it) to a bare window or
//                                           the start window painted

#include "BenchSupport.h"
#include "core/DayGrids.h"
#include "core/LookupText.h"
#include "core/Numbers.h"
#include "core/TextCompare.h"
#include "diary/DiaryTab.h"
#include "diary/DiaryTotals.h"
#include "diary/ProductLookup.h"
#include "products/BaseLines.h"
#include "products/ProductsTab.h"
#include "shell/MainWindow.h"
#include "shell/StartWindow.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>
#include <QTableView>
#include <QTextStream>
#include <QWindow>
#include <ctime>
#include <numeric>
#include <unistd.h>

namespace {

const QString ProfileName = QStringLiteral("Бенч");
constexpr int DayFiles = 1000;
constexpr int DayEntries = 200;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The folders of one generated data set.
struct Layout
{
    QString root;
    QString program() const { return root + QLatin1String("/program/"); }
    QString userData() const { return program() + QLatin1String("nk/"); }
    QString store() const { return root + QLatin1String("/store.ini"); }
    QString profile() const { return userData() + ProfileName; }
};

void copyFolder(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

int makeData(const Layout& layout, int products)
{
    QDir().mkpath(layout.program() + QLatin1String("data"));
    QDir().mkpath(layout.userData() + QLatin1String("data"));
    // The build tree's interface files, so that start-up and login look as they do in use.
    const QString build = QCoreApplication::applicationDirPath() + QLatin1String("/../");
    for (const char* folder : { "languages", "skins" })
        copyFolder(build + QLatin1String(folder), layout.program() + QLatin1String(folder));
    // Both bases in order, as the build writes the shipped one and the program the user's.
    QRandomGenerator random(2614);
    QStringList shipped = benchProducts(products, random);
    TextCompare().sort(shipped);
    TextFile::writeBytes(layout.program() + QLatin1String("data/base.csv"), Scramble(shipped).bytes);
    TextFile::writeLines(layout.userData() + QLatin1String("userbase.csv"),
        ProductBase::SortedDistinct(benchProducts(products / 5, random)));

    UserStore store(layout.store());
    ScriptedPrompts prompts;
    Session session(layout.program(), layout.userData(), store, prompts);
    session.profile().createFolder(ProfileName);
    session.openProfile(ProfileName, QDate::currentDate());
    for (int i = 0; i < DayFiles; ++i)
        TextFile::writeLines(
            session.profile().dayFilePath(QDate::currentDate().addDays(-i)), benchDay(i, random));
    return 0;
}

// The one path to time, for a profile of it; empty for every path.
QString& onlyPath()
{
    static QString name;
    return name;
}

// Milliseconds of processor time the process has used, all its threads together.
double processorMs()
{
    timespec used {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

// Milliseconds on the clock and of processor time that work took. On a machine
// busy with other work the clock also counts the time the process waited for
// a processor; the processor time does not.
struct Cost
{
    double clockMs = 0;
    double processorMs = 0;
};

Cost costOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    const double processorBefore = processorMs();
    timer.start();
    work();
    return { double(timer.nsecsElapsed()) / 1e6, processorMs() - processorBefore };
}

// Runs floor and path by turns and prints each pair, processor time first;
// prepare, untimed, goes before each pair.
void timePath(
    const char* name, int runs, const std::function<void()>& floor, const std::function<void()>& path,
    const std::function<void()>& prepare = [] {})
{
    if (!onlyPath().isEmpty() && onlyPath() != QLatin1String(name))
        return;
    for (int i = 0; i < runs; ++i) {
        prepare();
        const Cost floorCost = costOf(floor);
        const Cost pathCost = costOf(path);
        out() << "PATH " << name << ' ' << pathCost.processorMs << ' ' << floorCost.processorMs << ' '
              << pathCost.clockMs << ' ' << floorCost.clockMs << Qt::endl;
    }
}

qsizetype readAndDecode(const QString& path)
{
    if (path.endsWith(QLatin1String(".csv")) && path.contains(QLatin1String("/data/"))) {
        QByteArray bytes;
        TextFile::readBytes(path, &bytes, BaseReadLimit);
        return Unscramble(bytes).size();
    }
    return TextFile::readLines(path, BaseReadLimit).lines.size();
}

// The files a login reads and decodes: both product bases and every day file.
qsizetype readLoginFiles(const Layout& layout)
{
    qsizetype lines = readAndDecode(layout.program() + QLatin1String("data/base.csv"))
        + readAndDecode(layout.userData() + QLatin1String("userbase.csv"));
    QDirIterator days(layout.profile(), { QStringLiteral("*.txt") }, QDir::Files);
    while (days.hasNext())
        lines += readAndDecode(days.next());
    return lines;
}

ShellConfig shellConfig(const Layout& layout, Prompts& prompts)
{
    ShellConfig config;
    config.programFolder = layout.program();
    config.userDataRoot = layout.userData();
    config.storePath = layout.store();
    config.autostartFolder = layout.root + QLatin1String("/autostart");
    config.executable = layout.program() + QLatin1String("vitu");
    config.prompts = &prompts;
    config.trayAvailable = [] { return false; };
    return config;
}

// Waits until the window system shows the window, then paints it: a window
// painted before it is shown paints nothing and has nothing to paint into.
void paintWhenShown(QWidget& window)
{
    while (!window.isVisible() || !window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    window.repaint();
}

// Shows the main window as the program does at start and waits for the start window painted.
void startUp(MainWindow& window)
{
    window.show();
    paintWhenShown(window.startWindow());
}

// Lets the program build what it builds once the start window is painted,
// while the user is still choosing a profile.
void waitForTheRest(MainWindow& window)
{
    while (!window.findChild<QWidget*>(QStringLiteral("profileTab")))
        QCoreApplication::processEvents();
}

void login(MainWindow& window)
{
    window.startWindow().setProfileText(ProfileName);
    window.LoginSequence();
    window.repaint();
}

// The least a start can show: a window with one label, painted.
void showBareWindow(QWidget& bare)
{
    auto* label = new QLabel(QStringLiteral("Зумо"), &bare);
    label->move(10, 10);
    bare.resize(1040, 700);
    bare.show();
    paintWhenShown(bare);
}

// Milliseconds since the moment, on the monotonic clock, that the caller
// noted just before it started this process.
double sinceStarted(const QString& startedNs)
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double(now.tv_sec) * 1e9 + double(now.tv_nsec) - startedNs.toDouble()) / 1e6;
}

// A start of the program up to the start window painted, or of a bare window.
int timeStart(const Layout& layout, const QString& what, const QString& startedNs)
{
    if (what == QLatin1String("bare")) {
        QWidget bare;
        showBareWindow(bare);
        out() << "START bare " << sinceStarted(startedNs) << Qt::endl;
        return 0;
    }
    ScriptedPrompts prompts;
    MainWindow window(shellConfig(layout, prompts));
    startUp(window);
    out() << "START program " << sinceStarted(startedNs) << Qt::endl;
    return 0;
}

// Paints what a change left dirty, as the window's next update does: not the
// whole window, only what asked to be painted again.
void paintChanges(QWidget& widget)
{
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(widget.window(), &request);
}

// The lower-cased, "ё"-folded names of both tables, as a lookup needs them.
QVector<QString> foldedNames(const ProductBase& base)
{
    QVector<QString> names;
    for (const TextGrid* table : { &base.UserTable, &base.ShippedTable }) {
        for (int r = 1; r < table->rows(); ++r)
            names.append(LookupQuery(table->cell(r, 0)));
    }
    return names;
}

int scan(const QVector<QString>& names, const QString& needle)
{
    int found = 0;
    for (const QString& name : names)
        found += name.contains(needle) ? 1 : 0;
    return found;
}

// The typed texts a lookup round goes through: broad, narrow, two words, none.
const QStringList Queries = { QStringLiteral("ный"), QStringLiteral("котл"), QStringLiteral("сыр ёл"),
    QStringLiteral("щщщ"), QStringLiteral("ёлоч") };

// The floor of the totals: the entries sorted by time and their values parsed and summed.
double sortAndSum(const QVector<QStringList>& entries)
{
    QVector<int> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return entries.at(a).at(DiaryColumn::Time) < entries.at(b).at(DiaryColumn::Time);
    });
    double sum = 0;
    for (int i : order) {
        for (int column : { DiaryColumn::Grams, DiaryColumn::Proteins, DiaryColumn::Fats, DiaryColumn::Carbs,
                 DiaryColumn::Kcal, DiaryColumn::GI, DiaryColumn::BreadUnits })
            sum += ParseDecimal(entries.at(i).at(column)).value;
    }
    return sum;
}

int timeAll(const Layout& layout)
{
    ScriptedPrompts prompts;
    const ShellConfig config = shellConfig(layout, prompts);

    // A new main window each run, as a new start of the program.
    {
        std::unique_ptr<MainWindow> window;
        timePath(
            "login", 5, [&] { readLoginFiles(layout); }, [&] { login(*window); },
            [&] {
                window.reset();
                window = std::make_unique<MainWindow>(config);
                startUp(*window);
                waitForTheRest(*window);
            });
    }

    UserStore store(layout.store() + QLatin1String(".bench"));
    Session session(layout.program(), layout.userData(), store, prompts);
    session.openProfile(ProfileName, QDate::currentDate());
    ProductBase& base = session.bases().Products;
    timePath(
        "base-load", 5,
        [&] {
            readAndDecode(base.shippedPath());
            readAndDecode(base.userBasePath());
        },
        [&] { session.bases().loadProductBase(); });

    // Every tenth shipped product counts as eaten lately, so the lookup lifts many rows.
    for (int r = 1; r < base.ShippedTable.rows(); r += 10)
        session.bases().EatenProducts.insert(base.ShippedTable.cell(r, 0).toLower());
    const QVector<QString> names = foldedNames(base);
    int query = 0;
    const auto scanNext = [&] { scan(names, LookupQuery(Queries.at(query % Queries.size()))); };
    timePath("lookup-logic", 20, scanNext, [&] {
        ProductLookup(Queries.at(query++ % Queries.size()), base, session.bases().EatenProducts, false, {});
    });
    {
        DiaryTab diary(session, nullptr);
        diary.resize(1100, 750);
        diary.show();
        QApplication::processEvents();
        auto* field = diary.findChild<QLineEdit*>(QStringLiteral("productField"));
        timePath("lookup-repaint", 20, scanNext, [&] {
            field->setText(Queries.at(query++ % Queries.size()));
            paintChanges(diary);
        });
        field->clear();

        // A busy day of the same size at every base size: the totals do not depend on the base.
        const QVector<QStringList> entries = benchDiaryDay(DayEntries);
        session.day().DiaryGrid.setDataRows(entries);
        timePath(
            "peresch1", 20, [&] { sortAndSum(entries); },
            [&] {
                session.day().DiaryGrid.setDataRows(entries);
                diary.recompute();
            });
    }
    {
        ProductsTab tab(session);
        tab.resize(1000, 700);
        tab.show();
        QApplication::processEvents();
        QHeaderView* header = tab.findChild<QTableView*>(QStringLiteral("shippedTable"))->horizontalHeader();
        const auto indexSort = [&] {
            const TextGrid& shipped = base.ShippedTable;
            QVector<double> kcal(shipped.rows());
            for (int r = 1; r < shipped.rows(); ++r)
                kcal[r] = ParseDecimal(shipped.cell(r, 4)).value;
            QVector<int> order(shipped.rows() - 1);
            std::iota(order.begin(), order.end(), 1);
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return kcal[a] > kcal[b]; });
        };
        timePath("sort-kcal", 5, indexSort, [&] {
            emit header->sectionClicked(4);
            paintChanges(tab);
        });
    }

    QString error;
    base.writeUserBase(&error);
    QByteArray saved;
    TextFile::readBytes(base.userBasePath(), &saved, BaseReadLimit);
    const QString copy = layout.root + QLatin1String("/saved-copy.csv");
    timePath(
        "save-userbase", 9,
        [&] {
            QSaveFile file(copy);
            if (file.open(QIODevice::WriteOnly) && file.write(saved) == saved.size() && file.flush())
                ::fsync(file.handle());
            file.commit();
        },
        [&] { base.writeUserBase(&error); });
    return prompts.unexpected.isEmpty() ? 0 : 1;
}

// The peak of the process's resident memory, in KiB.
qint64 peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

qint64 dataKiB(const Layout& layout)
{
    qint64 bytes = QFileInfo(layout.program() + QLatin1String("data/base.csv")).size()
        + QFileInfo(layout.userData() + QLatin1String("userbase.csv")).size();
    QDirIterator days(layout.profile(), { QStringLiteral("*.txt") }, QDir::Files);
    while (days.hasNext())
        bytes += QFileInfo(days.next()).size();
    return bytes / 1024;
}

int measureMemory(const Layout& layout, const QString& what)
{
    if (what == QLatin1String("bare")) {
        QWidget bare;
        showBareWindow(bare);
        out() << "MEMORY bare " << peakMemoryKiB() << " data " << dataKiB(layout) << Qt::endl;
        return 0;
    }
    ScriptedPrompts prompts;
    MainWindow window(shellConfig(layout, prompts));
    startUp(window);
    waitForTheRest(window);
    login(window);
    QApplication::processEvents();
    out() << "MEMORY login " << peakMemoryKiB() << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenUnlessSet();
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString command = args.value(1);
    Layout layout { args.value(2) };
    if (command == QLatin1String("make") && args.size() == 4)
        return makeData(layout, args.at(3).toInt());
    if (command == QLatin1String("time") && (args.size() == 3 || args.size() == 4)) {
        onlyPath() = args.value(3);
        return timeAll(layout);
    }
    if (command == QLatin1String("memory") && args.size() == 4)
        return measureMemory(layout, args.at(3));
    if (command == QLatin1String("start") && args.size() == 5)
        return timeStart(layout, args.at(3), args.at(4));
    QTextStream(stderr) << "usage: bench_paths make DIR PRODUCTS | time DIR [PATH] | memory DIR bare|login"
                           " | start DIR bare|program STARTED_NS\n";
    return 2;
}
