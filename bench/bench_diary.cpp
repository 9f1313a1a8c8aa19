// The Meals tab at the sizes the program meets: the lookup over 10,000
// shipped and 2,000 user products, key by key, and the day's totals over
// 200 entries.
//
//   ./bench/bench_diary

#include "BenchSupport.h"
#include "core/DayGrids.h"
#include "diary/DiaryTab.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // This must precede the QApplication below.
    useOffscreenUnlessSet();
    QApplication app(argc, argv);
    QTextStream out(stdout);

    BenchSession bench;
    Session& session = *bench.session;
    session.profile().createFolder(QStringLiteral("Бенч"));
    // The folder is created before the profile is opened, and the profile is opened before the
    // bases load.
    session.openProfile(QStringLiteral("Бенч"), QDate(2026, 12, 12));
    session.bases().loadProductBase();
    // Every tenth shipped product counts as eaten lately, so the lookup lifts many rows.
    for (int r = 1; r < session.bases().Products.ShippedTable.rows(); r += 10)
        session.bases().EatenProducts.insert(session.bases().Products.ShippedTable.cell(r, 0).toLower());

    DiaryTab tab(session, nullptr);
    tab.resize(1100, 750);
    tab.show();
    // Lets the shown tab finish layout and first paint so the timings exclude them.
    QApplication::processEvents();
    auto* product = tab.findChild<QLineEdit*>("productField");

    out << "Lookup over 10,000 shipped and 2,000 user products (keystroke = search + repaint)\n";
    const auto keystrokes = [&](const QString& query) {
        return timed(5, [&] {
            // Typing starts at three characters, so "котлет" makes four setText calls (3, 4, 5 and
            // 6 letters), each repainted, over 5 runs.
            for (qsizetype n = 3; n <= query.size(); ++n) {
                product->setText(query.left(n));
                tab.repaint();
            }
        });
    };
    out << "  \"котлет\", keys 3 to 6:        " << keystrokes(QStringLiteral("котлет")) << " in all\n";
    out << "  \"щщщщщщ\", no match, 3 to 6:   " << keystrokes(QStringLiteral("щщщщщщ")) << " in all\n";
    out << "  \"сыр ёл\", two words, 3 to 6:  " << keystrokes(QStringLiteral("сыр ёл")) << " in all\n";
    out << "  one keystroke, broadest (\"ный\"): " << timed(20, [&] {
        // The text alternates between "ный" and "ный " so each run changes it and triggers a fresh
        // lookup rather than a no-op.
        product->setText(
            product->text() == QStringLiteral("ный") ? QStringLiteral("ный ") : QStringLiteral("ный"));
        tab.repaint();
    }) << '\n';
    product->clear();

    const QVector<QStringList> day = benchDiaryDay(200);
    out << "A day of 200 entries\n";
    out << "  peresch1 and repaint:            " << timed(20, [&] {
        // The day is refilled on each run so every recompute starts from the same 200 entries.
        session.day().DiaryGrid.setDataRows(day);
        tab.recompute();
        tab.repaint();
    }) << '\n';
    out << "  peresch1 again (totals in place): " << timed(20, [&] {
        // No refill here, so the rows stay as the previous recompute left them.
        tab.recompute();
        tab.repaint();
    }) << '\n';
    auto* grams = tab.findChild<QComboBox*>("gramsField");
    auto* eat = tab.findChild<QPushButton*>("eatButton");
    out << "  \"Съесть\" on the 201st entry (add, totals, save): " << timed(10, [&] {
        // The refill before each click puts the added entry at position 201 on every run instead
        // of letting the day grow.
        session.day().DiaryGrid.setDataRows(day);
        tab.recompute();
        product->setText(session.bases().Products.ShippedTable.cell(5, 0));
        grams->setEditText(QStringLiteral("150"));
        eat->click();
        tab.repaint();
    }) << " (includes refilling the day)\n";
    return 0;
}
