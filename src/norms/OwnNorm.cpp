/*
 * Splits a calorie limit into grams of protein, fat and carbohydrate by a three-part ratio, and
 * builds the dialog's lines: one per gram field, the total and the list of preset ratios. Every
 * input is text that goes through ParseDecimal, and its message is returned in the result instead
 * of being shown here. The presets are fixed, and the first one is the standard ratio.
 */
#include "norms/OwnNorm.h"

#include "core/Numbers.h"

#include <QCoreApplication>
#include <array>

namespace OwnNorm {

namespace {

// The lines of the dialog are the interface's, in its language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(OwnNorm)
};

struct Preset
{
    const char* split;
    const char* proteins;
    const char* fats;
    const char* carbs;
};

// Each preset holds the label shown before its ratio and the three ratio parts as the text the
// ratio fields receive.
constexpr std::array<Preset, 11> kPresets = { {
    { "(16/16/66)", "1", "1", "4" },
    { "(16/19/64)", "1", "1,2", "4" },
    { "(15/17/67)", "1", "1,2", "4,6" },
    { "(17/14/68)", "1", "0,8", "4" },
    { "(16/15/68)", "1", "0,9", "4,2" },
    { "(14/16/70)", "1", "1,1", "4,8" },
    { "(13/17/70)", "1", "1,3", "5,1" },
    { "(30/20/50)", "1,9", "1,3", "3,2" },
    { "(18/27/55)", "1,4", "2,1", "4,3" },
    { "(24/27/49)", "1,5", "1,7", "3" },
    { "(30/30/40)", "3", "3", "4" },
} };

} // namespace

Split splitByRatio(const QString& limit, const Ratio& ratio, const EnergyFactors& factors)
{
    Split split;
    // Any empty text leaves the split not done and without an error. Limit 2000 with ratio 1 : 1 :
    // 4 gives 6 parts of 333.3 kcal; with a protein factor of 4 kcal per gram, that is 83 g of
    // protein.
    if (ratio.proteins.isEmpty() || ratio.fats.isEmpty() || ratio.carbs.isEmpty() || limit.isEmpty())
        return split;
    double values[4] = {};
    const QString* texts[4] = { &limit, &ratio.proteins, &ratio.fats, &ratio.carbs };
    for (int i = 0; i < 4; ++i) {
        const DecimalResult parsed = ParseDecimal(*texts[i]);
        if (!parsed.ok) {
            split.error = parsed.error;
            return split;
        }
        values[i] = parsed.value;
    }
    const double L = values[0];
    const double parts = values[1] + values[2] + values[3];
    // A ratio of nothing but zeros splits nothing.
    if (parts <= 0)
        return split;
    const double unit = L / parts;
    split.done = true;
    split.proteins = RoundHalfEvenToInt(values[1] * unit / factors.protein);
    split.fats = RoundHalfEvenToInt(values[2] * unit / factors.fat);
    split.carbs = RoundHalfEvenToInt(values[3] * unit / factors.carbohydrate);
    // The shares are taken from the rounded grams, so they can differ slightly from the ratio. A
    // limit of 0 rounds every norm to 0 and so never reaches the division by L.
    if (split.proteins != 0 && split.fats != 0 && split.carbs != 0) {
        const auto share = [L](int norm, double factor) { return FormatNum(1, norm * factor * 100 / L); };
        split.balanceLine = share(split.proteins, factors.protein) + QStringLiteral("% / ")
            + share(split.fats, factors.fat) + QStringLiteral("% / ")
            + share(split.carbs, factors.carbohydrate) + u'%';
    }
    return split;
}

GramLine gramLine(const QString& grams, double factor)
{
    GramLine line;
    // An empty field shows only the factor and leaves ok at its default; 50 g with a factor of 9
    // gives 450 kcal.
    if (grams.isEmpty()) {
        line.text = Texts::tr("x %1 = ").arg(DecimalText(factor));
        return line;
    }
    const DecimalResult parsed = ParseDecimal(grams);
    if (!parsed.ok) {
        line.ok = false;
        line.error = parsed.error;
        return line;
    }
    line.kcal = parsed.value * factor;
    line.text = Texts::tr("x %1 = %2 ккал").arg(FormatNum(1, factor), FormatNum(1, line.kcal));
    return line;
}

QString totalLine(double kcalSum, bool fromCarbs)
{
    return (fromCarbs ? Texts::tr("Суммарно: %1 ккал") : Texts::tr("Сумарно: %1 ккал"))
        .arg(FormatNum(1, kcalSum));
}

QStringList presetItems()
{
    QStringList items;
    for (const Preset& p : kPresets) {
        // The ratio columns line up: each number is padded to three characters.
        const auto column = [](const char* n) { return QString::fromLatin1(n).leftJustified(3); };
        QString item = QString::fromLatin1(p.split) + QStringLiteral("  ") + column(p.proteins)
            + QStringLiteral(" : ") + column(p.fats) + QStringLiteral(" : ") + QString::fromLatin1(p.carbs);
        // Every item except the first is padded to 30 characters, after each of the first two
        // ratio parts has been padded to 3, so "1" becomes "1  ".
        if (!items.isEmpty())
            item = item.leftJustified(30);
        items.append(item);
    }
    return items;
}

Ratio preset(int index)
{
    // at() throws for an index outside the 11 presets instead of reading past them.
    const Preset& p = kPresets.at(std::size_t(index));
    return { QString::fromLatin1(p.proteins), QString::fromLatin1(p.fats), QString::fromLatin1(p.carbs) };
}

Ratio standardRatio()
{
    return preset(0);
}

} // namespace OwnNorm
