// Loads, sorts, shows and searches a product base of the largest size the
// program meets: 10,000 shipped products and 2,000 of the user's own.
//
//   ./bench/bench_productbase

#include "BenchSupport.h"
#include "core/GridOps.h"
#include "products/ProductsTab.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTextStream>

int main(int argc, char* argv[])
{
    useOffscreenUnlessSet();
    QApplication app(argc, argv);
    QTextStream out(stdout);

    // Writes the 10,000 shipped and 2,000 user products and opens a Session over them before the
    // tab is built.
    BenchSession bench;
    Session& session = *bench.session;
    ProductsTab tab(session);
    tab.resize(1000, 700);
    tab.show();
    // Lets the tab lay out and paint once before timing.
    QApplication::processEvents();

    out << "10,000 shipped and 2,000 user products\n";
    out << "  loadbase and repaint:      " << timed(5, [&] {
        session.bases().loadProductBase();
        tab.repaint();
    }) << '\n';

    auto* search = tab.findChild<QLineEdit*>("productSearch");
    auto* substring = tab.findChild<QCheckBox*>("substringCheck");
    const auto typeQuery = [&](const QString& query) {
        // A single run, because typing changes the field's state; typing starts from one letter,
        // so six letters make six searches.
        return timed(1, [&] {
            for (qsizetype n = 1; n <= query.size(); ++n) {
                search->setText(query.left(n));
                tab.repaint();
            }
        });
    };
    out << "  search, 6 keystrokes:      " << typeQuery(QStringLiteral("котлет")) << " in all\n";
    // Turns on substring matching and empties the field so the next query is typed from scratch.
    substring->setChecked(true);
    search->clear();
    out << "  substring, no match, 6 keys: " << typeQuery(QStringLiteral("щщщщщщ")) << " in all\n";
    out << "  one keystroke, worst case: " << timed(20, [&] {
        search->setText(
            search->text() == QStringLiteral("ёлоч") ? QStringLiteral("ёло") : QStringLiteral("ёлоч"));
        tab.repaint();
    }) << '\n';

    auto* name = tab.findChild<QLineEdit*>("newName");
    out << "  new-product name, keystroke: " << timed(20, [&] {
        name->setText(
            name->text() == QStringLiteral("рыба") ? QStringLiteral("рыб") : QStringLiteral("рыба"));
        tab.repaint();
    }) << '\n';

    out << "  header click, kcal column: " << timed(5, [&] {
        // Column 4 is sorted as decimals and column 0 as text. Repeated runs sort rows already in
        // that order.
        SortGridRows(session.bases().Products.ShippedTable, 4, SortMode::Decimal, true);
        tab.repaint();
    }) << '\n';
    out << "  header click, name column: " << timed(5, [&] {
        SortGridRows(session.bases().Products.ShippedTable, 0, SortMode::Text, true);
        tab.repaint();
    }) << '\n';
    out << "  save of the user base:     " << timed(5, [&] {
        QString error;
        // Any error text is discarded; only the time is reported.
        session.bases().saveProductBase(&error);
    }) << '\n';
    return 0;
}
