// The Measurements tab over a zamer.ini of 10,000 lines: showing the tab
// (the file is read again each time), an edit in place, an added and a
// deleted row (each rewrites the file).
//
//   ./bench/bench_measurements

#include "BenchSupport.h"
#include "support/SessionFixture.h"
#include "tracking/MeasurementFile.h"
#include "tracking/MeasurementsTab.h"

#include <QApplication>
#include <QPushButton>
#include <QTextStream>

int main(int argc, char* argv[])
{
    useOffscreenUnlessSet();
    QApplication app(argc, argv);
    QTextStream out(stdout);

    SessionFixture fixture(QStringLiteral("Бенч"));
    QStringList lines;
    for (int i = 0; i < 10000; ++i)
        lines.append(QDate(2000, 1, 1).addDays(i).toString(QStringLiteral("dd.MM.yyyy"))
            + QStringLiteral(";%1,5;%2;30;85;38;33;33;55;55;37;98;120;;;;")
                  .arg(70 + i % 20)
                  .arg(90 + i % 10));
    TextFile::writeLines(MeasurementTable::filePath(fixture.session->profile().dir()), lines);

    MeasurementsTab tab(*fixture.session, nullptr);
    tab.resize(1100, 750);
    TextGrid& grid = tab.measurements().Grid;
    auto* add = tab.findChild<QPushButton*>(QStringLiteral("addMeasurementButton"));

    out << "A zamer.ini of 10,000 lines\n";
    out << "  showing the tab (read and repaint): " << timed(10, [&] {
        // The tab is hidden first because show() on an already visible widget does nothing.
        tab.hide();
        tab.show();
        tab.repaint();
    }) << '\n';
    int edits = 0;
    out << "  an edit in place (file rewritten):  " << timed(10, [&] {
        // The counter makes each run write a new value (61, 62, …) so each edit is a real change.
        grid.setData(grid.index(5000, MeasurementColumn::FirstSlot), QString::number(60 + ++edits));
    }) << '\n';
    out << "  \"Добавить замер\" and repaint:       " << timed(10, [&] {
        add->click();
        tab.repaint();
    }) << '\n';
    // Row 1 is removed on each run, so ten runs remove ten different rows.
    out << "  a deleted row:                      " << timed(10, [&] { tab.measurements().remove(1); })
        << '\n';
    // The exit status is 1 if any prompt was shown, so an unexpected dialog fails the bench.
    return fixture.prompts.shown.isEmpty() ? 0 : 1;
}
