/*
 * Keeps the Norms record and the texts of the last computation for the open profile and day. The
 * Profile tab's setters write into the profile's settings, then either recompute through
 * NormsCalculator or update only what they touch. publish copies the in-use calorie limit into the
 * norms and emits changed. A loaded day or a weight change triggers compute, and opening or
 * closing the profile resets the water gauge and publishes again. Messages go out through Prompts,
 * and a computation that stopped emits computationStopped after its message.
 */
#include "norms/NormsModel.h"

#include "core/Numbers.h"
#include "core/OpenDay.h"
#include "core/Profile.h"
#include "core/Prompts.h"

NormsModel::NormsModel(Profile& profile, OpenDay& day, Prompts& prompts, QObject* parent)
    : QObject(parent)
    , m_profile(profile)
    , m_day(day)
    , m_prompts(prompts)
{
    // A loaded day or a changed weight recomputes everything, since the norms use the day's
    // weight; compute itself does nothing while no day is open.
    connect(&m_day, &OpenDay::dayLoaded, this, &NormsModel::compute);
    connect(&m_day, &OpenDay::weightChanged, this, &NormsModel::compute);
    connect(&m_profile, &Profile::opened, this, &NormsModel::profileOpened);
    connect(&m_profile, &Profile::closed, this, &NormsModel::profileClosed);
}

ProfileSettingsActions NormsModel::readingActions()
{
    ProfileSettingsActions actions;
    // A sex read from the file recomputes but does not publish by itself. A limit read from the
    // file is split and published at once, as an edit of the field would be.
    actions.sexChanged = [this] { applySex(m_profile.settings.sex); };
    actions.calorieLimitChanged = [this] {
        applyCalorieLimit(m_profile.settings.calorieLimit, true);
        publish();
    };
    return actions;
}

void NormsModel::profileOpened()
{
    // The water gauge counts up to the restored limit; a stored text that is
    // not a number leaves it as it was.
    applyWaterLimit();
    publish();
}

void NormsModel::profileClosed()
{
    // Clears the texts and publishes again, so views drop the closed profile's lines; the numbers
    // change only as far as applyWaterLimit takes them from the settings.
    for (QString* text :
        { &m_goalStatus, &m_adviceText, &m_bodyFatText, &m_bmiText, &m_needText, &m_waterText })
        text->clear();
    applyWaterLimit();
    publish();
}

void NormsModel::compute()
{
    if (!m_day.isOpen())
        return;
    const ProfileSettings& s = m_profile.settings;
    const NormsOutcome outcome = NormsCalculator::compute(
        s, m_profile.derived, m_day.currentWeight(), EnergyFactors::forRounding(s.roundEnergy));
    // The outcome is applied and published before the message is shown, so the tab already holds
    // what the run reached while the person reads why it stopped.
    applyOutcome(outcome);
    publish();
    if (outcome.message.isEmpty())
        return;
    m_prompts.message(outcome.message);
    emit computationStopped(outcome.focus);
}

void NormsModel::retranslate()
{
    if (!m_day.isOpen())
        return;
    const ProfileSettings& s = m_profile.settings;
    const NormsOutcome outcome = NormsCalculator::compute(
        s, m_profile.derived, m_day.currentWeight(), EnergyFactors::forRounding(s.roundEnergy));
    // Only the texts are taken over: no field is filled, no split is counted and no message is
    // shown a second time.
    applyTexts(outcome);
    emit changed();
}

void NormsModel::applyTexts(const NormsOutcome& outcome)
{
    m_goalStatus = outcome.goalStatus;
    m_adviceText = outcome.adviceText;
    m_bodyFatText = outcome.bodyFatText;
    // The three plain texts are always replaced, but the optional ones only when the run set them,
    // so a run that stopped early keeps the earlier index text.
    if (outcome.bmiText)
        m_bmiText = *outcome.bmiText;
    if (outcome.needText)
        m_needText = *outcome.needText;
    if (outcome.waterText)
        m_waterText = *outcome.waterText;
}

void NormsModel::applyOutcome(const NormsOutcome& outcome)
{
    ProfileSettings& s = m_profile.settings;
    applyTexts(outcome);
    // The needs are replaced only when the run got as far as them.
    if (outcome.basalNeed)
        m_norms.basalNeed = *outcome.basalNeed;
    if (outcome.dailyNeed)
        m_norms.dailyNeed = *outcome.dailyNeed;
    // A filled limit is not split here: the run splits on its own.
    if (outcome.calorieLimitFill && *outcome.calorieLimitFill != s.calorieLimit)
        applyCalorieLimit(*outcome.calorieLimitFill, false);
    // The filled text is written into the settings and read back into the gauge; a text that does
    // not parse is reported and the gauge stays as it was.
    if (outcome.waterLimitFill && *outcome.waterLimitFill != s.waterLimit) {
        s.waterLimit = *outcome.waterLimitFill;
        const QString error = applyWaterLimit();
        if (!error.isEmpty())
            m_prompts.message(error);
    }
    // Every split a run makes is counted, so a view shows its balance line again even when it
    // equals the last one.
    if (outcome.split) {
        m_split = *outcome.split;
        ++m_splitCount;
    }
    // run sets proteins, fats and carbs together, so checking proteins covers all three.
    if (outcome.proteins)
        setNutrientNorms(*outcome.proteins, *outcome.fats, *outcome.carbs);
}

void NormsModel::setPersonField(QString ProfileSettings::*field, const QString& text)
{
    m_profile.settings.*field = text;
    compute();
}

// applySex does not publish, and compute publishes only with a day open, so setSex publishes for
// the case where there is none.
void NormsModel::applySex(int sex)
{
    ProfileSettings& s = m_profile.settings;
    s.sex = sex;
    // A woman's hips are measured anew; a man's count as "0".
    if (s.sex != 0)
        s.hips.clear();
    else if (s.hips.isEmpty())
        s.hips = QStringLiteral("0");
    compute();
}

void NormsModel::setSex(int sex)
{
    applySex(sex);
    publish();
}

void NormsModel::setActivity(int activity)
{
    m_profile.settings.activity = activity;
    compute();
}

void NormsModel::setGoal(int goal)
{
    m_profile.settings.goal = goal;
    compute();
}

void NormsModel::setGoalWeight(const QString& text)
{
    ProfileSettings& s = m_profile.settings;
    s.goalWeight = text;
    // Only the goal status is recomputed, not the whole run. On a parse error the empty status is
    // published before the message is shown.
    const NormsCalculator::GoalStatus status = NormsCalculator::goalStatus(s.weight, s.goalWeight);
    m_goalStatus = status.text;
    publish();
    if (!status.error.isEmpty())
        m_prompts.message(status.error);
}

void NormsModel::applyCalorieLimit(const QString& text, bool split)
{
    ProfileSettings& s = m_profile.settings;
    ProfileSettingsDerived& derived = m_profile.derived;
    s.calorieLimit = text;
    const DecimalResult limit = ParseDecimal(text);
    // The gauge counts up to the limit rounded to a whole number, or to 1200 when the text is
    // empty or does not parse; an empty text also drops the in-use limit to 0.
    const int whole = limit.ok ? RoundHalfEvenToInt(limit.value) : 0;
    m_norms.calorieGaugeMaximum = limit.ok ? whole : 1200;
    if (text.isEmpty()) {
        derived.calorieLimitInUse = 0;
        return;
    }
    if (!limit.ok) {
        m_prompts.message(limit.error);
        return;
    }
    // With an own norm the in-use limit follows the field only while a limit is already in use; in
    // other cases typeCalorieLimit or takeCalorieLimit sets it.
    if (s.ownNormInUse && derived.calorieLimitInUse != 0)
        derived.calorieLimitInUse = whole;
    // The norms split from the limit follow it at once.
    if (!s.ownNormInUse && split)
        splitByRatio();
}

void NormsModel::setCalorieLimit(const QString& text)
{
    // The same text again does nothing, so an echo of the field does not split and publish a
    // second time.
    if (text == m_profile.settings.calorieLimit)
        return;
    applyCalorieLimit(text, true);
    publish();
}

void NormsModel::typeCalorieLimit(const QString& text)
{
    const DecimalResult limit = ParseDecimal(text);
    // A text that does not parse, or one that rounds to the limit already in use, changes nothing
    // and publishes nothing.
    if (!limit.ok || m_profile.derived.calorieLimitInUse == RoundHalfEvenToInt(limit.value))
        return;
    m_profile.derived.calorieLimitInUse = RoundHalfEvenToInt(limit.value);
    publish();
}

void NormsModel::takeCalorieLimit()
{
    if (!m_profile.isOpen())
        return;
    const QString text = m_profile.settings.calorieLimit;
    const DecimalResult limit = ParseDecimal(text);
    // A non-empty text that does not parse keeps the in-use limit as it was, but publish still
    // runs.
    if (text.isEmpty())
        m_profile.derived.calorieLimitInUse = 0;
    else if (limit.ok)
        m_profile.derived.calorieLimitInUse = RoundHalfEvenToInt(limit.value);
    publish();
}

QString NormsModel::applyWaterLimit()
{
    const QString text = m_profile.settings.waterLimit;
    if (text.isEmpty()) {
        m_norms.waterLimit = 0;
        m_norms.waterGaugeMaximum = 1500;
        return QString();
    }
    const DecimalResult water = ParseDecimal(text);
    // On a parse error the norms keep their previous water limit and gauge; the caller decides
    // whether to show the message.
    if (!water.ok)
        return water.error;
    m_norms.waterLimit = water.value;
    m_norms.waterGaugeMaximum = RoundHalfEvenToInt(water.value);
    return QString();
}

void NormsModel::setWaterLimit(const QString& text)
{
    if (text == m_profile.settings.waterLimit)
        return;
    m_profile.settings.waterLimit = text;
    const QString error = applyWaterLimit();
    // A limit that does not parse is reported and skips the recomputation.
    if (!error.isEmpty()) {
        m_prompts.message(error);
        return;
    }
    compute();
}

void NormsModel::typeWaterLimit(const QString& text)
{
    const DecimalResult water = ParseDecimal(text);
    // Only the derived value changes, and a text that does not parse stores 0; nothing is
    // published or computed.
    m_profile.derived.storedWaterLimit = water.ok ? RoundHalfEvenToInt(water.value) : 0;
}

bool NormsModel::splitByRatio()
{
    const ProfileSettings& s = m_profile.settings;
    // Returns false on a parse error, which is reported, or when a field is empty or the parts add
    // up to nothing. The split is counted even while an own norm is in use, but it replaces the
    // nutrient norms only when none is in use.
    const OwnNorm::Split split = OwnNorm::splitByRatio(s.calorieLimit,
        { s.ownNormField1, s.ownNormField2, s.ownNormField3 }, EnergyFactors::forRounding(s.roundEnergy));
    if (!split.error.isEmpty()) {
        m_prompts.message(split.error);
        return false;
    }
    if (!split.done)
        return false;
    m_split = split;
    ++m_splitCount;
    if (!s.ownNormInUse)
        setNutrientNorms(split.proteins, split.fats, split.carbs);
    return true;
}

void NormsModel::setRatio(const OwnNorm::Ratio& ratio)
{
    ProfileSettings& s = m_profile.settings;
    s.ownNormField1 = ratio.proteins;
    s.ownNormField2 = ratio.fats;
    s.ownNormField3 = ratio.carbs;
    splitByRatio();
    publish();
}

void NormsModel::setOwnNorm(double proteins, double fats, double carbs)
{
    ProfileSettings& s = m_profile.settings;
    s.ownNormInUse = true;
    s.ownProteins = proteins;
    s.ownFats = fats;
    s.ownCarbs = carbs;
    // The norms hold even while the profile is not complete enough to compute.
    setNutrientNorms(proteins, fats, carbs);
    publish();
    compute();
}

void NormsModel::setStandardNorm()
{
    // setRatio runs while the own-norm flag still holds its old value, so with an own norm in use
    // the split is counted but its grams are not taken; clearing the flag and computing lets run
    // split again and publish them.
    setRatio(OwnNorm::standardRatio());
    m_profile.settings.ownNormInUse = false;
    compute();
}

void NormsModel::setNutrientNorms(double proteins, double fats, double carbs)
{
    m_norms.proteins = proteins;
    m_norms.fats = fats;
    m_norms.carbs = carbs;
}

void NormsModel::publish()
{
    // The limit the diary uses is set here from the in-use value, never from the field's text.
    m_norms.calorieLimit = m_profile.derived.calorieLimitInUse;
    emit changed();
}
