#include "core/TextFile.h"
#include "shell/MainTab.h"
#include "support/Pictures.h"
#include "support/ShellFixture.h"
#include "support/Widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QTabWidget>

// The tabs of the main window are built when they are first needed, most of
// them after the profile has opened: a tab built late shows the same as one
// that was there all along, and nothing that leads to a tab finds it missing.
class TestMainTabs : public QObject
{
    Q_OBJECT
private slots:
    void tabBarAndProfileTabFollowTheStartWindow();
    void tabFirstShownAfterLoginShowsTheOpenDay_data();
    void tabFirstShownAfterLoginShowsTheOpenDay();
    void menuCommandsReachTabsNotShownYet();

private:
    static QDate profileDay() { return QDate(2026, 3, 14); }
    // A profile with a day of eating and burning, measurements, a training plan and a photo.
    static void writeProfile(const ShellFixture& f);
    // Logs into the profile on its day; with allTabsFirst every tab is built before that.
    static void login(ShellFixture& f, bool allTabsFirst);
    static QTabWidget& tabBar(ShellFixture& f) { return *namedChild<QTabWidget>(f.window.get(), "mainTabs"); }
    // Every text, choice, check and table cell on the page, named after its control.
    static QStringList shownOn(const QWidget* page);
};

void TestMainTabs::writeProfile(const ShellFixture& f)
{
    const QString dir = f.profileDir("Анна");
    QDir().mkpath(dir + "training");
    TextFile::writeLines(dir + "14.03.2026.txt",
        { "Полдень", "Торт;300;15;75;150;1350;;;;18:00;;;", "1%%", "1350", "82", "15", "75", "150", "2%%",
            "Йога;40;116,66;", "3%%", "116,66", "0", "4%%", "21:00;Давление;120/80;;", "07:30;Пульс;64;;",
            "5%%" });
    TextFile::writeLines(dir + "13.03.2026.txt",
        { "", "Кефир;200;6;4;8;100;;;;08:00;;;", "1%%", "100", "82,5", "6", "4", "8", "2%%", "3%%", "0",
            "250" });
    TextFile::writeLines(
        dir + "zamer.ini", { "", "05.03.2026;80;100;;;;;;;;;;;;;;;", "11.03.2026;79;;;;;;32;;;;;;;;;;" });
    TextFile::writeLines(dir + "training/Ноги.dat", { "Присед;60;4;8;", "Бег;;;;20" });
    TextFile::writeLines(f.config.userDataRoot + "userbase.csv", { "Сыр;24;30;0;370;" });
    makePicture(dir + "photo/14.03.2026 1.jpg");
    TextFile::writeLines(dir + "photo/list.txt", { "../settings.ini;;", "14.03.2026 1.jpg;вечер;" });
}

void TestMainTabs::login(ShellFixture& f, bool allTabsFirst)
{
    f.start();
    if (allTabsFirst)
        f.window->tabs();
    f.typeProfile("Анна");
    namedChild<QCalendarWidget>(&f.startWindow(), "calendar")->setSelectedDate(profileDay());
    f.loginButton()->click();
    QVERIFY(f.window->session().profile().isOpen());
}

QStringList TestMainTabs::shownOn(const QWidget* page)
{
    QStringList shown;
    for (const QWidget* control : page->findChildren<QWidget*>()) {
        const QString name = control->objectName().isEmpty()
            ? QString::fromLatin1(control->metaObject()->className())
            : control->objectName();
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            shown.append(name + ": " + label->text());
        } else if (const auto* field = qobject_cast<const QLineEdit*>(control)) {
            shown.append(name + ": " + field->text());
        } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
            shown.append(name + ": " + list->currentText() + " of " + QString::number(list->count()));
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            shown.append(name + ": " + button->text() + (button->isChecked() ? " checked" : "")
                + (button->isEnabled() ? "" : " disabled"));
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(control)) {
            const QAbstractItemModel* model = view->model();
            for (int row = 0; model && row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column)
                    shown.append(QStringLiteral("%1 %2,%3: %4")
                                     .arg(name)
                                     .arg(row)
                                     .arg(column)
                                     .arg(model->index(row, column).data().toString()));
        }
    }
    return shown;
}

void TestMainTabs::tabBarAndProfileTabFollowTheStartWindow()
{
    ShellFixture f;
    f.start();
    // Once the start window is on the screen every caption is there, and the tab
    // the window opens on is built without waiting for a login.
    QTRY_VERIFY(f.window->findChild<QWidget*>("profileTab"));
    QTabWidget& tabs = tabBar(f);
    QVERIFY(tabs.isVisible());
    QCOMPARE(tabs.count(), MainTabCount);
    QCOMPARE(tabs.tabText(int(MainTab::Burner)), QStringLiteral("Сжигатель"));
    QCOMPARE(tabs.tabText(int(MainTab::Forum)), QStringLiteral("Форум"));
    QCOMPARE(tabs.currentIndex(), int(MainTab::Profile));
}

void TestMainTabs::tabFirstShownAfterLoginShowsTheOpenDay_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    // Whether the profile was left on the tab, so that the login itself shows it.
    QTest::addColumn<bool>("openedOnTab");
    const QList<std::pair<MainTab, QString>> tabs = { { MainTab::Meals, "diaryTab" },
        { MainTab::Products, "productsTab" }, { MainTab::Burner, "burnerTab" },
        { MainTab::Trainings, "trainingsTab" }, { MainTab::Statistics, "statsTab" },
        { MainTab::Measurements, "measurementsTab" }, { MainTab::Photos, "photosTab" },
        { MainTab::Readings, "readingsTab" }, { MainTab::Forum, "forumTab" } };
    for (const auto& [tab, name] : tabs) {
        QTest::addRow("%s, clicked", qPrintable(name)) << int(tab) << name << false;
        QTest::addRow("%s, opened on", qPrintable(name)) << int(tab) << name << true;
    }
}

void TestMainTabs::tabFirstShownAfterLoginShowsTheOpenDay()
{
    QFETCH(int, tab);
    QFETCH(QString, name);
    QFETCH(bool, openedOnTab);
    ShellFixture early;
    ShellFixture late;
    for (ShellFixture* f : { &early, &late }) {
        writeProfile(*f);
        if (openedOnTab) {
            login(*f, false);
            tabBar(*f).setCurrentIndex(tab);
            f->window->close();
            f->window.reset();
            f->prompts.shown.clear();
            // The files as they were, not as the first login left them.
            writeProfile(*f);
        }
    }
    login(early, true);
    if (openedOnTab) {
        login(late, false);
    } else {
        login(late, false);
        QVERIFY2(!late.window->findChild<QWidget*>(name), "the tab is there before it is shown");
    }

    tabBar(early).setCurrentIndex(tab);
    tabBar(late).setCurrentIndex(tab);
    QApplication::processEvents();
    const QStringList shown = shownOn(tabBar(late).widget(tab));
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown, shownOn(tabBar(early).widget(tab)));
    // And what it paints: a picture is no text.
    QVERIFY(tabBar(late).widget(tab)->grab().toImage() == tabBar(early).widget(tab)->grab().toImage());
    QCOMPARE(late.prompts.shown, early.prompts.shown);
}

void TestMainTabs::menuCommandsReachTabsNotShownYet()
{
    ShellFixture f;
    writeProfile(f);
    login(f, false);
    // The Products tab was never shown; its commands in the menu still work.
    f.prompts.shown.clear();
    namedChild<QAction>(f.window.get(), "restoreProductBaseAction")->trigger();
    QCOMPARE(f.prompts.shown,
        QStringList({ "Копия базы не найдена! Вы можете обновить программу, в ней наверняка будет рабочая "
                      "база продуктов." }));
    const QString exported = f.tmp.filePath("exported.csv");
    f.prompts.queueFileName(exported);
    namedChild<QAction>(f.window.get(), "exportProductBaseAction")->trigger();
    QCOMPARE(TextFile::readLines(exported).lines.value(0), QStringLiteral("Сыр;24;30;0;370;"));
}

QTEST_MAIN(TestMainTabs)
#include "tst_maintabs.moc"
