/*
 * Widget tests for the burner tab, driven through its children by object name as a user would
 * drive them. init builds a session fixture, writes the shipped and user bases, points the
 * "service" setting at the local server in m_service, and sets the name and a weight of 70 kg
 * before showing the tab. The tests pick activities, set durations, burn entries, edit and delete
 * table rows, run the activity dialog and step to other days. They check the grid, the day file on
 * disk, the prompts shown, the requests received and the balance in the main window. cleanup
 * closes any open popup and fails the test if a prompt appeared without a queued answer.
 */
#include "activity/ActivityDialog.h"
#include "activity/BurnerTab.h"
#include "activity/TrainingsTab.h"
#include "core/DayGrids.h"
#include "core/Fields.h"
#include "core/TextFile.h"
#include "products/Unscramble.h"
#include "support/FileBytes.h"
#include "support/SessionFixture.h"
#include "support/ShellFixture.h"
#include "support/StandInServer.h"
#include "support/Typing.h"
#include "support/Widgets.h"
#include "widgets/EditPopup.h"
#include "widgets/LookupPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

namespace {

const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';
// Four shipped names; with the four user names from the fixture the full list has eight entries.
const QStringList kShipped = { "Бег 8 км/ч;8,3", "Аэробика;6,5", "бег на лыжах;9,5", "Езда на велосипеде;8" };
const QString kStairs = QStringLiteral("Бег вверх по ступенькам");

// Used by init and by the main window test, each with its own folders.
void writeBases(const QString& programFolder, const QString& userDataRoot)
{
    QDir().mkpath(programFolder + "data");
    TextFile::writeBytes(programFolder + "data/burn.csv", Scramble(kShipped).bytes);
    // The old user file is removed first, since QFile::copy does not overwrite an existing file.
    QFile::remove(userDataRoot + "userburn.csv");
    QFile::copy(kFixtures + "burn-user.csv", userDataRoot + "userburn.csv");
}

// Reads the first column of the panel's list, one text per row up to rows().
QStringList items(const LookupPanel* list)
{
    QStringList texts;
    for (int i = 0; i < list->rows(); ++i)
        texts.append(list->list()->model()->index(i, 0).data().toString());
    return texts;
}

int currentRow(const LookupPanel* list)
{
    return list->list()->currentIndex().row();
}

} // namespace

class TestBurnerTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void burningLogsTheEntryAndFeedsTheBalance();
    void listOrderAndKeys();
    void aNameWithoutExactMatchKeepsTheLastRate();
    void burnRefusesWhatCannotBeKept_data();
    void burnRefusesWhatCannotBeKept();
    void hoursThatAreNotWholeGiveTheParserMessage();
    void lettersInTheDurationAreNotTyped();
    void wheelAnywhereInTheTabMovesTheList();
    void deleteIconAsksAndSaves();
    void doubleClickTakesTheEntryBack();
    void commentCellOpensThePopup();
    void dayLoadRecomputes();
    void activityDialogAddsSendsAndSaves();
    void activityDialogRefusesAMissingRate_data();
    void activityDialogRefusesAMissingRate();
    void activityDialogEmptyTableWritesOneLine();
    void mainWindowHasBothTabsAndTheBalanceFollows();

private:
    // Looks a child up by object name under the tab; the helpers below are shorthand for it.
    template <typename T> T* child(const QString& name) const { return namedChild<T>(m_tab.get(), name); }
    QLineEdit* field(const QString& name) const { return child<QLineEdit>(name); }
    QComboBox* box(const QString& name) const { return child<QComboBox>(name); }
    LookupPanel* list() const { return child<LookupPanel>("activityList"); }
    QTableView* table() const { return child<QTableView>("burnerTable"); }
    TextGrid& burner() const { return m_f->session->day().BurnerGrid; }
    // Takes the 1-based row used by rowCells and cell and maps it to model row row - 1 for the
    // view.
    QRect cellRect(int row, int column) const { return table()->visualRect(burner().index(row - 1, column)); }
    // Picks an activity as the user does: a part of its name, then Enter on the first match.
    void pick(const QString& typed)
    {
        // Clearing first keeps the typed part from being added to an earlier name.
        field("activityField")->clear();
        typeText(field("activityField"), typed);
        QTest::keyClick(field("activityField"), Qt::Key_Return);
    }
    // The dialog is modal, so the handler is registered before the click that opens it; act runs
    // while the dialog is up.
    void withActivityDialog(const std::function<void(ActivityDialog&)>& act)
    {
        onNextModalDialog<ActivityDialog>(this, act);
        child<QPushButton>("newActivityButton")->click();
    }

    std::unique_ptr<SessionFixture> m_f;
    std::unique_ptr<StandInServer> m_service;
    std::unique_ptr<BurnerTab> m_tab;
};

void TestBurnerTab::initTestCase()
{
    // Requests to the local server must not pass through a system proxy.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

void TestBurnerTab::init()
{
    m_f = std::make_unique<SessionFixture>();
    // The bases are written and loaded before the tab is built, so the tab sees them from the
    // start.
    writeBases(m_f->programFolder(), m_f->userDataRoot());
    m_f->session->bases().loadburn();
    m_service = std::make_unique<StandInServer>();
    // All requests the tab or dialog send go to m_service, where the tests can read them back.
    m_f->store->setValue("service", m_service->address());
    m_f->session->profile().settings.name = QStringLiteral("Анна");
    // A weight of 70 kg underlies every kcal figure below.
    m_f->session->profile().settings.weight = QStringLiteral("70");
    m_tab = std::make_unique<BurnerTab>(*m_f->session);
    m_tab->resize(1000, 700);
    m_tab->show();
    // Mouse and key events need the window to be shown and exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    m_tab->activateWindow();
}

void TestBurnerTab::cleanup()
{
    // A popup left open by a test is closed before the next test starts.
    EditPopup::closeOpen();
    // Every prompt a test triggers must have had an answer queued; any other prompt is listed
    // here.
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(" | ")));
    m_tab.reset();
    m_f.reset();
}

void TestBurnerTab::burningLogsTheEntryAndFeedsTheBalance()
{
    // The tab starts at 0 hours and 10 minutes with no kcal, and burning stays off until there is
    // something to burn.
    QCOMPARE(box("hoursBox")->currentText(), QStringLiteral("0"));
    QCOMPARE(box("minutesBox")->currentText(), QStringLiteral("10"));
    QCOMPARE(box("minutesBox")->itemText(12), QStringLiteral("60"));
    QCOMPARE(field("kcalField")->text(), QStringLiteral("0"));
    QVERIFY(!child<QPushButton>("burnButton")->isEnabled());

    pick("ступ");
    QCOMPARE(field("activityField")->text(), kStairs);
    QVERIFY(!list()->isVisible());
    // 10 minutes of the user activity at rate 12.9: 10 / 60 * 12.9 * 70 = 150.5.
    QCOMPARE(field("kcalField")->text(), QStringLiteral("150,5"));
    box("hoursBox")->setCurrentText("1");
    // One hour more makes 70 minutes: 70 / 60 * 12.9 * 70 = 1053.5.
    QCOMPARE(field("kcalField")->text(), QStringLiteral("1053,5"));
    QVERIFY(child<QPushButton>("burnButton")->isEnabled());

    m_f->session->profile().settings.subtractBurned = true;
    QSignalSpy burned(&m_f->session->burnerDay(), &BurnerDay::changed);
    child<QPushButton>("burnButton")->click();

    // Hours and minutes are stored as one minute count, 70; the last two cells stay empty.
    QCOMPARE(burner().rowCells(1), QStringList({ kStairs, "70", "1053,5", "", "" }));
    QCOMPARE(m_f->session->burnerDay().kcal(), 1053.5);
    QCOMPARE(burned.size(), 1);
    // The summary rounds 1053.5 to 1054, and 70 minutes is shown as 1 hour and 10 minutes.
    QCOMPARE(child<QLabel>("burnerSummary")->text(),
        QStringLiteral("Вы примерно сожгли: 1054 ккал | 1 часов, 10 минут."));
    QCOMPARE(child<QLabel>("burnerWeight")->text(), QStringLiteral("Расчет для указаного веса (70 кг)"));
    QCOMPARE(field("activityField")->text(), QString());
    QCOMPARE(field("kcalField")->text(), QStringLiteral("0"));
    QVERIFY(!child<QPushButton>("burnButton")->isEnabled());
    QVERIFY(!list()->isVisible());

    // The day file is saved at once, so it can be read back from disk.
    const QStringList day = TextFile::readLines(m_f->session->day().currentDayFile()).lines;
    const qsizetype rows = day.indexOf("2%%");
    // The burner rows follow the "2%%" line, and the total follows "3%%".
    QCOMPARE(day.mid(rows, 4), QStringList({ "2%%", kStairs + ";70;1053,5;", "3%%", "1053,5" }));
    QVERIFY(m_f->prompts.shown.isEmpty());
}

void TestBurnerTab::listOrderAndKeys()
{
    m_f->session->bases().Activities.History = { "Бег трусцой" };
    // Setting some text and then clearing it makes the field change, so the empty field's list is
    // built.
    field("activityField")->setText("x");
    field("activityField")->clear();
    // An empty field with the history setting off lists all eight names.
    QCOMPARE(items(list()).size(), 8);
    // One or two letters leave the list as it was.
    typeText(field("activityField"), "бе");
    QCOMPARE(items(list()).size(), 8);
    typeText(field("activityField"), "г");
    QVERIFY(list()->isVisible());
    // The history name goes to the top, followed by the other names that start with the typed
    // text.
    QCOMPARE(items(list()), QStringList({ "Бег трусцой", "Бег 8 км/ч", "бег на лыжах", kStairs }));
    QCOMPARE(currentRow(list()), 0);
    QTest::keyClick(field("activityField"), Qt::Key_Down);
    QTest::keyClick(field("activityField"), Qt::Key_Down);
    QTest::keyClick(field("activityField"), Qt::Key_Up);
    // Down, Down, Up moves from row 0 to row 2 and back to row 1.
    QCOMPARE(list()->selectedName(), QStringLiteral("Бег 8 км/ч"));
    // The wheel: a turn towards the user goes down, one notch away goes up, a faster turn away does nothing.
    const auto wheel = [this](int delta) {
        QWheelEvent event(QPointF(5, 5), field("activityField")->mapToGlobal(QPointF(5, 5)), QPoint(),
            QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(field("activityField"), &event);
        return currentRow(list());
    };
    // Each wheel step returns the row it leaves current: -120 moves down one row and 120 moves up
    // one, while 240 leaves the row where it was.
    QCOMPARE(wheel(-120), 2);
    QCOMPARE(wheel(120), 1);
    QCOMPARE(wheel(240), 1);
    QTest::keyClick(field("activityField"), Qt::Key_Escape);
    QVERIFY(!list()->isVisible());

    // With the history setting on, an empty field shows the history first.
    m_f->session->profile().settings.burnerHistory = true;
    field("activityField")->clear();
    // With the setting on, the empty field shows only the history.
    QCOMPARE(items(list()), QStringList { "Бег трусцой" });
    m_f->session->profile().settings.burnerHistory = false;
    // Again a real change is needed before the cleared field builds the full list.
    field("activityField")->setText("x");
    field("activityField")->clear();
    QCOMPARE(items(list()).size(), 8);

    // A click on an item takes its name.
    typeText(field("activityField"), "лыж");
    QTableView* view = list()->list();
    QTest::mouseClick(
        view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
    QCOMPARE(field("activityField")->text(), QStringLiteral("бег на лыжах"));
    // 10 minutes of skiing at rate 9.5: 10 / 60 * 9.5 * 70 = 110.833..., cut to 110,83.
    QCOMPARE(field("kcalField")->text(), QStringLiteral("110,83"));
}

void TestBurnerTab::aNameWithoutExactMatchKeepsTheLastRate()
{
    pick("ступ");
    field("activityField")->setText("Бег по лестнице");
    QCOMPARE(field("activityField")->text(), QStringLiteral("Бег по лестнице"));
    box("minutesBox")->setCurrentText("20");
    // The typed name matches nothing exactly, so the last picked rate 12.9 stays: 20 / 60 * 12.9 *
    // 70 = 301.
    QCOMPARE(field("kcalField")->text(), QStringLiteral("301"));
    child<QPushButton>("burnButton")->click();
    QCOMPARE(burner().rowCells(1).mid(0, 3), QStringList({ "Бег по лестнице", "20", "301" }));
}

void TestBurnerTab::burnRefusesWhatCannotBeKept_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("kcal");
    QTest::addColumn<QString>("message");
    QTest::newRow("no minutes") << kStairs << ""
                                << "100"
                                << "Заполните минуты.";
    // A kcal field holding only spaces counts as empty.
    QTest::newRow("no kcal") << kStairs << "10"
                             << "  "
                             << "Заполните калории.";
    QTest::newRow("no activity") << ""
                                 << "10"
                                 << "100"
                                 << "Заполните вид деятельности.";
    // A name with the field separator is refused with the message that StoredLineRefusal returns.
    QTest::newRow("pasted separator") << "Бег;трусцой"
                                      << "10"
                                      << "100" << StoredLineRefusal();
    // Kcal with a dot does not parse, and the parser's message is shown.
    QTest::newRow("kcal not a number") << kStairs << "10"
                                       << "12.5"
                                       << "'12.5' is not a valid floating point value";
}

void TestBurnerTab::burnRefusesWhatCannotBeKept()
{
    QFETCH(QString, name);
    QFETCH(QString, minutes);
    QFETCH(QString, kcal);
    QFETCH(QString, message);
    field("activityField")->setText(name);
    box("minutesBox")->setEditText(minutes);
    field("kcalField")->setText(kcal);
    child<QPushButton>("burnButton")->click();
    QCOMPARE(m_f->prompts.shown, QStringList { message });
    // A refused burn adds no row and leaves the day total at zero.
    QCOMPARE(burner().usedRows(), 0);
    QCOMPARE(m_f->session->burnerDay().kcal(), 0.0);
}

void TestBurnerTab::hoursThatAreNotWholeGiveTheParserMessage()
{
    pick("ступ");
    box("hoursBox")->setEditText("1,5");
    // The message comes up as soon as the hours are typed, not when burning.
    QCOMPARE(m_f->prompts.shown, QStringList { "''1,5'' is not a valid integer value" });
    // The kcal keeps the value for 0 hours and 10 minutes, since the bad hours are not used.
    QCOMPARE(field("kcalField")->text(), QStringLiteral("150,5"));
}

void TestBurnerTab::lettersInTheDurationAreNotTyped()
{
    pick("ступ");
    QComboBox* minutes = box("minutesBox");
    minutes->lineEdit()->clear();
    // The keys go to the list that has the focus, as they do for the user.
    typeText(minutes, "2x0");
    // The letter is dropped without a prompt, so "2x0" becomes 20 minutes and 301 kcal.
    QCOMPARE(minutes->currentText(), QStringLiteral("20"));
    QCOMPARE(field("kcalField")->text(), QStringLiteral("301"));
    QCOMPARE(m_f->prompts.shown, QStringList());
}

void TestBurnerTab::wheelAnywhereInTheTabMovesTheList()
{
    field("activityField")->setFocus();
    typeText(field("activityField"), "бег");
    QVERIFY(list()->isVisible());
    QCOMPARE(currentRow(list()), 0);
    QWidget* elsewhere = table()->viewport();
    const QPointF at(5, 5);
    // The event is sent to the table's viewport, away from the field and from the list.
    QWheelEvent event(at, elsewhere->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(elsewhere, &event);
    // The list still moves down one row, as it does when the wheel turns over the field.
    QCOMPARE(currentRow(list()), 1);
}

void TestBurnerTab::deleteIconAsksAndSaves()
{
    burner().setDataRows({ { "Йога", "30", "87,5" }, { kStairs, "10", "150,5" } });
    m_f->session->burnerDay().recompute();
    m_f->prompts.queueAnswer(false);
    // The first answer is no, so both rows stay.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cellRect(1, BurnerColumn::Delete).center());
    QCOMPARE(burner().usedRows(), 2);
    m_f->prompts.queueAnswer(true);
    // The second click asks the same question again; the answer yes deletes the first row.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cellRect(1, BurnerColumn::Delete).center());
    QCOMPARE(m_f->prompts.shown, QStringList({ "Удалить - Йога?", "Удалить - Йога?" }));
    QCOMPARE(burner().rowCells(1).first(), kStairs);
    QCOMPARE(m_f->session->burnerDay().kcal(), 150.5);
    // The day file is saved after the delete and holds only the remaining row.
    QVERIFY(TextFile::readLines(m_f->session->day().currentDayFile()).lines.contains(kStairs + ";10;150,5;"));
}

void TestBurnerTab::doubleClickTakesTheEntryBack()
{
    burner().setDataRows({ { kStairs, "70", "1053,5", "утром" }, { "Йога", "30", "87,5" } });
    m_f->session->burnerDay().recompute();
    // A double click as the window system sends it: a click, then the double-click event.
    const QPoint name = cellRect(1, BurnerColumn::Activity).center();
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, name);
    // Both events are sent, so a handler for the single click also sees its click before the
    // double click.
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, name);
    QCOMPARE(field("activityField")->text(), kStairs);
    QCOMPARE(box("hoursBox")->currentText(), QStringLiteral("0"));
    // The stored 70 minutes go back into the minutes box, with the hours at 0.
    QCOMPARE(box("minutesBox")->currentText(), QStringLiteral("70"));
    QCOMPARE(field("kcalField")->text(), QStringLiteral("1053,5"));
    // The taken row leaves the grid; the row that remains is padded to five cells.
    QCOMPARE(burner().dataRows(), QVector<QStringList>({ { "Йога", "30", "87,5", "", "" } }));
    QCOMPARE(m_f->session->burnerDay().kcal(), 87.5);
}

void TestBurnerTab::commentCellOpensThePopup()
{
    burner().setDataRows({ { "Йога", "30", "87,5", "утром" } });
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cellRect(1, BurnerColumn::Comment).center());
    EditPopup* popup = EditPopup::openPopup();
    QVERIFY(popup);
    QCOMPARE(popup->objectName(), QStringLiteral("commentPopup"));
    auto* text = popup->findChild<QLineEdit*>("popupField");
    QCOMPARE(text->text(), QStringLiteral("утром"));
    // The separator typed into the comment is stored as a comma, since it would split the day file
    // line.
    text->setText("с утра; до работы");
    popup->findChild<QPushButton*>("popupOk")->click();
    // The comment is saved into both the grid and the day file.
    QCOMPARE(burner().cell(1, BurnerColumn::Comment), QStringLiteral("с утра, до работы"));
    QVERIFY(TextFile::readLines(m_f->session->day().currentDayFile())
                .lines.contains("Йога;30;87,5;с утра, до работы"));

    // An empty row opens nothing.
    burner().setDataRows({});
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cellRect(1, BurnerColumn::Comment).center());
    // QTRY_VERIFY keeps checking for a while, so a popup that opened late would still fail the
    // test.
    QTRY_VERIFY(!EditPopup::openPopup());
}

void TestBurnerTab::dayLoadRecomputes()
{
    const QDate next = SessionFixture::day().addDays(1);
    QVERIFY(TextFile::writeLines(m_f->session->profile().dayFilePath(next),
        { "", "1%%", "0", "70", "0", "0", "0", "2%%", "Йога;40;116,66;", "Плавание;30;224;", "3%%", "340,66",
            "0", "4%%", "5%%" }));
    // A duration typed before switching days, which the day change is expected to reset.
    box("minutesBox")->setEditText("25");
    m_tab->findChild<QToolButton*>("nextDay")->click();
    QCOMPARE(m_f->session->day().date(), next);
    QCOMPARE(m_f->session->burnerDay().kcal(), 340.66);
    // 40 + 30 minutes show as 1 hour and 10 minutes, and 340.66 kcal rounds to 341.
    QCOMPARE(child<QLabel>("burnerSummary")->text(),
        QStringLiteral("Вы примерно сожгли: 341 ккал | 1 часов, 10 минут."));
    // Changing the day puts the minutes back to the starting 10.
    QCOMPARE(box("minutesBox")->currentText(), QStringLiteral("10"));

    // A kcal cell written by hand that is not a number: the parser's message, and the day still opens.
    QVERIFY(TextFile::writeLines(m_f->session->profile().dayFilePath(next.addDays(1)),
        { "", "1%%", "0", "70", "0", "0", "0", "2%%", "Йога;40;много;", "3%%", "0", "0", "4%%", "5%%" }));
    m_tab->findChild<QToolButton*>("nextDay")->click();
    // The bad cell is reported by the parser's message, and the next day still opens.
    QCOMPARE(m_f->prompts.shown, QStringList { "'много' is not a valid floating point value" });
    // The cell keeps the text as written in the file.
    QCOMPARE(burner().cell(1, BurnerColumn::Kcal), QStringLiteral("много"));
}

void TestBurnerTab::activityDialogAddsSendsAndSaves()
{
    withActivityDialog([this](ActivityDialog& dialog) {
        auto* table = dialog.findChild<QTableView*>("activityDialogTable");
        // The dialog lists the four lines of the user file; the row with a third field shows "x;3"
        // as its rate.
        QCOMPARE(table->model()->rowCount(), 4);
        QCOMPARE(table->model()->index(3, 1).data().toString(), QStringLiteral("x;3"));
        QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("ккал / кг (час)"));
        auto* add = dialog.findChild<QPushButton*>("addActivityButton");
        typeText(dialog.findChild<QLineEdit*>("activityName"), " Скакалка ");
        typeText(dialog.findChild<QLineEdit*>("activityRate"), "11.8");
        // The dot key is not taken, so the typed "11.8" becomes "118".
        QCOMPARE(dialog.findChild<QLineEdit*>("activityRate")->text(), QStringLiteral("118"));
        dialog.findChild<QLineEdit*>("activityRate")->setText("11,8");
        add->click();
        // After an add the button turns off until the fields change again.
        QVERIFY(!add->isEnabled());
        QCOMPARE(table->model()->rowCount(), 5);
        dialog.findChild<QPushButton*>("saveActivitiesButton")->click();
        dialog.reject();
    });
    QCOMPARE(m_f->prompts.shown, QStringList { "База сохранена. Все последние изменения внесены." });
    // The name is saved without its spaces, and the lines are sorted.
    QCOMPARE(TextFile::readLines(m_f->userDataRoot() + "userburn.csv").lines,
        QStringList({ "Бег вверх по ступенькам;12,9", "Бег трусцой;7", "Йога;2,5", "Плавание;x;3",
            "Скакалка;11,8" }));
    // The base is loaded again: the new activity is found at once.
    pick("скак");
    // The base is loaded again after saving: 10 / 60 * 11.8 * 70 = 137.666..., cut to 137,66.
    QCOMPARE(field("kcalField")->text(), QStringLiteral("137,66"));

    // The request is sent without blocking, so the test waits until the server has received it.
    QTRY_COMPARE(m_service->requestLines.size(), 1);
    QCOMPARE(StandInServer::pathOf(m_service->requestLines.first()), QByteArray("/base/addburn.php"));
    const QList<QPair<QString, QString>> sent
        = { { "name", "Скакалка" }, { "kk", "11,8" }, { "im", "Анна | 2.61" } };
    QCOMPARE(StandInServer::queryOf(m_service->requestLines.first()), sent);
}

void TestBurnerTab::activityDialogRefusesAMissingRate_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("message");
    const QString missing = QStringLiteral("Сперва нужно заполнить, сколько калорий в час на килограмм веса "
                                           "вы сожжете на этом виде деятельности.");
    QTest::newRow("empty") << "" << missing;
    // A rate of zero counts as missing, the same as an empty one.
    QTest::newRow("zero") << "0" << missing;
    // Text that is not a number gives the parser's message instead.
    QTest::newRow("pasted text") << "много"
                                 << "'много' is not a valid floating point value";
}

void TestBurnerTab::activityDialogRefusesAMissingRate()
{
    QFETCH(QString, rate);
    QFETCH(QString, message);
    withActivityDialog([&rate](ActivityDialog& dialog) {
        dialog.findChild<QLineEdit*>("activityName")->setText("Скакалка");
        dialog.findChild<QLineEdit*>("activityRate")->setText(rate);
        dialog.findChild<QPushButton*>("addActivityButton")->click();
        QCOMPARE(dialog.findChild<QTableView*>("activityDialogTable")->model()->rowCount(), 4);
        dialog.reject();
    });
    QCOMPARE(m_f->prompts.shown, QStringList { message });
    // No request is sent for an add that was refused.
    QTRY_VERIFY(m_service->requestLines.isEmpty());
}

void TestBurnerTab::activityDialogEmptyTableWritesOneLine()
{
    withActivityDialog([this](ActivityDialog& dialog) {
        auto* table = dialog.findChild<QTableView*>("activityDialogTable");
        for (int i = 0; i < 4; ++i) {
            m_f->prompts.queueAnswer(true);
            // The delete icon is in column 2 of row 0; each delete moves the next row up to row 0.
            const QRect icon = table->visualRect(table->model()->index(0, 2));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, icon.center());
        }
        m_f->prompts.queueAnswer(true);
        // Escape with unsaved changes asks about saving; the queued yes saves before the dialog
        // closes.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QCOMPARE(m_f->prompts.shown.last(), QStringLiteral("База сохранена. Все последние изменения внесены."));
    QVERIFY(m_f->prompts.shown.contains(
        "Вы не сохранили внесенные изменения в базу сжигателя калорий, сохранить?"));
    // An empty table is saved as the one separator line, ending in CR LF.
    QCOMPARE(bytesOf(m_f->userDataRoot() + "userburn.csv"), QByteArray(";\r\n"));
}

void TestBurnerTab::mainWindowHasBothTabsAndTheBalanceFollows()
{
    // The tab is destroyed first, so only the shell's window holds a burner tab.
    m_tab.reset();
    ShellFixture shell;
    writeBases(shell.config.programFolder, shell.config.userDataRoot);
    shell.makeProfile("Анна");
    QDir().mkpath(shell.profileDir("Анна") + "training");
    QVERIFY(TextFile::writeLines(shell.profileDir("Анна") + "training/Среда.dat", { "Присед;60;4;8;" }));
    shell.loginAs("Анна");
    QTabWidget& tabs = shell.window->tabs();
    auto* burnerTab = tabs.widget(3)->findChild<BurnerTab*>();
    auto* trainingsTab = tabs.widget(4)->findChild<TrainingsTab*>();
    QVERIFY(burnerTab);
    QVERIFY(trainingsTab);
    QCOMPARE(tabs.tabText(3), QStringLiteral("Сжигатель"));
    QCOMPARE(tabs.tabText(4), QStringLiteral("Тренировки"));
    // The plan file for one weekday is loaded into the trainings tab.
    QCOMPARE(trainingsTab->plan().cell(1, 1), QStringLiteral("Присед"));

    Session& session = shell.window->session();
    session.profile().settings.weight = QStringLiteral("70");
    session.profile().settings.subtractBurned = true;
    session.day().DiaryGrid.setDataRows({ { "08:00", "Гречка", "100", "12", "3", "60", "300" } });
    tabs.setCurrentIndex(3);
    auto* activity = burnerTab->findChild<QLineEdit*>("activityField");
    typeText(activity, "ступ");
    QTest::keyClick(activity, Qt::Key_Return);
    burnerTab->findChild<QComboBox*>("hoursBox")->setCurrentText("1");
    burnerTab->findChild<QPushButton*>("burnButton")->click();
    QCOMPARE(session.burnerDay().kcal(), 1053.5);
    // Eating 300 kcal and burning 1053.5 gives -753.5, shown as -754.
    QCOMPARE(shell.window->findChild<QLabel*>("kcalLabel")->text(), QStringLiteral("-754 ккал"));
    session.profile().settings.subtractBurned = false;
    session.burnerDay().recompute();
    // With the setting off and the total recomputed, the balance shows only what was eaten.
    QCOMPARE(shell.window->findChild<QLabel*>("kcalLabel")->text(), QStringLiteral("300 ккал"));
    QVERIFY2(shell.prompts.unexpected.isEmpty(), qPrintable(shell.prompts.unexpected.join(" | ")));
}

QTEST_MAIN(TestBurnerTab)
#include "tst_burnertab.moc"
