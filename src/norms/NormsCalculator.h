#pragma once

#include "core/ProfileSettings.h"
#include "norms/OwnNorm.h"
#include "products/EnergyFactors.h"

#include <QString>
#include <optional>

// What one run of the Profile tab's computation produced, in the order the
// tab shows it. A text left unset keeps what the tab showed before.
struct NormsOutcome
{
    enum class Focus { None, Age, Height };

    QString goalStatus;
    QString adviceText;
    QString bodyFatText;
    std::optional<QString> bmiText;
    std::optional<QString> needText;
    std::optional<QString> waterText;
    // The texts the computation writes into the limit fields while they are automatic.
    std::optional<QString> calorieLimitFill;
    std::optional<QString> waterLimitFill;
    // Set once the needs are known.
    std::optional<double> basalNeed;
    std::optional<double> dailyNeed;
    // The ratio split of the calorie limit; unset while an own norm is in use.
    std::optional<OwnNorm::Split> split;
    // The protein, fat and carbohydrate norms to publish; unset when the run stopped before them.
    std::optional<double> proteins;
    std::optional<double> fats;
    std::optional<double> carbs;
    // Why the run stopped early, and where the user has to look.
    QString message;
    Focus focus = Focus::None;
};

// The norms, the advice and the estimates computed from the profile's fields.
namespace NormsCalculator {

// The profile's fields as the tab holds them. currentWeight is the weight
// the norms are computed with.
NormsOutcome compute(const ProfileSettings& profile, const ProfileSettingsDerived& derived,
    double currentWeight, const EnergyFactors& factors);

struct GoalStatus
{
    QString text;
    QString error;
};

// "До цели: ..." for the status line; empty when either weight is empty.
GoalStatus goalStatus(const QString& weight, const QString& goalWeight);

// The band text that follows the body mass index; empty outside every band.
QString bmiBand(int sex, double bmi);
// The body fat in percent by the circumference method, or nothing when the
// measures are outside the bounds the method holds for.
std::optional<double> bodyFat(int sex, double waist, double neck, double hips, double height);
QString bodyFatBand(int sex, double percent);
// The factor that turns the basal need into the daily need; 1 without an activity chosen.
double activityFactor(int activity);

} // namespace NormsCalculator
