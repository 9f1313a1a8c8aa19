/*
 * Turns the texts typed into the new-product editor into what the program uses. computeKcal parses
 * the typed proteins, fats and carbohydrates and asks the energy factors for their energy. check
 * refuses an empty or line-breaking name and normalises the four numbers into the six fields that
 * are stored. contribution maps those six fields, in check's order, onto the keys of a
 * contribution request, followed by the user's name and the program version.
 */
#include "products/NewProduct.h"

#include "core/Fields.h"
#include "core/Numbers.h"
#include "core/ProgramVersion.h"

#include <QCoreApplication>

NewProduct::Kcal NewProduct::computeKcal(const EnergyFactors& factors) const
{
    Kcal result;
    Nutrients typed;
    // Pairs each typed text with the member of typed that it fills, so that one loop serves all
    // three nutrients.
    const QPair<const QString*, double*> fields[]
        = { { &proteins, &typed.proteins }, { &fats, &typed.fats }, { &carbohydrates, &typed.carbs } };
    for (const auto& [text, value] : fields) {
        // An empty text leaves its member of typed untouched.
        if (text->isEmpty())
            continue;
        const DecimalResult number = ParseDecimal(*text);
        // The first text that does not parse ends the loop; ok stays false and text stays empty,
        // so no partial energy is given.
        if (!number.ok) {
            result.error = number.error;
            return result;
        }
        *value = number.value;
    }
    result.ok = true;
    result.text = FormatNum(2, factors.energyOf(typed));
    return result;
}

NewProduct::Checked NewProduct::check() const
{
    Checked result;
    const QString storedName = name.trimmed();
    if (storedName.isEmpty()) {
        result.error = QCoreApplication::translate("NewProduct", "Введите название продукта.");
        return result;
    }
    // gi goes into the stored line exactly as typed, so it must not break that line either.
    if (BreaksStoredLine(storedName) || BreaksStoredLine(gi)) {
        result.error = StoredLineRefusal();
        return result;
    }
    result.fields.append(storedName);
    // Proteins, fats and carbohydrates, then kcal.
    const QString* numbers[] = { &proteins, &fats, &carbohydrates, &kcal };
    bool allZero = true;
    for (int i = 0; i < 4; ++i) {
        QString number = *numbers[i];
        // "," is the stored decimal separator, so "2.5" is parsed and stored as "2,5".
        number.replace(u'.', u',');
        if (number.isEmpty())
            number = QStringLiteral("0");
        const DecimalResult parsed = ParseDecimal(number);
        if (!parsed.ok) {
            result.error = parsed.error;
            // Clearing the fields means a caller never gets a half-filled list alongside an error.
            result.fields.clear();
            return result;
        }
        // Only proteins, fats and carbohydrates decide noNutrients, so a product with "0" for all
        // three and kcal "120" still gets noNutrients true.
        if (i < 3)
            allZero = allZero && parsed.value == 0;
        result.fields.append(number);
    }
    result.fields.append(gi);
    result.noNutrients = allZero;
    return result;
}

QList<QPair<QString, QString>> NewProduct::contribution(const QStringList& fields, const QString& userName)
{
    // value() gives an empty text for a missing index; indices follow check's order: name, three
    // nutrients, kcal, gi.
    return { { QStringLiteral("name"), fields.value(0) }, { QStringLiteral("bel"), fields.value(1) },
        { QStringLiteral("jir"), fields.value(2) }, { QStringLiteral("ugl"), fields.value(3) },
        { QStringLiteral("kk"), fields.value(4) }, { QStringLiteral("gi"), fields.value(5) },
        { QStringLiteral("im"), userName + QLatin1String(" | ") + QLatin1String(ProgramVersion) } };
}
