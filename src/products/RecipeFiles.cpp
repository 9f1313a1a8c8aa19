/*
 * Lists, loads, checks names for, saves and stores as user products the dishes the mixer keeps as
 * text files in the recipes folder. Each recipe path comes from ProductBase::recipeFile, whose
 * empty result marks a name that cannot be a file; names and load skip such names, and nameProblem
 * reports them before a save. Failures of reading, writing or creating the folder come back as
 * translated messages in error.
 */
#include "products/RecipeFiles.h"

#include "core/Fields.h"
#include "core/TextCompare.h"
#include "core/TextFile.h"
#include "products/ProductBase.h"
#include "products/Recipe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace RecipeFiles {

namespace {

// No recipe comes near this size.
constexpr qint64 RecipeReadLimit = 4 * 1024 * 1024;

// Paths in messages use the platform's separators.
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

QStringList names(const ProductBase& base)
{
    const QFileInfoList files
        = QDir(base.recipesFolder())
              .entryInfoList({ QStringLiteral("*.txt") }, QDir::Files | QDir::Hidden | QDir::CaseSensitive);
    QStringList found;
    for (const QFileInfo& file : files) {
        // Drops the ".txt" that the case-sensitive filter guarantees.
        const QString name = file.fileName().chopped(4);
        // A file whose name recipeFile refuses could not be loaded, so it is not listed.
        if (!base.recipeFile(name).isEmpty())
            found.append(name);
    }
    TextCompare().sort(found);
    return found;
}

Loaded load(const ProductBase& base, const QString& name, Recipe* recipe, QString* error)
{
    const QString path = base.recipeFile(name);
    // A missing file, or a folder of that name, counts as no recipe rather than an error; error is
    // left untouched.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return Loaded::None;
    const TextFile::LinesResult read = TextFile::readLines(path, RecipeReadLimit);
    if (!read.ok) {
        *error = QCoreApplication::translate("RecipeFiles", "Не удалось прочитать рецепт \"%1\": %2")
                     .arg(shown(path), read.error);
        return Loaded::Unreadable;
    }
    *recipe = Recipe::fromLines(read.lines);
    return Loaded::Read;
}

QString dishName(const QString& typed)
{
    QString name = typed;
    // Quotes go before trimming, so blanks they enclosed are trimmed too: typed "\" Soup \""
    // becomes " Soup " and then "Soup".
    name.remove(u'"');
    return name.trimmed();
}

QString nameProblem(const ProductBase& base, const QString& name)
{
    if (name.isEmpty())
        return QCoreApplication::translate("RecipeFiles", "Введите название создаваемого блюда.");
    // The empty and stored-line checks come first, so a name that breaks a stored line gets that
    // message rather than the file-name one.
    if (BreaksStoredLine(name))
        return StoredLineRefusal();
    if (base.recipeFile(name).isEmpty())
        return QCoreApplication::translate("RecipeFiles",
            "Название блюда не может быть именем файла: в нем не должно быть знаков \"/\" и \"\\\", "
            "оно не может быть \".\" или \"..\" и не должно быть слишком длинным.");
    return QString();
}

bool save(const ProductBase& base, const QString& name, const Recipe& recipe, QString* error)
{
    const QString folder = base.recipesFolder();
    if (!QDir().mkpath(folder)) {
        *error = QCoreApplication::translate("RecipeFiles", "Не могу создать папку для рецептов ") + u'"'
            + shown(folder) + u'"' + u'\n'
            + QCoreApplication::translate("RecipeFiles", "возможно не обладаю достаточными правами.");
        return false;
    }
    const QString path = base.recipeFile(name);
    QString writeError;
    if (TextFile::writeLines(path, recipe.lines(), &writeError))
        return true;
    *error = QCoreApplication::translate("RecipeFiles", "Не удалось сохранить рецепт \"%1\": %2")
                 .arg(shown(path), writeError);
    return false;
}

void storeAsProduct(ProductBase& base, const QString& name, const QStringList& per100g, const QString& gi)
{
    // Only the first four per-100 g values are stored, between the name and the GI.
    const QStringList values = per100g.mid(0, 4);
    TextGrid& table = base.UserTable;
    // Row 0 is skipped; the name must match exactly, case included, and only the first matching
    // row is changed.
    for (int row = 1; row < table.rows(); ++row) {
        if (table.cell(row, 0) != name)
            continue;
        table.setRowCells(row, QStringList { name } + values + QStringList { gi });
        base.UserBaseDirty = true;
        return;
    }
    base.addUserProduct(QStringList { name } + values + QStringList { gi });
}

} // namespace RecipeFiles
