// Writes data/sources.csv, where the values of each shipped product come
// from, from the plain source tables data/products.csv and data/usda.csv.
//
//   sources <products.csv> <usda.csv> <sources.csv>
//
// One product a line, in Windows-1251 with CR LF like the program's other
// text files:
//   name;usda;<NDB number>;<description>
//   name;recipe;<NDB number>;<mass fraction>;<description>;... (one triple per ingredient)
// A source that names an NDB number usda.csv lacks, or that is neither a
// number nor a recipe, stops the build with the file and line.

#include "core/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextStream>

namespace {

int fail(const QString& text)
{
    QTextStream(stderr) << "sources: " << text << Qt::endl;
    return 1;
}

// The records of a UTF-8 source table with their line numbers; comments and empty lines left out.
bool readTable(const QString& path, QList<QPair<int, QStringList>>* records, QString* error)
{
    QByteArray bytes;
    const TextFile::ReadResult read = TextFile::readBytes(path, &bytes);
    if (!read.ok) {
        *error = path + QLatin1String(": ") + read.error;
        return false;
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        *error = path + QLatin1String(": not UTF-8 text");
        return false;
    }
    const QStringList lines = TextFile::splitLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty() || lines.at(i).startsWith(u'#'))
            continue;
        records->append({ i + 1, lines.at(i).split(u';') });
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 3)
        return fail(QStringLiteral("usage: sources <products.csv> <usda.csv> <sources.csv>"));
    const QString productsPath = args.at(0);
    const QString usdaPath = args.at(1);
    const QString target = args.at(2);

    QString error;
    QList<QPair<int, QStringList>> usdaRecords;
    QList<QPair<int, QStringList>> products;
    if (!readTable(usdaPath, &usdaRecords, &error) || !readTable(productsPath, &products, &error))
        return fail(error);
    QHash<QString, QString> descriptions;
    for (const auto& [line, fields] : usdaRecords) {
        if (fields.size() != 2 || fields.at(1).trimmed().isEmpty())
            return fail(QStringLiteral("%1:%2: expected NDB number;description").arg(usdaPath).arg(line));
        descriptions.insert(fields.at(0), fields.at(1));
    }

    static const QRegularExpression ndbNumber(QStringLiteral("^\\d{5}$"));
    static const QRegularExpression ingredient(QStringLiteral("^(\\d{5})\\*(-?\\d+(?:,\\d+)?)$"));
    const QString recipePrefix = QStringLiteral("рецепт:");
    QStringList out;
    for (const auto& [line, fields] : products) {
        const QString where = QStringLiteral("%1:%2: ").arg(productsPath).arg(line);
        if (fields.size() < 7)
            return fail(where + QLatin1String("no source field"));
        const QString source = fields.at(6).trimmed();
        const auto described = [&](const QString& ndb, QString* text) {
            *text = descriptions.value(ndb);
            return !text->isEmpty();
        };
        QStringList record { fields.at(0) };
        QString description;
        if (ndbNumber.match(source).hasMatch()) {
            if (!described(source, &description))
                return fail(
                    where + QLatin1String("NDB number ") + source + QLatin1String(" is not in ") + usdaPath);
            record << QStringLiteral("usda") << source << description;
        } else if (source.startsWith(recipePrefix)) {
            record << QStringLiteral("recipe");
            const QStringList parts = source.mid(recipePrefix.size()).trimmed().split(u'+');
            for (const QString& part : parts) {
                const QRegularExpressionMatch match = ingredient.match(part.trimmed());
                if (!match.hasMatch())
                    return fail(where + QLatin1String("a recipe part is not NDB*fraction: ") + part);
                if (!described(match.captured(1), &description))
                    return fail(where + QLatin1String("NDB number ") + match.captured(1)
                        + QLatin1String(" is not in ") + usdaPath);
                record << match.captured(1) << match.captured(2) << description;
            }
        } else {
            return fail(where + QLatin1String("the source is neither an NDB number nor a recipe"));
        }
        out.append(record.join(u';'));
    }

    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!TextFile::writeLines(target, out, &error))
        return fail(target + QLatin1String(": ") + error);
    return 0;
}
