/*
 * Drives the mixer window through the base-class helpers to check several things: loading a dish
 * by name, refusing bad dish names, keeping the mixer when a save fails, saving with a typed
 * calorie figure, exporting, printing and copying. QtTest calls init and cleanup around each slot,
 * and these call setUp and tearDown. Messages shown to the user are collected in m_prompts.shown.
 * Answers and file names are queued on m_prompts before the action that asks for them. This lets
 * each test check that a step stayed silent or gave one exact message. After setUp the user table
 * holds 3 grid rows, and the tests expect that count to stay put when a save is refused.
 */
#include "MixerTestBase.h"

// Reading, saving, exporting, printing and copying a dish of the mixer.
class TestMixerSave : public MixerTestBase
{
    Q_OBJECT
private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void typedNameLoadsNoRecipe();
    void refusedNames_data();
    void refusedNames();
    void failedWriteKeepsTheMixer();
    void perHundredGramsMustBeNumbersToSave();
    void exportHasNoRowLimit();
    void printAndCopies();
};

void TestMixerSave::typedNameLoadsNoRecipe()
{
    QDir().mkpath(m_root + "recipes");
    QVERIFY(QFile::copy(kFixtures + "recipe-borscht.txt", recipe("Салат")));
    // A recipe file has one ';'-separated line per ingredient: name, grams, the four nutrient
    // totals, GI and a weight change, which is left empty here. The notes sit between the '1%%'
    // and '2%%' lines.
    QVERIFY(TextFile::writeLines(recipe("Плов"), { "Рис;200;10;2;40;210;70;", "1%%", "2%%" }));
    // The window is hidden so that openMixer shows it again once both recipe files exist, and the
    // name list then holds exactly those 2.
    mixer()->hide();
    openMixer();
    QCOMPARE(box("dishName")->count(), 2);
    addIngredient("Курица", "100");
    // Typing a new name over the box leaves the chicken row in place, so only a pick from the list
    // replaces the ingredients.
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
    // Moving focus to the tab window and waiting until the mixer has lost it makes the next
    // activation a real return. That return rereads the recipe folder and finds the third file.
    m_tab->activateWindow();
    QTRY_VERIFY(!mixer()->isActiveWindow());
    mixer()->activateWindow();
    QTRY_COMPARE(box("dishName")->count(), 3);
    QCOMPARE(box("dishName")->currentText(), "Салат оливье");
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 1);

    // Choosing a listed name loads it.
    const int plov = box("dishName")->findText("Плов");
    box("dishName")->setCurrentIndex(plov);
    // setCurrentIndex does not emit activated, so the signal is raised by hand the way a user's
    // pick would raise it.
    box("dishName")->activated(plov);
    QCOMPARE(MixerTable::ingredients(mixer()->table()),
        QVector<QStringList>({ { "Рис", "200", "10", "2", "40", "210", "70" } }));
    // 200 g of rice holding 10, 2, 40 and 210 gives 5, 1, 20 and 105 per 100 g.
    QCOMPARE(per100g(), (QStringList { "5", "1", "20", "105" }));
}

void TestMixerSave::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    const QString notAFile = "Название блюда не может быть именем файла: в нем не должно быть знаков \"/\" и "
                             "\"\\\", оно не может быть \".\" или \"..\" и не должно быть слишком длинным.";
    // A name made only of quotes gets the same request for a name as an all-blank one.
    QTest::newRow("blank") << "   "
                           << "Введите название создаваемого блюда.";
    QTest::newRow("only quotes") << "\"\""
                                 << "Введите название создаваемого блюда.";
    // These relative paths would reach a diary day file or the user base, and they are refused
    // with the file-name message.
    QTest::newRow("a day file") << "../Тест/12.12.2026" << notAFile;
    QTest::newRow("the user base") << "../userbase.csv" << notAFile;
    QTest::newRow("dot dot") << ".." << notAFile;
    QTest::newRow("separator") << "Борщ;1"
                               << "Текст не может содержать точку с запятой \";\" или перенос строки: ими "
                                  "разделяются записи в файлах программы.";
}

void TestMixerSave::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QDir().mkpath(m_root + "Тест");
    QVERIFY(TextFile::writeLines(m_root + "Тест/12.12.2026.txt", { "день" }));
    // Both files are read before the save attempt so their bytes can be compared afterwards,
    // because a refused save must change neither.
    const QByteArray day = bytesOf(m_root + "Тест/12.12.2026.txt");
    const QByteArray base = bytesOf(m_root + "userbase.csv");
    addIngredient("Рис", "100");
    // Typing cannot put these characters there.
    retypeEdit(box("dishName"), "Щи \"*/:<>?\\`|;2");
    // The key filter drops every listed character as it is typed, leaving 'Щи 2'.
    QCOMPARE(box("dishName")->currentText(), "Щи 2");
    // A paste puts them there, past the key filter.
    box("dishName")->setEditText(name);
    button("saveDishButton")->click();
    // Exactly the row's message is shown. The window stays open with its one ingredient, the user
    // table keeps 3 rows and is not marked dirty, and no recipe file appears.
    QCOMPARE(m_prompts.shown, QStringList { message });
    QVERIFY(mixer()->isVisible());
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 1);
    QCOMPARE(products().UserTable.rows(), 3);
    QVERIFY(!products().UserBaseDirty);
    QCOMPARE(bytesOf(m_root + "Тест/12.12.2026.txt"), day);
    QCOMPARE(bytesOf(m_root + "userbase.csv"), base);
    QVERIFY(!QFileInfo::exists(m_root + "recipes") || QDir(m_root + "recipes").isEmpty());
}

void TestMixerSave::failedWriteKeepsTheMixer()
{
    // A directory standing at the recipe's own path makes the file write fail.
    QDir().mkpath(recipe("Борщ"));
    addIngredient("Рис", "100");
    retypeEdit(box("dishName"), "Борщ");
    button("saveDishButton")->click();
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY2(m_prompts.shown.first().startsWith("Не удалось сохранить рецепт"),
        qPrintable(m_prompts.shown.first()));
    QVERIFY(mixer()->isVisible());
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 1);
    // The mixture is untouched: 100 g of rice still gives 5, 1, 20 and 105 per 100 g.
    QCOMPARE(per100g(), (QStringList { "5", "1", "20", "105" }));
    QCOMPARE(products().UserTable.rows(), 3);
    QVERIFY(!products().UserBaseDirty);
}

void TestMixerSave::perHundredGramsMustBeNumbersToSave()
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
    // The missing recipe file and the ingredient still listed show that none of the three Return
    // presses saved.
    QVERIFY(!QFileInfo::exists(recipe("Каша")));
    QCOMPARE(MixerTable::ingredientCount(mixer()->table()), 1);
    // A kcal text that does not parse blocks the save with the parser's message and leaves the
    // window open.
    field("per100Kcal")->setText("1,0,5");
    retypeEdit(box("dishName"), "Каша");
    button("saveDishButton")->click();
    QCOMPARE(m_prompts.shown, QStringList { "'1,0,5' is not a valid floating point value" });
    QVERIFY(!QFileInfo::exists(recipe("Каша")));
    QVERIFY(mixer()->isVisible());

    // A typed "." is the decimal comma in the saved product.
    field("per100Kcal")->setText("99.5");
    button("saveDishButton")->click();
    // The new product takes the mixture's per-100 g proteins, fats and carbohydrates of 5, 1 and
    // 20 but the typed kcal, written with a comma. It is appended at grid row 3.
    QCOMPARE(products().UserTable.rowCells(3).mid(0, 5), (QStringList { "Каша", "5", "1", "20", "99,5" }));
}

void TestMixerSave::exportHasNoRowLimit()
{
    // Nothing to export without ingredients.
    mixer()->exportTable();
    QCOMPARE(m_prompts.shown, QStringList());

    for (int i = 0; i < 60; ++i)
        addIngredient("Курица", "100");
    retypeEdit(box("dishName"), "Курица");
    const QString target = m_tmp->filePath("курица");
    // The file dialog is answered with this name, which has no extension, and the question about
    // opening the file is answered no. Both answers are taken from the queue in that order.
    m_prompts.queueFileName(target);
    m_prompts.queueAnswer(false);
    child<QToolButton>("exportDishButton")->click();
    // The first prompt is the dialog's filter string led by the dish name. The CSV filter comes
    // first, so '.csv' is added to the target.
    QCOMPARE(m_prompts.shown,
        (QStringList {
            "Курица Excel CSV (*.csv)|*.csv|TXT (*.txt)|*.txt", "Экспорт завершен, открыть файл?" }));
    const QStringList lines = TextFile::readLines(target + ".csv").lines;
    // The 62 lines are one header, 60 ingredient rows and the totals row, so nothing is cut off.
    QCOMPARE(lines.size(), 62);
    QCOMPARE(lines.at(1), "Курица;100;20;5;0;130;;;");
    // The totals are 60 times the single row: 6000 g, 1200 g protein, 300 g fat and 7800 kcal.
    QCOMPARE(lines.last(), "Итого:;6000;1200;300;0;7800;;;");
}

void TestMixerSave::printAndCopies()
{
    addIngredient("Рис", "200");
    addIngredient("Курица", "100");
    retypeEdit(box("dishName"), "Плов");
    const QString pdf = m_tmp->filePath("mix.pdf");
    {
        // The writer is scoped so that it is destroyed, and the file closed, before its pages are
        // counted.
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        mixer()->printTo(writer);
    }
    QCOMPARE(pdfPages(pdf), 1);

    namedChild<QAction>(mixer(), "copyPlainAction")->trigger();
    // The plain copy shows the per-100 g figures cut to one decimal: 7 g of fat in 300 g is 2,33,
    // shown as 2,3.
    QCOMPARE(QGuiApplication::clipboard()->text(),
        "Плов\n\nграмм   Ингредиенты\n200   Рис\n100   Курица\n\n"
        "На 100 грамм микса (белки: 10 гр. жиры: 2,3 гр. углеводы:13,3 гр. калорийность: 113,3 ккал)");
    namedChild<QAction>(mixer(), "copyForumAction")->trigger();
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(
        "[b][color=blue]Плов[/color][/b] /  Белки [b]10[/b]  Жиры: [b]2,3[/b]"));
    QVERIFY(QGuiApplication::clipboard()->text().contains("[tr][td]Рис[/td][td]200[/td]"));
    // Only the forum copy reports to the user. Printing and the plain copy add no message.
    QCOMPARE(m_prompts.shown,
        QStringList { "Микс скопирован в буфер обмена, теперь его можно вставить в сообщение на форуме." });
}

QTEST_MAIN(TestMixerSave)
#include "tst_mixersave.moc"
