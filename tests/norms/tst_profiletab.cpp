/*
 * GUI tests that drive the profile tab through a ShellFixture, finding widgets by object name and
 * typing, pasting or focusing them as a user would. init builds a fresh fixture for each test and
 * cleanup destroys it, so logins, settings files and prompts never carry over. The helpers either
 * log into a new profile or write a settings file derived from the fixture by replacing lines at
 * given indexes, then read the saved settings back after the open day is saved. The checks cover
 * the computed need, BMI, water and body-fat texts, when the calorie and water limits are filled
 * in or kept, the own-norm dialog and ratio presets, the goal status line, themes and the weight
 * shared with the diary.
 */
#include "core/TextFile.h"
#include "support/ShellFixture.h"
#include "support/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Expected texts and the settings fixture are read from this folder, whose path comes in as a
// build definition.
const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';
// The advice text shown while sex, age, height, weight or activity are not yet filled in.
const QString kFillIn = QStringLiteral("Заполните основные поля! (пол, возраст, рост, вес, активность)");

} // namespace

class TestProfileTab : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void newUserSeesTheNorms();
    void badInputShowsAMessage_data();
    void badInputShowsAMessage();
    void hipsAreForWomen();
    void enteredOrTypedCalorieLimitIsKept();
    void clearedCalorieLimitIsFilledAgain();
    void typedWaterLimitIsKept();
    void profileIsStoredAndRestored();
    void storedWaterLimit_data();
    void storedWaterLimit();
    void ownNormFlagOnLoad_data();
    void ownNormFlagOnLoad();
    void ownNormDialogSetsAndResets();
    void ratioChangesTheNormsAtOnce();
    void dialogOpensFromEveryPlace();
    void goalStatusLine();
    void themesComeFromTheSkinsFolder();
    void chosenThemeIsApplied();
    void weightOfTheDiaryFollows();

private:
    template <typename T> T* child(const QString& name) const
    {
        // Every lookup starts from the main window, so widgets in the own-norm dialog or the
        // status bar are found as long as they are its descendants.
        return namedChild<T>(m_f->window.get(), name);
    }
    QLineEdit* field(const QString& name) const { return child<QLineEdit>(name); }
    QString text(const QString& name) const { return child<QLabel>(name)->text(); }
    QComboBox* list(const QString& name) const { return child<QComboBox>(name); }
    QDialog* dialog() const { return child<QDialog>("ownNormDialog"); }
    Session& session() const { return m_f->window->session(); }
    // Clears first so that the typed text replaces the old value instead of being appended to it.
    void retype(const QString& name, const QString& text) const
    {
        field(name)->clear();
        typeText(field(name), text);
    }
    // The user empties a field with the keyboard.
    void erase(const QString& name) const
    {
        // Selecting and deleting by key makes the field report an edit as typing would, which
        // clear() in other tests does not imitate.
        field(name)->selectAll();
        QTest::keyClick(field(name), Qt::Key_Backspace);
    }
    // Sends only a focus-in with mouse reason, so the field reacts to being entered without any
    // text changing.
    void enter(const QString& name) const
    {
        QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(field(name), &focus);
    }
    // Man, 30 years, 180 cm, 80 kg, moderately active.
    void fillProfile() const
    {
        // Index 0 of sexList is the man and index 3 of activityList the moderately active level;
        // tests that need the woman use index 1.
        list("sexList")->setCurrentIndex(0);
        retype("ageField", "30");
        retype("heightField", "180");
        retype("weightField", "80");
        list("activityList")->setCurrentIndex(3);
    }
    QStringList norms() const
    {
        return { field("proteinNorm")->text(), field("fatNorm")->text(), field("carbNorm")->text() };
    }
    QStringList savedSettings() const
    {
        // The day is saved first so the file read back holds the current widget state, not what
        // was stored at login.
        session().day().save();
        return TextFile::readLines(m_f->profileDir("Иван") + "settings.ini").lines;
    }
    // Logs into Иван, whose settings are the fixture with some lines replaced.
    void loginWithSettings(const QMap<int, QString>& changes)
    {
        // The fixture lines are edited by index; tests use 14 for the water limit, 17 for the
        // own-norm flag and 22 to 24 for the ratio.
        QStringList lines = TextFile::readLines(kFixtures + "profile-own-norm.ini").lines;
        for (auto it = changes.begin(); it != changes.end(); ++it)
            lines[it.key()] = it.value();
        m_f->makeProfile("Иван");
        // The profile folder must exist before the file is written, and the file must exist before
        // login reads it.
        QVERIFY(TextFile::writeLines(m_f->profileDir("Иван") + "settings.ini", lines));
        m_f->loginAs("Иван");
    }

    std::unique_ptr<ShellFixture> m_f;
};

void TestProfileTab::init()
{
    // A new fixture per test keeps a window, settings and prompt log from leaking into the next
    // slot.
    m_f = std::make_unique<ShellFixture>();
}

void TestProfileTab::cleanup()
{
    // Destroying the fixture here closes the window before init builds the next one.
    m_f.reset();
}

void TestProfileTab::newUserSeesTheNorms()
{
    // A new profile prompts for creation once; the prompt log is checked at the end of the test.
    m_f->loginAs("Иван");
    QVERIFY(m_f->window->tabs().widget(0)->findChild<QWidget*>("profileTab"));
    QCOMPARE(text("adviceText"), kFillIn);
    // Before the profile is filled, the limit field already shows 1500.
    QCOMPARE(field("calorieLimitField")->text(), QStringLiteral("1500"));

    QSignalSpy published(&session().norms(), &NormsModel::changed);
    fillProfile();
    // Need is 1781,6 × 1,55 = 2761,48, shown cut to 2761,4; BMI is 80 / 1,8² ≈ 24,69, shown as
    // 24,6.
    QCOMPARE(text("needText"), QStringLiteral("Суточная норма калорий: 2761,4 ккал"));
    QCOMPARE(text("bmiText"), QStringLiteral("ИМТ: 24,6 (избыточная масса тела, предожирение)"));
    QCOMPARE(text("adviceText"),
        QStringLiteral("Ограничьте Вашу диету 2209 ккал в день.\nДелайте упражнения хотя бы 30 мин в день.\n"
                       "Потребляйте минимум 64 г белков в день.\nЖиров 40 г в день."));
    // Water is 21 ml per kg here: 80 kg gives 1680 ml, and 90 kg gives 1890 ml in a later test.
    QCOMPARE(text("waterText"), QStringLiteral("Суточная норма чистой воды: 1680 мл"));
    QCOMPARE(text("bodyFatText"), QString());
    // The new profile's limits are filled in, and the norms split the filled limit.
    QCOMPARE(field("calorieLimitField")->text(), QStringLiteral("2209"));
    QCOMPARE(field("waterLimitField")->text(), QStringLiteral("1680"));
    // 2209 by the default 1 : 1 : 4: proteins 368,2 kcal / 4,1 ≈ 90 g, fats 368,2 / 9,3 ≈ 40 g,
    // carbs 1472,7 / 4,1 ≈ 359 g.
    QCOMPARE(norms(), QStringList({ "90", "40", "359" }));
    QVERIFY(!field("hipsField")->isVisible());

    QVERIFY(!published.isEmpty());
    const Norms& n = session().norms().values();
    QCOMPARE(n.dailyNeed, 1781.6 * 1.55);
    QCOMPARE(n.calorieGaugeMaximum, 2209);
    QCOMPARE(n.waterGaugeMaximum, 1680);
    QCOMPARE(n.waterLimit, 1680.0);
    QCOMPARE(n.proteins, 90.0);
    // Filling the field does not yet set the model's limit; it stays 0 until the Meals tab is
    // shown or the field is entered.
    QCOMPARE(n.calorieLimit, 0.0);

    // Showing the Meals tab establishes the limit.
    m_f->window->tabs().setCurrentIndex(1);
    QCOMPARE(session().norms().values().calorieLimit, 2209.0);
    QCOMPARE(session().profile().derived.calorieLimitInUse, 2209);
    // The only prompt is the one asking to create the missing profile.
    QCOMPARE(m_f->prompts.shown, QStringList { "Профиля \"Иван\" не существует, создать?" });
}

void TestProfileTab::badInputShowsAMessage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("corrected");

    // Each row gives a field, a bad text, the prompt it must raise and a good value that lets the
    // computation recover.
    QTest::newRow("two commas in the height") << "heightField"
                                              << "1,2,3"
                                              << "'1,2,3' is not a valid floating point value"
                                              << "180";
    // Values outside the accepted range raise a request to re-enter, unlike parse errors, which
    // quote the text.
    QTest::newRow("height over 300") << "heightField"
                                     << "301"
                                     << "Введите правильный рост."
                                     << "180";
    QTest::newRow("height 0") << "heightField"
                              << "0"
                              << "Введите правильный рост."
                              << "180";
    QTest::newRow("age over 150") << "ageField"
                                  << "151"
                                  << "Введите правильный возраст."
                                  << "30";
    QTest::newRow("a lone comma as weight") << "weightField"
                                            << ","
                                            << "',' is not a valid floating point value"
                                            << "80";
    QTest::newRow("calorie limit") << "calorieLimitField"
                                   << "2,0,0"
                                   << "'2,0,0' is not a valid floating point value"
                                   << "2209";
    QTest::newRow("water limit") << "waterLimitField"
                                 << "1,,5"
                                 << "'1,,5' is not a valid floating point value"
                                 << "2000";
    QTest::newRow("goal weight") << "goalWeightField"
                                 << "7,,5"
                                 << "'7,,5' is not a valid floating point value"
                                 << "75";
    QTest::newRow("waist") << "waistField"
                           << "9,0,0"
                           << "'9,0,0' is not a valid floating point value"
                           << "90";
}

void TestProfileTab::badInputShowsAMessage()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, corrected);

    m_f->loginAs("Иван");
    // The neck is typed here and the waist after correction so that the body-fat text can be
    // checked at the end.
    retype("neckField", "40");
    fillProfile();
    m_f->prompts.shown.clear();
    // Pasted, so that no half-typed text comes first.
    field(name)->setText(text);
    // The bad text stays in the field; only a prompt is raised.
    QCOMPARE(m_f->prompts.shown, QStringList { message });
    QCOMPARE(field(name)->text(), text);
    // QTRY_VERIFY polls until focus arrives, since range prompts hand focus back to the field
    // afterwards.
    if (message.startsWith(QStringLiteral("Введите")))
        QTRY_VERIFY(field(name)->hasFocus());
    if (name == "calorieLimitField")
        QCOMPARE(session().norms().values().calorieGaugeMaximum, 1200);

    // Once corrected, everything computes again.
    m_f->prompts.shown.clear();
    field(name)->setText(corrected);
    retype("waistField", "90");
    // Once the field is corrected, the same need as in a clean fill is computed again.
    QCOMPARE(this->text("needText"), QStringLiteral("Суточная норма калорий: 2761,4 ккал"));
    QCOMPARE(
        this->text("bodyFatText"), QStringLiteral("Приблизительно жира в организме: 18,3%\n16-19% хорошо"));
    // Correcting the field and typing the waist raise no further prompt.
    QCOMPARE(m_f->prompts.shown, QStringList());
}

void TestProfileTab::hipsAreForWomen()
{
    // A second profile name is used here; its hips field is visible right after login.
    m_f->loginAs("Анна");
    QVERIFY(field("hipsField")->isVisible());
    list("sexList")->setCurrentIndex(1);
    QVERIFY(field("hipsField")->isVisible());
    QVERIFY(child<QLabel>("hipsCaption")->isVisible());
    QCOMPARE(field("hipsField")->text(), QString());
    retype("ageField", "30");
    retype("heightField", "165");
    retype("weightField", "60");
    retype("waistField", "70");
    retype("neckField", "32");
    QCOMPARE(text("bodyFatText"), QString());
    retype("hipsField", "95");
    // The body-fat text appears only once the hips are filled in for a woman, after waist and
    // neck.
    QCOMPARE(text("bodyFatText"), QStringLiteral("Приблизительно жира в организме: 24,8%\n23-25% хорошо"));

    // A man's hips are hidden and count as 0; back to a woman they are measured anew.
    field("hipsField")->clear();
    list("sexList")->setCurrentIndex(0);
    QVERIFY(!field("hipsField")->isVisible());
    QVERIFY(!child<QLabel>("hipsCaption")->isVisible());
    // For a man the hidden field holds "0", and the body fat is still computed without the hips.
    QCOMPARE(field("hipsField")->text(), QStringLiteral("0"));
    QVERIFY(text("bodyFatText").startsWith(QStringLiteral("Приблизительно жира в организме: ")));
    list("sexList")->setCurrentIndex(1);
    QCOMPARE(field("hipsField")->text(), QString());
    // Switching back to a woman empties both the field and the stored setting, so the hips must be
    // measured again.
    QCOMPARE(session().profile().settings.hips, QString());
}

void TestProfileTab::enteredOrTypedCalorieLimitIsKept()
{
    m_f->loginAs("Иван");
    fillProfile();
    QCOMPARE(session().norms().values().calorieLimit, 0.0);
    // Entering the field adopts the suggested 2209 as the limit in use.
    enter("calorieLimitField");
    QCOMPARE(session().norms().values().calorieLimit, 2209.0);
    retype("weightField", "90");
    // The kept limit no longer follows the weight, although the advice does: 1881,5 × 1,55 × 0,8 ≈
    // 2333.
    QCOMPARE(field("calorieLimitField")->text(), QStringLiteral("2209"));
    QVERIFY(text("adviceText").startsWith(QStringLiteral("Ограничьте Вашу диету 2333 ккал в день.")));

    // A limit typed after emptying the field is kept as well.
    erase("calorieLimitField");
    // Erasing the field drops the model's limit to 0 until a new value is typed.
    QCOMPARE(session().norms().values().calorieLimit, 0.0);
    typeText(field("calorieLimitField"), "1800");
    QCOMPARE(session().norms().values().calorieLimit, 1800.0);
    QCOMPARE(session().norms().values().calorieGaugeMaximum, 1800);
    retype("weightField", "85");
    QCOMPARE(field("calorieLimitField")->text(), QStringLiteral("1800"));
    // The typed 1800 reaches the gauge and the stored settings, and a later weight change keeps
    // it.
    QCOMPARE(session().profile().settings.calorieLimit, QStringLiteral("1800"));
    // The single prompt is the one asking to create the new profile.
    QCOMPARE(m_f->prompts.shown.size(), 1);
}

void TestProfileTab::clearedCalorieLimitIsFilledAgain()
{
    loginWithSettings({ { 17, "0" } });
    QCOMPARE(session().profile().derived.calorieLimitInUse, 1500);
    QCOMPARE(field("calorieLimitField")->text(), QStringLiteral("1500"));
    field("calorieLimitField")->clear();
    QCOMPARE(session().norms().values().calorieLimit, 0.0);
    // With the field emptied, the next profile change fills it again from the computed need.
    retype("ageField", "31");
    // 9,99 × 80 + 6,25 × 180 − 4,92 × 31 + 5 = 1776,68; × 1,55 × 0,8 = 2203,08.
    QCOMPARE(field("calorieLimitField")->text(), QStringLiteral("2203"));
}

void TestProfileTab::typedWaterLimitIsKept()
{
    m_f->loginAs("Иван");
    fillProfile();
    // As with the calorie limit, the water limit of a new profile is filled from the norm.
    QCOMPARE(field("waterLimitField")->text(), QStringLiteral("1680"));
    erase("waterLimitField");
    typeText(field("waterLimitField"), "2500");
    QCOMPARE(field("waterLimitField")->text(), QStringLiteral("2500"));
    // A typed water limit becomes the water gauge maximum and survives later weight changes, while
    // the norm text follows the weight.
    QCOMPARE(session().norms().values().waterGaugeMaximum, 2500);
    retype("weightField", "90");
    QCOMPARE(field("waterLimitField")->text(), QStringLiteral("2500"));
    QCOMPARE(text("waterText"), QStringLiteral("Суточная норма чистой воды: 1890 мл"));
    // An emptied field stays empty, and the gauge counts up to 1500 ml.
    erase("waterLimitField");
    retype("weightField", "80");
    QCOMPARE(field("waterLimitField")->text(), QString());
    // An empty water limit stays empty after a weight change, and the gauge counts up to 1500 ml.
    QCOMPARE(session().norms().values().waterGaugeMaximum, 1500);
    QCOMPARE(m_f->prompts.shown.size(), 1);
}

void TestProfileTab::profileIsStoredAndRestored()
{
    m_f->loginAs("Иван");
    fillProfile();
    child<QRadioButton>("goalKeep")->click();
    retype("goalWeightField", "75");
    retype("nameField", "Иван Петров");
    // The saved file stores the name at 0, the values 0, 180, 80 and the need 2761 at 1 to 4, the
    // age at 7, the water limit at 14, the ratio at 22 to 24 and the goal weight at 27.
    const QStringList lines = savedSettings();
    QCOMPARE(lines.value(0), QStringLiteral("Иван Петров"));
    QCOMPARE(lines.mid(1, 4), QStringList({ "0", "180", "80", "2761" }));
    QCOMPARE(lines.value(7), QStringLiteral("30"));
    QCOMPARE(lines.mid(14, 4), QStringList({ "1680", "1", "3", "0" }));
    QCOMPARE(lines.mid(22, 3), QStringList({ "1", "1", "4" }));
    QCOMPARE(lines.value(27), QStringLiteral("75"));
    QCOMPARE(lines.value(40), QStringLiteral("0"));

    // Switching profile clears the form, so the values checked next come only from the file read
    // at the new login.
    m_f->window->switchProfile();
    QCOMPARE(field("ageField")->text(), QString());
    m_f->typeProfile("Иван");
    m_f->loginButton()->click();
    QCOMPARE(field("nameField")->text(), QStringLiteral("Иван Петров"));
    QCOMPARE(field("ageField")->text(), QStringLiteral("30"));
    QCOMPARE(list("activityList")->currentIndex(), 3);
    QVERIFY(child<QRadioButton>("goalKeep")->isChecked());
    QCOMPARE(field("goalWeightField")->text(), QStringLiteral("75"));
    QCOMPARE(text("needText"), QStringLiteral("Суточная норма калорий: 2761,4 ккал"));
    // A stored limit is taken as the limit in use at once, with no need to enter the field.
    QCOMPARE(session().norms().values().calorieLimit, 2761.0);
    // The way to the goal, then the statistics: the day saved on the switch is the only day file.
    QCOMPARE(child<QLabel>("goalStatus")->text(),
        QStringLiteral("До цели: 5 кг | Дней: 0 | Изменение веса: 0 кг"));
    // Stored limits are the user's: the computation no longer writes them.
    retype("weightField", "90");
    // After a reload both limits stay as stored, even though the weight now gives a different need
    // and water norm.
    QCOMPARE(field("calorieLimitField")->text(), QStringLiteral("2761"));
    QCOMPARE(field("waterLimitField")->text(), QStringLiteral("1680"));
}

void TestProfileTab::storedWaterLimit_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    // Rows pair the stored water limit with what the field, the gauge and the saved file must
    // show.
    QTest::newRow("none stored: the norm") << ""
                                           << "1680";
    // Stored values below 1500 are treated as absent and replaced by the 1680 ml norm; 1500 itself
    // is kept.
    QTest::newRow("1499 counts as none") << "1499"
                                         << "1680";
    QTest::newRow("1500 is the user's") << "1500"
                                        << "1500";
}

void TestProfileTab::storedWaterLimit()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    loginWithSettings({ { 14, stored } });
    QCOMPARE(field("waterLimitField")->text(), shown);
    QCOMPARE(session().norms().values().waterGaugeMaximum, shown.toInt());
    // The shown value is also what gets written back, so an ignored stored value is overwritten on
    // save.
    QCOMPARE(savedSettings().value(14), shown);
}

void TestProfileTab::ownNormFlagOnLoad_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<double>("proteins");
    QTest::addColumn<QString>("saved");

    // 1500 kcal by 1,9 : 1,3 : 3,2 are 109, 33 and 183 g.
    QTest::newRow("1: the own norm") << "1" << QStringList { "100", "50", "200" } << 100.5 << "1";
    QTest::newRow("0: the stored ratio") << "0" << QStringList { "109", "33", "183" } << 109.0 << "0";
    // Only the exact text "1" selects the own norm; anything else, empty included, uses the ratio
    // and is saved back as "0".
    QTest::newRow("other text: the stored ratio")
        << "да" << QStringList { "109", "33", "183" } << 109.0 << "0";
    QTest::newRow("missing: the stored ratio") << "" << QStringList { "109", "33", "183" } << 109.0 << "0";
}

void TestProfileTab::ownNormFlagOnLoad()
{
    QFETCH(QString, flag);
    QFETCH(QStringList, shown);
    QFETCH(double, proteins);
    QFETCH(QString, saved);

    loginWithSettings({ { 17, flag } });
    // With the own norm, the 100,5 g of proteins appears as 100 in the field but keeps its
    // decimals in the model.
    QCOMPARE(norms(), shown);
    QCOMPARE(session().norms().values().proteins, proteins);
    QCOMPARE(field("ratioProteins")->text(), QStringLiteral("1,9"));
    QCOMPARE(field("ratioCarbs")->text(), QStringLiteral("3,2"));
    const QStringList lines = savedSettings();
    QCOMPARE(lines.value(17), saved);
    // The ratio fields and lines stay stored whichever norm is in use; the own grams are written
    // only when the flag is 1.
    QCOMPARE(lines.mid(22, 3), QStringList({ "1,9", "1,3", "3,2" }));
    if (saved == "1")
        QCOMPARE(lines.mid(18, 3), QStringList({ "100,5", "50", "200" }));
    QCOMPARE(m_f->prompts.shown, QStringList());
}

void TestProfileTab::ownNormDialogSetsAndResets()
{
    // Flag 0 with the ratio 1 : 1 : 4 at 1500 kcal gives the 61 / 27 / 244 g norms.
    loginWithSettings({ { 17, "0" }, { 22, "1" }, { 23, "1" }, { 24, "4" } });
    QCOMPARE(norms(), QStringList({ "61", "27", "244" }));
    child<QToolButton>("ownNormButton")->click();
    QVERIFY(dialog()->isVisible());
    QCOMPARE(field("gramProteins")->text(), QStringLiteral("61"));
    // The dialog opens on the current norms: carbs are 244 × 4,1 = 1000,4 kcal and the total is
    // 250,1 + 251,1 + 1000,4 = 1501,6.
    QCOMPARE(text("carbLine"), QStringLiteral("x 4,1 = 1000,4 ккал"));
    QCOMPARE(text("totalLine"), QStringLiteral("Суммарно: 1501,6 ккал"));
    QCOMPARE(text("balanceLine"), QStringLiteral("16,6% / 16,7% / 66,6%"));

    // Typed grams no longer follow a ratio.
    enter("gramProteins");
    // Entering a gram field empties the ratio fields, but the norms stay until a new norm is set.
    QCOMPARE(field("ratioProteins")->text(), QString());
    QCOMPARE(field("ratioCarbs")->text(), QString());
    QCOMPARE(norms(), QStringList({ "61", "27", "244" }));
    retype("gramProteins", "100");
    retype("gramFats", "50");
    retype("gramCarbs", "200");
    // 100 × 4,1 + 50 × 9,3 + 200 × 4,1 = 1695 kcal.
    QCOMPARE(text("totalLine"), QStringLiteral("Суммарно: 1695 ккал"));
    field("gramFats")->clear();
    QCOMPARE(text("fatLine"), QStringLiteral("x 9,3 = "));
    // With fats emptied, the total counts only 410 + 820 = 1230 kcal, and the caption changes with
    // it.
    QCOMPARE(text("totalLine"), QStringLiteral("Сумарно: 1230 ккал"));
    // Without all three amounts there is nothing to set.
    child<QPushButton>("setOwnNormButton")->click();
    // Setting with an empty gram field leaves the dialog open and changes nothing.
    QVERIFY(dialog()->isVisible());
    typeText(field("gramFats"), "50");
    child<QPushButton>("setOwnNormButton")->click();
    QVERIFY(!dialog()->isVisible());
    QCOMPARE(norms(), QStringList({ "100", "50", "200" }));
    QCOMPARE(session().norms().values().carbs, 200.0);
    QStringList lines = savedSettings();
    // Setting stores flag 1 followed by the three gram amounts.
    QCOMPARE(lines.mid(17, 4), QStringList({ "1", "100", "50", "200" }));

    // The dialog keeps what it showed; "Отменить" is the standard norm again.
    child<QAction>("ownNormAction")->trigger();
    // The menu action reopens the dialog on the grams it last showed.
    QVERIFY(dialog()->isVisible());
    QCOMPARE(field("gramProteins")->text(), QStringLiteral("100"));
    child<QPushButton>("resetOwnNormButton")->click();
    QVERIFY(!dialog()->isVisible());
    // Resetting restores the 1 : 1 : 4 ratio in the fields and the norms derived from it.
    QCOMPARE(field("ratioFats")->text(), QStringLiteral("1"));
    QCOMPARE(field("ratioCarbs")->text(), QStringLiteral("4"));
    QCOMPARE(norms(), QStringList({ "61", "27", "244" }));
    lines = savedSettings();
    QCOMPARE(lines.value(17), QStringLiteral("0"));
    // After a reset, the flag is saved as 0 and the ratio lines go back to 1 : 1 : 4.
    QCOMPARE(lines.mid(22, 3), QStringList({ "1", "1", "4" }));
    QCOMPARE(m_f->prompts.shown, QStringList());
}

void TestProfileTab::ratioChangesTheNormsAtOnce()
{
    loginWithSettings({ { 17, "0" }, { 22, "1" }, { 23, "1" }, { 24, "4" } });
    m_f->showTab(MainTab::Meals);
    child<QPushButton>("balanceButton")->click();
    QVERIFY(dialog()->isVisible());
    // setCurrentIndex alone does not emit activated, which Qt reserves for user choices, so the
    // signal is raised by hand.
    list("ratioPresets")->setCurrentIndex(10);
    emit list("ratioPresets")->activated(10);
    QCOMPARE(field("ratioProteins")->text(), QStringLiteral("3"));
    // 1500 kcal by 3 : 3 : 4.
    QCOMPARE(norms(), QStringList({ "110", "48", "146" }));
    QCOMPARE(session().norms().values().fats, 48.0);
    // Esc leaves the ratio as it is.
    QTest::keyClick(dialog(), Qt::Key_Escape);
    QVERIFY(!dialog()->isVisible());
    QCOMPARE(norms(), QStringList({ "110", "48", "146" }));
    // The ratio was applied and saved while the dialog was open, so closing with Esc does not undo
    // it.
    QCOMPARE(savedSettings().mid(22, 3), QStringList({ "3", "3", "4" }));

    // A new limit is split at once as well.
    retype("calorieLimitField", "2000");
    // At 2000 kcal the shares are 600, 600 and 800: 146, 65 and 195 g.
    QCOMPARE(norms(), QStringList({ "146", "65", "195" }));
    // With an empty limit a ratio changes no norm.
    field("calorieLimitField")->clear();
    field("ratioFats")->setText("1");
    // An empty limit leaves the last norms in place when the ratio changes.
    QCOMPARE(norms(), QStringList({ "146", "65", "195" }));
    QCOMPARE(m_f->prompts.shown, QStringList());
}

void TestProfileTab::dialogOpensFromEveryPlace()
{
    m_f->loginAs("Иван");
    // A double click on the calorie limit field opens the same dialog, and it is modal.
    QTest::mouseDClick(field("calorieLimitField"), Qt::LeftButton);
    QVERIFY(dialog()->isVisible());
    QVERIFY(dialog()->isModal());
    // Rejecting only hides the dialog, so the same widget can be found and checked again after
    // each opening.
    dialog()->reject();
    child<QAction>("ownNormAction")->trigger();
    QVERIFY(dialog()->isVisible());
    dialog()->reject();
    m_f->showTab(MainTab::Meals);
    child<QPushButton>("balanceButton")->click();
    QVERIFY(dialog()->isVisible());
    QCOMPARE(dialog()->windowTitle(), QStringLiteral("Установить свою норму БЖУ"));
}

void TestProfileTab::goalStatusLine()
{
    m_f->loginAs("Иван");
    auto* status = child<QLabel>("goalStatus");
    // The goal label sits in the main window's status bar, not on the profile tab.
    QVERIFY(m_f->window->statusBar()->isAncestorOf(status));
    // The statistics follow the way to the goal; a new profile has no day files.
    const QString statistics = QStringLiteral("Дней: 1 | Изменение веса: 0 кг");
    retype("weightField", "80");
    // Without a goal weight only the statistics are shown.
    QCOMPARE(status->text(), statistics);
    retype("goalWeightField", "72,5");
    // The distance is shown as a plain difference: 80 − 72,5 = 7,5 kg, then 70 − 72,5 is shown as
    // 2,5 kg.
    QCOMPARE(status->text(), "До цели: 7,5 кг | " + statistics);
    retype("weightField", "70");
    QCOMPARE(status->text(), "До цели: 2,5 кг | " + statistics);
    QTest::mouseClick(status, Qt::LeftButton);
    // A click on the label switches to tab index 5.
    QCOMPARE(m_f->window->tabs().currentIndex(), 5);
}

void TestProfileTab::themesComeFromTheSkinsFolder()
{
    QDir().mkpath(m_f->config.programFolder + "skins");
    // Only the two .qss files should become themes; the .txt file is there to prove that other
    // files are skipped.
    for (const char* name : { "skins/Тёмная.qss", "skins/light.qss", "skins/notes.txt" }) {
        QFile file(m_f->config.programFolder + QString::fromUtf8(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    m_f->loginAs("Иван");
    QComboBox* themes = list("themeList");
    QCOMPARE(themes->count(), 2);
    // Theme names are listed without their extension; with the two files written here, "light"
    // comes first.
    QCOMPARE(themes->itemText(0), QStringLiteral("light"));
    QSignalSpy requested(&session().profile(), &Profile::themeRequested);
    themes->setCurrentIndex(themes->findText(QStringLiteral("Тёмная")));
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.first().first().toString(), QStringLiteral("Тёмная"));
    QCOMPARE(savedSettings().value(6), QStringLiteral("Тёмная"));
}

void TestProfileTab::chosenThemeIsApplied()
{
    QDir().mkpath(m_f->config.programFolder + "skins");
    const QByteArray sheet = "QTableView { gridline-color: #123456; }";
    QFile file(m_f->config.programFolder + "skins/dark.qss");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(sheet);
    file.close();
    m_f->loginAs("Иван");
    // The theme is found by its item data, the file name without extension.
    list("themeList")->setCurrentIndex(list("themeList")->findData(QStringLiteral("dark")));
    QCOMPARE(qApp->styleSheet(), QString::fromLatin1(sheet));
    // A theme this installation lacks keeps the look the program has.
    session().profile().setTheme(QStringLiteral("missing"));
    QCOMPARE(qApp->styleSheet(), QString::fromLatin1(sheet));
    // The application's style sheet is shared across tests, so it is cleared before the fixture
    // goes away.
    qApp->setStyleSheet(QString());
}

void TestProfileTab::weightOfTheDiaryFollows()
{
    m_f->loginAs("Иван");
    fillProfile();
    session().day().setWeight("90");
    // A weight set through the diary appears in the profile field and changes the need to 1881,5 ×
    // 1,55 = 2916,3.
    QCOMPARE(field("weightField")->text(), QStringLiteral("90"));
    QCOMPARE(text("needText"), QStringLiteral("Суточная норма калорий: 2916,3 ккал"));
    retype("weightField", "0");
    // A weight typed in the profile is stored as the day's weight, even when it is 0.
    QCOMPARE(session().day().todayWeight(), QStringLiteral("0"));
    QCOMPARE(text("waterText"), QStringLiteral("Суточная норма чистой воды: 1470 мл"));
}

QTEST_MAIN(TestProfileTab)
#include "tst_profiletab.moc"
