/*
 * Exercises the portions dialog and the portion picker against a session built over a fresh
 * temporary folder, where each test starts from a portions file holding "Тарелка;250" and
 * "Стакан;200". Prompts go through ScriptedPrompts: answers are queued with queueAnswer, the texts
 * shown are recorded in shown, and cleanup fails the test if anything landed in unexpected.
 * Widgets are reached by object name, so renaming portionsTable, portionName, portionWeight or
 * addPortionButton breaks these tests. The dialog saves on close, and the session's bases then
 * emit portionsLoaded; the checks made after a close read the written file and the reloaded lists.
 */
#include "core/Fields.h"
#include "core/TextFile.h"
#include "core/UserStore.h"
#include "document/Session.h"
#include "products/PortionsDialog.h"
#include "support/ScriptedPrompts.h"
#include "support/Typing.h"
#include "widgets/PortionPicker.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

class TestPortionsDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensWithTheStoredPortions();
    void addNeedsAWeight();
    void addRefusesANameThatWouldSplitTheLine();
    void deleteAsksAndClosingSaves();
    void deletingEverythingLeavesEmptyListsAndFile();
    void unreadableFileIsNeverEmptied();
    void pickerReportsGrams();
    void pickerMendsAZeroCountAndBackspaceClears();

private:
    // findChild returns null when no child has this name, so the calls made on the result would
    // crash instead of failing cleanly.
    QTableView* table(PortionsDialog& d) { return d.findChild<QTableView*>("portionsTable"); }
    QString cell(PortionsDialog& d, int row, int column)
    {
        // Reads the display value as text, so weights compare as strings such as "200".
        return table(d)->model()->index(row, column).data().toString();
    }

    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<UserStore> m_store;
    // Held by value and handed to the Session by reference; init reassigns it before building the
    // session, so queued answers and shown texts never carry over between tests.
    ScriptedPrompts m_prompts;
    std::unique_ptr<Session> m_session;
};

void TestPortionsDialog::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<UserStore>(m_tmp->filePath("store.ini"));
    m_prompts = ScriptedPrompts();
    // Both folder arguments are the temporary path with a trailing slash. The session keeps
    // references to m_store and m_prompts, which is why cleanup drops it before the next init
    // replaces them.
    m_session = std::make_unique<Session>(m_tmp->path() + u'/', m_tmp->path() + u'/', *m_store, m_prompts);
    // The file must be written before loadmeri, which reads it into the bases that the dialog and
    // picker show.
    TextFile::writeLines(m_session->bases().portionsFile(), { "Тарелка;250", "Стакан;200" });
    m_session->bases().loadmeri();
}

void TestPortionsDialog::cleanup()
{
    QVERIFY2(m_prompts.unexpected.isEmpty(), qPrintable(m_prompts.unexpected.join(" | ")));
    // Released here so the session is gone before the next init replaces the store and prompts it
    // refers to.
    m_session.reset();
}

void TestPortionsDialog::opensWithTheStoredPortions()
{
    PortionsDialog dialog(*m_session);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Порции"));
    QCOMPARE(table(dialog)->model()->rowCount(), 2);
    // Row 1 holds the second line of the file, so the table keeps the file's order.
    QCOMPARE(cell(dialog, 1, 0), QStringLiteral("Стакан"));
    QCOMPARE(cell(dialog, 1, 1), QStringLiteral("200"));
    QCOMPARE(table(dialog)->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Мера"));
    QCOMPARE(table(dialog)->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Вес"));
}

void TestPortionsDialog::addNeedsAWeight()
{
    PortionsDialog dialog(*m_session);
    dialog.show();
    auto* name = dialog.findChild<QLineEdit*>("portionName");
    auto* weight = dialog.findChild<QLineEdit*>("portionWeight");
    auto* add = dialog.findChild<QPushButton*>("addPortionButton");
    // Add stays disabled until the name field has text; a weight is not needed to enable it.
    QVERIFY(!add->isEnabled());
    typeText(name, "  Миска ");
    QVERIFY(add->isEnabled());
    // Both clicks are refused with the same prompt, first with an empty weight and then with a
    // weight of 0, and the table keeps its 2 rows.
    add->click();
    weight->setText("0");
    add->click();
    QCOMPARE(m_prompts.shown, QStringList({ "Сперва нужно заполнить вес.", "Сперва нужно заполнить вес." }));
    QCOMPARE(table(dialog)->model()->rowCount(), 2);

    weight->setText("400");
    add->click();
    QCOMPARE(table(dialog)->model()->rowCount(), 3);
    // The new row is appended at index 2, and the name is stored trimmed: "  Миска " becomes
    // "Миска".
    QCOMPARE(cell(dialog, 2, 0), QStringLiteral("Миска"));
    QCOMPARE(cell(dialog, 2, 1), QStringLiteral("400"));
    // A successful add clears both fields, which also disables the button again.
    QVERIFY(name->text().isEmpty());
    QVERIFY(weight->text().isEmpty());
    QVERIFY(!add->isEnabled());
}

void TestPortionsDialog::addRefusesANameThatWouldSplitTheLine()
{
    PortionsDialog dialog(*m_session);
    dialog.show();
    auto* name = dialog.findChild<QLineEdit*>("portionName");
    // Typing drops the semicolon because it separates name and weight in a stored line.
    typeText(name, "Ложка;чайная");
    QCOMPARE(name->text(), QStringLiteral("Ложкачайная"));
    // setText puts the semicolon back without going through the typing filter, so the refusal
    // below comes from the add step's own check, shown as StoredLineRefusal().
    name->setText("Ложка;чайная");
    dialog.findChild<QLineEdit*>("portionWeight")->setText("5");
    dialog.findChild<QPushButton*>("addPortionButton")->click();
    QCOMPARE(m_prompts.shown, QStringList { StoredLineRefusal() });
    QCOMPARE(table(dialog)->model()->rowCount(), 2);
}

void TestPortionsDialog::deleteAsksAndClosingSaves()
{
    PortionsDialog dialog(*m_session);
    dialog.show();
    // The window must be exposed so that visualRect gives real coordinates for the mouse clicks.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableView* view = table(dialog);
    m_prompts.queueAnswer(false);
    // Column 2 is the delete column; the queued false answer declines the confirmation, so both
    // rows remain.
    QTest::mouseClick(
        view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 2)).center());
    QCOMPARE(m_prompts.shown.last(), QStringLiteral("Удалить меру \"Тарелка\"?"));
    QCOMPARE(view->model()->rowCount(), 2);
    m_prompts.queueAnswer(true);
    QTest::mouseClick(
        view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 2)).center());
    QCOMPARE(view->model()->rowCount(), 1);
    // Edits the weight of the remaining row through the model, and the save on close must carry
    // that edit to the file.
    view->model()->setData(view->model()->index(0, 1), "180");

    // The spy is attached before closing; exactly one portionsLoaded shows that the save was
    // followed by one reload.
    QSignalSpy reloaded(&m_session->bases(), &Bases::portionsLoaded);
    dialog.close();
    QCOMPARE(reloaded.count(), 1);
    QCOMPARE(TextFile::readLines(m_session->bases().portionsFile()).lines, QStringList { "Стакан;180" });
    QCOMPARE(m_session->bases().PortionLines, QStringList { "Стакан;180" });
}

void TestPortionsDialog::unreadableFileIsNeverEmptied()
{
    const QString file = m_session->bases().portionsFile();
    QVERIFY(QFile::remove(file));
    // A folder where meri.csv should be cannot be read as a file.
    QVERIFY(QDir().mkpath(file));
    // Loading from the folder gives one prompt that names the path.
    m_session->bases().loadmeri();
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY(m_prompts.shown.first().contains(file));

    // Opening and closing the dialog changes nothing, so nothing is written or said.
    m_prompts.shown.clear();
    {
        // The inner scope destroys this dialog before the next one is made.
        PortionsDialog dialog(*m_session);
        dialog.show();
        dialog.close();
    }
    // With no change nothing is written: the folder stays and no .unsaved file appears.
    QVERIFY(QFileInfo(file).isDir());
    QVERIFY(!QFileInfo::exists(file + ".unsaved"));
    QVERIFY(m_prompts.shown.isEmpty());

    // A portion added meanwhile is kept beside the file and stays in the lists.
    PortionsDialog dialog(*m_session);
    dialog.show();
    typeText(dialog.findChild<QLineEdit*>("portionName"), "Ложка");
    dialog.findChild<QLineEdit*>("portionWeight")->setText("15");
    dialog.findChild<QPushButton*>("addPortionButton")->click();
    // Closing tries to save; since the folder cannot be replaced, the lines go to the path plus
    // ".unsaved" and one prompt names that file.
    dialog.close();
    QVERIFY(QFileInfo(file).isDir());
    QCOMPARE(TextFile::readLines(file + ".unsaved").lines, QStringList { "Ложка;15" });
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY(m_prompts.shown.first().contains(file + ".unsaved"));
    // The lists hold only the new portion because the failed load left them empty.
    QCOMPARE(m_session->bases().PortionLines, QStringList { "Ложка;15" });
}

void TestPortionsDialog::deletingEverythingLeavesEmptyListsAndFile()
{
    // The picker is created before the dialog, so its final count shows that it follows the saved
    // portions.
    PortionPicker picker(*m_session, PortionPicker::Owner::Diary);
    QCOMPARE(picker.portionList()->count(), 2);
    PortionsDialog dialog(*m_session);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableView* view = table(dialog);
    for (int i = 0; i < 2; ++i) {
        m_prompts.queueAnswer(true);
        // Row 0 is clicked twice because each confirmed deletion moves the next row up to index 0.
        QTest::mouseClick(
            view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 2)).center());
    }
    // Escape closes the dialog, which saves; the file is left present but empty rather than
    // removed.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QFile file(m_session->bases().portionsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), 0);
    QCOMPARE(picker.portionList()->count(), 0);
}

void TestPortionsDialog::pickerReportsGrams()
{
    // The Mixer picker starts its count at "0", while the Diary one starts at "1".
    PortionPicker picker(*m_session, PortionPicker::Owner::Mixer);
    QCOMPARE(picker.countBox()->currentText(), QStringLiteral("0"));
    QSignalSpy grams(&picker, &PortionPicker::gramsChosen);
    picker.countBox()->setEditText("2");
    picker.portionList()->setCurrentIndex(0);
    emit picker.portionList()->activated(0);
    // A count of 2 times Тарелка's 250 g gives 500.
    QCOMPARE(grams.takeFirst().first().toString(), QStringLiteral("500"));
    picker.countBox()->setCurrentIndex(3);
    emit picker.countBox()->activated(3);
    // Count index 3 with Тарелка still selected gives 750, that is three portions of 250 g.
    QCOMPARE(grams.takeFirst().first().toString(), QStringLiteral("750"));
}

void TestPortionsDialog::pickerMendsAZeroCountAndBackspaceClears()
{
    PortionPicker picker(*m_session, PortionPicker::Owner::Diary);
    QCOMPARE(picker.countBox()->currentText(), QStringLiteral("1"));
    // The count box is disabled and set to "0" to check that choosing a portion mends both.
    picker.countBox()->setEnabled(false);
    QSignalSpy grams(&picker, &PortionPicker::gramsChosen);
    picker.countBox()->setEditText("0");
    picker.portionList()->setCurrentIndex(1);
    emit picker.portionList()->activated(1);
    // Стакан at index 1 weighs 200 g; the 0 count is replaced by 1, so the result is 200 rather
    // than 0, and the box is enabled again.
    QCOMPARE(grams.takeFirst().first().toString(), QStringLiteral("200"));
    QCOMPARE(picker.countBox()->currentText(), QStringLiteral("1"));
    QVERIFY(picker.countBox()->isEnabled());

    // Backspace on the portion list clears its selection to index -1.
    QTest::keyClick(picker.portionList(), Qt::Key_Backspace);
    QCOMPARE(picker.portionList()->currentIndex(), -1);
}

QTEST_MAIN(TestPortionsDialog)
#include "tst_portionsdialog.moc"
