/*
 * Checks NormsCalculator::compute on complete and incomplete profiles, plus its BMI band, body-fat
 * band and goal helpers, through Qt Test data-driven slots. Each _data slot fills a table whose
 * rows its partner slot reads back with QFETCH, one run per row. Most rows start from man() and
 * change one field, then go through the local compute helper, which fixes the current weight at
 * 80, a profile with no limits of its own and unrounded energy unless told otherwise. Expected
 * texts are compared whole and use a comma as the decimal separator, so any change to wording or
 * number format fails here.
 */
#include "norms/NormsCalculator.h"

#include <QTest>

// Lets addColumn<ProfileSettings> and QFETCH(ProfileSettings, ...) carry the struct through the
// test table's QVariant.
Q_DECLARE_METATYPE(ProfileSettings)

namespace {

// The whole advice expected when any main input is missing; missingMainInputs compares against it
// exactly.
const QString kFillIn = QStringLiteral("Заполните основные поля! (пол, возраст, рост, вес, активность)");
// Man's and woman's forms of the same advice; in the texts rows it appears for activity 2, 1, 0
// and -1, but not for activity 3.
const QString kMoreActive = QStringLiteral("Будьте более активным и делайте физические упражнения.");
const QString kMoreActiveWoman = QStringLiteral("Будьте более активной и делайте физические упражнения.");
// Appears in the advice of every complete profile in the texts rows, whatever the activity.
const QString kExercise = QStringLiteral("Делайте упражнения хотя бы 30 мин в день.");

// A complete profile: a man of 30 years, 180 cm, 80 kg, moderately active, who wants to lose weight.
ProfileSettings man()
{
    // The goal is left at its default, which the first texts row expects to give the advice that
    // limits the diet.
    ProfileSettings p;
    p.sex = 0;
    p.age = "30";
    p.height = "180";
    p.weight = "80";
    p.activity = 3;
    return p;
}

// A profile that has no limits of its own yet.
ProfileSettingsDerived automatic()
{
    // A calorie limit in use of 0 lets compute offer its own limit, and WaterLimitAuto lets it
    // offer water too, as the first limitFields row shows.
    return ProfileSettingsDerived { 0, WaterLimitAuto };
}

NormsOutcome compute(const ProfileSettings& p, double currentWeight = 80,
    const ProfileSettingsDerived& derived = automatic(), bool roundEnergy = false)
{
    // forRounding picks the energy per gram used to split a limit; only the own-limit case in
    // normsFollowTheFilledLimitOrTheOwnNorm passes true, where 4/9/4 is checked.
    return NormsCalculator::compute(p, derived, currentWeight, EnergyFactors::forRounding(roundEnergy));
}

QString lines(const QStringList& parts)
{
    // The advice text is several lines joined by '\n', so rows build it from parts.
    return parts.join(u'\n');
}

} // namespace

// Qt Test runs each xxx_data slot first to build rows, then its partner once per row; slots
// without _data run once.
class TestNormsCalculator : public QObject
{
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void missingMainInputs_data();
    void missingMainInputs();
    void wrongInputStops_data();
    void wrongInputStops();
    void limitFields_data();
    void limitFields();
    void normsFollowTheFilledLimitOrTheOwnNorm();
    void bmiBands_data();
    void bmiBands();
    void bodyFat_data();
    void bodyFat();
    void bodyFatBands_data();
    void bodyFatBands();
    void goalStatus_data();
    void goalStatus();
};

// limitFill is the calorie figure compute offers to fill into the limit field; the other columns
// are the displayed texts.
void TestNormsCalculator::texts_data()
{
    QTest::addColumn<ProfileSettings>("profile");
    QTest::addColumn<double>("weight");
    QTest::addColumn<QString>("bmi");
    QTest::addColumn<QString>("need");
    QTest::addColumn<QString>("advice");
    QTest::addColumn<QString>("water");
    QTest::addColumn<QString>("limitFill");

    // 80 / 1.8² = 24.69 is shown as 24,6, so the BMI is cut to one decimal; the limit 2761.4 × 0.8
    // = 2209.1 gives 2209, and 80 kg gives protein 64 (0.8 g/kg), fat 40 (0.5 g/kg) and water 1680
    // (21 ml/kg).
    QTest::newRow("man, moderate activity, losing weight")
        << man() << 80.0 << "ИМТ: 24,6 (избыточная масса тела, предожирение)"
        << "Суточная норма калорий: 2761,4 ккал"
        << lines({ "Ограничьте Вашу диету 2209 ккал в день.", kExercise,
               "Потребляйте минимум 64 г белков в день.", "Жиров 40 г в день." })
        << "Суточная норма чистой воды: 1680 мл"
        << "2209";

    ProfileSettings keep = man();
    keep.goal = 1;
    // Keeping weight offers the whole need, 2761,4 in the advice and 2761 as the fill.
    QTest::newRow("keeping weight names the daily need")
        << keep << 80.0 << "ИМТ: 24,6 (избыточная масса тела, предожирение)"
        << "Суточная норма калорий: 2761,4 ккал"
        << lines({ "Рекомендуется установить дневной лимит в 2761,4 ккал", kExercise,
               "Потребляйте минимум 64 г белков в день.", "Жиров 40 г в день." })
        << "Суточная норма чистой воды: 1680 мл"
        << "2761";

    ProfileSettings gain = man();
    gain.goal = 2;
    // 2761.4 × 1.2 = 3313.68 appears as 3313,7 in the advice and 3314 as the fill.
    QTest::newRow("gaining weight names the upper limit")
        << gain << 80.0 << "ИМТ: 24,6 (избыточная масса тела, предожирение)"
        << "Суточная норма калорий: 2761,4 ккал"
        << lines({ "Рекомендуется установить дневной лимит не менее 3313,7 ккал", kExercise,
               "Потребляйте минимум 64 г белков в день.", "Жиров 40 г в день." })
        << "Суточная норма чистой воды: 1680 мл"
        << "3314";

    ProfileSettings woman;
    woman.sex = 1;
    woman.age = "30";
    woman.height = "165";
    woman.weight = "60";
    woman.activity = 1;
    // 60 / 1.65² = 22.04 is shown as 22, so a cut value with a zero decimal drops it; 60 × 0.5 =
    // 30 g of fat.
    QTest::newRow("woman of 60 kg: fat advice 30 g, a whole BMI without decimals")
        << woman << 60.0 << "ИМТ: 22 (нормальный вес)"
        << "Суточная норма калорий: 1586,4 ккал"
        << lines({ "Ограничьте Вашу диету 1269 ккал в день.", kMoreActiveWoman, kExercise,
               "Потребляйте минимум 48 г белков в день.", "Жиров 30 г в день." })
        << "Суточная норма чистой воды: 1260 мл"
        << "1269";

    ProfileSettings small;
    small.sex = 1;
    small.age = "25";
    small.height = "150";
    small.weight = "45";
    small.activity = 0;
    // 1103 × 0.8 = 882.4 is raised to 1200, and 45 × 0.5 = 22.5 g of fat is raised to 30, the
    // lowest fat advice in these rows.
    QTest::newRow("woman whose lower limit is under 1200 is advised 1200")
        << small << 45.0 << "ИМТ: 20 (нормальный вес)"
        << "Суточная норма калорий: 1103 ккал"
        << lines({ "Ограничьте Вашу диету 1200 ккал в день.", kMoreActiveWoman, kExercise,
               "Потребляйте минимум 36 г белков в день.", "Жиров 30 г в день." })
        << "Суточная норма чистой воды: 945 мл"
        << "1200";

    ProfileSettings noWeight = man();
    noWeight.weight = "0";
    noWeight.activity = -1;
    // The current weight passed is 70, and BMI 70 / 1.8² = 21.6 shows it is the one used; 1681.7 ×
    // 0.8 ≈ 1345 is advised as 1500 for this man.
    QTest::newRow("weight 0 computes with 70 kg; no activity chosen is no factor")
        << noWeight << 70.0 << "ИМТ: 21,6 (нормальный вес)"
        << "Суточная норма калорий: 1681,7 ккал"
        << lines({ "Ограничьте Вашу диету 1500 ккал в день.", kMoreActive, kExercise,
               "Потребляйте минимум 56 г белков в день.", "Жиров 35 г в день." })
        << "Суточная норма чистой воды: 1470 мл"
        << "1500";

    ProfileSettings light = man();
    light.activity = 2;
    // 1781.6 × 1.38 ≈ 2458.6, and 2458.6 × 0.8 = 1966.9 gives 1967.
    QTest::newRow("light activity asks for more")
        << light << 80.0 << "ИМТ: 24,6 (избыточная масса тела, предожирение)"
        << "Суточная норма калорий: 2458,6 ккал"
        << lines({ "Ограничьте Вашу диету 1967 ккал в день.", kMoreActive, kExercise,
               "Потребляйте минимум 64 г белков в день.", "Жиров 40 г в день." })
        << "Суточная норма чистой воды: 1680 мл"
        << "1967";

    ProfileSettings young = man();
    young.age = "17";
    // With the BMI text empty the need is still computed: 2860.6 × 0.8 = 2288.5 gives 2288.
    QTest::newRow("under 18 the BMI is not shown")
        << young << 80.0 << ""
        << "Суточная норма калорий: 2860,6 ккал"
        << lines({ "Ограничьте Вашу диету 2288 ккал в день.", kExercise,
               "Потребляйте минимум 64 г белков в день.", "Жиров 40 г в день." })
        << "Суточная норма чистой воды: 1680 мл"
        << "2288";

    ProfileSettings huge = man();
    huge.weight = "1e300";
    // The BMI and need switch to exponent form, and every whole-number output stops at the same
    // bound, 9007199254740992.
    QTest::newRow("absurd weight: every number finite and positive")
        << huge << 1e300 << "ИМТ: 3,08641975e+299 (ожирение 3 степени, морбидное)"
        << "Суточная норма калорий: 1,54845e+301 ккал"
        << lines({ "Ограничьте Вашу диету 9007199254740992 ккал в день.", kExercise,
               "Потребляйте минимум 9007199254740992 г белков в день.", "Жиров 9007199254740992 г в день." })
        << "Суточная норма чистой воды: 9007199254740992 мл"
        << "9007199254740992";

    ProfileSettings tiny;
    tiny.sex = 1;
    tiny.age = "150";
    tiny.height = "50";
    tiny.weight = "3";
    tiny.activity = 1;
    tiny.goal = 1;
    // The need stops at 0 rather than going negative, while protein 3 × 0.8 = 2.4 → 2 and water 3
    // × 21 = 63 still follow the weight.
    QTest::newRow("a need below nothing is no need")
        << tiny << 3.0 << "ИМТ: 12 (выраженный дефицит массы)"
        << "Суточная норма калорий: 0 ккал"
        << lines({ "Рекомендуется установить дневной лимит в 0 ккал", kMoreActiveWoman, kExercise,
               "Потребляйте минимум 2 г белков в день.", "Жиров 30 г в день." })
        << "Суточная норма чистой воды: 63 мл"
        << "0";
}

// No row sets waist or neck, so the body-fat text must stay empty, and no row has bad input, so no
// message.
void TestNormsCalculator::texts()
{
    QFETCH(ProfileSettings, profile);
    QFETCH(double, weight);
    QFETCH(QString, bmi);
    QFETCH(QString, need);
    QFETCH(QString, advice);
    QFETCH(QString, water);
    QFETCH(QString, limitFill);

    // The row's weight is the current weight passed separately from the profile's weight field.
    const NormsOutcome out = compute(profile, weight);
    QCOMPARE(out.message, QString());
    QCOMPARE(out.bmiText, bmi);
    QCOMPARE(out.needText, need);
    QCOMPARE(out.adviceText, advice);
    QCOMPARE(out.waterText, water);
    QCOMPARE(out.calorieLimitFill, limitFill);
    QCOMPARE(out.bodyFatText, QString());
}

// Each row clears exactly one of the four main inputs of an otherwise complete profile.
void TestNormsCalculator::missingMainInputs_data()
{
    QTest::addColumn<ProfileSettings>("profile");
    ProfileSettings p = man();
    p.sex = -1;
    QTest::newRow("no sex chosen") << p;
    p = man();
    p.age.clear();
    QTest::newRow("no age") << p;
    p = man();
    p.height.clear();
    QTest::newRow("no height") << p;
    p = man();
    p.weight.clear();
    QTest::newRow("no weight") << p;
}

void TestNormsCalculator::missingMainInputs()
{
    QFETCH(ProfileSettings, profile);
    // Waist and neck are filled so an empty body-fat text shows that body fat is skipped with the
    // rest, not merely lacking measurements.
    profile.waist = "90";
    profile.neck = "40";
    const NormsOutcome out = compute(profile);
    QCOMPARE(out.adviceText, kFillIn);
    QCOMPARE(out.bmiText, QString());
    QCOMPARE(out.needText, QString());
    QCOMPARE(out.waterText, QString());
    QCOMPARE(out.bodyFatText, QString());
    QCOMPARE(out.message, QString());
    // Every optional output, including the water fill, must be unset when a main input is missing.
    QVERIFY(!out.calorieLimitFill && !out.waterLimitFill && !out.proteins && !out.dailyNeed);
}

// Out-of-range values carry a focus on the offending field; text that is not a number gives the
// parser's message with no focus.
void TestNormsCalculator::wrongInputStops_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");

    const int none = int(NormsOutcome::Focus::None);
    const int age = int(NormsOutcome::Focus::Age);
    const int height = int(NormsOutcome::Focus::Height);
    QTest::newRow("age over 150") << "age"
                                  << "151"
                                  << "Введите правильный возраст." << age;
    QTest::newRow("height over 300") << "height"
                                     << "300,5"
                                     << "Введите правильный рост." << height;
    QTest::newRow("height 0") << "height"
                              << "0"
                              << "Введите правильный рост." << height;
    // The comma is the decimal separator, so a second comma makes the text unparsable rather than
    // out of range.
    QTest::newRow("two commas in the height") << "height"
                                              << "1,2,3"
                                              << "'1,2,3' is not a valid floating point value" << none;
    QTest::newRow("a lone comma as age") << "age"
                                         << ","
                                         << "',' is not a valid floating point value" << none;
    QTest::newRow("a broken weight") << "weight"
                                     << "8,0,0"
                                     << "'8,0,0' is not a valid floating point value" << none;
    QTest::newRow("a broken goal weight") << "goalWeight"
                                          << "7,,5"
                                          << "'7,,5' is not a valid floating point value" << none;
    QTest::newRow("a broken waist") << "waist"
                                    << "9,,0"
                                    << "'9,,0' is not a valid floating point value" << none;
    QTest::newRow("a broken limit stops the split") << "calorieLimit"
                                                    << "1,5,0"
                                                    << "'1,5,0' is not a valid floating point value" << none;
}

void TestNormsCalculator::wrongInputStops()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(int, focus);

    ProfileSettings p = man();
    p.neck = "40";
    p.waist = "90";
    // Maps each row's field name to the member it overwrites; every row's field must be one of
    // these six keys.
    const QHash<QString, QString*> fields
        = { { "age", &p.age }, { "height", &p.height }, { "weight", &p.weight },
              { "goalWeight", &p.goalWeight }, { "waist", &p.waist }, { "calorieLimit", &p.calorieLimit } };
    *fields.value(field) = text;
    // The limit is the user's own, so that the split reads the broken field.
    const NormsOutcome out = compute(p, 80, { 1500, 2000 });
    // Derived {1500, 2000} is a limit and water limit of the user's own, which keeps the broken
    // limit field in the split.
    QCOMPARE(out.message, message);
    QCOMPARE(int(out.focus), focus);
    // The advice is empty only when the error stops compute before the advice; waist and
    // calorieLimit are read after it is built.
    QCOMPARE(out.adviceText.isEmpty(), field != "waist" && field != "calorieLimit");
    // Body fat is never published on any of these errors, including a broken waist.
    QCOMPARE(out.bodyFatText, QString());
    // Only the body fat comes after the norms.
    QCOMPARE(bool(out.proteins), field == "waist");
}

void TestNormsCalculator::limitFields_data()
{
    QTest::addColumn<int>("limitInUse");
    QTest::addColumn<int>("storedWater");
    QTest::addColumn<QString>("limitFill");
    QTest::addColumn<QString>("waterFill");

    QTest::newRow("new profile: both filled") << 0 << WaterLimitAuto << "2209"
                                              << "1680";
    QTest::newRow("a limit in use stays") << 1500 << WaterLimitAuto << ""
                                          << "1680";
    QTest::newRow("a stored water limit stays") << 0 << 2000 << "2209"
                                                << "";
    // A stored water limit of 1499 is treated as none, so 1680 is offered; 2000 in the row above
    // stays with no water fill.
    QTest::newRow("a stored 1499 ml counts as none") << 1800 << 1499 << ""
                                                     << "1680";
}

void TestNormsCalculator::limitFields()
{
    QFETCH(int, limitInUse);
    QFETCH(int, storedWater);
    QFETCH(QString, limitFill);
    QFETCH(QString, waterFill);

    const NormsOutcome out = compute(man(), 80, { limitInUse, storedWater });
    // value_or turns an unset fill into an empty string, matching the rows that expect no fill.
    QCOMPARE(out.calorieLimitFill.value_or(QString()), limitFill);
    QCOMPARE(out.waterLimitFill.value_or(QString()), waterFill);
    // The advice names the recommendation either way.
    QVERIFY(out.adviceText.startsWith("Ограничьте Вашу диету 2209 ккал в день."));
}

void TestNormsCalculator::normsFollowTheFilledLimitOrTheOwnNorm()
{
    // A new profile splits the limit it has just filled in, not the 1500 the field held.
    NormsOutcome out = compute(man());
    // With no limit in use, the split is of the 2209 just filled in.
    QVERIFY(out.split && out.proteins);
    QCOMPARE(*out.proteins, 90.0);
    QCOMPARE(*out.fats, 40.0);
    QCOMPARE(*out.carbs, 359.0);
    // The basal need from which 2761.4 ≈ 1781.6 × 1.55 was built for activity 3.
    QCOMPARE(*out.basalNeed, 1781.6);

    // A limit of the user's own is split as it stands, with the energy of 4/9/4.
    out = compute(man(), 80, { 1500, WaterLimitAuto }, true);
    // 62 × 4 + 28 × 9 + 250 × 4 = 248 + 252 + 1000 = 1500, the limit in use.
    QCOMPARE(*out.proteins, 62.0);
    QCOMPARE(*out.fats, 28.0);
    QCOMPARE(*out.carbs, 250.0);

    // An own norm is published as it was set, and no ratio is split.
    ProfileSettings own = man();
    // An own norm in use is published unchanged, 100.5 included, with no split.
    own.ownNormInUse = true;
    own.ownProteins = 100.5;
    own.ownFats = 50;
    own.ownCarbs = 200;
    out = compute(own);
    QVERIFY(!out.split);
    QCOMPARE(*out.proteins, 100.5);
    QCOMPARE(*out.carbs, 200.0);

    // Without a ratio the norms stay as they were.
    ProfileSettings noRatio = man();
    // Clearing this field alone is what stops the split here; the water text is still produced.
    noRatio.ownNormField2.clear();
    out = compute(noRatio);
    QVERIFY(!out.split && !out.proteins);
    QCOMPARE(out.waterText, QStringLiteral("Суточная норма чистой воды: 1680 мл"));
}

// Rows sit on each side of a boundary, e.g. woman 24.89 normal and 24.9 overweight, man 18.99 and
// 19; each band starts with a space because it follows the BMI value in the BMI text.
void TestNormsCalculator::bmiBands_data()
{
    QTest::addColumn<int>("sex");
    QTest::addColumn<double>("bmi");
    QTest::addColumn<QString>("band");

    QTest::newRow("woman 15.99") << 1 << 15.99 << " (выраженный дефицит массы)";
    QTest::newRow("woman 16") << 1 << 16.0 << " (недостаточная масса тела)";
    QTest::newRow("woman 17.9") << 1 << 17.9 << " (нормальный вес)";
    QTest::newRow("woman 24.89") << 1 << 24.89 << " (нормальный вес)";
    QTest::newRow("woman 24.9") << 1 << 24.9 << " (избыточная масса тела, предожирение)";
    QTest::newRow("woman 29.9") << 1 << 29.9 << " (ожирение 1 степени)";
    QTest::newRow("woman 34.9") << 1 << 34.9 << " (ожирение 2 степени)";
    QTest::newRow("woman 39.9") << 1 << 39.9 << "";
    QTest::newRow("woman 40") << 1 << 40.0 << "";
    QTest::newRow("woman 40.01") << 1 << 40.01 << " (ожирение 3 степени, морбидное)";
    QTest::newRow("man 18.99") << 0 << 18.99 << " (недостаточный вес)";
    QTest::newRow("man 19") << 0 << 19.0 << " (нормальный вес)";
    QTest::newRow("man 24") << 0 << 24.0 << " (избыточная масса тела, предожирение)";
    QTest::newRow("man 30") << 0 << 30.0 << " (ожирение 1 степени)";
    QTest::newRow("man 34.9") << 0 << 34.9 << " (ожирение 2 степени)";
    QTest::newRow("man 39.99") << 0 << 39.99 << " (ожирение 2 степени)";
    QTest::newRow("man 40") << 0 << 40.0 << "";
    QTest::newRow("man 40.01") << 0 << 40.01 << " (ожирение 3 степени, морбидное)";
}

void TestNormsCalculator::bmiBands()
{
    QFETCH(int, sex);
    QFETCH(double, bmi);
    QFETCH(QString, band);
    // bmiBand takes the sex and a ready BMI, with no profile involved.
    QCOMPARE(NormsCalculator::bmiBand(sex, bmi), band);
}

// Men's rows pass "0" for hips since only women's hips are range-checked; every rejected
// measurement yields an empty text, not a message.
void TestNormsCalculator::bodyFat_data()
{
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("waist");
    QTest::addColumn<QString>("neck");
    QTest::addColumn<QString>("hips");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("text");

    // The text is the percentage on one line and its band on the next, here 18,3% in the man's
    // 16-19% band.
    QTest::newRow("man 90/40, 180 cm") << 0 << "90"
                                       << "40"
                                       << "0"
                                       << "180"
                                       << "Приблизительно жира в организме: 18,3%\n16-19% хорошо";
    QTest::newRow("woman 70/32/95, 165 cm") << 1 << "70"
                                            << "32"
                                            << "95"
                                            << "165"
                                            << "Приблизительно жира в организме: 24,8%\n23-25% хорошо";
    // A waist equal to the height (180) and a neck of 60 are both accepted, so both upper bounds
    // include their end.
    QTest::newRow("bounds are inclusive")
        << 0 << "180"
        << "60"
        << "0"
        << "180"
        << "Приблизительно жира в организме: 52,8%\n> 25% большой процент жира";
    // An empty hips field leaves a woman with no estimate.
    QTest::newRow("hips field empty") << 1 << "70"
                                      << "32"
                                      << ""
                                      << "165"
                                      << "";
    QTest::newRow("woman's hips under 45") << 1 << "70"
                                           << "32"
                                           << "44"
                                           << "165"
                                           << "";
    QTest::newRow("woman's hips over 200") << 1 << "70"
                                           << "32"
                                           << "201"
                                           << "165"
                                           << "";
    QTest::newRow("waist under 45") << 0 << "44"
                                    << "30"
                                    << "0"
                                    << "180"
                                    << "";
    QTest::newRow("waist over the height") << 0 << "181"
                                           << "40"
                                           << "0"
                                           << "180"
                                           << "";
    QTest::newRow("neck under 20") << 0 << "90"
                                   << "19"
                                   << "0"
                                   << "180"
                                   << "";
    QTest::newRow("neck over 60") << 0 << "90"
                                  << "61"
                                  << "0"
                                  << "180"
                                  << "";
    // Equal waist and neck fail, so a man's waist must be wider than his neck.
    QTest::newRow("man's waist no wider than his neck") << 0 << "55"
                                                        << "55"
                                                        << "0"
                                                        << "180"
                                                        << "";
    // This waist, neck and height give an estimate below zero, which yields no text instead of a
    // band.
    QTest::newRow("estimate below nothing") << 0 << "60"
                                            << "40"
                                            << "0"
                                            << "200"
                                            << "";
}

// The height is set per row because the waist bound depends on it; age, weight and activity stay
// from man().
void TestNormsCalculator::bodyFat()
{
    QFETCH(int, sex);
    QFETCH(QString, waist);
    QFETCH(QString, neck);
    QFETCH(QString, hips);
    QFETCH(QString, height);
    QFETCH(QString, text);

    ProfileSettings p = man();
    p.sex = sex;
    p.height = height;
    p.waist = waist;
    p.neck = neck;
    p.hips = hips;
    const NormsOutcome out = compute(p);
    // Out-of-range measurements never set a message; they only leave the body-fat text empty.
    QCOMPARE(out.message, QString());
    QCOMPARE(out.bodyFatText, text);
}

// Upper ends are inclusive: woman 31 stays in 25-31% and 31.1 moves above; man 25 stays in 19-25%
// and 25.1 moves above.
void TestNormsCalculator::bodyFatBands_data()
{
    QTest::addColumn<int>("sex");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("band");

    QTest::newRow("woman 31.1") << 1 << 31.1 << "> 31% большой процент жира";
    QTest::newRow("woman 31") << 1 << 31.0 << "25-31% средний процент жира";
    QTest::newRow("woman 25") << 1 << 25.0 << "23-25% хорошо";
    QTest::newRow("woman 23") << 1 << 23.0 << "15-23% очень хорошо";
    QTest::newRow("woman 15") << 1 << 15.0 << "10-13% только необходимый жир";
    QTest::newRow("woman 10") << 1 << 10.0 << "< 10% недостаток жира";
    QTest::newRow("man 25.1") << 0 << 25.1 << "> 25% большой процент жира";
    QTest::newRow("man 25") << 0 << 25.0 << "19-25% удовлетворительно";
    QTest::newRow("man 19") << 0 << 19.0 << "16-19% хорошо";
    QTest::newRow("man 16") << 0 << 16.0 << "10-16% очень хорошо";
    QTest::newRow("man 10") << 0 << 10.0 << "< 10% недостаток жира";
}

void TestNormsCalculator::bodyFatBands()
{
    QFETCH(int, sex);
    QFETCH(double, percent);
    QFETCH(QString, band);
    QCOMPARE(NormsCalculator::bodyFatBand(sex, percent), band);
}

// The remaining distance is shown without sign either way and followed by " | "; an empty weight
// or goal gives no text and no error.
void TestNormsCalculator::goalStatus_data()
{
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("goal");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");

    QTest::newRow("to lose") << "80"
                             << "75"
                             << "До цели: 5 кг | "
                             << "";
    // 82.555 − 80 = 2.555 is shown as 2,55, so the distance is cut, not rounded, to two decimals.
    QTest::newRow("to gain, cut to 2 decimals") << "80"
                                                << "82,555"
                                                << "До цели: 2,55 кг | "
                                                << "";
    // Reaching the goal still shows the distance, as 0.
    QTest::newRow("there") << "80"
                           << "80"
                           << "До цели: 0 кг | "
                           << "";
    QTest::newRow("no goal") << "80"
                             << ""
                             << ""
                             << "";
    QTest::newRow("no weight") << ""
                               << "75"
                               << ""
                               << "";
    // Only unparsable text sets an error, with the parser's message and no text.
    QTest::newRow("broken goal") << "80"
                                 << "7,,5"
                                 << ""
                                 << "'7,,5' is not a valid floating point value";
}

void TestNormsCalculator::goalStatus()
{
    QFETCH(QString, weight);
    QFETCH(QString, goal);
    QFETCH(QString, text);
    QFETCH(QString, error);
    // goalStatus works on the two texts directly, without a ProfileSettings.
    const NormsCalculator::GoalStatus status = NormsCalculator::goalStatus(weight, goal);
    QCOMPARE(status.text, text);
    QCOMPARE(status.error, error);
}

// Builds a QCoreApplication and runs every private slot; the moc include after it is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestNormsCalculator)
#include "tst_normscalculator.moc"
