/*
 * Builds the one-line source text for a product. Shipped products are looked up in a name-keyed
 * hash filled on the first ofShipped call, and the flag is set before reading, so a missing file
 * is not retried. For the user's products, a mixer recipe is tried first, then a service line in
 * usersources.csv, and manual entry is the fallback. usersources.csv is read again on every
 * question and rewritten whole when a line is added.
 */
#include "products/ProductSources.h"

#include "core/Fields.h"
#include "core/Numbers.h"
#include "core/TextFile.h"
#include "products/ProductBase.h"
#include "products/Recipe.h"
#include "products/RecipeFiles.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Gives tr() in the ProductSources translation context to the free helpers and to the class, which
// has no Q_OBJECT.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ProductSources)
};

const QString ServiceKind = QStringLiteral("service");

// One ingredient of a shipped recipe: its share of the finished food and its USDA record.
QString recipePart(const QString& ndb, const QString& fraction, const QString& description)
{
    // The fraction is scaled by 100 for the percent text, and an ASCII minus is swapped for the
    // sign U+2212.
    const DecimalResult share = ParseDecimal(fraction);
    const QString percent = DecimalText(share.value * 100).replace(u'-', QChar(0x2212));
    // Water given as a negative share is water lost in cooking, pressing or drying.
    const QString text
        = share.value < 0 ? Texts::tr("%1 % (потеря воды) — %2 %3") : Texts::tr("%1 % — %2 %3");
    return text.arg(percent, ndb, description);
}

} // namespace

ProductSources::ProductSources(
    const ProductBase& base, const QString& programFolder, const QString& userDataRoot)
    : m_base(base)
    , m_programFolder(programFolder)
    , m_userDataRoot(userDataRoot)
{
}

QString ProductSources::shippedFile() const
{
    return m_programFolder + QLatin1String("data/sources.csv");
}

QString ProductSources::userFile() const
{
    return m_userDataRoot + QLatin1String("usersources.csv");
}

void ProductSources::loadShipped() const
{
    if (m_shippedLoaded)
        return;
    m_shippedLoaded = true;
    const TextFile::LinesResult read = TextFile::readLines(shippedFile());
    for (const QString& line : read.lines) {
        // Lines with no ';', or with ';' first, are skipped, and a name seen twice keeps its last
        // line because insert replaces.
        const qsizetype separator = line.indexOf(u';');
        if (separator > 0)
            m_shipped.insert(line.left(separator), line.mid(separator + 1));
    }
}

QString ProductSources::ofShipped(const QString& name) const
{
    loadShipped();
    // An unknown name gives an empty value, which splits into one empty field and so falls to the
    // unknown-source text.
    const QStringList fields = m_shipped.value(name).split(u';');
    const QString kind = fields.at(0);
    if (kind == QLatin1String("usda") && fields.size() >= 3)
        return Texts::tr("Запись USDA SR28 № %1: %2").arg(fields.at(1), fields.at(2));
    if (kind == QLatin1String("recipe") && fields.size() >= 4) {
        QStringList parts;
        // Ingredients follow the kind in triples of ndb, fraction and description, and a trailing
        // incomplete triple is dropped. Example: 7 fields give parts from fields 1–3 and 4–6,
        // while 6 fields give only 1–3.
        for (qsizetype i = 1; i + 2 < fields.size(); i += 3)
            parts.append(recipePart(fields.at(i), fields.at(i + 1), fields.at(i + 2)));
        return Texts::tr("Рецепт из записей USDA SR28: %1").arg(parts.join(QLatin1String("; ")));
    }
    return Texts::tr("Источник неизвестен");
}

bool ProductSources::serviceNote(const QString& name, QString* note) const
{
    const TextFile::LinesResult read = TextFile::readLines(userFile());
    bool found = false;
    for (const QString& line : read.lines) {
        // The name is compared without case and the kind exactly. Every line is read, so a later
        // line for the same name overrides an earlier note.
        if (FieldSplit(line, 0).compare(name, Qt::CaseInsensitive) == 0
            && FieldSplit(line, 1) == ServiceKind) {
            found = true;
            *note = FieldSplit(line, 2);
        }
    }
    return found;
}

QString ProductSources::recipeText(const QString& name) const
{
    Recipe recipe;
    QString error;
    // Any outcome but Read, a missing recipe included, gives a null string, which ofUser takes as
    // no recipe.
    if (RecipeFiles::load(m_base, name, &recipe, &error) != RecipeFiles::Loaded::Read)
        return QString();
    QStringList parts;
    for (const QStringList& cells : recipe.ingredients) {
        if (!cells.value(0).isEmpty())
            parts.append(Texts::tr("%1 %2 г").arg(cells.value(0), cells.value(1)));
    }
    return Texts::tr("Ваше блюдо из микшера: %1").arg(parts.join(QLatin1String(", ")));
}

QString ProductSources::ofUser(const QString& name) const
{
    const QString recipe = recipeText(name);
    if (!recipe.isNull())
        return recipe;
    QString note;
    if (serviceNote(name, &note))
        return note.isEmpty() ? Texts::tr("Взят из онлайн-поиска по базе сервиса")
                              : Texts::tr("Взят из онлайн-поиска по базе сервиса: %1").arg(note);
    return Texts::tr("Ваш продукт, введён вручную");
}

QString ProductSources::ofChosen(const QStringList& cells) const
{
    const QString name = cells.value(0);
    const TextGrid& user = m_base.UserTable;
    // A user row counts only when its name and every compared value match, and cells past
    // FieldCount are ignored. A row with the same name but other values falls back to the shipped
    // source.
    for (int r = 1; r < user.rows(); ++r) {
        if (user.cell(r, 0) != name)
            continue;
        bool same = true;
        for (qsizetype c = 1; c < cells.size() && c < ProductBase::FieldCount; ++c)
            same = same && user.cell(r, int(c)) == cells.at(c);
        if (same)
            return ofUser(name);
    }
    return ofShipped(name);
}

bool ProductSources::recordServiceProduct(const QString& name, const QString& note, QString* error) const
{
    TextFile::LinesResult read = TextFile::readLines(userFile());
    // A missing file is not an error, and the new line then starts a fresh file. Only a file that
    // exists but cannot be read stops the record.
    if (!read.ok && QFileInfo::exists(userFile())) {
        if (error)
            *error = read.error;
        return false;
    }
    read.lines.append(QStringList { StoredField(name), ServiceKind, StoredField(note) }.join(u';'));
    return TextFile::writeLines(userFile(), read.lines, error);
}
