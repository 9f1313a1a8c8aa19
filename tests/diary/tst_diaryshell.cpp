/*
 * Drives the whole main window through ShellFixture, which writes files under its user data root,
 * logs a profile in and keeps the window and the prompts it raised. Each test prepares bases,
 * settings or day files first, logs in, and then reads labels, gauges and the session's diary grid
 * back. A second login after the window is reset shows only what the first run left on disk. The
 * tests that check prompts expect none that nobody queued, and the last test feeds seeded junk
 * files to every tab and compares two saves byte for byte.
 */
#include "core/DayGrids.h"
#include "core/Folders.h"
#include "core/ProfileSettings.h"
#include "core/TextFile.h"
#include "support/FileBytes.h"
#include "support/ShellFixture.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QToolButton>

// The diary inside the main window: what is eaten survives closing the program.
class TestDiaryShell : public QObject
{
    Q_OBJECT
private slots:
    void eatenEntrySurvivesARestart();
    void storedLimitsReachTheGauges();
    void loginShowsTheTotalsOfAllItRead_data();
    void loginShowsTheTotalsOfAllItRead();
    void junkFilesOpenInEveryTabAndSaveStably();
};

void TestDiaryShell::eatenEntrySurvivesARestart()
{
    ShellFixture f;
    // The product line gives name, proteins, fats, carbs, kcal and GI per 100 g, so eating 80 g
    // later gives 350 × 80 / 100 = 280 kcal.
    TextFile::writeLines(f.config.userDataRoot + "userbase.csv", { "Овсянка моя;12;6;60;350;55" });
    f.loginAs("Анна");
    MainWindow& window = *f.window;
    // Clearing the product is expected to land on the diary tab, index 1, before anything is typed
    // into it.
    window.findChild<QAction*>("clearProductAction")->trigger();
    auto* tabs = window.findChild<QTabWidget*>("mainTabs");
    QCOMPARE(tabs->currentIndex(), 1);
    window.findChild<QLineEdit*>("productField")->setText("Овсянка моя");
    window.findChild<QComboBox*>("gramsField")->setEditText("80");
    window.findChild<QPushButton*>("eatButton")->click();
    QCOMPARE(window.findChild<QLabel*>("kcalLabel")->text(), QStringLiteral("280 ккал"));
    window.close();

    // Dropping the window and logging in again rebuilds everything from the files, so the checks
    // below see only what was saved.
    f.window.reset();
    f.loginAs("Анна");
    const TextGrid& diary = f.window->session().day().DiaryGrid;
    QCOMPARE(diary.cell(1, DiaryColumn::Name), QStringLiteral("Овсянка моя"));
    QCOMPARE(diary.cell(1, DiaryColumn::Kcal), QStringLiteral("280"));
    // GL 33 is 60 g of carbs times GI 55 over 100, the per-100 g value, not scaled by the 80 g
    // eaten.
    QCOMPARE(diary.cell(1, DiaryColumn::GL), QStringLiteral("33"));
    QCOMPARE(f.window->findChild<QLabel*>("kcalLabel")->text(), QStringLiteral("280 ккал"));
    QVERIFY2(f.prompts.unexpected.isEmpty(), qPrintable(f.prompts.unexpected.join(" | ")));
}

void TestDiaryShell::storedLimitsReachTheGauges()
{
    ShellFixture f;
    f.makeProfile("Олег");
    ProfileSettings stored;
    stored.waterLimit = "2100";
    stored.calorieLimit = "1900";
    // The limits go through ProfileSettingsFile::toLines, so the layout of settings.ini is left to
    // it.
    TextFile::writeLines(f.profileDir("Олег") + "settings.ini", ProfileSettingsFile::toLines(stored));
    f.loginAs("Олег");
    f.showTab(MainTab::Meals);
    // No water is logged yet, hence 0 мл; only the limit comes from the file.
    QCOMPARE(f.window->findChild<QProgressBar*>("waterGauge")->toolTip(),
        QStringLiteral("Вода: 0 мл.\nЛимит: 2100"));
    QCOMPARE(f.window->findChild<QProgressBar*>("kcalGauge")->toolTip(), QStringLiteral("Лимит: 1900"));
}

void TestDiaryShell::loginShowsTheTotalsOfAllItRead_data()
{
    QTest::addColumn<bool>("opensOnMeals");
    QTest::newRow("the profile opens on the Meals tab") << true;
    QTest::newRow("the Meals tab is shown after the login") << false;
}

// A login reads the settings, the norms, the burner and the day one after
// another: the totals shown are those of all of them together, whether the
// Meals tab took them in as they were read or was built afterwards.
void TestDiaryShell::loginShowsTheTotalsOfAllItRead()
{
    QFETCH(bool, opensOnMeals);
    ShellFixture f;
    f.makeProfile("Вера");
    ProfileSettings stored;
    // The stored active tab chooses the path: the Meals tab is either built during the login or
    // shown after it.
    stored.activeTab = opensOnMeals ? int(MainTab::Meals) : int(MainTab::Profile);
    stored.calorieLimit = "300";
    stored.subtractBurned = true;
    TextFile::writeLines(f.profileDir("Вера") + "settings.ini", ProfileSettingsFile::toLines(stored));
    // Buckwheat has 400 kcal at 08:00 and kefir 300 at 13:00, and they end up as two separate
    // meals.
    TextFile::writeLines(f.profileDir("Вера") + Folders::DayFileName(QDate::currentDate()),
        { "", "Гречка;250;10;5;30;400;;;;08:00;;;", "Кефир;200;6;4;8;300;;;;13:00;;;", "1%%", "0", "", "2%%",
            "Бег;30;300;", "3%%", "300", "4%%", "5%%" });
    f.loginAs("Вера");
    QCOMPARE(f.window->findChild<QTabWidget*>("mainTabs")->currentIndex(), stored.activeTab);
    if (!opensOnMeals)
        f.showTab(MainTab::Meals);

    // With subtractBurned set, the label shows the day's 700 kcal less 300 burned, 400. Against
    // the limit of 300 the excess reads (300) + 100, and the gauge stops at the limit.
    QCOMPARE(f.window->findChild<QLabel*>("kcalLabel")->text(), QStringLiteral("400 ккал"));
    QCOMPARE(f.window->findChild<QLabel*>("kcalExcess")->text(), QStringLiteral("(300) + 100"));
    QCOMPARE(f.window->findChild<QProgressBar*>("kcalGauge")->value(), 300);
    const TextGrid& diary = f.window->session().day().DiaryGrid;
    // Six rows: row 0 holds no entry, then kefir, its meal total, buckwheat, its meal total and
    // the day total of 700. The later meal is listed first.
    QCOMPARE(diary.rows(), 6);
    // The grid puts time, name and grams first, unlike the order of fields in the file.
    QCOMPARE(diary.rowCells(1).mid(0, 3), QStringList({ "13:00", "Кефир", "200" }));
    QCOMPARE(diary.cell(1, DiaryColumn::Meal), QStringLiteral("2"));
    QCOMPARE(diary.cell(2, DiaryColumn::Name), QStringLiteral("Итого за 2-й прием пищи:"));
    QCOMPARE(diary.cell(3, DiaryColumn::Meal), QStringLiteral("1"));
    QCOMPARE(diary.cell(5, DiaryColumn::Kcal), QStringLiteral("700"));
    QVERIFY2(f.prompts.unexpected.isEmpty(), qPrintable(f.prompts.unexpected.join(" | ")));
}

void TestDiaryShell::junkFilesOpenInEveryTabAndSaveStably()
{
    // Random bytes laced with the separators, markers and numbers the readers look for.
    const QList<QByteArray> pieces = { "\r\n", "\n", ";", " ", "%%", "1%%", "2%%", "3%%", "4%%", "5%%",
        "12:30", "99:99", "12,5", "-", "1,2,3", "\xEF\xBB\xBF" };
    // A fixed seed makes every run write the same junk, so a failure can be repeated.
    QRandomGenerator random(1212);
    for (int round = 0; round < 8; ++round) {
        // Each of the eight rounds starts from a fresh fixture with an empty profile.
        ShellFixture f;
        f.makeProfile("Юля");
        const QDate today = QDate::currentDate();
        for (const QString& file :
            { QStringLiteral("settings.ini"), today.toString("dd.MM.yyyy") + ".txt" }) {
            QByteArray junk;
            // Each step adds either one listed piece or one random byte, with equal chance, until
            // the buffer holds at least 3000 bytes.
            while (junk.size() < 3000)
                junk += random.bounded(2) ? pieces.at(random.bounded(int(pieces.size())))
                                          : QByteArray(1, char(random.bounded(256)));
            QVERIFY(TextFile::writeBytes(f.profileDir("Юля") + file, junk));
        }
        f.loginAs("Юля");
        MainWindow& window = *f.window;
        auto* tabs = window.findChild<QTabWidget*>("mainTabs");
        // Visiting every tab makes each one take in the junk before the diary tab, index 1, is
        // shown again.
        for (int tab = 0; tab < tabs->count(); ++tab)
            tabs->setCurrentIndex(tab);
        tabs->setCurrentIndex(1);
        // The first save may turn the junk into the program's own form, so only the second save is
        // compared with it.
        window.session().day().save();

        // What was saved reads back to the same file: nothing drifts from one save to the next.
        const QString day = window.session().day().currentDayFile();
        const QByteArray first = bytesOf(day);
        // Stepping a day forward and back reloads the day from the saved file before it is saved
        // again.
        window.findChild<QToolButton*>("nextDay")->click();
        window.findChild<QToolButton*>("previousDay")->click();
        window.session().day().save();
        QCOMPARE(bytesOf(day), first);
    }
}

QTEST_MAIN(TestDiaryShell)
#include "tst_diaryshell.moc"
