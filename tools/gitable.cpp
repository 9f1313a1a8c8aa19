// Writes data/9.html, the table of glycaemic indexes of the shipped product
// base, from the plain source table data/products.csv.
//   gitable <products.csv> <9.html>

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QTextStream>
#include <algorithm>

namespace {

// One product: name from field 0, carbohydrates per 100 g from field 3, glycaemic index from field
// 5.
struct Row
{
    QString name;
    int gi = 0;
    double carbs = 0;
};

// Thresholds match the legend and the CSS classes: 55 gives low, 56 to 69 medium, 70 and above
// high.
QString Grade(int gi)
{
    return gi <= 55 ? QStringLiteral("low") : gi < 70 ? QStringLiteral("medium") : QStringLiteral("high");
}

QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// One decimal with a decimal comma, e.g. 12.34 becomes "12,3".
QString Comma(double value)
{
    return QString::number(value, 'f', 1).replace(u'.', u',');
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: gitable <products.csv> <9.html>\n";
        // Usage errors exit with 2, file errors with 1.
        return 2;
    }
    QFile source(args.at(1));
    if (!source.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << args.at(1) << ": " << source.errorString() << '\n';
        return 1;
    }
    QList<Row> rows;
    const QStringList lines = QString::fromUtf8(source.readAll()).split(u'\n');
    for (const QString& line : lines) {
        if (line.startsWith(u'#') || line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(u';');
        bool ok = false;
        // A line with fewer than six fields yields an empty value, so toInt fails and the line is
        // skipped, as are zero and negative indexes.
        const int gi = fields.value(5).trimmed().toInt(&ok);
        if (!ok || gi <= 0)
            continue;
        // Carbs are written with a decimal comma in the source; an unparsable value becomes 0.
        rows.append({ fields.at(0).trimmed(), gi, QString(fields.value(3)).replace(u',', u'.').toDouble() });
    }
    // Ascending GI, with ties ordered by name so the output is stable.
    std::sort(rows.begin(), rows.end(),
        [](const Row& a, const Row& b) { return a.gi != b.gi ? a.gi < b.gi : a.name < b.name; });

    QString html;
    QTextStream out(&html);
    out << "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<title>Гликемический индекс продуктов</title>\n<style>\n"
           "body { font-family: sans-serif; }\n"
           "table { border-collapse: collapse; }\n"
           "th, td { border: 1px solid #999999; padding: 2px 6px; }\n"
           "th { background-color: #e3e8e0; }\n"
           "td.number { text-align: right; }\n"
           "td.low { background-color: #c8f0c0; }\n"
           "td.medium { background-color: #f7f0a8; }\n"
           "td.high { background-color: #f6b9b4; }\n"
           "</style>\n</head>\n<body>\n"
           "<h2>Гликемический индекс продуктов базы</h2>\n"
           "<p>Гликемический индекс (ГИ) показывает, как быстро углеводы продукта повышают сахар "
           "в крови по сравнению с глюкозой (ее ГИ равен 100). "
           "<span style=\"background-color: #c8f0c0\">&nbsp;Низкий&nbsp;</span> — до 55, "
           "<span style=\"background-color: #f7f0a8\">&nbsp;средний&nbsp;</span> — от 56 до 69, "
           "<span style=\"background-color: #f6b9b4\">&nbsp;высокий&nbsp;</span> — от 70.</p>\n"
           "<p>Гликемическая нагрузка (ГН) 100 г продукта равна ГИ × углеводы / 100: она "
           "учитывает и количество углеводов. Значения ГИ — средние по международным таблицам; "
           "у конкретного продукта они зависят от сорта, спелости и способа приготовления.</p>\n"
           "<table>\n<tr><th>Продукт</th><th>ГИ</th><th>Углеводы, г в 100 г</th>"
           "<th>ГН 100 г</th></tr>\n";
    // The glycaemic load of 100 g is gi × carbs / 100, e.g. GI 70 and 50 g of carbs give "35,0".
    for (const Row& row : rows) {
        out << "<tr><td>" << Escaped(row.name) << "</td><td class=\"number " << Grade(row.gi) << "\">"
            << row.gi << "</td><td class=\"number\">" << Comma(row.carbs) << "</td><td class=\"number\">"
            << Comma(row.gi * row.carbs / 100.0) << "</td></tr>\n";
    }
    out << "</table>\n<p>Всего продуктов с известным ГИ: " << rows.size() << ".</p>\n</body>\n</html>\n";
    // Flush so html holds the whole text before it is encoded.
    out.flush();

    QFile target(args.at(2));
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream(stderr) << args.at(2) << ": " << target.errorString() << '\n';
        return 1;
    }
    // A UTF-8 byte order mark precedes the HTML.
    target.write("\xEF\xBB\xBF");
    target.write(html.toUtf8());
    // Write failures are kept in the file's error state, and the exit code reports them.
    return target.error() == QFile::NoError ? 0 : 1;
}
