/*
 * Runs the mixer window end to end through MixerTestBase. It covers adding ingredients by name, by
 * portion and through the table popup, and changing the dish weight by typing or with the
 * boil-down slider. It also covers splitting into portions, saving a dish as a user product with
 * its recipe file, reopening it, and colouring GI cells. Row 0 of the mixer table holds headers,
 * ingredients follow from row 1, and the totals row comes right after the last ingredient, so with
 * two ingredients the totals are in row 3. Per-100 g figures are the totals over the dish weight,
 * cut to one decimal. Portion figures are those cut values scaled by the portion grams. The last
 * slot calls the delegate's background function on a bare TextGrid with no window.
 */
#include "products/MixerGridDelegate.h"
#include "MixerTestBase.h"

// Composing a dish in the mixer: ingredients, weight change, portions and the table.
class TestMixerWindow : public MixerTestBase
{
    Q_OBJECT
private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void composeSplitAndSaveABorscht();
    void reopeningFromTheUserTableUpdatesTheProduct();
    void boilingDownByHalf();
    void weightChangeWhileTyping_data();
    void weightChangeWhileTyping();
    void portionFieldsStayEmptyWithoutAPortion_data();
    void portionFieldsStayEmptyWithoutAPortion();
    void addTakesOnlyTheProductTheFieldNames();
    void portionGivesTheGrams();
    void tableActions();
    void quantityPopupChangesTheIngredient();
    void giColours_data();
    void giColours();
};

void TestMixerWindow::composeSplitAndSaveABorscht()
{
    // Opened from the mixer button the window is modeless; opened from the user table it is modal,
    // as the next test checks.
    QVERIFY(!mixer()->isModal());
    QVERIFY(!child<QPlainTextEdit>("recipeNotes")->isVisible());
    QCOMPARE(mixer()->table().cell(0, MixerColumn::Name), "Ингредиенты");
    composeBorscht();
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 6);
    // With six ingredients the totals are in row 7: 1750 g and the summed nutrients.
    QCOMPARE(mixer()->table().rowCells(7).mid(0, 6),
        (QStringList { "Итого:", "1750", "115,55", "63,05", "115,75", "1499" }));
    // A weight change of -300 lowers the dish to 1450 g. 115,55 g of protein over 1450 g is 7,97
    // per 100 g, cut to 7,9.
    retypeEdit(box("weightChange"), "-300");
    QCOMPARE(mixer()->table().cell(7, MixerColumn::Grams), "1450");
    QCOMPARE(per100g(), (QStringList { "7,9", "4,3", "7,9", "103,3" }));
    box("dishPortions")->setEditText("4");
    // Four portions of 1450 g are 362,5 g each. Each value is the cut per-100 g figure times
    // 3,625: 7,9 gives 28,6375, cut to 28,63, and 103,3 gives 374 kcal.
    QCOMPARE(portion(), (QStringList { "362,5", "28,63", "15,58", "28,63", "374", "2,38" }));
    button("notesButton")->click();
    child<QPlainTextEdit>("recipeNotes")->setPlainText("Варить 2 часа.\nПодавать со сметаной.");
    field("dishGi")->setText("40");

    // Blanks around the name are trimmed, so both the recipe and the product are saved as 'Борщ'.
    retypeEdit(box("dishName"), " Борщ ");
    button("saveDishButton")->click();
    // A good save shows nothing, closes the window and empties the table.
    QCOMPARE(m_prompts.shown, QStringList());
    QVERIFY(!mixer()->isVisible());
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 0);
    // Every ingredient line ends with the weight change -300. Beef has no GI, so its field is
    // empty, and the two note lines sit between '1%%' and '2%%'.
    QCOMPARE(TextFile::readLines(recipe("Борщ")).lines,
        (QStringList { "Свекла;300;4,5;0,3;27,3;126;64;-300",
            "Капуста белокочанная;400;7,2;0,4;18,8;112;15;-300", "Картофель;300;6;1,2;48,9;231;65;-300",
            "Морковь;150;1,95;0,15;10,35;48;35;-300", "Лук репчатый;100;1,4;0;10,4;47;15;-300",
            "Говядина;500;94,5;61;0;935;;-300", "1%%", "Варить 2 часа.", "Подавать со сметаной.", "2%%" }));
    // The product is appended at grid row 3 with the per-100 g values and the typed GI of 40, and
    // the user base is marked as changed.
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
    // The notes are loaded but stay hidden until the notes button is pressed.
    QVERIFY(!child<QPlainTextEdit>("recipeNotes")->isVisible());
    QVERIFY(box("dishName")->findText("Борщ") >= 0);
}

void TestMixerWindow::reopeningFromTheUserTableUpdatesTheProduct()
{
    QDir().mkpath(m_root + "recipes");
    QVERIFY(QFile::copy(kFixtures + "recipe-borscht.txt", recipe("Салат")));
    addIngredient("Рис", "100");
    // The rice is left in the hidden mixer so the test can show that opening from the user table
    // replaces it with the recipe.
    mixer()->hide();

    auto* users = namedChild<QTableView>(m_tab.get(), "userTable");
    bool checked = false;
    // The lambda runs while the modal mixer is shown and before the double click returns;
    // 'checked' proves that it ran.
    onNextModalDialog<MixerWindow>(this, [&](MixerWindow& open) {
        QCOMPARE(&open, mixer());
        QVERIFY(open.isModal());
        QCOMPARE(box("dishName")->currentText(), "Салат");
        QCOMPARE(MixerTable::ingredientCount(open.table()), 6);
        QCOMPARE(per100g(), (QStringList { "7,9", "4,3", "8", "103,3" }));
        // The beef becomes chicken.
        QCOMPARE(open.table().cell(6, MixerColumn::Name), "Говядина");
        // The delete click asks for confirmation, so a yes is queued before it.
        m_prompts.queueAnswer(true);
        clickCell(6, MixerColumn::Delete);
        addIngredient("Курица", "500");
        // Swapping the beef for 500 g of chicken lowers fats and kcal per 100 g to 1,8 and 83,7.
        QCOMPARE(per100g(), (QStringList { "8,3", "1,8", "8", "83,7" }));
        button("saveDishButton")->click();
        checked = true;
    });
    // View row 1 is grid row 2, the 'Салат' product, since view row 0 is 'Сыр'.
    users->doubleClicked(users->model()->index(1, 0));
    QVERIFY(checked);
    QVERIFY(!mixer()->isVisible());
    // Saving under an existing name updates that row in place. The count stays 3, and the GI cell
    // stays empty because none was typed.
    QCOMPARE(products().UserTable.rows(), 3);
    QCOMPARE(
        products().UserTable.rowCells(2).mid(0, 6), (QStringList { "Салат", "8,3", "1,8", "8", "83,7", "" }));
    // The chicken line is scaled from 100 g of 20, 5, 0 and 130 up to 500 g, and it keeps the
    // recipe's weight change of -300.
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
    // There is no recipe file for 'Сыр', so the rice stays. No prompt is added beyond the earlier
    // delete question.
    namedChild<QAction>(m_tab.get(), "editRecipeAction")->trigger();
    QCOMPARE(m_prompts.shown, QStringList { "Удалить - Говядина?" });
}

void TestMixerWindow::boilingDownByHalf()
{
    addIngredient("Рис", "200");
    addIngredient("Курица", "100");
    // 200 g of rice and 100 g of chicken make 30 g protein, 7 g fat, 40 g carbohydrates and 340
    // kcal in 300 g.
    QCOMPARE(per100g(), (QStringList { "10", "2,3", "13,3", "113,3" }));
    box("dishPortions")->setEditText("3");
    // Three portions of 300 g are 100 g each.
    QCOMPARE(field("portionGrams")->text(), "100");
    // Boiling off half of 300 g sets the weight change to -150, and the totals in row 3 show 150
    // g.
    child<QSlider>("boilDownSlider")->setValue(50);
    QCOMPARE(child<QLabel>("boilDownLabel")->text(), "50%");
    QCOMPARE(box("weightChange")->currentText(), "-150");
    QCOMPARE(mixer()->table().cell(3, MixerColumn::Grams), "150");
    // The same nutrients in 150 g double each per-100 g value before cutting: 7/150 is 4,67, shown
    // as 4,6. The portions halve to 50 g.
    QCOMPARE(per100g(), (QStringList { "20", "4,6", "26,6", "226,6" }));
    QCOMPARE(field("portionGrams")->text(), "50");
    // Moving the slider back to 0 restores the weight change and the first figures.
    child<QSlider>("boilDownSlider")->setValue(0);
    QCOMPARE(box("weightChange")->currentText(), "0");
    QCOMPARE(per100g(), (QStringList { "10", "2,3", "13,3", "113,3" }));
}

void TestMixerWindow::weightChangeWhileTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("dishWeight");
    QTest::addColumn<QStringList>("shown");
    // The two ingredients below weigh 300 g, so each row's expected dish weight is 300 plus the
    // change that was read.
    QTest::newRow("a lone minus counts as 0") << "-"
                                              << "300" << QStringList();
    QTest::newRow("minus and digits") << "-30"
                                      << "270" << QStringList();
    QTest::newRow("a dot becomes the decimal comma") << "-7.5"
                                                     << "292,5" << QStringList();
    // The letter is not taken into the box, so the text becomes -10 and the dish weighs 290 g.
    QTest::newRow("letters are not taken") << "-1x0"
                                           << "290" << QStringList();
    // After the '5' is typed the dish weighs 305 g. The trailing minus fails to parse, so that
    // weight stays and the parser's message is shown once.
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
    // -300 leaves 0 g of the 300 g mixture and -400 leaves a negative weight. Both rows give a
    // count, so only the weight rules the portion out.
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
    // All six portion fields stay empty and no message is shown.
    QCOMPARE(portion(), QStringList(6));
    QCOMPARE(m_prompts.shown, QStringList());
}

void TestMixerWindow::addTakesOnlyTheProductTheFieldNames()
{
    auto* ingredient = field("ingredientField");
    auto* add = button("addIngredientButton");
    // Until a product is chosen, the grams box and the add button are disabled.
    QVERIFY(!box("ingredientGrams")->isEnabled());
    QVERIFY(!add->isEnabled());
    typeText(ingredient, "Молоко 3,2%");
    QVERIFY(add->isEnabled());
    // Typing a full product name chooses it and fills in its nutrients.
    QCOMPARE(field("ingredientProteins")->text(), "2,9");
    // Two letters typed over the chosen name: the milk is no longer chosen.
    ingredient->selectAll();
    typeText(ingredient, "Мо");
    QCOMPARE(ingredient->text(), "Мо");
    // Typing over the name unchooses the product. Add and grams are disabled and the nutrients
    // cleared, so the following Return and click add nothing.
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
    // User products are drawn in the user-item colour of the list's GridColours.
    QCOMPARE(list->model()->data(list->model()->index(0, 0), Qt::ForegroundRole).value<QColor>(),
        GridColours::of(list)->userItem());
    QTest::keyClick(ingredient, Qt::Key_Return);
    QCOMPARE(ingredient->text(), "Салат");
    QVERIFY(add->isEnabled());
    QTest::keyClick(box("ingredientGrams"), Qt::Key_Return);
    // Return in the grams box adds the product at 100 g, then clears the entry field and disables
    // add again.
    QCOMPARE(
        mixer()->table().rowCells(1).mid(0, 7), (QStringList { "Салат", "100", "1", "1", "1", "1", "" }));
    QCOMPARE(ingredient->text(), QString());
    QVERIFY(!add->isEnabled());
}

void TestMixerWindow::portionGivesTheGrams()
{
    typeText(field("ingredientField"), "Рис");
    QComboBox* portions = box("portionList");
    // Rice has two entries in the portion list. Index 1 is picked with setCurrentIndex plus a
    // raised activated signal, as a user choice would be.
    QCOMPARE(portions->count(), 2);
    portions->setCurrentIndex(1);
    portions->activated(1);
    QCOMPARE(box("portionCount")->currentText(), "1");
    // One portion is 33,3 g, so a count of 3 gives 99,9 g.
    QCOMPARE(box("ingredientGrams")->currentText(), "33,3");
    retypeEdit(box("portionCount"), "3");
    QCOMPARE(box("ingredientGrams")->currentText(), "99,9");
    button("addIngredientButton")->click();
    // Nutrients scale by 0,999 and are cut to two decimals: 105 kcal becomes 104,895, shown as
    // 104,89.
    QCOMPARE(mixer()->table().rowCells(1).mid(0, 7),
        (QStringList { "Рис", "99,9", "4,99", "0,99", "19,98", "104,89", "70" }));
    // Adding resets the portion count to 0 and clears the portion choice.
    QCOMPARE(box("portionCount")->currentText(), "0");
    QCOMPARE(portions->currentIndex(), -1);
}

void TestMixerWindow::tableActions()
{
    addIngredient("Рис", "200");
    addIngredient("Курица", "100");
    // The totals row has no delete icon and takes no click.
    clickCell(3, MixerColumn::Delete);
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 2);

    m_prompts.queueAnswer(false);
    // Answering no keeps the row. Both delete clicks ask the same question, and only the second,
    // answered yes, removes the rice.
    clickCell(1, MixerColumn::Delete);
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 2);
    m_prompts.queueAnswer(true);
    clickCell(1, MixerColumn::Delete);
    QCOMPARE(m_prompts.shown, (QStringList { "Удалить - Рис?", "Удалить - Рис?" }));
    // With the rice gone the chicken is in row 1 and the totals move up to row 2.
    QCOMPARE(mixer()->table().rowCells(2).mid(0, 2), (QStringList { "Итого:", "100" }));

    // A double click takes the ingredient back into the entry fields.
    doubleClickCell(1, MixerColumn::Name);
    QCOMPARE(field("ingredientField")->text(), "Курица");
    QCOMPARE(box("ingredientGrams")->currentText(), "100");
    QVERIFY(button("addIngredientButton")->isEnabled());
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 0);
    // The ingredient leaves the table, so row 1 has its 8 cells empty and every per-100 g value is
    // 0.
    QCOMPARE(mixer()->table().rowCells(1), QStringList(8));
    QCOMPARE(per100g(), (QStringList { "0", "0", "0", "0" }));

    button("addIngredientButton")->click();
    field("dishGi")->setText("15");
    child<QSlider>("boilDownSlider")->setValue(10);
    button("notesButton")->click();
    child<QPlainTextEdit>("recipeNotes")->setPlainText("Запечь.");
    retypeEdit(box("dishName"), "Курица запеченная");
    // Clear all empties the ingredients, the weight change and the notes. It keeps the typed name
    // and the slider position.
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
    // Clicking a grams cell opens a popup whose field starts at that row's grams.
    auto* popup = EditPopup::openPopup();
    QVERIFY(popup);
    auto* grams = namedChild<QComboBox>(popup, "popupField");
    QCOMPARE(grams->currentText(), "50");
    grams->setEditText("25");
    QTest::keyClick(grams, Qt::Key_Return);
    // At 25 g the cheese's figures are half those at 50 g, and the totals become 200 plus 25, that
    // is 225 g.
    QCOMPARE(
        mixer()->table().rowCells(2).mid(0, 7), (QStringList { "Сыр", "25", "6", "7,5", "0", "92,5", "" }));
    QCOMPARE(mixer()->table().cell(3, MixerColumn::Grams), "225");

    // A product no longer in the base keeps its row.
    clickCell(1, MixerColumn::Grams);
    // Renaming rice in the shipped table leaves the mixer row naming a product the base no longer
    // holds.
    for (int row = 1; row < products().ShippedTable.rows(); ++row) {
        if (products().ShippedTable.cell(row, 0) == "Рис")
            products().ShippedTable.setCell(row, 0, "Рис бурый");
    }
    namedChild<QComboBox>(EditPopup::openPopup(), "popupField")->setEditText("300");
    QTest::keyClick(namedChild<QComboBox>(EditPopup::openPopup(), "popupField"), Qt::Key_Return);
    // The new 300 g is then not applied, and the row keeps its 200 g.
    QCOMPARE(mixer()->table().cell(1, MixerColumn::Grams), "200");
}

void TestMixerWindow::giColours_data()
{
    QTest::addColumn<QString>("gi");
    QTest::addColumn<int>("level");
    // The rows set the boundaries: below 30 is low, 30 to 59 is medium, 60 and above is high, and
    // an empty GI has no level.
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
    // This is a bare grid with the mixer headers. setIngredients puts one row at grid row 1, and
    // Recompute with a weight change of '0' adds the totals in row 2.
    TextGrid table(MixerTable::headers());
    MixerTable::setIngredients(table, { { "Продукт", "100", "1", "1", "1", "1", gi } });
    MixerTable::Recompute(table, "0");
    const GridColours colours;
    QCOMPARE(MixerGridDelegate::cellBackground(table, 1, MixerColumn::GI, colours),
        colours.level(GridColours::Level(level)));
    // Only the GI column is coloured by level. Other ingredient cells get an invalid QColor, and
    // the totals row gets its own colour in every column checked.
    QCOMPARE(MixerGridDelegate::cellBackground(table, 1, MixerColumn::Kcal, colours), QColor());
    QCOMPARE(MixerGridDelegate::cellBackground(table, 2, MixerColumn::GI, colours), colours.totalRow());
}

QTEST_MAIN(TestMixerWindow)
#include "tst_mixerwindow.moc"
