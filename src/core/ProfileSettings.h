#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// The stored water limit that means "not set by the user".
constexpr int WaterLimitAuto = 1499;

// Everything a profile's settings.ini keeps, with the values a new profile starts from.
struct ProfileSettings
{
    // Profile tab
    QString name;
    int sex = -1; // 0 man, 1 woman, -1 none chosen
    QString height;
    QString weight;
    QString calorieLimit = QStringLiteral("1500");
    QString age;
    QString waterLimit;
    int goal = 0; // 0 lose, 1 keep, 2 gain weight
    int activity = -1;
    QString goalWeight;
    QString waist;
    QString neck;
    QString hips = QStringLiteral("0");

    int activeTab = 0;
    QString theme;
    QString email;
    QString syncAccount;

    // Own norm of proteins, fats and carbohydrates
    bool ownNormInUse = false;
    double ownProteins = 0;
    double ownFats = 0;
    double ownCarbs = 0;
    QString ownNormField1 = QStringLiteral("1");
    QString ownNormField2 = QStringLiteral("1");
    QString ownNormField3 = QStringLiteral("4");

    // Options
    bool minimiseToTray = false;
    bool subtractBurned = false;
    bool productHistory = false;
    bool burnerHistory = false;
    bool breadUnitsOff = true;
    bool giOff = true;
    bool mealsEarliestFirst = false;
    bool commentColumnOff = true;
    bool themeOff = false;
    bool extendedBordersOff = true;
    bool showEachEntryTime = false;
    bool showSubtotals = true;
    bool autoUpdate = true;
    bool showEachReadingTime = false;
    bool noSharedBase = false;
    bool roundEnergy = false;
    QString breadUnitGrams = QStringLiteral("12");
    QString mealGap = QStringLiteral("60");
    QString statsPeriod = QStringLiteral("30");

    QStringList measurementNames = defaultMeasurementNames();
    QVector<int> statsColumnWidths = QVector<int>(14, 64);
    QVector<int> mealsColumnWidths = { 44, 220, 50, 50, 50, 60, 50, -1, -1, -1, 24, -1 };

    static QStringList defaultMeasurementNames();
};

// Values derived from the file that the rest of the program uses directly.
struct ProfileSettingsDerived
{
    int calorieLimitInUse = 0;
    int storedWaterLimit = WaterLimitAuto;
};

// Actions that run at the moment their line is applied.
struct ProfileSettingsActions
{
    std::function<void()> sexChanged;
    std::function<void()> calorieLimitChanged;
    std::function<void()> ownNormReset;
};

namespace ProfileSettingsFile {

constexpr int LineCount = 48;

QStringList toLines(const ProfileSettings& settings);

struct ApplyResult
{
    bool applied = false; // false: the file had 5 lines or fewer and nothing was taken
    QString error; // the number parser's message of the line that stopped the reading
};

// Applies the lines in the program's reading order. A line that must be a
// number and is not stops the reading there; the lines before it stay applied.
ApplyResult apply(const QStringList& lines, ProfileSettings& settings, ProfileSettingsDerived& derived,
    const ProfileSettingsActions& actions);

} // namespace ProfileSettingsFile
