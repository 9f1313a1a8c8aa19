/*
 * Turns the profile's text fields and the day's weight into the norms, the advice and the estimate
 * texts for one run of the Profile tab. compute wraps run in a try block. number() and run throw
 * Stop as soon as a field does not parse or lies out of range, and compute moves the Stop's
 * message and focus into the outcome while keeping whatever run had already written. run fills the
 * goal status first, then the needs, the index and the advice, then the water and the nutrient
 * split, and the body fat text last, so a stop leaves every later field unset.
 */
#include "norms/NormsCalculator.h"

#include "core/Numbers.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>

namespace NormsCalculator {

namespace {

// The advice texts are the interface's, in its language.
struct Texts
{
    // Gives Texts a static tr in the context NormsCalculator, the same context the
    // QT_TRANSLATE_NOOP entries in bmiBand are marked with, so Texts::tr finds their translations.
    Q_DECLARE_TR_FUNCTIONS(NormsCalculator)
};

// A number field that must be read; the run stops with the parser's message when it does not parse.
struct Stop
{
    QString message;
    NormsOutcome::Focus focus = NormsOutcome::Focus::None;
};

// Throws Stop with the parser's error and no focus, so a field that does not parse ends the run at
// the point where it is read.
double number(const QString& text)
{
    const DecimalResult parsed = ParseDecimal(text);
    if (!parsed.ok)
        throw Stop { parsed.error };
    return parsed.value;
}

QString rounded(double x)
{
    return QString::number(RoundHalfEven(x));
}

QString advice(const ProfileSettings& p, const ProfileSettingsDerived& derived, double weight,
    double dailyNeed, NormsOutcome& out)
{
    // The lower bound is 80% of the need and the upper bound 120%, and the lower one is raised to
    // 1200 kcal for sex 1 and 1500 for sex 0. A need of 1400 with sex 1 gives 1120, raised to
    // 1200; a need of 2000 with sex 0 gives 1600 and 2400.
    double lower = dailyNeed * 80 / 100;
    const double upper = dailyNeed * 120 / 100;
    if (p.sex == 1 && lower < 1200)
        lower = 1200;
    if (p.sex == 0 && lower < 1500)
        lower = 1500;

    QString text;
    double recommended = 0;
    // Goal 1 recommends the daily need itself, goal 2 the upper bound and any other goal the lower
    // one; the recommended value is what goes into the limit field.
    if (p.goal == 1) {
        text = Texts::tr("Рекомендуется установить дневной лимит в ") + FormatNum(1, dailyNeed)
            + Texts::tr(" ккал");
        recommended = dailyNeed;
    } else if (p.goal == 2) {
        text = Texts::tr("Рекомендуется установить дневной лимит не менее ") + FormatNum(1, upper)
            + Texts::tr(" ккал");
        recommended = upper;
    } else {
        text = Texts::tr("Ограничьте Вашу диету ") + rounded(lower) + Texts::tr(" ккал в день.");
        recommended = lower;
    }
    // The field is filled only while no calorie limit is in use, and run then splits this filled
    // text instead of the field's old one.
    if (derived.calorieLimitInUse == 0)
        out.calorieLimitFill = rounded(recommended);

    if (p.activity < 3) {
        text += u'\n'
            + (p.sex == 1 ? Texts::tr("Будьте более активной и делайте физические упражнения.")
                          : Texts::tr("Будьте более активным и делайте физические упражнения."));
    }
    text += u'\n' + Texts::tr("Делайте упражнения хотя бы 30 мин в день.");
    // Protein is 0.8 g per kg and fat 0.5 g per kg with a floor of 30 g: 50 kg gives 40 g of
    // protein and 30 g of fat, since 25 g is below the floor.
    text
        += u'\n' + Texts::tr("Потребляйте минимум ") + rounded(weight * 0.8) + Texts::tr(" г белков в день.");
    text += u'\n' + Texts::tr("Жиров ") + rounded(std::max(weight * 0.5, 30.0)) + Texts::tr(" г в день.");
    return text;
}

QString bodyFatText(const ProfileSettings& p)
{
    // For a man, applySex in NormsModel keeps hips at "0", so an empty hips field does not block
    // his estimate. A measure that does not parse stops the whole run.
    if (p.waist.isEmpty() || p.neck.isEmpty() || p.hips.isEmpty())
        return QString();
    const double waist = number(p.waist);
    const double neck = number(p.neck);
    const double hips = number(p.hips);
    const double height = number(p.height);
    const std::optional<double> fat = bodyFat(p.sex, waist, neck, hips, height);
    if (!fat)
        return QString();
    return Texts::tr("Приблизительно жира в организме: ") + FormatNum(1, *fat) + QStringLiteral("%\n")
        + bodyFatBand(p.sex, *fat);
}

void run(const ProfileSettings& p, const ProfileSettingsDerived& derived, double currentWeight,
    const EnergyFactors& factors, NormsOutcome& out)
{
    // The goal status comes first, so it is shown even when the basic fields are missing; a weight
    // or goal weight that does not parse stops the run here.
    const GoalStatus goal = goalStatus(p.weight, p.goalWeight);
    if (!goal.error.isEmpty())
        throw Stop { goal.error };
    out.goalStatus = goal.text;

    // Here the texts are set to empty values rather than left unset, so the tab clears them; no
    // needs or norms are produced.
    if (p.height.isEmpty() || p.weight.isEmpty() || p.sex < 0 || p.age.isEmpty()) {
        out.adviceText = Texts::tr("Заполните основные поля! (пол, возраст, рост, вес, активность)");
        out.bmiText = QString();
        out.needText = QString();
        out.waterText = QString();
        return;
    }
    // The weight field is parsed only so that a text that does not parse stops the run; the norms
    // use currentWeight instead.
    number(p.weight);
    const double weight = currentWeight;

    const double age = number(p.age);
    if (age > 150)
        throw Stop { Texts::tr("Введите правильный возраст."), NormsOutcome::Focus::Age };
    const double height = number(p.height);
    // A height of 0 has no body mass index; it is as wrong as one over 300 cm.
    if (height > 300 || height <= 0)
        throw Stop { Texts::tr("Введите правильный рост."), NormsOutcome::Focus::Height };

    // Height is in cm and is turned into metres: 70 kg at 175 cm gives 70 / 1.75² = 22.86.
    const double bmi = weight / std::pow(height / 100, 2);
    // A body too small or too old for the formula needs nothing rather than less than nothing.
    const double basal = std::max(0.0, 9.99 * weight + 6.25 * height - 4.92 * age + (p.sex == 1 ? -161 : 5));
    // With sex 0, 70 kg, 175 cm and age 30 the basal need is 699.3 + 1093.75 − 147.6 + 5 =
    // 1650.45, and activity 2 multiplies it by 1.38 to 2277.6.
    const double daily = basal * activityFactor(p.activity);
    out.basalNeed = basal;
    out.dailyNeed = daily;
    // The index and its band are shown only from age 18; below that the text is set to empty.
    out.bmiText = age >= 18 ? Texts::tr("ИМТ: ") + FormatNum(1, bmi) + bmiBand(p.sex, bmi) : QString();
    out.needText = Texts::tr("Суточная норма калорий: ") + FormatNum(1, daily) + Texts::tr(" ккал");
    out.adviceText = advice(p, derived, weight, daily, out);

    // 35 ml per kg scaled by 60/100 is 21 ml per kg: 70 kg gives 1470 ml.
    const double water = weight * 35 * 60 / 100;
    // The field is filled only while the stored limit equals WaterLimitAuto; typeWaterLimit in
    // NormsModel changes that stored value as the user types.
    if (derived.storedWaterLimit == WaterLimitAuto)
        out.waterLimitFill = rounded(water);

    // An own norm is published as it is; otherwise the grams come from splitting the limit by the
    // three ratio fields, and a split that is not done leaves the norms and the split unset.
    if (p.ownNormInUse) {
        out.proteins = p.ownProteins;
        out.fats = p.ownFats;
        out.carbs = p.ownCarbs;
    } else {
        // A limit that advice filled during this run takes the place of the field's old text, so
        // the split matches the limit the tab is about to show.
        const QString limit = out.calorieLimitFill.value_or(p.calorieLimit);
        const OwnNorm::Split split
            = OwnNorm::splitByRatio(limit, { p.ownNormField1, p.ownNormField2, p.ownNormField3 }, factors);
        if (!split.error.isEmpty())
            throw Stop { split.error };
        if (split.done) {
            out.split = split;
            out.proteins = split.proteins;
            out.fats = split.fats;
            out.carbs = split.carbs;
        }
    }

    out.waterText = Texts::tr("Суточная норма чистой воды: ") + rounded(water) + Texts::tr(" мл");
    out.bodyFatText = bodyFatText(p);
}

} // namespace

NormsOutcome compute(const ProfileSettings& profile, const ProfileSettingsDerived& derived,
    double currentWeight, const EnergyFactors& factors)
{
    NormsOutcome out;
    try {
        run(profile, derived, currentWeight, factors, out);
    } catch (const Stop& stop) {
        out.message = stop.message;
        out.focus = stop.focus;
    }
    return out;
}

// A weight that does not parse is reported ahead of the goal weight. The distance has no sign: 80
// and 72 give 8 kg, and so do 72 and 80.
GoalStatus goalStatus(const QString& weight, const QString& goalWeight)
{
    GoalStatus status;
    if (weight.isEmpty() || goalWeight.isEmpty())
        return status;
    const DecimalResult w = ParseDecimal(weight);
    const DecimalResult g = ParseDecimal(goalWeight);
    if (!w.ok || !g.ok) {
        status.error = w.ok ? g.error : w.error;
        return status;
    }
    status.text = Texts::tr("До цели: ") + FormatNum(2, std::abs(w.value - g.value)) + Texts::tr(" кг | ");
    return status;
}

// Returns the first band whose bound lies above the index: a woman at 22 gets the band below 24.9,
// and a man at 24.5 the band below 30.
QString bmiBand(int sex, double bmi)
{
    struct Band
    {
        double below;
        const char* text;
    };
    static const std::array<Band, 6> women = { {
        { 16, QT_TRANSLATE_NOOP("NormsCalculator", " (выраженный дефицит массы)") },
        { 17.9, QT_TRANSLATE_NOOP("NormsCalculator", " (недостаточная масса тела)") },
        { 24.9, QT_TRANSLATE_NOOP("NormsCalculator", " (нормальный вес)") },
        { 29.9, QT_TRANSLATE_NOOP("NormsCalculator", " (избыточная масса тела, предожирение)") },
        { 34.9, QT_TRANSLATE_NOOP("NormsCalculator", " (ожирение 1 степени)") },
        { 39.9, QT_TRANSLATE_NOOP("NormsCalculator", " (ожирение 2 степени)") },
    } };
    static const std::array<Band, 5> men = { {
        { 19, QT_TRANSLATE_NOOP("NormsCalculator", " (недостаточный вес)") },
        { 24, QT_TRANSLATE_NOOP("NormsCalculator", " (нормальный вес)") },
        { 30, QT_TRANSLATE_NOOP("NormsCalculator", " (избыточная масса тела, предожирение)") },
        { 34.9, QT_TRANSLATE_NOOP("NormsCalculator", " (ожирение 1 степени)") },
        { 40, QT_TRANSLATE_NOOP("NormsCalculator", " (ожирение 2 степени)") },
    } };
    const auto find = [bmi](const auto& bands) -> QString {
        for (const Band& band : bands) {
            if (bmi < band.below)
                return Texts::tr(band.text);
        }
        // Only above 40 is morbid; a value between the last band and 40 has no band.
        return bmi > 40 ? Texts::tr(" (ожирение 3 степени, морбидное)") : QString();
    };
    // Only sex 1 uses the women's bands; every other value, including none chosen, uses the men's.
    return sex == 1 ? find(women) : find(men);
}

// Hips are checked only for sex 1, and the waist must lie between 45 and the height. A man with
// waist 85, neck 38 and height 178 has a girth of 47 and a density of about 1.0612, so 495 /
// 1.0612 − 450 ≈ 16.4%.
std::optional<double> bodyFat(int sex, double waist, double neck, double hips, double height)
{
    const auto within = [](double x, double low, double high) { return x >= low && x <= high; };
    if ((sex == 1 && !within(hips, 45, 200)) || !within(waist, 45, height) || !within(neck, 20, 60))
        return std::nullopt;
    const double girth = sex == 1 ? waist + hips - neck : waist - neck;
    // The method needs a girth left over; without it the result is no number at all.
    if (girth <= 0)
        return std::nullopt;
    const double density = sex == 1 ? 1.29579 - 0.35004 * std::log10(girth) + 0.221 * std::log10(height)
                                    : 1.0324 - 0.19077 * std::log10(girth) + 0.15456 * std::log10(height);
    const double percent = 495 / density - 450;
    // Measures the method was not made for can give a share of fat below nothing.
    if (!std::isfinite(percent) || percent <= 0)
        return std::nullopt;
    return percent;
}

// Takes the first bound the percent exceeds, so a boundary value belongs to the band below it: a
// woman at exactly 25 gets the band above 23.
QString bodyFatBand(int sex, double percent)
{
    if (sex == 1) {
        if (percent > 31)
            return Texts::tr("> 31% большой процент жира");
        if (percent > 25)
            return Texts::tr("25-31% средний процент жира");
        if (percent > 23)
            return Texts::tr("23-25% хорошо");
        if (percent > 15)
            return Texts::tr("15-23% очень хорошо");
        if (percent > 10)
            return Texts::tr("10-13% только необходимый жир");
        return Texts::tr("< 10% недостаток жира");
    }
    if (percent > 25)
        return Texts::tr("> 25% большой процент жира");
    if (percent > 19)
        return Texts::tr("19-25% удовлетворительно");
    if (percent > 16)
        return Texts::tr("16-19% хорошо");
    if (percent > 10)
        return Texts::tr("10-16% очень хорошо");
    return Texts::tr("< 10% недостаток жира");
}

double activityFactor(int activity)
{
    static const std::array<double, 6> factors = { 1, 1.2, 1.38, 1.55, 1.73, 1.9 };
    // Activity 0 and any value outside 0 to 5 give 1, so the daily need then equals the basal
    // need.
    return activity >= 0 && activity < int(factors.size()) ? factors.at(std::size_t(activity)) : 1;
}

} // namespace NormsCalculator
