#include "core/DayGrids.h"
#include "core/ProfileSettings.h"
#include "core/TextFile.h"
#include "support/ShellFixture.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>

// The diary inside the main window: what is eaten survives closing the program.
class TestDiaryShell : public QObject
{
    Q_OBJECT
private slots:
    void eatenEntrySurvivesARestart();
    void storedLimitsReachTheGauges();
};

void TestDiaryShell::eatenEntrySurvivesARestart()
{
    ShellFixture f;
    TextFile::writeLines(f.config.userDataRoot + "userbase.csv", { "Овсянка моя;12;6;60;350;55" });
    f.loginAs("Анна");
    MainWindow& window = *f.window;
    window.findChild<QAction*>("clearProductAction")->trigger();
    auto* tabs = window.findChild<QTabWidget*>("mainTabs");
    QCOMPARE(tabs->currentIndex(), 1);
    window.findChild<QLineEdit*>("productField")->setText("Овсянка моя");
    window.findChild<QComboBox*>("gramsField")->setEditText("80");
    window.findChild<QPushButton*>("eatButton")->click();
    QCOMPARE(window.findChild<QLabel*>("kcalLabel")->text(), QStringLiteral("280 ккал"));
    window.close();

    f.window.reset();
    f.loginAs("Анна");
    const TextGrid& diary = f.window->session().DiaryGrid;
    QCOMPARE(diary.cell(1, DiaryColumn::Name), QStringLiteral("Овсянка моя"));
    QCOMPARE(diary.cell(1, DiaryColumn::Kcal), QStringLiteral("280"));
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
    TextFile::writeLines(f.profileDir("Олег") + "settings.ini", ProfileSettingsFile::toLines(stored));
    f.loginAs("Олег");
    QCOMPARE(f.window->findChild<QProgressBar*>("waterGauge")->toolTip(),
        QStringLiteral("Вода: 0 мл.\nЛимит: 2100"));
    QCOMPARE(f.window->findChild<QProgressBar*>("kcalGauge")->toolTip(), QStringLiteral("Лимит: 1900"));
}

QTEST_MAIN(TestDiaryShell)
#include "tst_diaryshell.moc"
