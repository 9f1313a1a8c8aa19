/*
 * Turns products and typed quantities into diary row cells and back. Products are found by name,
 * first in the user's table and then in the shipped one. Their values per 100 g are scaled to a
 * quantity, with proteins, fats and carbohydrates formatted to two decimals and kcal rounded. New
 * rows come from the entry line, changed quantities rewrite a row in place, and a row can be
 * copied as a semicolon-separated line and pasted back.
 */
#include "diary/DiaryEntries.h"

#include "core/DayGrids.h"
#include "core/Fields.h"
#include "core/Numbers.h"
#include "core/TextCompare.h"
#include "core/TextGrid.h"
#include "products/ProductBase.h"

#include <QRegularExpression>

namespace {

QString orZero(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString numberOrZero(const QString& text)
{
    // Text that parses is kept as typed, not reformatted; anything else becomes "0".
    return ParseDecimal(text).ok ? text : QStringLiteral("0");
}

bool findIn(const TextGrid& table, const QString& name, CurrentProduct* product)
{
    static const TextCompare compare;
    for (int r = 1; r < table.rows(); ++r) {
        // The first row whose name matches wins, so a later row with the same name is never
        // reached.
        if (!compare.equalIgnoringCase(table.cell(r, 0), name))
            continue;
        const auto value = [&](int column) { return ParseDecimal(table.cell(r, column)).value; };
        *product = { table.cell(r, 0), { value(1), value(2), value(3), value(4) }, table.cell(r, 5) };
        return true;
    }
    return false;
}

// The proteins, fats and carbohydrates of an entry cut to 2 decimals; its kcal
// and bread units are left to the caller, which rounds them its own way.
QuantityValues gramValues(const Nutrients& entry)
{
    QuantityValues values;
    values.ok = true;
    values.proteins = FormatNum(2, entry.proteins);
    values.fats = FormatNum(2, entry.fats);
    values.carbs = FormatNum(2, entry.carbs);
    return values;
}

} // namespace

bool ProductOfRow(const QStringList& cells, CurrentProduct* product, QString* error)
{
    double values[4] = {};
    for (int i = 0; i < 4; ++i) {
        // A missing column reads as empty text through value(); the first value that fails to
        // parse stops the loop and leaves product untouched.
        const DecimalResult value = ParseDecimal(cells.value(i + 1));
        if (!value.ok) {
            *error = value.error;
            return false;
        }
        values[i] = value.value;
    }
    *product = { cells.value(0), { values[0], values[1], values[2], values[3] }, cells.value(5) };
    return true;
}

bool FindProduct(const ProductBase& base, const QString& name, CurrentProduct* product, bool* fromUserTable)
{
    *fromUserTable = findIn(base.UserTable, name, product);
    return *fromUserTable || findIn(base.ShippedTable, name, product);
}

QuantityValues ValuesForQuantity(
    const QString& grams, const CurrentProduct& product, const QString& breadUnitGrams)
{
    const DecimalResult g = ParseDecimal(grams);
    // Empty or unparsed grams give the default QuantityValues, with ok false and every field
    // empty.
    if (grams.isEmpty() || !g.ok)
        return QuantityValues();
    const Nutrients entry = product.per100g.forGrams(g.value);
    QuantityValues values = gramValues(entry);
    // The kcal of the entry line is always a whole number, whatever table the product came from.
    values.kcal = QString::number(RoundHalfEven(entry.kcal));
    // The bread units of the entry line follow the carbohydrates as shown.
    values.breadUnits = BreadUnits(ParseDecimal(values.carbs).value, breadUnitGrams);
    return values;
}

QStringList NewEntryRow(const EntryFields& fields, const CurrentProduct& product)
{
    QStringList row(DiaryColumn::Count);
    row[DiaryColumn::Time] = fields.time;
    row[DiaryColumn::Name] = StoredField(fields.name);
    row[DiaryColumn::Grams] = fields.grams;
    // Empty nutrient fields are stored as "0", while grams and kcal go in as given.
    row[DiaryColumn::Proteins] = orZero(fields.proteins);
    row[DiaryColumn::Fats] = orZero(fields.fats);
    row[DiaryColumn::Carbs] = orZero(fields.carbs);
    row[DiaryColumn::Kcal] = fields.kcal;
    row[DiaryColumn::GI] = product.gi;
    const DecimalResult gi = ParseDecimal(product.gi);
    if (!product.gi.isEmpty() && gi.ok)
        row[DiaryColumn::GL] = QString::number(RoundHalfEven(gi.value * product.per100g.carbs / 100));
    // Only an empty field or the exact text "0" counts as no carbohydrates, and the bread units
    // are then "0" whatever their field holds.
    const bool hasCarbs = !fields.carbs.isEmpty() && fields.carbs != QLatin1String("0");
    row[DiaryColumn::BreadUnits] = hasCarbs ? orZero(fields.breadUnits) : QStringLiteral("0");
    return row;
}

bool ChangeQuantity(
    TextGrid& diary, int row, const QString& grams, const ProductBase& base, const QString& breadUnitGrams)
{
    CurrentProduct product;
    bool user = false;
    // A failed lookup returns before any setCell, so the row stays as it was.
    if (!FindProduct(base, diary.cell(row, DiaryColumn::Name), &product, &user))
        return false;
    const DecimalResult parsed = ParseDecimal(grams);
    // Unparsed grams are computed as 0 g, although the grams cell keeps the text as typed.
    const Nutrients entry = product.per100g.forGrams(parsed.ok ? parsed.value : 0);
    const QuantityValues values = gramValues(entry);
    diary.setCell(row, DiaryColumn::Grams, grams);
    diary.setCell(row, DiaryColumn::Proteins, values.proteins);
    diary.setCell(row, DiaryColumn::Fats, values.fats);
    diary.setCell(row, DiaryColumn::Carbs, values.carbs);
    // A product of the user's own keeps the decimals of its kcal; a shipped one is whole.
    diary.setCell(
        row, DiaryColumn::Kcal, user ? FormatNum(2, entry.kcal) : QString::number(RoundHalfEven(entry.kcal)));
    // A changed quantity takes its bread units from the carbohydrates before they are cut.
    diary.setCell(row, DiaryColumn::BreadUnits,
        product.per100g.carbs != 0 ? BreadUnits(entry.carbs, breadUnitGrams) : "0");
    return true;
}

QString ClipboardLine(const TextGrid& diary, int row)
{
    QStringList fields;
    for (int column : { DiaryColumn::Name, DiaryColumn::Grams, DiaryColumn::Proteins, DiaryColumn::Fats,
             DiaryColumn::Carbs, DiaryColumn::Kcal, DiaryColumn::GI, DiaryColumn::BreadUnits, DiaryColumn::GL,
             DiaryColumn::Comment })
        fields << diary.cell(row, column);
    // The fields are joined with ';' in the order PastedRow reads them, bread units before GL.
    return fields.join(u';');
}

QStringList PastedRow(const QString& clipboard, const QString& time)
{
    // Splitting on CR or LF and taking the first piece keeps only the first line of the clipboard
    // text.
    const QString line = clipboard.split(QRegularExpression(QStringLiteral("[\r\n]"))).constFirst();
    QStringList row(DiaryColumn::Count);
    row[DiaryColumn::Time] = time;
    // Text fields go through StoredField and number fields through numberOrZero, each picked by
    // its index in the line.
    row[DiaryColumn::Name] = StoredField(FieldSplit(line, 0));
    row[DiaryColumn::Grams] = numberOrZero(FieldSplit(line, 1));
    row[DiaryColumn::Proteins] = numberOrZero(FieldSplit(line, 2));
    row[DiaryColumn::Fats] = numberOrZero(FieldSplit(line, 3));
    row[DiaryColumn::Carbs] = numberOrZero(FieldSplit(line, 4));
    row[DiaryColumn::Kcal] = numberOrZero(FieldSplit(line, 5));
    row[DiaryColumn::GI] = StoredField(FieldSplit(line, 6));
    row[DiaryColumn::BreadUnits] = numberOrZero(FieldSplit(line, 7));
    row[DiaryColumn::GL] = StoredField(FieldSplit(line, 8));
    row[DiaryColumn::Comment] = StoredField(FieldSplit(line, 9));
    return row;
}
