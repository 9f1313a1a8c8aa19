#include "core/TextFile.h"
#include "core/UserStore.h"
#include "diary/ProductLookup.h"
#include "document/Session.h"
#include "online/VendorService.h"
#include "products/MixerGridDelegate.h"
#include "products/MixerTable.h"
#include "products/MixerWindow.h"
#include "products/ProductsTab.h"
#include "products/Unscramble.h"
#include "support/FileBytes.h"
#include "support/PdfPages.h"
#include "support/ScriptedPrompts.h"
#include "support/Typing.h"
#include "support/Widgets.h"
#include "widgets/EditPopup.h"
#include "widgets/GridColours.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';

const QStringList kShipped = { "Свекла;1,5;0,1;9,1;42;64", "Капуста белокочанная;1,8;0,1;4,7;28;15",
    "Картофель;2;0,4;16,3;77;65", "Морковь;1,3;0,1;6,9;32;35", "Лук репчатый;1,4;0;10,4;47;15",
    "Говядина;18,9;12,2;0;187;", "Рис;5;1;20;105;70", "Курица;20;5;0;130;", "Молоко 3,2%;2,9;3,2;4,7;59;30" };
const QStringList kUser = { "Сыр;24;30;0;370;", "Салат;1;1;1;1;" };

} // namespace

class TestMixerWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void composeSplitAndSaveABorscht();
    void reopeningFromTheUserTableUpdatesTheProduct();
    void boilingDownByHalf();
    void weightChangeWhileTyping_data();
    void weightChangeWhileTyping();
    void portionFieldsStayEmptyWithoutAPortion_data();
    void portionFieldsStayEmptyWithoutAPortion();
    void addTakesOnlyTheProductTheFieldNames();
    void portionGivesTheGrams();
    void typedNameLoadsNoRecipe();
    void refusedNames_data();
    void refusedNames();
    void failedWriteKeepsTheMixer();
    void perHundredGramsMustBeNumbersToSave();
    void tableActions();
    void quantityPopupChangesTheIngredient();
    void giColours_data();
    void giColours();
    void exportHasNoRowLimit();
    void printAndCopies();

private:
    template <typename T> T* child(const QString& name) const { return namedChild<T>(mixer(), name); }
    QLineEdit* field(const QString& name) const { return child<QLineEdit>(name); }
    QComboBox* box(const QString& name) const { return child<QComboBox>(name); }
    QPushButton* button(const QString& name) const { return child<QPushButton>(name); }
    MixerWindow* mixer() const { return namedChild<MixerWindow>(m_tab.get(), "mixerWindow"); }
    ProductBase& products() const { return m_session->bases().Products; }
    QString recipe(const QString& name) const { return m_root + "recipes/" + name + ".txt"; }
    QStringList per100g() const
    {
        return { field("per100Proteins")->text(), field("per100Fats")->text(), field("per100Carbs")->text(),
            field("per100Kcal")->text() };
    }
    QStringList portion() const
    {
        QStringList values;
        for (const char* name : { "portionGrams", "portionProteins", "portionFats", "portionCarbs",
                 "portionKcal", "portionBreadUnits" })
            values.append(field(name)->text());
        return values;
    }
    void openMixer() const
    {
        namedChild<QToolButton>(m_tab.get(), "mixerButton")->click();
        QVERIFY(QTest::qWaitForWindowExposed(mixer()));
    }
    void retypeEdit(QComboBox* combo, const QString& text) const
    {
        combo->lineEdit()->clear();
        typeText(combo->lineEdit(), text);
    }
    void addIngredient(const QString& name, const QString& grams) const
    {
        auto* ingredient = field("ingredientField");
        ingredient->clear();
        typeText(ingredient, name);
        retypeEdit(box("ingredientGrams"), grams);
        button("addIngredientButton")->click();
    }
    void composeBorscht() const
    {
        addIngredient("Свекла", "300");
        addIngredient("Капуста белокочанная", "400");
        addIngredient("Картофель", "300");
        addIngredient("Морковь", "150");
        addIngredient("Лук репчатый", "100");
        addIngredient("Говядина", "500");
    }
    void clickCell(int row, int column, Qt::MouseButton mouseButton = Qt::LeftButton) const
    {
        auto* view = child<QTableView>("mixerTable");
        const QRect cell = view->visualRect(view->model()->index(row - 1, column));
        QTest::mouseClick(view->viewport(), mouseButton, {}, cell.center());
    }
    void doubleClickCell(int row, int column) const
    {
        auto* view = child<QTableView>("mixerTable");
        const QPoint centre = view->visualRect(view->model()->index(row - 1, column)).center();
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    }

    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_root;
    std::unique_ptr<UserStore> m_store;
    ScriptedPrompts m_prompts;
    std::unique_ptr<VendorService> m_vendor;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<ProductsTab> m_tab;
};

void TestMixerWindow::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    const QString program = m_tmp->filePath("program") + u'/';
    m_root = m_tmp->filePath("program/nk") + u'/';
    QDir().mkpath(program + "data");
    QDir().mkpath(m_root + "data");
    QVERIFY(TextFile::writeBytes(program + "data/base.csv", Scramble(kShipped).bytes));
    QVERIFY(TextFile::writeLines(m_root + "userbase.csv", kUser));
    QVERIFY(TextFile::writeLines(m_root + "meri.csv", { "Тарелка;250", "Ложка;33,3" }));
    m_store = std::make_unique<UserStore>(m_tmp->filePath("store.ini"));
    m_prompts = ScriptedPrompts();
    m_vendor = std::make_unique<VendorService>(*m_store);
    m_session = std::make_unique<Session>(program, m_root, *m_store, m_prompts);
    m_session->setVendor(m_vendor.get());
    m_tab = std::make_unique<ProductsTab>(*m_session);
    m_session->bases().loadProductBase();
    m_session->bases().loadmeri();
    m_tab->resize(1000, 700);
    m_tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    openMixer();
}

void TestMixerWindow::cleanup()
{
    EditPopup::closeOpen();
    QVERIFY2(m_prompts.unexpected.isEmpty(), qPrintable(m_prompts.unexpected.join(" | ")));
    m_tab.reset();
    m_session.reset();
}

void TestMixerWindow::composeSplitAndSaveABorscht()
{
    QVERIFY(!mixer()->isModal());
    QVERIFY(!child<QPlainTextEdit>("recipeNotes")->isVisible());
    QCOMPARE(mixer()->table().cell(0, MixerColumn::Name), "Ингредиенты");
    composeBorscht();
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 6);
    QCOMPARE(mixer()->table().rowCells(7).mid(0, 6),
        (QStringList { "Итого:", "1750", "115,55", "63,05", "115,75", "1499" }));
    retypeEdit(box("weightChange"), "-300");
    QCOMPARE(mixer()->table().cell(7, MixerColumn::Grams), "1450");
    QCOMPARE(per100g(), (QStringList { "7,9", "4,3", "7,9", "103,3" }));
    box("dishPortions")->setEditText("4");
    QCOMPARE(portion(), (QStringList { "362,5", "28,63", "15,58", "28,63", "374", "2,38" }));
    button("notesButton")->click();
    child<QPlainTextEdit>("recipeNotes")->setPlainText("Варить 2 часа.\nПодавать со сметаной.");
    field("dishGi")->setText("40");

    retypeEdit(box("dishName"), " Борщ ");
    button("saveDishButton")->click();
    QCOMPARE(m_prompts.shown, QStringList());
    QVERIFY(!mixer()->isVisible());
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 0);
    QCOMPARE(TextFile::readLines(recipe("Борщ")).lines,
        (QStringList { "Свекла;300;4,5;0,3;27,3;126;64;-300",
            "Капуста белокочанная;400;7,2;0,4;18,8;112;15;-300", "Картофель;300;6;1,2;48,9;231;65;-300",
            "Морковь;150;1,95;0,15;10,35;48;35;-300", "Лук репчатый;100;1,4;0;10,4;47;15;-300",
            "Говядина;500;94,5;61;0;935;;-300", "1%%", "Варить 2 часа.", "Подавать со сметаной.", "2%%" }));
    QCOMPARE(products().UserTable.rowCells(3).mid(0, 6),
        (QStringList { "Борщ", "7,9", "4,3", "7,9", "103,3", "40" }));
    QVERIFY(products().UserBaseDirty);

    // The diary finds the dish at once.
    const LookupResult found = ProductLookup("Борщ", products(), {}, false, {});
    QCOMPARE(found.outcome, LookupResult::Chosen);
    QCOMPARE(found.table, &products().UserTable);

    // The mixer button opens it again with the saved recipe, the name being kept.
    openMixer();
    QCOMPARE(box("dishName")->currentText(), "Борщ");
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 6);
    QCOMPARE(box("weightChange")->currentText(), "-300");
    QCOMPARE(child<QPlainTextEdit>("recipeNotes")->toPlainText(), "Варить 2 часа.\nПодавать со сметаной.");
    QVERIFY(!child<QPlainTextEdit>("recipeNotes")->isVisible());
    QVERIFY(box("dishName")->findText("Борщ") >= 0);
}

void TestMixerWindow::reopeningFromTheUserTableUpdatesTheProduct()
{
    QDir().mkpath(m_root + "recipes");
    QVERIFY(QFile::copy(kFixtures + "recipe-borscht.txt", recipe("Салат")));
    addIngredient("Рис", "100");
    mixer()->hide();

    auto* users = namedChild<QTableView>(m_tab.get(), "userTable");
    bool checked = false;
    onNextModalDialog<MixerWindow>(this, [&](MixerWindow& open) {
        QCOMPARE(&open, mixer());
        QVERIFY(open.isModal());
        QCOMPARE(box("dishName")->currentText(), "Салат");
        QCOMPARE(MixerTable::ingredientCount(open.table()), 6);
        QCOMPARE(per100g(), (QStringList { "7,9", "4,3", "8", "103,3" }));
        // The beef becomes chicken.
        QCOMPARE(open.table().cell(6, MixerColumn::Name), "Говядина");
        m_prompts.queueAnswer(true);
        clickCell(6, MixerColumn::Delete);
        addIngredient("Курица", "500");
        QCOMPARE(per100g(), (QStringList { "8,3", "1,8", "8", "83,7" }));
        button("saveDishButton")->click();
        checked = true;
    });
    users->doubleClicked(users->model()->index(1, 0));
    QVERIFY(checked);
    QVERIFY(!mixer()->isVisible());
    QCOMPARE(products().UserTable.rows(), 3);
    QCOMPARE(
        products().UserTable.rowCells(2).mid(0, 6), (QStringList { "Салат", "8,3", "1,8", "8", "83,7", "" }));
    QCOMPARE(TextFile::readLines(recipe("Салат")).lines.at(5), "Курица;500;100;25;0;650;;-300");

    // "Редактировать" keeps what the mixer holds when there is no recipe to read.
    addIngredient("Рис", "100");
    mixer()->hide();
    users->setCurrentIndex(users->model()->index(0, 0));
    onNextModalDialog<MixerWindow>(this, [&](MixerWindow& open) {
        QCOMPARE(box("dishName")->currentText(), "Сыр");
        QCOMPARE(MixerTable::ingredientCount(open.table()), 1);
        open.reject();
    });
    namedChild<QAction>(m_tab.get(), "editRecipeAction")->trigger();
    QCOMPARE(m_prompts.shown, QStringList { "Удалить - Говядина?" });
}

void TestMixerWindow::boilingDownByHalf()
{
    addIngredient("Рис", "200");
    addIngredient("Курица", "100");
    QCOMPARE(per100g(), (QStringList { "10", "2,3", "13,3", "113,3" }));
    box("dishPortions")->setEditText("3");
    QCOMPARE(field("portionGrams")->text(), "100");
    child<QSlider>("boilDownSlider")->setValue(50);
    QCOMPARE(child<QLabel>("boilDownLabel")->text(), "50%");
    QCOMPARE(box("weightChange")->currentText(), "-150");
    QCOMPARE(mixer()->table().cell(3, MixerColumn::Grams), "150");
    QCOMPARE(per100g(), (QStringList { "20", "4,6", "26,6", "226,6" }));
    QCOMPARE(field("portionGrams")->text(), "50");
    child<QSlider>("boilDownSlider")->setValue(0);
    QCOMPARE(box("weightChange")->currentText(), "0");
    QCOMPARE(per100g(), (QStringList { "10", "2,3", "13,3", "113,3" }));
}

void TestMixerWindow::weightChangeWhileTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("dishWeight");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("a lone minus counts as 0") << "-"
                                              << "300" << QStringList();
    QTest::newRow("minus and digits") << "-30"
                                      << "270" << QStringList();
    QTest::newRow("a dot becomes the decimal comma") << "-7.5"
                                                     << "292,5" << QStringList();
    QTest::newRow("letters are not taken") << "-1x0"
                                           << "290" << QStringList();
    QTest::newRow("a minus after digits is not a number")
        << "5-"
        << "305" << QStringList { "'5-' is not a valid floating point value" };
}

void TestMixerWindow::weightChangeWhileTyping()
{
    QFETCH(QString, typed);
    QFETCH(QString, dishWeight);
    QFETCH(QStringList, shown);
    addIngredient("Рис", "200");
    addIngredient("Курица", "100");
    retypeEdit(box("weightChange"), typed);
    QCOMPARE(mixer()->table().cell(3, MixerColumn::Grams), dishWeight);
    QCOMPARE(m_prompts.shown, shown);
}

void TestMixerWindow::portionFieldsStayEmptyWithoutAPortion_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("weightChange");
    QTest::newRow("count 0") << "0"
                             << "0";
    QTest::newRow("no count") << ""
                              << "0";
    QTest::newRow("dish weight 0") << "2"
                                   << "-300";
    QTest::newRow("dish weight below 0") << "2"
                                         << "-400";
}

void TestMixerWindow::portionFieldsStayEmptyWithoutAPortion()
{
    QFETCH(QString, count);
    QFETCH(QString, weightChange);
    addIngredient("Рис", "200");
    addIngredient("Курица", "100");
    retypeEdit(box("dishPortions"), count);
    retypeEdit(box("weightChange"), weightChange);
    QCOMPARE(portion(), QStringList(6));
    QCOMPARE(m_prompts.shown, QStringList());
}

void TestMixerWindow::addTakesOnlyTheProductTheFieldNames()
{
    auto* ingredient = field("ingredientField");
    auto* add = button("addIngredientButton");
    QVERIFY(!box("ingredientGrams")->isEnabled());
    QVERIFY(!add->isEnabled());
    typeText(ingredient, "Молоко 3,2%");
    QVERIFY(add->isEnabled());
    QCOMPARE(field("ingredientProteins")->text(), "2,9");
    // Two letters typed over the chosen name: the milk is no longer chosen.
    ingredient->selectAll();
    typeText(ingredient, "Мо");
    QCOMPARE(ingredient->text(), "Мо");
    QVERIFY(!add->isEnabled());
    QVERIFY(!box("ingredientGrams")->isEnabled());
    QCOMPARE(field("ingredientProteins")->text(), QString());
    QTest::keyClick(box("ingredientGrams"), Qt::Key_Return);
    add->click();
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 0);

    // Typing lists the matches, user products in red; Enter takes the selected one.
    ingredient->clear();
    ingredient->setFocus();
    typeText(ingredient, "сал");
    auto* list = namedChild<QTableView>(mixer(), "ingredientList");
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->model()->data(list->model()->index(0, 0)).toString(), "Салат");
    QCOMPARE(list->model()->data(list->model()->index(0, 0), Qt::ForegroundRole).value<QColor>(),
        GridColours::of(list)->userItem());
    QTest::keyClick(ingredient, Qt::Key_Return);
    QCOMPARE(ingredient->text(), "Салат");
    QVERIFY(add->isEnabled());
    QTest::keyClick(box("ingredientGrams"), Qt::Key_Return);
    QCOMPARE(
        mixer()->table().rowCells(1).mid(0, 7), (QStringList { "Салат", "100", "1", "1", "1", "1", "" }));
    QCOMPARE(ingredient->text(), QString());
    QVERIFY(!add->isEnabled());
}

void TestMixerWindow::portionGivesTheGrams()
{
    typeText(field("ingredientField"), "Рис");
    QComboBox* portions = box("portionList");
    QCOMPARE(portions->count(), 2);
    portions->setCurrentIndex(1);
    portions->activated(1);
    QCOMPARE(box("portionCount")->currentText(), "1");
    QCOMPARE(box("ingredientGrams")->currentText(), "33,3");
    retypeEdit(box("portionCount"), "3");
    QCOMPARE(box("ingredientGrams")->currentText(), "99,9");
    button("addIngredientButton")->click();
    QCOMPARE(mixer()->table().rowCells(1).mid(0, 7),
        (QStringList { "Рис", "99,9", "4,99", "0,99", "19,98", "104,89", "70" }));
    QCOMPARE(box("portionCount")->currentText(), "0");
    QCOMPARE(portions->currentIndex(), -1);
}

void TestMixerWindow::typedNameLoadsNoRecipe()
{
    QDir().mkpath(m_root + "recipes");
    QVERIFY(QFile::copy(kFixtures + "recipe-borscht.txt", recipe("Салат")));
    QVERIFY(TextFile::writeLines(recipe("Плов"), { "Рис;200;10;2;40;210;70;", "1%%", "2%%" }));
    mixer()->hide();
    openMixer();
    QCOMPARE(box("dishName")->count(), 2);
    addIngredient("Курица", "100");
    retypeEdit(box("dishName"), "Салат оливье");
    QCOMPARE(mixer()->table().cell(1, MixerColumn::Name), "Курица");
    // Enter after a typed name that is a saved recipe's does not load it either.
    retypeEdit(box("dishName"), "Плов");
    QTest::keyClick(box("dishName")->lineEdit(), Qt::Key_Return);
    QCOMPARE(mixer()->table().cell(1, MixerColumn::Name), "Курица");
    retypeEdit(box("dishName"), "Салат оливье");
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 1);

    // Coming back to the window refills the names and keeps the typed one.
    QVERIFY(TextFile::writeLines(recipe("Щи"), { "1%%", "2%%" }));
    m_tab->activateWindow();
    QTRY_VERIFY(!mixer()->isActiveWindow());
    mixer()->activateWindow();
    QTRY_COMPARE(box("dishName")->count(), 3);
    QCOMPARE(box("dishName")->currentText(), "Салат оливье");
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 1);

    // Choosing a listed name loads it.
    const int plov = box("dishName")->findText("Плов");
    box("dishName")->setCurrentIndex(plov);
    box("dishName")->activated(plov);
    QCOMPARE(MixerTable::ingredients(mixer()->table()),
        QVector<QStringList>({ { "Рис", "200", "10", "2", "40", "210", "70" } }));
    QCOMPARE(per100g(), (QStringList { "5", "1", "20", "105" }));
}

void TestMixerWindow::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    const QString notAFile = "Название блюда не может быть именем файла: в нем не должно быть знаков \"/\" и "
                             "\"\\\", оно не может быть \".\" или \"..\" и не должно быть слишком длинным.";
    QTest::newRow("blank") << "   "
                           << "Введите название создаваемого блюда.";
    QTest::newRow("only quotes") << "\"\""
                                 << "Введите название создаваемого блюда.";
    QTest::newRow("a day file") << "../Тест/12.12.2026" << notAFile;
    QTest::newRow("the user base") << "../userbase.csv" << notAFile;
    QTest::newRow("dot dot") << ".." << notAFile;
    QTest::newRow("separator") << "Борщ;1"
                               << "Текст не может содержать точку с запятой \";\" или перенос строки: ими "
                                  "разделяются записи в файлах программы.";
}

void TestMixerWindow::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QDir().mkpath(m_root + "Тест");
    QVERIFY(TextFile::writeLines(m_root + "Тест/12.12.2026.txt", { "день" }));
    const QByteArray day = bytesOf(m_root + "Тест/12.12.2026.txt");
    const QByteArray base = bytesOf(m_root + "userbase.csv");
    addIngredient("Рис", "100");
    // Typing cannot put these characters there.
    retypeEdit(box("dishName"), "Щи \"*/:<>?\\`|;2");
    QCOMPARE(box("dishName")->currentText(), "Щи 2");
    // A paste puts them there, past the key filter.
    box("dishName")->setEditText(name);
    button("saveDishButton")->click();
    QCOMPARE(m_prompts.shown, QStringList { message });
    QVERIFY(mixer()->isVisible());
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 1);
    QCOMPARE(products().UserTable.rows(), 3);
    QVERIFY(!products().UserBaseDirty);
    QCOMPARE(bytesOf(m_root + "Тест/12.12.2026.txt"), day);
    QCOMPARE(bytesOf(m_root + "userbase.csv"), base);
    QVERIFY(!QFileInfo::exists(m_root + "recipes") || QDir(m_root + "recipes").isEmpty());
}

void TestMixerWindow::failedWriteKeepsTheMixer()
{
    QDir().mkpath(recipe("Борщ"));
    addIngredient("Рис", "100");
    retypeEdit(box("dishName"), "Борщ");
    button("saveDishButton")->click();
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY2(m_prompts.shown.first().startsWith("Не удалось сохранить рецепт"),
        qPrintable(m_prompts.shown.first()));
    QVERIFY(mixer()->isVisible());
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 1);
    QCOMPARE(per100g(), (QStringList { "5", "1", "20", "105" }));
    QCOMPARE(products().UserTable.rows(), 3);
    QVERIFY(!products().UserBaseDirty);
}

void TestMixerWindow::perHundredGramsMustBeNumbersToSave()
{
    addIngredient("Рис", "100");
    retypeEdit(box("dishName"), "Каша");
    // Enter in a field saves nothing, whichever button was last used.
    mixer()->activateWindow();
    QTRY_VERIFY(mixer()->isActiveWindow());
    button("notesButton")->setFocus();
    for (const char* name : { "per100Kcal", "dishGi" }) {
        field(name)->setFocus();
        QTest::keyClick(field(name), Qt::Key_Return);
    }
    QTest::keyClick(box("weightChange"), Qt::Key_Return);
    QVERIFY(!QFileInfo::exists(recipe("Каша")));
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 1);
    field("per100Kcal")->setText("1,0,5");
    retypeEdit(box("dishName"), "Каша");
    button("saveDishButton")->click();
    QCOMPARE(m_prompts.shown, QStringList { "'1,0,5' is not a valid floating point value" });
    QVERIFY(!QFileInfo::exists(recipe("Каша")));
    QVERIFY(mixer()->isVisible());

    // A typed "." is the decimal comma in the saved product.
    field("per100Kcal")->setText("99.5");
    button("saveDishButton")->click();
    QCOMPARE(products().UserTable.rowCells(3).mid(0, 5), (QStringList { "Каша", "5", "1", "20", "99,5" }));
}

void TestMixerWindow::tableActions()
{
    addIngredient("Рис", "200");
    addIngredient("Курица", "100");
    // The totals row has no delete icon and takes no click.
    clickCell(3, MixerColumn::Delete);
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 2);

    m_prompts.queueAnswer(false);
    clickCell(1, MixerColumn::Delete);
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 2);
    m_prompts.queueAnswer(true);
    clickCell(1, MixerColumn::Delete);
    QCOMPARE(m_prompts.shown, (QStringList { "Удалить - Рис?", "Удалить - Рис?" }));
    QCOMPARE(mixer()->table().rowCells(2).mid(0, 2), (QStringList { "Итого:", "100" }));

    // A double click takes the ingredient back into the entry fields.
    doubleClickCell(1, MixerColumn::Name);
    QCOMPARE(field("ingredientField")->text(), "Курица");
    QCOMPARE(box("ingredientGrams")->currentText(), "100");
    QVERIFY(button("addIngredientButton")->isEnabled());
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 0);
    QCOMPARE(mixer()->table().rowCells(1), QStringList(8));
    QCOMPARE(per100g(), (QStringList { "0", "0", "0", "0" }));

    button("addIngredientButton")->click();
    field("dishGi")->setText("15");
    child<QSlider>("boilDownSlider")->setValue(10);
    button("notesButton")->click();
    child<QPlainTextEdit>("recipeNotes")->setPlainText("Запечь.");
    retypeEdit(box("dishName"), "Курица запеченная");
    button("clearAllButton")->click();
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 0);
    QCOMPARE(box("weightChange")->currentText(), "0");
    QCOMPARE(child<QPlainTextEdit>("recipeNotes")->toPlainText(), QString());
    QCOMPARE(box("dishName")->currentText(), "Курица запеченная");
    QCOMPARE(child<QSlider>("boilDownSlider")->value(), 10);
}

void TestMixerWindow::quantityPopupChangesTheIngredient()
{
    addIngredient("Рис", "200");
    addIngredient("Сыр", "50");
    clickCell(2, MixerColumn::Grams);
    auto* popup = EditPopup::openPopup();
    QVERIFY(popup);
    auto* grams = namedChild<QComboBox>(popup, "popupField");
    QCOMPARE(grams->currentText(), "50");
    grams->setEditText("25");
    QTest::keyClick(grams, Qt::Key_Return);
    QCOMPARE(
        mixer()->table().rowCells(2).mid(0, 7), (QStringList { "Сыр", "25", "6", "7,5", "0", "92,5", "" }));
    QCOMPARE(mixer()->table().cell(3, MixerColumn::Grams), "225");

    // A product no longer in the base keeps its row.
    clickCell(1, MixerColumn::Grams);
    for (int row = 1; row < products().ShippedTable.rows(); ++row) {
        if (products().ShippedTable.cell(row, 0) == "Рис")
            products().ShippedTable.setCell(row, 0, "Рис бурый");
    }
    namedChild<QComboBox>(EditPopup::openPopup(), "popupField")->setEditText("300");
    QTest::keyClick(namedChild<QComboBox>(EditPopup::openPopup(), "popupField"), Qt::Key_Return);
    QCOMPARE(mixer()->table().cell(1, MixerColumn::Grams), "200");
}

void TestMixerWindow::giColours_data()
{
    QTest::addColumn<QString>("gi");
    QTest::addColumn<int>("level");
    QTest::newRow("29 green") << "29" << int(GridColours::Level::Low);
    QTest::newRow("30 yellow") << "30" << int(GridColours::Level::Medium);
    QTest::newRow("59 yellow") << "59" << int(GridColours::Level::Medium);
    QTest::newRow("60 red") << "60" << int(GridColours::Level::High);
    QTest::newRow("none") << "" << int(GridColours::Level::None);
}

void TestMixerWindow::giColours()
{
    QFETCH(QString, gi);
    QFETCH(int, level);
    TextGrid table(MixerTable::headers());
    MixerTable::setIngredients(table, { { "Продукт", "100", "1", "1", "1", "1", gi } });
    MixerTable::Recompute(table, "0");
    const GridColours colours;
    QCOMPARE(MixerGridDelegate::cellBackground(table, 1, MixerColumn::GI, colours),
        colours.level(GridColours::Level(level)));
    QCOMPARE(MixerGridDelegate::cellBackground(table, 1, MixerColumn::Kcal, colours), QColor());
    QCOMPARE(MixerGridDelegate::cellBackground(table, 2, MixerColumn::GI, colours), colours.totalRow());
}

void TestMixerWindow::exportHasNoRowLimit()
{
    // Nothing to export without ingredients.
    mixer()->exportTable();
    QCOMPARE(m_prompts.shown, QStringList());

    for (int i = 0; i < 60; ++i)
        addIngredient("Курица", "100");
    retypeEdit(box("dishName"), "Курица");
    const QString target = m_tmp->filePath("курица");
    m_prompts.queueFileName(target);
    m_prompts.queueAnswer(false);
    child<QToolButton>("exportDishButton")->click();
    QCOMPARE(m_prompts.shown,
        (QStringList {
            "Курица Excel CSV (*.csv)|*.csv|TXT (*.txt)|*.txt", "Экспорт завершен, открыть файл?" }));
    const QStringList lines = TextFile::readLines(target + ".csv").lines;
    QCOMPARE(lines.size(), 62);
    QCOMPARE(lines.at(1), "Курица;100;20;5;0;130;;;");
    QCOMPARE(lines.last(), "Итого:;6000;1200;300;0;7800;;;");
}

void TestMixerWindow::printAndCopies()
{
    addIngredient("Рис", "200");
    addIngredient("Курица", "100");
    retypeEdit(box("dishName"), "Плов");
    const QString pdf = m_tmp->filePath("mix.pdf");
    {
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        mixer()->printTo(writer);
    }
    QCOMPARE(pdfPages(pdf), 1);

    namedChild<QAction>(mixer(), "copyPlainAction")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
        "Плов\n\nграмм   Ингредиенты\n200   Рис\n100   Курица\n\n"
        "На 100 грамм микса (белки: 10 гр. жиры: 2,3 гр. углеводы:13,3 гр. калорийность: 113,3 ккал)");
    namedChild<QAction>(mixer(), "copyForumAction")->trigger();
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(
        "[b][color=blue]Плов[/color][/b] /  Белки [b]10[/b]  Жиры: [b]2,3[/b]"));
    QVERIFY(QGuiApplication::clipboard()->text().contains("[tr][td]Рис[/td][td]200[/td]"));
    QCOMPARE(m_prompts.shown,
        QStringList { "Микс скопирован в буфер обмена, теперь его можно вставить в сообщение на форуме." });
}

QTEST_MAIN(TestMixerWindow)
#include "tst_mixerwindow.moc"
