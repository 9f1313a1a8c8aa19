/*
 * Drives TrainingsTab the way a user does: typing into the exercise lookup and number boxes,
 * clicking plan cells, pressing the save, delete, export, import and print buttons, and working
 * the exercise dialog. It then checks the plan grid, the files under the profile, the messages the
 * fixture recorded and the requests the test server received. For every test, init builds a
 * SessionFixture, writes the shipped exercise file, copies in the user one, points the "service"
 * setting at the local server and replaces DesktopOpener so opened URLs are recorded. It then
 * creates and shows the tab and loads the exercise bases. Message boxes and file dialogs are
 * answered from queues in m_f->prompts; cleanup fails the test on any unexpected prompt, then
 * destroys the tab before the fixture.
 */
#include "activity/ExerciseDialog.h"
#include "activity/TrainingPlan.h"
#include "activity/TrainingsTab.h"
#include "core/Fields.h"
#include "core/TextFile.h"
#include "products/Unscramble.h"
#include "support/FileBytes.h"
#include "support/PdfPages.h"
#include "support/SessionFixture.h"
#include "support/StandInServer.h"
#include "support/Typing.h"
#include "support/Widgets.h"
#include "widgets/DesktopOpener.h"
#include "widgets/LookupField.h"
#include "widgets/LookupPanel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Fixture folder from the build macro, with a trailing slash.
const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';
// Three shipped entries; with the user fixture's two, the lookup offers five names.
const QStringList kShipped = { "Тяга штанги в наклоне;Штанга;Спина;Трапеция",
    "Жим лежа;Штанга;Грудь;Большая грудная", "Бег;;Ноги;" };

// Cells of one column from row 1 down, skipping the header row 0.
QStringList column(const TextGrid& grid, int column)
{
    QStringList cells;
    for (int row = 1; row < grid.rows(); ++row)
        cells.append(grid.cell(row, column));
    return cells;
}

} // namespace

class TestTrainingsTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void choosingAnExerciseShowsItsDetails_data();
    void choosingAnExerciseShowsItsDetails();
    void addPutsTheNumbersIntoThePlan();
    void addRefusesAnEmptyOrLineBreakingExercise();
    void markCyclesOnClicksInTheFirstColumn();
    void deleteIconAsks();
    void planIsSavedMarkedReloadedExportedImportedAndPrinted();
    void trainingListIsRebuiltAfterADelete();
    void leavingTheProfileEmptiesThePlan();
    void nameThatWouldLeaveTheFolderIsRefused_data();
    void nameThatWouldLeaveTheFolderIsRefused();
    void exportOfOneRowAsksNothing();
    void importOfAnyFileKeepsTheTabWorking();
    void copyAndCopyAll();
    void printWithoutPrinterSaysSo();
    void searchButtonsOpenAWebSearch();
    void exerciseDialogAddsSendsAndSaves();
    void exerciseDialogAsksBeforeLosingEdits_data();
    void exerciseDialogAsksBeforeLosingEdits();

private:
    template <typename T> T* child(const QString& name) const { return namedChild<T>(m_tab.get(), name); }
    QComboBox* box(const QString& name) const { return child<QComboBox>(name); }
    LookupField* exercise() const { return child<LookupField>("exerciseChoice"); }
    // The names the exercise list offers when the empty field is entered.
    QStringList listedExercises() const
    {
        // Clearing the field and emitting resultsWanted makes the panel fill its list as if the
        // user had entered the empty field. Names are read from column 0.
        exercise()->clear();
        emit exercise()->resultsWanted();
        const QAbstractItemModel* names = exercise()->panel()->list()->model();
        QStringList listed;
        for (int row = 0; row < names->rowCount(); ++row)
            listed << names->index(row, 0).data().toString();
        return listed;
    }
    QTableView* view() const { return child<QTableView>("planTable"); }
    void click(int row, int column, Qt::MouseButton button = Qt::LeftButton) const
    {
        // Test rows count the header as row 0, while the view's model index is zero-based, hence
        // row - 1. The click goes to the cell centre on the viewport so the view's own mouse
        // handling runs.
        const QRect cell = view()->visualRect(m_tab->plan().index(row - 1, column));
        QTest::mouseClick(view()->viewport(), button, {}, cell.center());
    }
    void addExercise(
        const QString& name, const QString& weight, const QString& sets, const QString& repetitions)
    {
        exercise()->setText(name);
        box("weightBox")->setEditText(weight);
        box("setsBox")->setEditText(sets);
        box("repetitionsBox")->setEditText(repetitions);
        child<QPushButton>("addToPlanButton")->click();
    }
    QString trainingFile(const QString& name) const
    {
        // Training files live at <profile dir>/training/<name>.dat.
        return m_f->session->profile().dir() + "/training/" + name + ".dat";
    }
    // Runs the dialog's own loop, doing what the user does once it is up.
    void withExerciseDialog(const std::function<void(ExerciseDialog&)>& act)
    {
        // The handler must be registered before the click, because the click opens the modal
        // dialog and returns only once it closes.
        onNextModalDialog<ExerciseDialog>(this, act);
        child<QToolButton>("exerciseBaseButton")->click();
    }

    std::unique_ptr<SessionFixture> m_f;
    std::unique_ptr<StandInServer> m_service;
    std::unique_ptr<TrainingsTab> m_tab;
    // URLs handed to the replaced DesktopOpener, in order.
    QList<QUrl> m_opened;
};

void TestTrainingsTab::initTestCase()
{
    // No proxy, so requests reach the local server directly.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

void TestTrainingsTab::init()
{
    m_f = std::make_unique<SessionFixture>();
    // Shipped exercises are written in the form Scramble produces, into the program folder's data
    // file.
    QVERIFY(TextFile::writeBytes(m_f->programFolder() + "data/exercise.csv", Scramble(kShipped).bytes));
    QVERIFY(QFile::copy(kFixtures + "exercise-user.csv", m_f->userDataRoot() + "userex.csv"));
    m_service = std::make_unique<StandInServer>();
    // Points the "service" setting at the test server so the exercise dialog's sends arrive there.
    m_f->store->setValue("service", m_service->address());
    // The profile's user name, which later appears in the sent query.
    m_f->session->profile().settings.name = QStringLiteral("Анна");
    m_opened.clear();
    // Records each URL and reports success instead of opening anything.
    DesktopOpener::setOpener([this](const QUrl& url) {
        m_opened.append(url);
        return true;
    });
    m_tab = std::make_unique<TrainingsTab>(*m_f->session);
    // Loaded after the tab exists; the tab still offers all five names, so it follows loads made
    // through the session.
    m_f->session->bases().loadexe();
    m_tab->resize(1100, 700);
    m_tab->show();
    // Waiting for exposure gives visualRect and the mouse clicks real geometry.
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
}

void TestTrainingsTab::cleanup()
{
    // Any prompt that no test queued fails the test, and the message lists them.
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(" | ")));
    // The tab goes first since it was built on the fixture's session.
    m_tab.reset();
    m_f.reset();
    // An empty opener clears the recording lambda, which captured this test object.
    DesktopOpener::setOpener({});
}

void TestTrainingsTab::choosingAnExerciseShowsItsDetails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("details");
    // Each row pairs a typed name with the apparatus, body part and muscle it should show.
    QTest::newRow("shipped") << "Жим лежа" << QStringList { "Штанга", "Грудь", "Большая грудная" };
    QTest::newRow("user's, case ignored")
        << "подтягивания" << QStringList { "Турник", "Спина", "Широчайшая" };
    QTest::newRow("in neither file") << "Жим" << QStringList { "", "", "" };
}

void TestTrainingsTab::choosingAnExerciseShowsItsDetails()
{
    QFETCH(QString, name);
    QFETCH(QStringList, details);
    // Five names, sorted, with "Бег" first.
    QCOMPARE(listedExercises().size(), 5);
    QCOMPARE(listedExercises().first(), QStringLiteral("Бег"));
    // A known exercise is chosen first, so the "in neither file" case must clear the fields rather
    // than leave the old details.
    exercise()->setText("Тяга штанги в наклоне");
    exercise()->setText(name);
    const QStringList shown = { child<QLineEdit>("apparatusField")->text(),
        child<QLineEdit>("bodyPartField")->text(), child<QLineEdit>("muscleField")->text() };
    QCOMPARE(shown, details);
    // The muscle field's tooltip repeats its text, and the lookup's tooltip repeats the name.
    QCOMPARE(child<QLineEdit>("muscleField")->toolTip(), details.last());
    QCOMPARE(exercise()->toolTip(), name);
}

void TestTrainingsTab::addPutsTheNumbersIntoThePlan()
{
    // All four number boxes start at "0".
    for (const char* name : { "weightBox", "setsBox", "repetitionsBox", "timeBox" })
        QCOMPARE(box(name)->currentText(), QStringLiteral("0"));
    // Pins the item lists at known positions: weight item 20 is "30", repetitions item 11 is "15",
    // time item 6 is "10".
    QCOMPARE(box("weightBox")->itemText(20), QStringLiteral("30"));
    QCOMPARE(box("repetitionsBox")->itemText(11), QStringLiteral("15"));
    QCOMPARE(box("timeBox")->itemText(6), QStringLiteral("10"));

    addExercise("Жим лежа", "40", "3", "10");
    // The time "0" comes from the untouched timeBox; mark, notes and the last cell stay empty.
    QCOMPARE(m_tab->plan().rowCells(1), QStringList({ "", "Жим лежа", "40", "3", "10", "0", "", "" }));
    // The exercise field is cleared after adding.
    QCOMPARE(exercise()->text(), QString());

    // Enter in a number box adds as well; a typed "." becomes ",".
    exercise()->setText("Бег");
    // Cleared first, because the box shows "0" and typing would add to it.
    box("weightBox")->lineEdit()->clear();
    typeText(box("weightBox")->lineEdit(), "2.5");
    QTest::keyClick(box("weightBox")->lineEdit(), Qt::Key_Return);
    QCOMPARE(column(m_tab->plan(), PlanColumn::Exercise), QStringList({ "Жим лежа", "Бег" }));
    // "2.5" typed becomes "2,5" in the second row.
    QCOMPARE(m_tab->plan().cell(2, PlanColumn::Weight), QStringLiteral("2,5"));
}

void TestTrainingsTab::addRefusesAnEmptyOrLineBreakingExercise()
{
    // An empty name gets the first message; a name with ";" gets the StoredLineRefusal text.
    child<QPushButton>("addToPlanButton")->click();
    exercise()->setText("Жим;лежа");
    child<QPushButton>("addToPlanButton")->click();
    QCOMPARE(m_f->prompts.shown, QStringList({ "Введите название упражнения.", StoredLineRefusal() }));
    // No row received an exercise.
    QCOMPARE(m_tab->plan().usedRows(PlanColumn::Exercise), 0);
}

void TestTrainingsTab::markCyclesOnClicksInTheFirstColumn()
{
    addExercise("Жим лежа", "40", "3", "10");
    QStringList marks;
    for (int i = 0; i < 3; ++i) {
        // Left clicks on the mark cell cycle empty, "1", "2", empty.
        click(1, PlanColumn::Mark);
        marks.append(m_tab->plan().cell(1, PlanColumn::Mark));
    }
    QCOMPARE(marks, QStringList({ "1", "2", "" }));
    // A right click only selects.
    click(1, PlanColumn::Mark, Qt::RightButton);
    QCOMPARE(m_tab->plan().cell(1, PlanColumn::Mark), QString());
}

void TestTrainingsTab::deleteIconAsks()
{
    addExercise("Жим лежа", "40", "3", "10");
    addExercise("Бег", "0", "0", "0");
    // Queues "no" for the delete question.
    m_f->prompts.queueAnswer(false);
    click(1, PlanColumn::Delete);
    // Both rows remain after the refusal.
    QCOMPARE(m_tab->plan().usedRows(PlanColumn::Exercise), 2);
    m_f->prompts.queueAnswer(true);
    click(1, PlanColumn::Delete);
    // After "yes" only "Бег" is left.
    QCOMPARE(column(m_tab->plan(), PlanColumn::Exercise), QStringList { "Бег" });
    // Both times the question names the exercise in row 1.
    QCOMPARE(m_f->prompts.shown, QStringList({ "Удалить - Жим лежа?", "Удалить - Жим лежа?" }));
}

void TestTrainingsTab::planIsSavedMarkedReloadedExportedImportedAndPrinted()
{
    addExercise("Жим лежа", "40", "3", "10");
    // "Подтягивания" comes from the user's exercise file.
    addExercise("Подтягивания", "0", "4", "8");
    addExercise("Бег", "0", "0", "0");
    box("trainingName")->setEditText("Спина и грудь");
    child<QPushButton>("saveTrainingButton")->click();
    QCOMPARE(m_f->prompts.shown, QStringList { "Тренировка \"Спина и грудь\" успешно сохранена." });
    // Numbers only, with time "0" from timeBox; no marks or notes.
    QCOMPARE(bytesOf(trainingFile("Спина и грудь")),
        TextFile::encodeLines({ "Жим лежа;40;3;10;0", "Подтягивания;0;4;8;0", "Бег;0;0;0;0" }));

    // Row 1 gets one click ("1"), row 2 two clicks ("2"), and row 3 stays unmarked with a note set
    // directly on the grid.
    click(1, PlanColumn::Mark);
    click(2, PlanColumn::Mark);
    click(2, PlanColumn::Mark);
    m_tab->plan().setCell(3, PlanColumn::Notes, "легко");
    // Marked rows are kept to compare after import.
    QVector<QStringList> marked = m_tab->plan().dataRows();
    QCOMPARE(column(m_tab->plan(), PlanColumn::Mark), QStringList({ "1", "2", "" }));

    // Export and import give back marks and notes, and one empty row after them.
    const QString exported = m_f->tmp.filePath("plan");
    // Queued without ".csv"; the export adds the extension, since the file is read back from
    // exported + ".csv".
    m_f->prompts.queueFileName(exported);
    child<QToolButton>("exportPlanButton")->click();
    QCOMPARE(TextFile::readLines(exported + ".csv").lines,
        QStringList({ ";Упражнение;Вес;Подходы;х Раз;Минут;Примечания", "1;Жим лежа;40;3;10;0;",
            "2;Подтягивания;0;4;8;0;", ";Бег;0;0;0;0;легко" }));
    // For a spreadsheet: UTF-8 with a byte-order mark; and no message after the export.
    QVERIFY(bytesOf(exported + ".csv").startsWith("\xEF\xBB\xBF;Упражнение;"));
    // The export shows no completion message.
    QVERIFY(!m_f->prompts.shown.join(u'\n').contains("Экспорт завершен"));
    m_f->prompts.queueFileName(exported + ".csv");
    child<QToolButton>("importPlanButton")->click();
    // Import restores the marked rows plus one empty row.
    QCOMPARE(m_tab->plan().dataRows(), marked << QStringList(PlanColumn::Count, QString()));

    // Choosing the name again loads the numbers, without marks or notes.
    box("trainingName")->setEditText("Другая");
    // A name with no file keeps the plan: header, three rows and the empty row from import make
    // five.
    QCOMPARE(m_tab->plan().rows(), 5);
    box("trainingName")->setEditText("Спина и грудь");
    // Switching back reloads from the file: numbers only, and the empty row is gone.
    QCOMPARE(m_tab->plan().dataRows(),
        QVector<QStringList>({ { "", "Жим лежа", "40", "3", "10", "0", "", "" },
            { "", "Подтягивания", "0", "4", "8", "0", "", "" }, { "", "Бег", "0", "0", "0", "0", "", "" } }));

    const QString pdf = m_f->tmp.filePath("plan.pdf");
    {
        // The writer is scoped so the PDF is finished before its pages are counted.
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        m_tab->printPlan(writer);
    }
    QCOMPARE(pdfPages(pdf), 1);
    // Three messages in total across every step of this test.
    QCOMPARE(m_f->prompts.shown.size(), 3);
}

void TestTrainingsTab::trainingListIsRebuiltAfterADelete()
{
    // Before any save the box shows the default name and holds no items.
    QCOMPARE(box("trainingName")->currentText(), QStringLiteral("Основная тренировка"));
    QCOMPARE(box("trainingName")->count(), 0);
    addExercise("Бег", "0", "0", "30");
    for (const char* name : { "Основная тренировка", "Вторник" }) {
        box("trainingName")->setEditText(name);
        child<QPushButton>("saveTrainingButton")->click();
    }
    // Reloading the bases rebuilds the training list: two names, "Вторник" first.
    m_f->session->bases().loadexe();
    QCOMPARE(box("trainingName")->count(), 2);
    QCOMPARE(box("trainingName")->itemText(0), QStringLiteral("Вторник"));

    box("trainingName")->setEditText("Основная тренировка");
    // Deletes the file of the name currently in the box.
    child<QPushButton>("deleteTrainingButton")->click();
    QVERIFY(!QFile::exists(trainingFile("Основная тренировка")));
    QCOMPARE(box("trainingName")->count(), 1);
    // The box moves to the remaining training, and its plan (repetitions "30") is loaded.
    QCOMPARE(box("trainingName")->currentText(), QStringLiteral("Вторник"));
    QCOMPARE(m_tab->plan().cell(1, PlanColumn::Repetitions), QStringLiteral("30"));
    // Two save messages, nothing about the delete.
    QCOMPARE(m_f->prompts.shown.size(), 2);
}

void TestTrainingsTab::leavingTheProfileEmptiesThePlan()
{
    addExercise("Бег", "0", "0", "30");
    box("trainingName")->setEditText("Вторник");
    child<QPushButton>("saveTrainingButton")->click();
    // Leaving the profile empties the plan and resets the box to the default name with no items.
    m_f->session->leaveProfile();
    QCOMPARE(m_tab->plan().usedRows(PlanColumn::Exercise), 0);
    QCOMPARE(box("trainingName")->currentText(), QStringLiteral("Основная тренировка"));
    QCOMPARE(box("trainingName")->count(), 0);

    // Back in the profile, its first training is loaded again.
    m_f->session->openProfile("Тест", SessionFixture::day());
    QCOMPARE(box("trainingName")->currentText(), QStringLiteral("Вторник"));
    QCOMPARE(m_tab->plan().cell(1, PlanColumn::Exercise), QStringLiteral("Бег"));
}

void TestTrainingsTab::nameThatWouldLeaveTheFolderIsRefused_data()
{
    QTest::addColumn<QString>("name");
    // One name climbs out of the training folder, the other is an absolute path.
    QTest::newRow("parent folder") << "../Основная";
    QTest::newRow("absolute") << "/tmp/план";
}

void TestTrainingsTab::nameThatWouldLeaveTheFolderIsRefused()
{
    QFETCH(QString, name);
    addExercise("Бег", "0", "0", "30");
    // A file of that name outside the training folder must neither be read nor written.
    QVERIFY(TextFile::writeLines(m_f->session->profile().dir() + "/Основная.dat", { "Чужое;1;1;1;1" }));
    // This name must not load the outside file; the plan still shows "Бег".
    box("trainingName")->setEditText(name);
    QCOMPARE(column(m_tab->plan(), PlanColumn::Exercise), QStringList { "Бег" });
    child<QPushButton>("saveTrainingButton")->click();
    child<QPushButton>("deleteTrainingButton")->click();
    // Save and delete each refuse with a message starting "Название тренировки".
    QCOMPARE(m_f->prompts.shown.size(), 2);
    QVERIFY(m_f->prompts.shown.first().startsWith("Название тренировки"));
    // The outside file is unchanged, and nothing was written at the absolute path.
    QCOMPARE(TextFile::readLines(m_f->session->profile().dir() + "/Основная.dat").lines,
        QStringList { "Чужое;1;1;1;1" });
    QVERIFY(!QFile::exists("/tmp/план.dat"));

    // An empty name gets its own prompt.
    box("trainingName")->setEditText("");
    child<QPushButton>("saveTrainingButton")->click();
    QCOMPARE(m_f->prompts.shown.last(), QStringLiteral("Придумайте название для данной тренировки."));
}

void TestTrainingsTab::exportOfOneRowAsksNothing()
{
    addExercise("Бег", "0", "0", "30");
    child<QToolButton>("exportPlanButton")->click();
    // No file name was queued, and no message appears.
    QVERIFY(m_f->prompts.shown.isEmpty());
}

void TestTrainingsTab::importOfAnyFileKeepsTheTabWorking()
{
    addExercise("Бег", "0", "0", "30");
    // A PNG fixture as the import source; the plan still keeps at least a header and one row.
    m_f->prompts.queueFileName(kFixtures + "products-import-binary.png");
    child<QToolButton>("importPlanButton")->click();
    QVERIFY(m_tab->plan().rows() >= 2);
    m_f->prompts.queueFileName(m_f->tmp.filePath("missing.csv"));
    child<QToolButton>("importPlanButton")->click();
    // The last of the three messages names the missing file.
    QCOMPARE(m_f->prompts.shown.size(), 3);
    QVERIFY(m_f->prompts.shown.last().contains("missing.csv"));
    // The plan goes on working: a click marks, a save writes.
    click(1, PlanColumn::Mark);
    box("trainingName")->setEditText("После импорта");
    child<QPushButton>("saveTrainingButton")->click();
    QVERIFY(QFile::exists(trainingFile("После импорта")));
}

void TestTrainingsTab::copyAndCopyAll()
{
    addExercise("Жим лежа", "40", "3", "10");
    auto* copy = child<QAction>("copyPlanCellAction");
    // Copy stays disabled until a cell is selected.
    QVERIFY(!copy->isEnabled());
    click(1, PlanColumn::Weight);
    QVERIFY(copy->isEnabled());
    copy->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("40"));
    // A click on the header at (40, 5) leaves copy disabled again.
    QTest::mouseClick(view()->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(40, 5));
    QVERIFY(!copy->isEnabled());
    child<QAction>("copyAllPlanAction")->trigger();
    // Same text TrainingPlan::copyAllText gives for this row.
    QCOMPARE(QApplication::clipboard()->text(),
        QStringLiteral("Вес   Подходы   х Раз   Минут   Упражнение\n40   3   10   0   Жим лежа\n"));
}

void TestTrainingsTab::printWithoutPrinterSaysSo()
{
    // The message is shown only when there is no default printer, so the test is skipped
    // otherwise.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer");
    child<QToolButton>("printPlanButton")->click();
    QCOMPARE(m_f->prompts.shown.size(), 1);
    QVERIFY(m_f->prompts.shown.first().startsWith("Принтер не найден."));
}

void TestTrainingsTab::searchButtonsOpenAWebSearch()
{
    child<QToolButton>("exerciseSearchButton")->click();
    // An empty exercise field opens nothing.
    QVERIFY(m_opened.isEmpty());
    exercise()->setText("Жим лежа");
    child<QToolButton>("exerciseSearchButton")->click();
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.first().scheme(), QStringLiteral("https"));
    // An https URL whose decoded query holds the name.
    QVERIFY(m_opened.first().query(QUrl::FullyDecoded).contains("Жим лежа"));

    // The dialog's search button uses the dialog's own name field.
    withExerciseDialog([](ExerciseDialog& dialog) {
        dialog.findChild<QLineEdit*>("exerciseName")->setText("Планка");
        dialog.findChild<QToolButton*>("exerciseDialogSearch")->click();
        dialog.reject();
    });
    QCOMPARE(m_opened.size(), 2);
    QVERIFY(m_opened.last().query(QUrl::FullyDecoded).contains("Планка"));
}

void TestTrainingsTab::exerciseDialogAddsSendsAndSaves()
{
    // The tab shows the user's "Подтягивания", which sits in row 0 of the dialog.
    exercise()->setText("Подтягивания");
    withExerciseDialog([this](ExerciseDialog& dialog) {
        auto* table = dialog.findChild<QTableView*>("exerciseDialogTable");
        // The dialog lists the user file's two rows, and row 1 has no muscle.
        QCOMPARE(table->model()->rowCount(), 2);
        QCOMPARE(table->model()->index(1, 3).data().toString(), QString());
        auto* add = dialog.findChild<QPushButton*>("addExerciseButton");
        // Add stays disabled while the name is empty.
        QVERIFY(!add->isEnabled());
        // Typed with surrounding spaces; it is saved and sent as "Планка".
        typeText(dialog.findChild<QLineEdit*>("exerciseName"), "  Планка ");
        dialog.findChild<QLineEdit*>("exerciseBodyPart")->setText("Пресс");
        add->click();
        // After adding, the button disables, the name field clears and the table has three rows.
        QVERIFY(!add->isEnabled());
        QCOMPARE(dialog.findChild<QLineEdit*>("exerciseName")->text(), QString());
        QCOMPARE(table->model()->rowCount(), 3);
        // Editing the apparatus of the user's exercise shown in the tab.
        table->model()->setData(table->model()->index(0, 1), "Перекладина");
        dialog.findChild<QPushButton*>("saveExercisesButton")->click();
        dialog.reject();
    });
    QCOMPARE(m_f->prompts.shown, QStringList { "База сохранена. Все последние изменения внесены." });
    // Each line has five fields ending in ";", with the edited apparatus and the new row last.
    QCOMPARE(bytesOf(m_f->userDataRoot() + "userex.csv"),
        TextFile::encodeLines({ "Подтягивания;Перекладина;Спина;Широчайшая;", "Жим гантелей;Гантели;Грудь;;",
            "Планка;;Пресс;;" }));
    // The tab's apparatus field follows the saved edit.
    QCOMPARE(child<QLineEdit>("apparatusField")->text(), QStringLiteral("Перекладина"));
    // The lookup now offers six names.
    QCOMPARE(listedExercises().size(), 6);

    // Waits, since the request is sent asynchronously.
    QTRY_COMPARE(m_service->requestLines.size(), 1);
    QCOMPARE(StandInServer::pathOf(m_service->requestLines.first()), QByteArray("/base/addex.php"));
    // Field names are sent as they stand; the last field carries the profile's user name.
    const QList<QPair<QString, QString>> sent = { { "name", "Планка" }, { "snar", "" }, { "body", "Пресс" },
        { "mish", "" }, { "im", "Анна | 2.61" } };
    QCOMPARE(StandInServer::queryOf(m_service->requestLines.first()), sent);
}

void TestTrainingsTab::exerciseDialogAsksBeforeLosingEdits_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QByteArray>("file");
    // OK writes the emptied table as one ";;;;\r\n" line; Cancel leaves the fixture bytes.
    QTest::newRow("OK saves") << true << QByteArray(";;;;\r\n");
    QTest::newRow("Cancel drops") << false << bytesOf(kFixtures + "exercise-user.csv");
}

void TestTrainingsTab::exerciseDialogAsksBeforeLosingEdits()
{
    QFETCH(bool, answer);
    QFETCH(QByteArray, file);
    withExerciseDialog([this, answer](ExerciseDialog& dialog) {
        auto* table = dialog.findChild<QTableView*>("exerciseDialogTable");
        // Deleting both rows is a change too; the empty table is kept as one empty line.
        for (int i = 0; i < 2; ++i) {
            // Each click on row 0's column 4 icon asks, and "yes" is queued.
            m_f->prompts.queueAnswer(true);
            const QRect icon = table->visualRect(table->model()->index(0, 4));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, icon.center());
        }
        // After both deletes, the remaining row 0 is empty.
        QCOMPARE(table->model()->index(0, 0).data().toString(), QString());
        m_f->prompts.queueAnswer(answer);
        // Escape with unsaved changes brings up the save question.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // The third message, after the two delete questions.
    QCOMPARE(m_f->prompts.shown.mid(2, 1),
        QStringList { "Вы не сохранили внесенные изменения в базу упражнений, сохранить?" });
    QCOMPARE(bytesOf(m_f->userDataRoot() + "userex.csv"), file);
}

QTEST_MAIN(TestTrainingsTab)
#include "tst_trainingstab.moc"
