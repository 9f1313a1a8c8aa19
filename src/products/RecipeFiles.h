#pragma once

#include <QString>
#include <QStringList>

class ProductBase;
struct Recipe;

// The recipes folder of the data root and the user products the mixer saves.
// Every recipe path is built by ProductBase::recipeFile, so a name that is
// not a plain file name never reaches the disk.
namespace RecipeFiles {

// The names of the saved recipes (the files "<name>.txt"), alphabetically.
QStringList names(const ProductBase& base);

enum class Loaded { None, Read, Unreadable };
// Reads the recipe of name. None: there is no such recipe, or the name could
// not be a file; Unreadable: the file is there but could not be read (error says why).
Loaded load(const ProductBase& base, const QString& name, Recipe* recipe, QString* error);

// The name a dish is saved under: without double quotes and blanks at its ends.
QString dishName(const QString& typed);
// Why a dish cannot be saved under name (already made by dishName); empty when it can.
QString nameProblem(const ProductBase& base, const QString& name);
// Writes the recipe file, creating the recipes folder when it is missing; on
// failure the old file stays and error says why.
bool save(const ProductBase& base, const QString& name, const Recipe& recipe, QString* error);

// The dish as a user product: the first user row of exactly that name takes
// the values and the GI, or a new row is added. Marks the user table as changed.
void storeAsProduct(ProductBase& base, const QString& name, const QStringList& per100g, const QString& gi);

} // namespace RecipeFiles
