/*
 * Tests how a profile's settings are written and read as a fixed list of 48 text lines.
 * ProfileSettingsFile::toLines turns a ProfileSettings into lines. apply reads lines back into a
 * ProfileSettings, fills a ProfileSettingsDerived with parsed limits and calls the
 * ProfileSettingsActions hooks as certain lines are taken. The helpers build files by editing the
 * lines of a new profile by index, and they run apply with hooks that record their own names. The
 * tests cover the defaults, a full round trip, short files and bad numbers, which values an empty
 * line keeps, the order of the hooks, and text fields that must not break the line layout.
 */
#include "core/ProfileSettings.h"

#include <QTest>

namespace {

// The 48 lines a new profile writes, with some lines replaced.
QStringList linesWith(const QMap<int, QString>& changes)
{
    // Each key is a zero-based index into the 48 default lines and must stay below 48; its value
    // replaces that whole line.
    QStringList lines = ProfileSettingsFile::toLines(ProfileSettings());
    for (auto it = changes.begin(); it != changes.end(); ++it)
        lines[it.key()] = it.value();
    return lines;
}

ProfileSettingsFile::ApplyResult applyTo(ProfileSettings& settings, const QStringList& lines,
    ProfileSettingsDerived* derivedOut = nullptr, QStringList* actions = nullptr)
{
    ProfileSettingsDerived derived;
    ProfileSettingsActions hooks;
    // Each hook appends its own name, so the list records which hooks apply fired and in what
    // order. The pointer is captured by value, and a null pointer turns the hooks into no-ops.
    hooks.sexChanged = [actions] {
        if (actions)
            actions->append("sex");
    };
    hooks.calorieLimitChanged = [actions] {
        if (actions)
            actions->append("limit");
    };
    hooks.ownNormReset = [actions] {
        if (actions)
            actions->append("ownNormReset");
    };
    const auto result = ProfileSettingsFile::apply(lines, settings, derived, hooks);
    // Derived values are copied out only on request; callers that check just the settings pass
    // nothing.
    if (derivedOut)
        *derivedOut = derived;
    return result;
}

} // namespace

class TestProfileSettings : public QObject
{
    Q_OBJECT
private slots:
    void newProfileWrites48Lines();
    void roundTripKeepsEverySetting();
    void goalAndSex_data();
    void goalAndSex();
    void waterLimit_data();
    void waterLimit();
    void shortFiles();
    void optionsOfThePreviousProfileSurvive();
    void badNumberStopsAtItsLine();
    void actionsRunAsTheirLinesApply();
    void ownNormAndColumnWidths();
    void lineBreakInAFieldCannotShiftLines();
    void savedLimitsReadBackTheSame_data();
    void savedLimitsReadBackTheSame();
    void ownNormIsTakenWholeOrNotAtAll_data();
    void ownNormIsTakenWholeOrNotAtAll();
};

void TestProfileSettings::newProfileWrites48Lines()
{
    const QStringList lines = ProfileSettingsFile::toLines(ProfileSettings());
    QCOMPARE(lines.size(), 48);
    QCOMPARE(lines.at(1), QStringLiteral("-1"));
    QCOMPARE(lines.at(4), QStringLiteral("1500"));
    QCOMPARE(lines.at(9), QStringLiteral("0"));
    QCOMPARE(lines.at(21), QStringLiteral("0"));
    QCOMPARE(lines.at(22), QStringLiteral("1"));
    QCOMPARE(lines.at(24), QStringLiteral("4"));
    QCOMPARE(lines.at(25), QStringLiteral("1"));
    QCOMPARE(lines.at(31),
        QStringLiteral("Талия;Грудь;Предплечье;Живот;Шея;Л. бицепс;П. бицепс;Л. бедро;П. "
                       "бедро;Голень;Ягодицы;Плечи;;;;;"));
    QCOMPARE(lines.at(35), QStringLiteral("30"));
    QCOMPARE(lines.at(37), QStringLiteral("1"));
    QCOMPARE(lines.at(40), QStringLiteral("0"));
    QCOMPARE(lines.at(44), QStringLiteral("12"));
    QCOMPARE(lines.at(46), QStringLiteral("60"));
    QCOMPARE(lines.at(34).count(u';'), 12);
    QCOMPARE(lines.at(33).count(u';'), 14);
}

void TestProfileSettings::roundTripKeepsEverySetting()
{
    // Every field is set away from its default, so a field that toLines or apply drops or
    // misplaces changes the compared lines.
    ProfileSettings saved;
    saved.name = "Анна";
    saved.sex = 1;
    saved.height = "168";
    saved.weight = "61,5";
    saved.calorieLimit = "1800";
    saved.activeTab = 6;
    saved.theme = "Зима";
    saved.age = "34";
    saved.minimiseToTray = true;
    saved.subtractBurned = true;
    saved.productHistory = true;
    saved.email = "anna@example.org";
    saved.burnerHistory = true;
    saved.waterLimit = "2100";
    saved.goal = 2;
    saved.activity = 3;
    saved.ownNormInUse = true;
    saved.ownProteins = 90.25;
    saved.ownFats = 60;
    saved.ownCarbs = 200.5;
    saved.ownNormField1 = "2";
    saved.ownNormField2 = "1";
    saved.ownNormField3 = "5";
    saved.breadUnitsOff = false;
    saved.giOff = false;
    saved.goalWeight = "58";
    saved.mealsEarliestFirst = true;
    saved.commentColumnOff = false;
    saved.themeOff = true;
    saved.measurementNames[12] = "Запястье";
    saved.extendedBordersOff = false;
    saved.statsColumnWidths[3] = 120;
    saved.mealsColumnWidths[1] = 300;
    saved.statsPeriod = "7";
    saved.showEachEntryTime = true;
    saved.showSubtotals = false;
    saved.waist = "70";
    saved.neck = "32";
    saved.hips = "96";
    saved.syncAccount = "anna";
    saved.autoUpdate = false;
    saved.showEachReadingTime = true;
    saved.breadUnitGrams = "10";
    saved.noSharedBase = true;
    saved.mealGap = "45";
    saved.roundEnergy = true;

    ProfileSettings loaded;
    ProfileSettingsDerived derived;
    const auto result = applyTo(loaded, ProfileSettingsFile::toLines(saved), &derived);
    QVERIFY(result.applied);
    QVERIFY(result.error.isEmpty());
    // Comparing the written lines of both objects checks every field at once without listing them.
    QCOMPARE(ProfileSettingsFile::toLines(loaded), ProfileSettingsFile::toLines(saved));
    // The derived values come from the calorie limit and water limit lines; 1800 and 2100 pass
    // through unchanged.
    QCOMPARE(derived.calorieLimitInUse, 1800);
    QCOMPARE(derived.storedWaterLimit, 2100);
}

void TestProfileSettings::goalAndSex_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("goal");
    QTest::addColumn<int>("sex");
    // The profile read into already has goal 2 and sex 0.
    QTest::newRow("goal keep weight") << 15 << "1" << 1 << 0;
    QTest::newRow("unknown goal keeps the goal") << 15 << "7" << 2 << 0;
    QTest::newRow("empty goal keeps the goal") << 15 << "" << 2 << 0;
    QTest::newRow("older file: Женщина") << 1 << "Женщина" << 2 << 1;
    QTest::newRow("older file: Мужчина") << 1 << "Мужчина" << 2 << 0;
    QTest::newRow("no sex chosen") << 1 << "-1" << 2 << -1;
    QTest::newRow("empty sex keeps it") << 1 << "" << 2 << 0;
}

void TestProfileSettings::goalAndSex()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(int, goal);
    QFETCH(int, sex);
    ProfileSettings settings;
    settings.goal = 2;
    settings.sex = 0;
    QMap<int, QString> changes { { line, text } };
    // The line not under test is blanked, because the new profile's own goal or sex would
    // otherwise replace the preset 2 and 0, while a blank keeps them.
    if (line != 15)
        changes.insert(15, "");
    if (line != 1)
        changes.insert(1, "");
    applyTo(settings, linesWith(changes));
    QCOMPARE(settings.goal, goal);
    QCOMPARE(settings.sex, sex);
}

void TestProfileSettings::waterLimit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("field");
    QTest::newRow("empty line means automatic") << "" << WaterLimitAuto << "1800";
    QTest::newRow("set by the user") << "2500" << 2500 << "2500";
    QTest::newRow("1499 is automatic too") << "1499" << WaterLimitAuto << "1499";
    QTest::newRow("absurd limit stops at the largest int") << "1e300" << 2147483647 << "1e300";
}

void TestProfileSettings::waterLimit()
{
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(QString, field);
    ProfileSettings settings;
    settings.waterLimit = "1800";
    ProfileSettingsDerived derived;
    applyTo(settings, linesWith({ { 14, text } }), &derived);
    QCOMPARE(derived.storedWaterLimit, stored);
    QCOMPARE(settings.waterLimit, field);
}

// Five lines are refused and leave the profile as it was, name included; six lines are the fewest
// that are accepted here.
void TestProfileSettings::shortFiles()
{
    ProfileSettings settings;
    settings.name = "before";
    settings.showSubtotals = true;
    settings.giOff = true;
    settings.extendedBordersOff = true;
    settings.mealsEarliestFirst = true;
    settings.hips = "90";
    const QStringList six = { "Иван", "0", "180", "80", "2000", "3" };
    QVERIFY(!applyTo(settings, six.mid(0, 5)).applied);
    QCOMPARE(settings.name, QStringLiteral("before"));

    ProfileSettingsDerived derived;
    QVERIFY(applyTo(settings, six, &derived).applied);
    QCOMPARE(settings.name, QStringLiteral("Иван"));
    QCOMPARE(settings.activeTab, 3);
    QCOMPARE(derived.calorieLimitInUse, 2000);
    // Every later line reads as empty.
    QCOMPARE(settings.hips, QStringLiteral("0"));
    QCOMPARE(derived.storedWaterLimit, WaterLimitAuto);
    // Empty lines clear these three flags but leave mealsEarliestFirst set.
    QVERIFY(!settings.showSubtotals);
    QVERIFY(!settings.giOff);
    QVERIFY(!settings.extendedBordersOff);
    QVERIFY(settings.mealsEarliestFirst);
    // A file that ends before the automatic-update line keeps that option on.
    QVERIFY(settings.autoUpdate);
}

void TestProfileSettings::optionsOfThePreviousProfileSurvive()
{
    ProfileSettings settings;
    settings.mealsEarliestFirst = true;
    settings.roundEnergy = true;
    settings.breadUnitsOff = true;
    applyTo(settings, linesWith({ { 28, "0" }, { 47, "0" }, { 25, "1" } }));
    QVERIFY(settings.mealsEarliestFirst);
    QVERIFY(settings.roundEnergy);
    QVERIFY(settings.breadUnitsOff);
    applyTo(settings, linesWith({ { 25, "0" } }));
    QVERIFY(!settings.breadUnitsOff);
}

void TestProfileSettings::badNumberStopsAtItsLine()
{
    ProfileSettings settings;
    const auto result = applyTo(settings, linesWith({ { 0, "Анна" }, { 16, "много" }, { 22, "9" } }));
    QVERIFY(result.applied);
    QCOMPARE(result.error, QStringLiteral("''много'' is not a valid integer value"));
    QCOMPARE(settings.name, QStringLiteral("Анна"));
    QCOMPARE(settings.ownNormField1, QStringLiteral("1"));

    ProfileSettings widths;
    // Inside a list line the same rule holds per item: 10 is taken as the first statistics width
    // before the x stops the reading.
    const auto bad = applyTo(widths, linesWith({ { 33, "10;x;" } }));
    QCOMPARE(bad.error, QStringLiteral("''x'' is not a valid integer value"));
    QCOMPARE(widths.statsColumnWidths.at(0), 10);
}

void TestProfileSettings::actionsRunAsTheirLinesApply()
{
    ProfileSettings settings;
    QStringList actions;
    // Sex 1 and own norm 0 fire the sex, limit and own-norm-reset hooks in that order; with both
    // lines empty only the limit hook fires.
    applyTo(settings, linesWith({ { 1, "1" }, { 17, "0" } }), nullptr, &actions);
    QCOMPARE(actions, QStringList({ "sex", "limit", "ownNormReset" }));
    actions.clear();
    applyTo(settings, linesWith({ { 1, "" }, { 17, "" } }), nullptr, &actions);
    QCOMPARE(actions, QStringList({ "limit" }));
}

void TestProfileSettings::ownNormAndColumnWidths()
{
    ProfileSettings settings;
    applyTo(settings,
        linesWith({ { 17, "1" }, { 18, "120,5" }, { 19, "70" }, { 20, "250" },
            { 34, "40;200;55;55;55;55;55;99;99;99;99;99;" } }));
    QVERIFY(settings.ownNormInUse);
    QCOMPARE(settings.ownProteins, 120.5);
    QCOMPARE(settings.ownCarbs, 250.0);
    QCOMPARE(settings.mealsColumnWidths.at(1), 200);
    // Only the first seven widths of the diary are taken from the file.
    QCOMPARE(settings.mealsColumnWidths.at(7), -1);
}

void TestProfileSettings::lineBreakInAFieldCannotShiftLines()
{
    ProfileSettings settings;
    settings.name = "Анна\r\nСмирнова";
    settings.measurementNames[0] = "Талия;низ";
    const QStringList lines = ProfileSettingsFile::toLines(settings);
    QCOMPARE(lines.size(), 48);
    QCOMPARE(lines.at(0), QStringLiteral("Анна Смирнова"));
    QVERIFY(lines.at(31).startsWith(QStringLiteral("Талия,низ;Грудь;")));
}

void TestProfileSettings::savedLimitsReadBackTheSame_data()
{
    QTest::addColumn<QString>("calorieLimit");
    QTest::addColumn<QString>("waterLimit");
    QTest::addColumn<int>("calorieLimitInUse");
    QTest::addColumn<int>("storedWaterLimit");
    QTest::newRow("plain") << "1800"
                           << "2500" << 1800 << 2500;
    QTest::newRow("semicolon after the number is not a number") << "200064;"
                                                                << "2500;" << 0 << WaterLimitAuto;
    QTest::newRow("absurd limit stops at the largest int") << "1e300"
                                                           << "1e300" << 2147483647 << 2147483647;
    QTest::newRow("empty") << ""
                           << "" << 0 << WaterLimitAuto;
}

// The second read starts from what the first read wrote, so neither the saved text nor the derived
// limits may drift from one save to the next.
void TestProfileSettings::savedLimitsReadBackTheSame()
{
    QFETCH(QString, calorieLimit);
    QFETCH(QString, waterLimit);
    QFETCH(int, calorieLimitInUse);
    QFETCH(int, storedWaterLimit);
    ProfileSettings read;
    ProfileSettingsDerived first;
    applyTo(read, linesWith({ { 4, calorieLimit }, { 14, waterLimit } }), &first);
    QCOMPARE(first.calorieLimitInUse, calorieLimitInUse);
    QCOMPARE(first.storedWaterLimit, storedWaterLimit);

    ProfileSettings reread;
    ProfileSettingsDerived second;
    applyTo(reread, ProfileSettingsFile::toLines(read), &second);
    QCOMPARE(reread.calorieLimit, read.calorieLimit);
    QCOMPARE(reread.waterLimit, read.waterLimit);
    QCOMPARE(second.calorieLimitInUse, calorieLimitInUse);
    QCOMPARE(second.storedWaterLimit, storedWaterLimit);
}

void TestProfileSettings::ownNormIsTakenWholeOrNotAtAll_data()
{
    QTest::addColumn<QStringList>("lines");
    const QStringList full = linesWith({ { 17, "1" }, { 18, "120,5" }, { 19, "70" }, { 20, "250" } });
    QTest::newRow("file ends after the proteins") << full.mid(0, 19);
    QTest::newRow("file ends after the fats") << full.mid(0, 20);
    QTest::newRow("carbohydrates are no number")
        << linesWith({ { 17, "1" }, { 18, "120,5" }, { 19, "70" }, { 20, "много" } });
}

void TestProfileSettings::ownNormIsTakenWholeOrNotAtAll()
{
    QFETCH(QStringList, lines);
    ProfileSettings settings;
    // Values that differ from the file's expose a partial write: an incomplete norm must leave all
    // three unchanged and the norm off.
    settings.ownProteins = 90;
    settings.ownFats = 60;
    settings.ownCarbs = 200;
    const auto result = applyTo(settings, lines);
    QVERIFY(!result.error.isEmpty());
    QVERIFY(!settings.ownNormInUse);
    QCOMPARE(settings.ownProteins, 90.0);
    QCOMPARE(settings.ownFats, 60.0);
    QCOMPARE(settings.ownCarbs, 200.0);
}

// Runs the test slots without creating an application object.
QTEST_APPLESS_MAIN(TestProfileSettings)
#include "tst_profilesettings.moc"
