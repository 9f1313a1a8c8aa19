#pragma once

#include "core/Nutrients.h"

#include <QString>
#include <QStringList>

class ProductBase;
class TextGrid;

// The product chosen for the next entry.
struct CurrentProduct
{
    QString name;
    Nutrients per100g;
    QString gi;
};

// The product of a table row (name, proteins, fats, carbohydrates and kcal per
// 100 g, GI); false with the number parser's message when a value is not a number.
bool ProductOfRow(const QStringList& cells, CurrentProduct* product, QString* error);

// A product of the user table or, failing that, of the shipped table, by name without regard to case.
bool FindProduct(const ProductBase& base, const QString& name, CurrentProduct* product, bool* fromUserTable);

// The value fields of the entry line for a quantity; ok is false when the grams
// are empty or not a number, and the fields are then empty.
struct QuantityValues
{
    bool ok = false;
    QString proteins;
    QString fats;
    QString carbs;
    QString kcal;
    QString breadUnits;
};

QuantityValues ValuesForQuantity(
    const QString& grams, const CurrentProduct& product, const QString& breadUnitGrams);

// What the entry line holds when "Съесть" is pressed.
struct EntryFields
{
    QString name;
    QString grams;
    QString proteins;
    QString fats;
    QString carbs;
    QString kcal;
    QString breadUnits;
    QString time; // "hh:mm"
};

// The cells of a new diary row. GL is the load of 100 g of the product.
QStringList NewEntryRow(const EntryFields& fields, const CurrentProduct& product);

// Rewrites grams and values of a diary row for a new quantity of its product;
// false when the product is in neither table and the row stays as it was.
bool ChangeQuantity(
    TextGrid& diary, int row, const QString& grams, const ProductBase& base, const QString& breadUnitGrams);

// One entry as the clipboard carries it: name;grams;proteins;fats;carbohydrates;kcal;GI;bread
// units;GL;comment
QString ClipboardLine(const TextGrid& diary, int row);
// The cells of a pasted entry at the given time; number fields that are empty
// or not numbers become "0", and only the first line of the text is used.
QStringList PastedRow(const QString& clipboard, const QString& time);
