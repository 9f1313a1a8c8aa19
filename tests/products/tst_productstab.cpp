/*
 * Exercises ProductsTab as a shown widget over a Session, typing and clicking as a user would. It
 * checks the ProductBase tables, the files on disk, the prompts and the requests sent to the
 * service. For each test, init builds everything afresh: a temporary program folder with a
 * scrambled shipped base, a user folder holding userbase.csv, a UserStore whose service address
 * points at a local StandInServer, and a Session that asks through ScriptedPrompts. Tests queue
 * answers and file names in m_prompts before the action that asks, then compare m_prompts.shown,
 * which records each message and dialog filter in order. Table rows count from 1, and view rows
 * are shifted by one to match.
 */
#include "core/Fields.h"
#include "core/TextFile.h"
#include "core/UserStore.h"
#include "document/Session.h"
#include "online/VendorService.h"
#include "products/ProductsTab.h"
#include "products/Unscramble.h"
#include "support/ScriptedPrompts.h"
#include "support/StandInServer.h"
#include "support/Typing.h"
#include "support/Widgets.h"
#include "widgets/ElidedLine.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';

// The Творог row leaves kcal empty and the Яблоко row holds text there; the sort test relies on
// both.
const QStringList kShipped = { "Молоко 3,2%;2,9;3,2;4,7;59;30", "Молоко 1,5%;2,8;1,5;4,7;44;30",
    "Кефир 1%;2,8;1;4;40;15", "Мёд липовый;0,3;0;82,4;304;61", "Мед гречишный;0,4;0;80;300;",
    "Молоко топленое;3;4;4,7;67;", "Рис белый;7;0,7;80;365;73", "банан;1,5;0,2;21,8;95;51", "Творог;17;5;3;;",
    "Яблоко;0,4;0,4;9,8;не знаю;" };
// Three user rows, so several tests expect a newly added product at row 4.
const QStringList kUser = { "Сыр;24;30;0;370;", "Сырники;15;9;18;220;70", "Творог домашний;17;5;3;121;" };
const QString kQuestion = QStringLiteral("Вы не сохранили внесенные изменения в базу продуктов, сохранить?");

// A file that cannot be read compares as "<missing>", so a check against real bytes fails instead
// of passing on empty data.
QByteArray bytesOf(const QString& path)
{
    QByteArray bytes;
    return TextFile::readBytes(path, &bytes).ok ? bytes : QByteArray("<missing>");
}

// Starts at row 1, skipping row 0, so the list holds only data cells in table order.
QStringList column(const TextGrid& table, int column)
{
    QStringList cells;
    for (int row = 1; row < table.rows(); ++row)
        cells.append(table.cell(row, column));
    return cells;
}

} // namespace

class TestProductsTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tabShowsBothTables();
    void searchSelectsAsTheUserTypes_data();
    void searchSelectsAsTheUserTypes();
    void searchNextWalksTheMatches();
    void headerClickSortsDescending();
    void doubleClickCopiesTheName();
    void kcalFollowsTheNutrients();
    void nameFieldSelectsTheLastUserMatch();
    void addSendsTheProductAndResetsTheEditor();
    void addWithoutNutrientsAsksAndSendsNothing();
    void addRefusesWhatWouldSplitTheLine_data();
    void addRefusesWhatWouldSplitTheLine();
    void nameFieldRefusesFileNameCharacters();
    void cellEdit_data();
    void cellEdit();
    void deleteIconAsksAndDeletesTheRecipe();
    void deleteNeverReachesOutsideTheRecipes();
    void popupDeleteKeepsTheRecipeAndCopyCopies();
    void saveWritesAndDiscardReloads();
    void restore_data();
    void restore();
    void restoreAsksAboutUnsavedEditsFirst();
    void exportSavesFirstAndWritesTheLinesForASpreadsheet();
    void exportWithoutUserBaseDoesNothing();
    void importAddsAndKeepsUnsavedEdits();
    void importOfABinaryFileChangesNothing();
    void sourceLineFollowsTheChosenRowOfEitherTable();

private:
    template <typename T> T* child(const QString& name) const { return namedChild<T>(m_tab.get(), name); }
    QLineEdit* field(const QString& name) const { return child<QLineEdit>(name); }
    QTableView* shippedView() const { return child<QTableView>("shippedTable"); }
    QTableView* userView() const { return child<QTableView>("userTable"); }
    ProductBase& products() const { return m_session->bases().Products; }
    int currentRow(QTableView* view) const
    {
        // View rows count from 0; adding 1 matches the table's numbering, and -1 means no current
        // row.
        return view->currentIndex().isValid() ? view->currentIndex().row() + 1 : -1;
    }
    int shippedRowOf(const QString& name) const
    {
        // indexOf gives the 0-based place among data rows, so a missing name gives -1 and thus row
        // 0.
        return int(column(products().ShippedTable, 0).indexOf(name)) + 1;
    }
    void retype(const QString& name, const QString& text) const
    {
        // Clearing first makes the typed text replace the field's content; otherwise it would be
        // appended to the default 0.
        field(name)->clear();
        typeText(field(name), text);
    }
    void fillEditor(
        const QString& name, const QString& proteins, const QString& fats, const QString& carbohydrates)
    {
        retype("newName", name);
        retype("newProteins", proteins);
        retype("newFats", fats);
        retype("newCarbohydrates", carbohydrates);
    }
    void clickDeleteIcon(int row) const
    {
        const QRect cell
            = userView()->visualRect(products().UserTable.index(row - 1, ProductBase::DeleteColumn));
        QTest::mouseClick(userView()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_program;
    QString m_root;
    std::unique_ptr<UserStore> m_store;
    ScriptedPrompts m_prompts;
    std::unique_ptr<StandInServer> m_service;
    std::unique_ptr<VendorService> m_vendor;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<ProductsTab> m_tab;
};

void TestProductsTab::initTestCase()
{
    // Without a proxy, the tab's requests go straight to the local server.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

void TestProductsTab::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    m_program = m_tmp->filePath("program") + u'/';
    // The user folder has its own data folder, where the restore tests put base.bak.
    m_root = m_tmp->filePath("program/nk") + u'/';
    QDir().mkpath(m_program + "data");
    QDir().mkpath(m_root + "data");
    QVERIFY(TextFile::writeBytes(m_program + "data/base.csv", Scramble(kShipped).bytes));
    QVERIFY(TextFile::writeLines(m_root + "userbase.csv", kUser));
    m_store = std::make_unique<UserStore>(m_tmp->filePath("store.ini"));
    m_service = std::make_unique<StandInServer>();
    m_store->setValue("service", m_service->address());
    // A fresh ScriptedPrompts drops answers, file names and records left by the previous test.
    m_prompts = ScriptedPrompts();
    m_vendor = std::make_unique<VendorService>(*m_store);
    m_session = std::make_unique<Session>(m_program, m_root, *m_store, m_prompts);
    m_session->setVendor(m_vendor.get());
    m_session->profile().settings.name = QStringLiteral("Анна");
    m_tab = std::make_unique<ProductsTab>(*m_session);
    // The tab is built before the base is loaded, so the tables it shows must follow the load.
    m_session->bases().loadProductBase();
    m_tab->resize(1000, 700);
    m_tab->show();
    // Mouse clicks and focus checks need the widget exposed on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
}

void TestProductsTab::cleanup()
{
    // Any prompt that ScriptedPrompts listed as unexpected fails the test, with all of them joined
    // in the message.
    QVERIFY2(m_prompts.unexpected.isEmpty(), qPrintable(m_prompts.unexpected.join(" | ")));
    // The tab was built on the session, so it is destroyed first.
    m_tab.reset();
    m_session.reset();
}

void TestProductsTab::tabShowsBothTables()
{
    QTableView* shipped = shippedView();
    QCOMPARE(shipped->model()->rowCount(), kShipped.size());
    QCOMPARE(shipped->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Название"));
    // The shipped view hides column 5 and cannot be edited; the user view shows that column, and
    // its cells are editable.
    QVERIFY(shipped->isColumnHidden(5));
    QCOMPARE(shipped->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(shipped->editTriggers(), QAbstractItemView::NoEditTriggers);

    QTableView* user = userView();
    QCOMPARE(column(products().UserTable, 0), QStringList({ "Сыр", "Сырники", "Творог домашний" }));
    QVERIFY(!user->isColumnHidden(5));
    QCOMPARE(user->model()->headerData(ProductBase::DeleteColumn, Qt::Horizontal).toString(), QString());
    QVERIFY(user->model()->flags(user->model()->index(0, 1)) & Qt::ItemIsEditable);

    QCOMPARE(field("newProteins")->text(), QStringLiteral("0"));
    QCOMPARE(field("newKcal")->text(), QStringLiteral("0"));
    QCOMPARE(field("newGi")->text(), QString());
    // Add stays disabled while the name is empty, while the other buttons work from the start.
    QVERIFY(!child<QPushButton>("addProductButton")->isEnabled());
    QVERIFY(child<QPushButton>("updateBaseButton")->isEnabled());
    QVERIFY(child<QToolButton>("mixerButton")->isEnabled());
    QVERIFY(child<QAction>("editRecipeAction")->isEnabled());
}

void TestProductsTab::searchSelectsAsTheUserTypes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("substring");
    QTest::addColumn<QString>("selected");
    QTest::newRow("prefix") << "мол" << false << "Молоко 1,5%";
    QTest::newRow("substring") << "гречи" << true << "Мед гречишный";
    // Молоко 1,5% and Мед гречишный are chosen over the other matching names listed earlier in
    // kShipped, so the search follows the shown table's order, not kShipped's.
    QTest::newRow("typed ё finds е") << "мё" << false << "Мед гречишный";
}

void TestProductsTab::searchSelectsAsTheUserTypes()
{
    QFETCH(QString, typed);
    QFETCH(bool, substring);
    QFETCH(QString, selected);
    child<QCheckBox>("substringCheck")->setChecked(substring);
    typeText(field("productSearch"), typed);
    QCOMPARE(currentRow(shippedView()), shippedRowOf(selected));
    // The match is both current and selected as a whole row.
    QVERIFY(shippedView()->selectionModel()->isRowSelected(shippedRowOf(selected) - 1));
    // Emptying the field goes back to the first row.
    field("productSearch")->clear();
    QCOMPARE(currentRow(shippedView()), 1);
}

void TestProductsTab::searchNextWalksTheMatches()
{
    typeText(field("productSearch"), "молоко");
    QCOMPARE(currentRow(shippedView()), shippedRowOf("Молоко 1,5%"));
    // Return in the search field acts like the next button.
    QTest::keyClick(field("productSearch"), Qt::Key_Return);
    QCOMPARE(currentRow(shippedView()), shippedRowOf("Молоко 3,2%"));
    child<QPushButton>("searchNextButton")->click();
    // After Молоко топленое, the last of three matches, one press stays on it and the next starts
    // over at the second match.
    QCOMPARE(currentRow(shippedView()), shippedRowOf("Молоко топленое"));
    child<QPushButton>("searchNextButton")->click();
    QCOMPARE(currentRow(shippedView()), shippedRowOf("Молоко топленое"));
    child<QPushButton>("searchNextButton")->click();
    QCOMPARE(currentRow(shippedView()), shippedRowOf("Молоко 3,2%"));
}

void TestProductsTab::headerClickSortsDescending()
{
    QHeaderView* header = shippedView()->horizontalHeader();
    const auto clickHeader = [header](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                header->height() / 2));
    };
    // The first click sorts descending.
    clickHeader(4);
    // Numbers by value, an empty cell as 0, a cell that is no number last.
    QCOMPARE(column(products().ShippedTable, 4),
        QStringList({ "365", "304", "300", "95", "67", "59", "44", "40", "", "не знаю" }));
    // A second click keeps descending order instead of flipping it.
    clickHeader(4);
    QCOMPARE(column(products().ShippedTable, 4).first(), QStringLiteral("365"));
    clickHeader(0);
    const QStringList names = column(products().ShippedTable, 0);
    QCOMPARE(names.first(), QStringLiteral("банан"));
    // Names compare by character code: lower-case банан sorts above every capital, and Кефир 1%
    // ends the list.
    QCOMPARE(names.last(), QStringLiteral("Кефир 1%"));
}

void TestProductsTab::doubleClickCopiesTheName()
{
    const int row = shippedRowOf("Рис белый");
    const QRect cell = shippedView()->visualRect(products().ShippedTable.index(row - 1, 1));
    // The single click makes the row current; the double click then copies its name, though the
    // click is on the proteins column.
    QTest::mouseClick(shippedView()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(shippedView()->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(field("newName")->text(), QStringLiteral("Рис белый"));
    // With a name in place, Add becomes enabled.
    QVERIFY(child<QPushButton>("addProductButton")->isEnabled());
}

void TestProductsTab::kcalFollowsTheNutrients()
{
    fillEditor("Каша", "10", "5", "20");
    // 169,5 = 4,1×10 + 9,3×5 + 4,1×20.
    QCOMPARE(field("newKcal")->text(), QStringLiteral("169,5"));
    m_session->profile().settings.roundEnergy = true;
    retype("newCarbohydrates", "20");
    // With rounding on, retyping a nutrient recomputes kcal: 4×10 + 9×5 + 4×20 = 165.
    QCOMPARE(field("newKcal")->text(), QStringLiteral("165"));
    // Typed by hand, the kcal field keeps the user's number.
    retype("newKcal", "170");
    QCOMPARE(field("newKcal")->text(), QStringLiteral("170"));

    // The bad number is reported once, and the hand-typed 170 stays.
    field("newFats")->setText("1,2,3");
    QCOMPARE(m_prompts.shown, QStringList({ "'1,2,3' is not a valid floating point value" }));
    QCOMPARE(field("newKcal")->text(), QStringLiteral("170"));
}

void TestProductsTab::nameFieldSelectsTheLastUserMatch()
{
    typeText(field("newName"), "сыр");
    // сыр is a prefix of both Сыр and Сырники; the last match, row 2, is chosen.
    QCOMPARE(currentRow(userView()), 2);
    child<QCheckBox>("substringCheck")->setChecked(true);
    retype("newName", "домаш");
    // With substring search on, домаш finds Творог домашний at row 3.
    QCOMPARE(currentRow(userView()), 3);
}

void TestProductsTab::addSendsTheProductAndResetsTheEditor()
{
    // The window must be active for the focus check at the end.
    m_tab->activateWindow();
    // The blanks around the name are trimmed, the dot becomes a comma, and the empty fats become
    // 0.
    fillEditor("  Каша овсяная ", "3.2", "", "15");
    retype("newGi", "55");
    child<QPushButton>("addProductButton")->click();

    QCOMPARE(products().UserTable.rowCells(4),
        QStringList({ "Каша овсяная", "3,2", "0", "15", "74,62", "55", "" }));
    QVERIFY(products().UserBaseDirty);
    // The request is sent asynchronously, so the test waits for it to arrive.
    QTRY_COMPARE(m_service->requestLines.size(), 1);
    const QByteArray request = m_service->requestLines.first();
    QCOMPARE(StandInServer::pathOf(request), QByteArray("/base/add.php"));
    // Each value goes to the service under its own key, with the profile name in im.
    const QList<QPair<QString, QString>> sent = { { "name", "Каша овсяная" }, { "bel", "3,2" },
        { "jir", "0" }, { "ugl", "15" }, { "kk", "74,62" }, { "gi", "55" }, { "im", "Анна | 2.61" } };
    QCOMPARE(StandInServer::queryOf(request), sent);

    QCOMPARE(field("newName")->text(), QString());
    for (const char* name : { "newProteins", "newFats", "newCarbohydrates", "newKcal" })
        QCOMPARE(field(name)->text(), QStringLiteral("0"));
    QCOMPARE(field("newGi")->text(), QString());
    QVERIFY(!child<QPushButton>("addProductButton")->isEnabled());
    QTRY_VERIFY(field("newName")->hasFocus());
    // Nothing is written before the user saves.
    QCOMPARE(TextFile::readLines(m_root + "userbase.csv").lines, kUser);
}

void TestProductsTab::addWithoutNutrientsAsksAndSendsNothing()
{
    const QString question
        = QStringLiteral("Вы уверены что хотите добавить продукт с незаполнеными параметрами?");
    // Proteins 0, empty fats and carbohydrates 0,0 all count as no value, so the tab asks before
    // adding.
    fillEditor("Вода", "0", "", "0,0");
    m_prompts.queueAnswer(false);
    child<QPushButton>("addProductButton")->click();
    QCOMPARE(m_prompts.shown, QStringList({ question }));
    QCOMPARE(products().UserTable.usedRows(), 3);
    QVERIFY(!products().UserBaseDirty);
    // Refused, nothing is added and the editor keeps what was typed.
    QCOMPARE(field("newName")->text(), QStringLiteral("Вода"));

    m_prompts.queueAnswer(true);
    child<QPushButton>("addProductButton")->click();
    // Confirmed, Вода becomes row 4 and the base is dirty, yet it is not sent, as the check on
    // Сироп shows.
    QCOMPARE(products().UserTable.cell(4, 0), QStringLiteral("Вода"));
    QVERIFY(products().UserBaseDirty);

    // With carbohydrates alone there is no question, and the product is sent:
    // it is the first request the service gets.
    fillEditor("Сироп", "0", "0", "5");
    child<QPushButton>("addProductButton")->click();
    QCOMPARE(m_prompts.shown.size(), 2);
    QTRY_COMPARE(m_service->requestLines.size(), 1);
    QCOMPARE(StandInServer::queryOf(m_service->requestLines.first()).first().second, QStringLiteral("Сироп"));
}

void TestProductsTab::addRefusesWhatWouldSplitTheLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("gi");
    QTest::addColumn<QString>("message");
    QTest::newRow("pasted separator") << "Суп; гороховый"
                                      << "" << StoredLineRefusal();
    QTest::newRow("pasted line break") << "Суп\nгороховый"
                                       << "" << StoredLineRefusal();
    QTest::newRow("separator in the index") << "Суп"
                                            << "4;5" << StoredLineRefusal();
    QTest::newRow("blanks only") << "   "
                                 << ""
                                 << "Введите название продукта.";
}

void TestProductsTab::addRefusesWhatWouldSplitTheLine()
{
    QFETCH(QString, name);
    QFETCH(QString, gi);
    QFETCH(QString, message);
    field("newName")->setText(name);
    field("newProteins")->setText("5");
    field("newGi")->setText(gi);
    child<QPushButton>("addProductButton")->click();
    // Exactly one message, and no product added.
    QCOMPARE(m_prompts.shown.size(), 1);
    if (!message.isEmpty())
        QCOMPARE(m_prompts.shown.first(), message);
    QCOMPARE(products().UserTable.usedRows(), 3);
    QVERIFY(!products().UserBaseDirty);
    // What the user typed stays for correcting.
    QCOMPARE(field("newName")->text(), name);
}

void TestProductsTab::nameFieldRefusesFileNameCharacters()
{
    typeText(field("newName"), "Суп*/:<>?\\|`; с фрикадельками");
    // Each of *, /, :, <, >, ?, \, |, ` and ; is dropped as it is typed, leaving the one space
    // that was typed after them.
    QCOMPARE(field("newName")->text(), QStringLiteral("Суп с фрикадельками"));
    typeText(field("newFats"), "1.5");
    // The field starts at 0 and typing appends, so 1.5 becomes 01,5, with the dot turned into a
    // comma.
    QCOMPARE(field("newFats")->text(), QStringLiteral("01,5"));
}

void TestProductsTab::cellEdit_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("refused");
    QTest::newRow("a number") << 1 << 4 << "380"
                              << "380" << false;
    QTest::newRow("a name") << 2 << 0 << "Сырники жареные"
                            << "Сырники жареные" << false;
    QTest::newRow("separator in a name") << 2 << 0 << "Сырники; жареные"
                                         << "Сырники" << true;
    // Сыр has no index, so the refused edit leaves row 1, column 5 empty.
    QTest::newRow("line break in the index") << 1 << 5 << "5\n0"
                                             << "" << true;
}

void TestProductsTab::cellEdit()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(bool, refused);
    const QModelIndex index = products().UserTable.index(row - 1, column);
    userView()->setCurrentIndex(index);
    // The view opens a line editor inside its viewport; setting its text and pressing Return
    // commits the edit.
    userView()->edit(index);
    auto* editor = userView()->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText(typed);
    QTest::keyClick(editor, Qt::Key_Return);
    if (refused) {
        // The same refusal as everywhere else a text would split a stored line.
        QTRY_COMPARE(m_prompts.shown, QStringList { StoredLineRefusal() });
    }
    // The commit may land after the key press, so the test waits.
    QTRY_COMPARE(products().UserTable.cell(row, column), kept);
    // Only an edit that took place waits to be saved.
    QCOMPARE(products().UserBaseDirty, !refused);
}

void TestProductsTab::deleteIconAsksAndDeletesTheRecipe()
{
    QDir().mkpath(m_root + "recipes");
    QVERIFY(TextFile::writeLines(m_root + "recipes/Сырники.txt", { "Творог;200" }));
    m_prompts.queueAnswer(false);
    // Row 2 is Сырники, whose recipe file was written just above.
    clickDeleteIcon(2);
    QCOMPARE(m_prompts.shown, QStringList({ "Удалить - Сырники?" }));
    QCOMPARE(products().UserTable.usedRows(), 3);
    // Answering no keeps both the row and recipes/Сырники.txt.
    QVERIFY(QFileInfo::exists(m_root + "recipes/Сырники.txt"));

    m_prompts.queueAnswer(true);
    clickDeleteIcon(2);
    QCOMPARE(column(products().UserTable, 0), QStringList({ "Сыр", "Творог домашний" }));
    QVERIFY(!QFileInfo::exists(m_root + "recipes/Сырники.txt"));
    // Asked about before the change could be lost.
    QVERIFY(products().UserBaseDirty);
}

void TestProductsTab::deleteNeverReachesOutsideTheRecipes()
{
    // A product named ../userbase would point recipes/../userbase.txt at the file beside
    // userbase.csv, and that file must survive the delete.
    QVERIFY(TextFile::writeLines(m_root + "userbase.csv", { "../userbase;1;1;1;17;" }));
    QVERIFY(TextFile::writeLines(m_root + "userbase.txt", { "не рецепт" }));
    m_session->bases().loadProductBase();
    m_prompts.queueAnswer(true);
    clickDeleteIcon(1);
    // The row itself is still deleted.
    QCOMPARE(products().UserTable.usedRows(), 0);
    QVERIFY(QFileInfo::exists(m_root + "userbase.txt"));
}

void TestProductsTab::popupDeleteKeepsTheRecipeAndCopyCopies()
{
    QDir().mkpath(m_root + "recipes");
    QVERIFY(TextFile::writeLines(m_root + "recipes/Сыр.txt", { "Молоко;1000" }));
    m_tab->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_tab.get()));
    userView()->setFocus();
    // Row 0, column 1 holds Сыр's proteins, 24.
    userView()->setCurrentIndex(products().UserTable.index(0, 1));
    QTest::keyClick(userView(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("24"));

    m_prompts.queueAnswer(true);
    // Ctrl+Delete asks the same question as the icon, but the recipe file stays.
    QTest::keyClick(userView(), Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(m_prompts.shown, QStringList({ "Удалить - Сыр?" }));
    QCOMPARE(column(products().UserTable, 0), QStringList({ "Сырники", "Творог домашний" }));
    QVERIFY(QFileInfo::exists(m_root + "recipes/Сыр.txt"));
}

void TestProductsTab::saveWritesAndDiscardReloads()
{
    // сыр differs from the stored Сыр only in letter case.
    fillEditor("сыр", "24", "30", "0");
    retype("newKcal", "370");
    child<QPushButton>("addProductButton")->click();
    fillEditor("Айран", "1,1", "1,5", "1,4");
    child<QPushButton>("addProductButton")->click();
    child<QPushButton>("saveBaseButton")->click();
    // Only the save message appears, since neither product lacks nutrients.
    QCOMPARE(m_prompts.shown, QStringList({ "База сохранена." }));
    QVERIFY(!products().UserBaseDirty);
    // Sorted, and the same product once whatever the case of its letters.
    QCOMPARE(TextFile::readLines(m_root + "userbase.csv").lines,
        QStringList({ "Айран;1,1;1,5;1,4;24,2;", "Сыр;24;30;0;370;", "Сырники;15;9;18;220;70",
            "Творог домашний;17;5;3;121;" }));
    // The table keeps its order on screen.
    QCOMPARE(column(products().UserTable, 0),
        QStringList({ "Сыр", "Сырники", "Творог домашний", "сыр", "Айран" }));

    fillEditor("Квас", "0,2", "0", "5,2");
    child<QPushButton>("addProductButton")->click();
    // Discarding reloads userbase.csv, which now holds the saved, sorted lines, so Квас is gone
    // and the rows take the file's order.
    child<QPushButton>("discardBaseButton")->click();
    QVERIFY(!products().UserBaseDirty);
    QCOMPARE(column(products().UserTable, 0), QStringList({ "Айран", "Сыр", "Сырники", "Творог домашний" }));
}

void TestProductsTab::restore_data()
{
    QTest::addColumn<bool>("backup");
    QTest::addColumn<QString>("message");
    QTest::newRow("from the copy") << true << "База восстановлена из старой копии.";
    QTest::newRow("no copy") << false
                             << "Копия базы не найдена! Вы можете обновить программу, в ней наверняка будет "
                                "рабочая база продуктов.";
}

void TestProductsTab::restore()
{
    QFETCH(bool, backup);
    QFETCH(QString, message);
    // The restore removes base_upd_date from the store whether or not a copy exists.
    m_store->setValue("base_upd_date", "10.01.2026");
    if (backup)
        QVERIFY(TextFile::writeBytes(m_root + "data/base.bak", Scramble({ "Гречка;12;3;75;346;" }).bytes));
    child<QPushButton>("restoreBaseButton")->click();
    QCOMPARE(m_prompts.shown, QStringList({ message }));
    QVERIFY(!m_store->contains("base_upd_date"));
    QCOMPARE(column(products().ShippedTable, 0).size(), backup ? 1 : kShipped.size());
    // The user table is untouched either way.
    QCOMPARE(column(products().UserTable, 0).size(), kUser.size());
}

void TestProductsTab::restoreAsksAboutUnsavedEditsFirst()
{
    fillEditor("Квас", "0,2", "0", "5,2");
    child<QPushButton>("addProductButton")->click();
    m_prompts.queueAnswer(true);
    child<QPushButton>("restoreBaseButton")->click();
    QCOMPARE(m_prompts.shown.first(), kQuestion);
    QCOMPARE(m_prompts.shown.at(1), QStringLiteral("База сохранена."));
    // Квас sorts first in the saved file, and the table keeps its four rows.
    QVERIFY(TextFile::readLines(m_root + "userbase.csv").lines.first().startsWith("Квас;"));
    QCOMPARE(products().UserTable.usedRows(), 4);
}

void TestProductsTab::exportSavesFirstAndWritesTheLinesForASpreadsheet()
{
    fillEditor("Квас", "0,2", "0", "5,2");
    child<QPushButton>("addProductButton")->click();
    const QString target = m_tmp->filePath("мой экспорт.csv");
    // The file name answers the save dialog, and false declines opening the exported file.
    m_prompts.queueFileName(target);
    m_prompts.queueAnswer(false);
    child<QToolButton>("exportBaseButton")->click();
    QCOMPARE(m_prompts.shown,
        QStringList({ "База сохранена.", "userbase.csv Excel CSV (*.csv)|*.csv|TXT (*.txt)|*.txt",
            "Экспорт завершен, открыть файл?" }));
    // The lines of userbase.csv, in UTF-8 with a byte-order mark, which a spreadsheet recognises.
    QCOMPARE(bytesOf(target),
        TextFile::encodeSpreadsheetLines(TextFile::readLines(m_root + "userbase.csv").lines));
    QVERIFY(bytesOf(target).startsWith("\xEF\xBB\xBF"
                                       "Квас;0,2;0;5,2;"));
    // userbase.csv itself has no byte-order mark and keeps its own encoding, checked by its
    // leading raw bytes.
    QVERIFY(bytesOf(m_root + "userbase.csv").startsWith("\xCA\xE2\xE0\xF1;0,2;0;5,2;"));

    // A place that cannot be written is reported instead of the question.
    m_prompts.shown.clear();
    m_prompts.queueFileName(m_tmp->filePath("no such folder/userbase.csv"));
    child<QToolButton>("exportBaseButton")->click();
    QCOMPARE(m_prompts.shown.size(), 2);
    QVERIFY(m_prompts.shown.last().startsWith("Не удалось записать файл"));
}

void TestProductsTab::exportWithoutUserBaseDoesNothing()
{
    QFile::remove(m_root + "userbase.csv");
    // Reloading makes the tab see that the file is gone; the export then shows no dialog and no
    // message.
    m_session->bases().loadProductBase();
    child<QToolButton>("exportBaseButton")->click();
    QVERIFY(m_prompts.shown.isEmpty());
}

void TestProductsTab::importAddsAndKeepsUnsavedEdits()
{
    // An empty name cancels the dialog, so only the filter is recorded.
    m_prompts.queueFileName(QString());
    child<QToolButton>("importBaseButton")->click();
    QCOMPARE(m_prompts.shown, QStringList({ "Файлы базы программы (*.csv)|*.csv" }));
    m_prompts.shown.clear();

    fillEditor("Квас", "0,2", "0", "5,2");
    child<QPushButton>("addProductButton")->click();
    m_prompts.queueFileName(kFixtures + "products-import.csv");
    child<QToolButton>("importBaseButton")->click();
    // Гречка, Айран, Ежевика and Сок are new; ТВОРОГ is new beside "Творог домашний".
    QCOMPARE(m_prompts.shown.last(), QStringLiteral("База пополнена на 5 записей."));
    const QStringList written = TextFile::readLines(m_root + "userbase.csv").lines;
    // Four lines from before, Квас included, plus five imported ones: the import saved the unsaved
    // edit as well.
    QCOMPARE(written.size(), 4 + 5);
    QVERIFY(written.contains("Квас;0,2;0;5,2;22,14;"));
    QVERIFY(written.contains("Сырники;15;9;18;220;70"));
    // The table holds the names in the order of the file's lines.
    QCOMPARE(column(products().UserTable, 0), [&written] {
        QStringList names;
        for (const QString& line : written)
            names.append(FieldSplit(line, 0));
        return names;
    }());
    // After the import, the base counts as saved.
    QVERIFY(!products().UserBaseDirty);
}

void TestProductsTab::importOfABinaryFileChangesNothing()
{
    const QByteArray before = bytesOf(m_root + "userbase.csv");
    m_prompts.queueFileName(kFixtures + "products-import-binary.png");
    child<QToolButton>("importBaseButton")->click();
    // The refusal names binary data, and neither the file nor the table changes.
    QVERIFY(m_prompts.shown.last().contains("двоичные данные"));
    QCOMPARE(bytesOf(m_root + "userbase.csv"), before);
    QCOMPARE(column(products().UserTable, 0), QStringList({ "Сыр", "Сырники", "Творог домашний" }));
}

void TestProductsTab::sourceLineFollowsTheChosenRowOfEitherTable()
{
    // These sources files are written after the tab was built, and what the tab shows still
    // reflects them.
    QVERIFY(TextFile::writeLines(m_program + "data/sources.csv",
        { "Молоко 3,2%;usda;01211;Milk, whole, 3.25% milkfat, with added vitamin D",
            "Кефир 1%;recipe;01088;1;Buttermilk" }));
    QVERIFY(TextFile::writeLines(m_root + "usersources.csv", { "Сыр;service;" }));
    auto* source = child<ElidedLine>("productSource");
    // With no row chosen, the line asks the user to choose one.
    QCOMPARE(source->fullText(), QStringLiteral("Выберите продукт, чтобы увидеть, откуда его значения"));

    typeText(child<QLineEdit>("productSearch"), "молоко 3");
    QCOMPARE(source->fullText(),
        QStringLiteral("Запись USDA SR28 № 01211: Milk, whole, 3.25% milkfat, with added vitamin D"));
    // The tooltip carries the full text, which the line may elide.
    QCOMPARE(source->toolTip(), source->fullText());

    QTest::mouseClick(userView()->viewport(), Qt::LeftButton, {},
        userView()->visualRect(products().UserTable.index(0, 0)).center());
    // Сыр's line in usersources.csv has no note, so only the generic phrase is shown.
    QCOMPARE(source->fullText(), QStringLiteral("Взят из онлайн-поиска по базе сервиса"));
    QTest::mouseClick(userView()->viewport(), Qt::LeftButton, {},
        userView()->visualRect(products().UserTable.index(1, 0)).center());
    QCOMPARE(source->fullText(), QStringLiteral("Ваш продукт, введён вручную"));

    QTest::mouseClick(shippedView()->viewport(), Qt::LeftButton, {},
        shippedView()->visualRect(products().ShippedTable.index(shippedRowOf("Кефир 1%") - 1, 0)).center());
    // The share 1 in the recipe line is shown as 100 %.
    QCOMPARE(source->fullText(), QStringLiteral("Рецепт из записей USDA SR28: 100 % — 01088 Buttermilk"));
    QTest::mouseClick(shippedView()->viewport(), Qt::LeftButton, {},
        shippedView()->visualRect(products().ShippedTable.index(shippedRowOf("Рис белый") - 1, 0)).center());
    // Рис белый has no line in sources.csv.
    QCOMPARE(source->fullText(), QStringLiteral("Источник неизвестен"));
    // A sort puts other products under the rows: no row is chosen, and the line says so.
    QTest::mouseClick(shippedView()->viewport(), Qt::LeftButton, {},
        shippedView()->visualRect(products().ShippedTable.index(shippedRowOf("Кефир 1%") - 1, 0)).center());
    QHeaderView* header = shippedView()->horizontalHeader();
    // Clicking the name header sorts the shipped table.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(0) + 10, header->height() / 2));
    QCOMPARE(currentRow(shippedView()), -1);
    QCOMPARE(source->fullText(), QStringLiteral("Выберите продукт, чтобы увидеть, откуда его значения"));
    // However long the line, the tab does not grow for it.
    QVERIFY(source->minimumSizeHint().width() < 50);
}

QTEST_MAIN(TestProductsTab)
#include "tst_productstab.moc"
