#include "core/ProfileSettings.h"

#include "core/Fields.h"
#include "core/Numbers.h"

QStringList ProfileSettings::defaultMeasurementNames()
{
    return { QStringLiteral("Талия"), QStringLiteral("Грудь"), QStringLiteral("Предплечье"),
        QStringLiteral("Живот"), QStringLiteral("Шея"), QStringLiteral("Л. бицепс"),
        QStringLiteral("П. бицепс"), QStringLiteral("Л. бедро"), QStringLiteral("П. бедро"),
        QStringLiteral("Голень"), QStringLiteral("Ягодицы"), QStringLiteral("Плечи"), QString(), QString(),
        QString(), QString() };
}

namespace ProfileSettingsFile {

namespace {

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString joinFields(const QStringList& fields)
{
    QString line;
    for (const QString& f : fields)
        line += StoredField(f) + u';';
    return line;
}

QString joinWidths(const QVector<int>& widths)
{
    QString line;
    for (const int w : widths)
        line += QString::number(w) + u';';
    return line;
}

// A line that must be a whole number and is not stops the reading.
struct StopReading
{
    QString error;
};

int wholeNumber(const QString& text)
{
    const IntegerResult n = ParseInteger(text);
    // Throwing instead of returning lets a failure in any nested helper unwind to the catch in
    // apply.
    if (!n.ok)
        throw StopReading { n.error };
    return n.value;
}

double decimalNumber(const QString& text)
{
    const DecimalResult n = ParseDecimal(text);
    if (!n.ok)
        throw StopReading { n.error };
    return n.value;
}

void readWidths(const QString& line, int count, QVector<int>& widths)
{
    // Reads at most count fields and never past the vector. The meals widths hold 12 entries, but
    // only the first 7 are read back.
    for (int i = 0; i < count && i < widths.size(); ++i)
        widths[i] = wholeNumber(FieldSplit(line, i));
}

void run(const std::function<void()>& action)
{
    if (action)
        action();
}

} // namespace

// A line that holds one value keeps a ";" (only a list of fields is split on
// it), so that a value such as the limit "200064;" reads back as it was read.
QStringList toLines(const ProfileSettings& s)
{
    // The position of each value here is its index in apply, so a new field must take the same
    // index in both.
    QStringList lines;
    lines << StoredLine(s.name) << QString::number(s.sex) << StoredLine(s.height) << StoredLine(s.weight)
          << StoredLine(s.calorieLimit) << QString::number(s.activeTab) << StoredLine(s.theme)
          << StoredLine(s.age) << flag(s.minimiseToTray) << QStringLiteral("0") << flag(s.subtractBurned)
          << flag(s.productHistory) << StoredLine(s.email) << flag(s.burnerHistory)
          << StoredLine(s.waterLimit) << QString::number(s.goal) << QString::number(s.activity)
          << flag(s.ownNormInUse) << FormatNum(2, s.ownProteins) << FormatNum(2, s.ownFats)
          << FormatNum(2, s.ownCarbs) << QStringLiteral("0") << StoredLine(s.ownNormField1)
          << StoredLine(s.ownNormField2) << StoredLine(s.ownNormField3) << flag(s.breadUnitsOff)
          << flag(s.giOff) << StoredLine(s.goalWeight) << flag(s.mealsEarliestFirst)
          << flag(s.commentColumnOff) << flag(s.themeOff) << joinFields(s.measurementNames)
          << flag(s.extendedBordersOff) << joinWidths(s.statsColumnWidths) << joinWidths(s.mealsColumnWidths)
          << StoredLine(s.statsPeriod) << flag(s.showEachEntryTime) << flag(s.showSubtotals)
          << StoredLine(s.waist) << StoredLine(s.neck) << StoredLine(s.hips) << StoredLine(s.syncAccount)
          << flag(s.autoUpdate) << flag(s.showEachReadingTime) << StoredLine(s.breadUnitGrams)
          << flag(s.noSharedBase) << StoredLine(s.mealGap) << flag(s.roundEnergy);
    return lines;
}

ApplyResult apply(const QStringList& lines, ProfileSettings& s, ProfileSettingsDerived& derived,
    const ProfileSettingsActions& actions)
{
    ApplyResult result;
    if (lines.size() <= 5)
        return result;
    result.applied = true;
    // From six lines on, a missing line reads as an empty text, so a short file still passes
    // through every step.
    const auto line = [&lines](int i) { return lines.value(i); };
    // onIfOne can only switch an option on and offIfZero can only switch one off, so other text or
    // a missing line keeps the current value. both always sets the option, so a missing line turns
    // it off.
    const auto onIfOne = [&line](int i, bool& option) {
        if (line(i) == QLatin1String("1"))
            option = true;
    };
    const auto offIfZero = [&line](int i, bool& option) {
        if (line(i) == QLatin1String("0"))
            option = false;
    };
    const auto both = [&line](int i, bool& option) { option = line(i) == QLatin1String("1"); };
    const auto ifNotEmpty = [&line](int i, QString& field) {
        if (!line(i).isEmpty())
            field = line(i);
    };

    try {
        s.name = line(0);
        if (!line(1).isEmpty()) {
            // A sex given as one of two words maps to 1 or 0. Otherwise a number from -1 to 1 is
            // taken, and any other text keeps the old value. sexChanged still runs for every
            // non-empty line.
            if (line(1) == QStringLiteral("Женщина"))
                s.sex = 1;
            else if (line(1) == QStringLiteral("Мужчина"))
                s.sex = 0;
            else if (const IntegerResult sex = ParseInteger(line(1));
                     sex.ok && sex.value >= -1 && sex.value <= 1)
                s.sex = sex.value;
            run(actions.sexChanged);
        }
        s.height = line(2);
        s.weight = line(3);
        s.calorieLimit = line(4);
        const DecimalResult limit = ParseDecimal(line(4));
        // A limit that does not parse gives 0. "1500,5" rounds to 1500 and "1501,5" to 1502,
        // because halves go to even.
        derived.calorieLimitInUse = limit.ok ? RoundHalfEvenToInt(limit.value) : 0;
        run(actions.calorieLimitChanged);
        s.activeTab = wholeNumber(line(5));
        s.theme = line(6);
        s.age = line(7);
        onIfOne(8, s.minimiseToTray);
        onIfOne(10, s.subtractBurned);
        onIfOne(11, s.productHistory);
        ifNotEmpty(12, s.email);
        onIfOne(13, s.burnerHistory);
        ifNotEmpty(14, s.waterLimit);
        const DecimalResult water = ParseDecimal(line(14));
        derived.storedWaterLimit = water.ok ? RoundHalfEvenToInt(water.value) : WaterLimitAuto;
        // Only the exact texts 0, 1 and 2 change the goal.
        if (line(15) == QLatin1String("0") || line(15) == QLatin1String("1")
            || line(15) == QLatin1String("2"))
            s.goal = line(15).toInt();
        if (!line(16).isEmpty())
            s.activity = wholeNumber(line(16));
        // The three norm field lines are read before the norm flag, so they are set even if the
        // norm values then stop the reading.
        ifNotEmpty(22, s.ownNormField1);
        ifNotEmpty(23, s.ownNormField2);
        ifNotEmpty(24, s.ownNormField3);
        if (!line(17).isEmpty()) {
            if (line(17) == QLatin1String("1")) {
                // All three or none: a file that ends early must not leave half a norm.
                const double proteins = decimalNumber(line(18));
                const double fats = decimalNumber(line(19));
                const double carbs = decimalNumber(line(20));
                s.ownProteins = proteins;
                s.ownFats = fats;
                s.ownCarbs = carbs;
                s.ownNormInUse = true;
            } else {
                // Any non-empty text other than "1" switches the own norm off and runs
                // ownNormReset.
                s.ownNormInUse = false;
                run(actions.ownNormReset);
            }
        }
        offIfZero(25, s.breadUnitsOff);
        both(26, s.giOff);
        ifNotEmpty(27, s.goalWeight);
        onIfOne(28, s.mealsEarliestFirst);
        offIfZero(29, s.commentColumnOff);
        onIfOne(30, s.themeOff);
        if (!line(31).isEmpty()) {
            for (int i = 0; i < 16; ++i)
                s.measurementNames[i] = FieldSplit(line(31), i);
        }
        if (!line(33).isEmpty())
            readWidths(line(33), 14, s.statsColumnWidths);
        if (!line(34).isEmpty())
            readWidths(line(34), 7, s.mealsColumnWidths);
        ifNotEmpty(35, s.statsPeriod);
        both(32, s.extendedBordersOff);
        both(36, s.showEachEntryTime);
        both(37, s.showSubtotals);
        s.waist = line(38);
        s.neck = line(39);
        // An empty hips line becomes "0", the value a new profile starts from.
        s.hips = line(40).isEmpty() ? QStringLiteral("0") : line(40);
        ifNotEmpty(41, s.syncAccount);
        offIfZero(42, s.autoUpdate);
        onIfOne(43, s.showEachReadingTime);
        ifNotEmpty(44, s.breadUnitGrams);
        onIfOne(45, s.noSharedBase);
        ifNotEmpty(46, s.mealGap);
        onIfOne(47, s.roundEnergy);
    } catch (const StopReading& stop) {
        // The error is returned with applied still true. Fields read after the failing line keep
        // their previous values.
        result.error = stop.error;
    }
    return result;
}

} // namespace ProfileSettingsFile
