/*
 * Checks how recipes move between memory, the text lines of a recipe file and the product base.
 * init gives every test a fresh temporary directory with a root folder "nk/" for user data and a
 * ProductBase aimed at a "program/" folder beside it, so files from one test never reach the next.
 * Recipe::fromLines and Recipe::lines cover the line format: ingredient rows split at ";", a "1%%"
 * line opening the notes and "2%%" closing them. RecipeFiles covers naming, loading, saving and
 * listing the files in root's "recipes" folder, and storeAsProduct writes a recipe's totals into
 * UserTable.
 */
#include "core/TextFile.h"
#include "products/ProductBase.h"
#include "products/Recipe.h"
#include "products/RecipeFiles.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Path of the fixtures folder taken from a build macro, with a trailing slash so file names can be
// appended directly.
const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';

using Rows = QVector<QStringList>;

} // namespace

class TestRecipe : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void fileRoundTripKeepsEveryByte();
    void readingLines_data();
    void readingLines();
    void textThatWouldBreakALineIsMadeSafe();
    void dishName_data();
    void dishName();
    void nameProblem_data();
    void nameProblem();
    void saveWritesOnlyInsideTheRecipesFolder();
    void loadIgnoresNamesThatAreNotFiles();
    void aFolderIsNoRecipe();
    void unreadableRecipeIsReported();
    void failedWriteKeepsTheOldRecipe();
    void missingFolderThatCannotBeMadeIsReported();
    void namesListTheSavedRecipes();
    void storingUpdatesTheProductOfThatName();
    void storingAddsANewProduct();

private:
    // Ends in a slash because callers append "recipes" and file names straight onto it.
    QString root() const { return m_tmp->filePath("nk") + u'/'; }

    // Recreated in init; destroying the old QTemporaryDir removes its folder by default.
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<ProductBase> m_base;
};

void TestRecipe::init()
{
    // Replacing the pointer deletes the previous test's directory before the new one is used.
    m_tmp = std::make_unique<QTemporaryDir>();
    // Only root is made; its "recipes" folder is left out so tests can check it being created,
    // missing or blocked.
    QDir().mkpath(root());
    // The base takes the program folder first and the user root second, both with trailing
    // slashes.
    m_base = std::make_unique<ProductBase>(m_tmp->filePath("program") + u'/', root());
}

void TestRecipe::fileRoundTripKeepsEveryByte()
{
    // The fixture is copied under a Cyrillic file name, so loading by dish name also exercises
    // non-ASCII paths.
    QDir().mkpath(root() + "recipes");
    QVERIFY(QFile::copy(kFixtures + "recipe-borscht.txt", root() + "recipes/Борщ.txt"));
    Recipe recipe;
    QString error;
    QCOMPARE(RecipeFiles::load(*m_base, "Борщ", &recipe, &error), RecipeFiles::Loaded::Read);
    QCOMPARE(recipe.ingredients.size(), 6);
    QCOMPARE(
        recipe.ingredients.first(), (QStringList { "Свекла", "300", "4,5", "0,3", "27,3", "126", "64" }));
    // The trailing empty seventh cell of the last ingredient is kept, not dropped.
    QCOMPARE(recipe.ingredients.last().at(6), QString());
    QCOMPARE(recipe.weightChange, "-300");
    QCOMPARE(
        recipe.notes, (QStringList { "Свеклу натереть, варить 1,5 часа.", "", "Подавать со сметаной." }));

    // Saving under another name must reproduce the fixture byte for byte, so any change in
    // encoding, line endings or field layout fails here.
    QVERIFY(RecipeFiles::save(*m_base, "Борщ 2", recipe, &error));
    QCOMPARE(bytesOf(root() + "recipes/Борщ 2.txt"), bytesOf(kFixtures + "recipe-borscht.txt"));
}

void TestRecipe::readingLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Rows>("ingredients");
    QTest::addColumn<QString>("weightChange");
    QTest::addColumn<QStringList>("notes");

    // Seven cells per ingredient; a file line carries an eighth field, the weight change, which is
    // not kept in the row. "Соль;5;0;0;0;0;;-10" gives this row and weight change "-10".
    const QStringList salt = { "Соль", "5", "0", "0", "0", "0", "" };
    // When the first line is the notes mark, the recipe comes back empty: the line between the
    // marks becomes neither an ingredient nor a note.
    QTest::newRow("starts with the notes mark")
        << QStringList { "1%%", "Соль;5;0;0;0;0;;", "2%%" } << Rows {} << QString() << QStringList {};
    QTest::newRow("no notes mark: every line an ingredient") << QStringList { "Соль;5;0;0;0;0;;-10",
        "Соль;5;0;0;0;0;" } << Rows { salt, salt } << "-10" << QStringList {};
    QTest::newRow("empty lines are skipped") << QStringList { "", "Соль;5;0;0;0;0;;", "", "1%%", "2%%" }
                                             << Rows { salt } << QString() << QStringList {};
    // An empty weight-change field does not reset the value: the third line leaves "-20" from the
    // second.
    QTest::newRow("the last weight change given wins")
        << QStringList { "Соль;5;0;0;0;0;;-10", "Соль;5;0;0;0;0;;-20", "Соль;5;0;0;0;0;;" }
        << Rows { salt, salt, salt } << "-20" << QStringList {};
    // Missing cells are padded with empty strings up to seven.
    QTest::newRow("short line: missing cells are empty")
        << QStringList { "Соль;5" } << Rows { { "Соль", "5", "", "", "", "", "" } } << QString()
        << QStringList {};
    // Without "2%%" every line after "1%%" is a note.
    QTest::newRow("notes without an end mark run to the end") << QStringList { "Соль;5;0;0;0;0;;", "1%%",
        "Посолить" } << Rows { salt } << QString() << QStringList { "Посолить" };
    QTest::newRow("lines after the end mark are not notes")
        << QStringList { "Соль;5;0;0;0;0;;", "1%%", "Посолить", "2%%", "мусор" } << Rows { salt } << QString()
        << QStringList { "Посолить" };
}

void TestRecipe::readingLines()
{
    QFETCH(QStringList, lines);
    QFETCH(Rows, ingredients);
    QFETCH(QString, weightChange);
    QFETCH(QStringList, notes);
    // fromLines works on lines alone, so these cases need no files.
    const Recipe recipe = Recipe::fromLines(lines);
    QCOMPARE(recipe.ingredients, ingredients);
    QCOMPARE(recipe.weightChange, weightChange);
    QCOMPARE(recipe.notes, notes);
}

void TestRecipe::textThatWouldBreakALineIsMadeSafe()
{
    Recipe recipe;
    // The ";" inside the first cell would otherwise split the row into an extra field.
    recipe.ingredients = { { "Соль; крупная", "5", "0", "0", "0", "0", "" } };
    recipe.weightChange = "0";
    recipe.notes = { "Шаг 1\rШаг 2" };
    // The round trip through lines() shows the escaping: ";" becomes "," and "\r" becomes a space,
    // so each row and note stays on one line.
    const Recipe back = Recipe::fromLines(recipe.lines());
    QCOMPARE(back.ingredients.first().first(), "Соль, крупная");
    // Checks that the second cell did not shift after the replaced separator.
    QCOMPARE(back.ingredients.first().at(1), "5");
    QCOMPARE(back.notes, QStringList { "Шаг 1 Шаг 2" });
}

void TestRecipe::dishName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    // Quotes are removed and blanks trimmed, in an order that turns "\" Борщ \"" into "Борщ".
    QTest::newRow("blanks at the ends") << " Борщ "
                                        << "Борщ";
    QTest::newRow("double quotes") << "Салат \"Мимоза\""
                                   << "Салат Мимоза";
    QTest::newRow("quotes around blanks") << "\" Борщ \""
                                          << "Борщ";
    // A name of blanks only becomes empty, which nameProblem then refuses.
    QTest::newRow("only blanks") << "   "
                                 << "";
}

void TestRecipe::dishName()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QCOMPARE(RecipeFiles::dishName(typed), saved);
}

void TestRecipe::nameProblem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    QTest::newRow("plain") << "Борщ" << false;
    QTest::newRow("dots inside") << "Салат 1.5" << false;
    QTest::newRow("empty") << "" << true;
    // A date-like name reaching out of the recipes folder into root, the same path
    // loadIgnoresNamesThatAreNotFiles plants a file at.
    QTest::newRow("slash") << "../01.01.2026" << true;
    QTest::newRow("backslash") << "a\\b" << true;
    QTest::newRow("dot dot") << ".." << true;
    QTest::newRow("field separator") << "Борщ;1" << true;
    QTest::newRow("too long") << QString(200, u'Щ') << true;
}

void TestRecipe::nameProblem()
{
    QFETCH(QString, name);
    QFETCH(bool, refused);
    // nameProblem returns a message, empty when the name is accepted; it takes the base, so the
    // verdict is made against this test's folders.
    QCOMPARE(!RecipeFiles::nameProblem(*m_base, name).isEmpty(), refused);
}

void TestRecipe::saveWritesOnlyInsideTheRecipesFolder()
{
    Recipe recipe;
    recipe.ingredients = { { "Соль", "5", "0", "0", "0", "0", "" } };
    QString error;
    // The recipes folder does not exist yet; save must create it.
    QVERIFY(RecipeFiles::save(*m_base, "Соль", recipe, &error));
    QCOMPARE(QDir(root() + "recipes").entryList(QDir::Files), QStringList { "Соль.txt" });
    // Seven cells plus an empty weight change give the ";;" ending, and empty notes are still
    // written as the two marks.
    QCOMPARE(TextFile::readLines(root() + "recipes/Соль.txt").lines,
        (QStringList { "Соль;5;0;0;0;0;;", "1%%", "2%%" }));
}

void TestRecipe::loadIgnoresNamesThatAreNotFiles()
{
    // A real file in root that "../01.01.2026" would reach from the recipes folder.
    QVERIFY(TextFile::writeLines(root() + "01.01.2026.txt", { "Соль;5;0;0;0;0;;" }));
    QDir().mkpath(root() + "recipes");
    Recipe recipe;
    QString error;
    // Such a name returns None rather than reading the file; an absent recipe also returns None
    // without setting an error.
    QCOMPARE(RecipeFiles::load(*m_base, "../01.01.2026", &recipe, &error), RecipeFiles::Loaded::None);
    QCOMPARE(RecipeFiles::load(*m_base, "Нет такого", &recipe, &error), RecipeFiles::Loaded::None);
    // The output recipe is left untouched when nothing is loaded.
    QVERIFY(recipe.ingredients.isEmpty());
    QCOMPARE(error, QString());
}

void TestRecipe::aFolderIsNoRecipe()
{
    // A directory carrying the ".txt" name must be neither loaded nor listed.
    QDir().mkpath(root() + "recipes/Папка.txt");
    Recipe recipe;
    QString error;
    QCOMPARE(RecipeFiles::load(*m_base, "Папка", &recipe, &error), RecipeFiles::Loaded::None);
    QVERIFY(RecipeFiles::names(*m_base).isEmpty());
}

void TestRecipe::unreadableRecipeIsReported()
{
    QDir().mkpath(root() + "recipes");
    // A 5 MiB file of one letter; load is expected to report it as Unreadable with a message, not
    // as missing.
    QVERIFY(TextFile::writeBytes(root() + "recipes/Огромный.txt", QByteArray(5 * 1024 * 1024, 'a')));
    Recipe recipe;
    QString error;
    QCOMPARE(RecipeFiles::load(*m_base, "Огромный", &recipe, &error), RecipeFiles::Loaded::Unreadable);
    QVERIFY2(error.startsWith("Не удалось прочитать рецепт"), qPrintable(error));
    QVERIFY(recipe.ingredients.isEmpty());
}

void TestRecipe::failedWriteKeepsTheOldRecipe()
{
    // A directory in place of the file makes the write fail.
    QDir().mkpath(root() + "recipes/Борщ.txt");
    Recipe recipe;
    recipe.ingredients = { { "Соль", "5", "0", "0", "0", "0", "" } };
    QString error;
    QVERIFY(!RecipeFiles::save(*m_base, "Борщ", recipe, &error));
    QVERIFY2(error.startsWith("Не удалось сохранить рецепт"), qPrintable(error));
    // The directory is still there after the failed save, so save did not remove what stood in its
    // way.
    QVERIFY(QFileInfo(root() + "recipes/Борщ.txt").isDir());
}

void TestRecipe::missingFolderThatCannotBeMadeIsReported()
{
    // A plain file named "recipes" keeps the folder from being made.
    QVERIFY(TextFile::writeLines(root() + "recipes", { "не папка" }));
    QString error;
    QVERIFY(!RecipeFiles::save(*m_base, "Борщ", Recipe(), &error));
    // The message quotes the folder in native separators, including its trailing separator.
    QCOMPARE(error,
        "Не могу создать папку для рецептов \"" + QDir::toNativeSeparators(root() + "recipes/")
            + "\"\nвозможно не обладаю достаточными правами.");
}

void TestRecipe::namesListTheSavedRecipes()
{
    // With no recipes folder the list is empty rather than an error.
    QVERIFY(RecipeFiles::names(*m_base).isEmpty());
    QDir().mkpath(root() + "recipes");
    for (const char* file : { "Салат.txt", "борщ.txt", "Рецепт.txt.bak", "Омлет.TXT", "Каша.1.txt" })
        QVERIFY(TextFile::writeLines(root() + "recipes/" + QString::fromUtf8(file), { "1%%", "2%%" }));
    // Only the lowercase ".txt" suffix counts, it is cut once ("Каша.1" stays), and the order
    // ignores case: "борщ" comes before "Каша" and "Салат".
    QCOMPARE(RecipeFiles::names(*m_base), (QStringList { "борщ", "Каша.1", "Салат" }));
}

void TestRecipe::storingUpdatesTheProductOfThatName()
{
    // Three data rows give rows() == 4, so data rows start at 1; two rows carry the same
    // case-exact name.
    m_base->UserTable.setDataRows({ { "борщ", "1", "1", "1", "1", "" }, { "Борщ", "2", "2", "2", "2", "" },
        { "Борщ", "3", "3", "3", "3", "" } });
    RecipeFiles::storeAsProduct(*m_base, "Борщ", { "4,1", "2,7", "5", "61,3" }, "30");
    // No row is added: the first case-exact match, row 2, is updated in place.
    QCOMPARE(m_base->UserTable.rows(), 4);
    // The lowercase "борщ" row is a different product and stays as it was.
    QCOMPARE(m_base->UserTable.rowCells(1).mid(0, 6), (QStringList { "борщ", "1", "1", "1", "1", "" }));
    // The four totals fill cells 1 to 4 and the last argument goes into cell 5.
    QCOMPARE(
        m_base->UserTable.rowCells(2).mid(0, 6), (QStringList { "Борщ", "4,1", "2,7", "5", "61,3", "30" }));
    // The later duplicate "Борщ" row is not touched.
    QCOMPARE(m_base->UserTable.rowCells(3).mid(0, 6), (QStringList { "Борщ", "3", "3", "3", "3", "" }));
    // Storing marks the user base as changed.
    QVERIFY(m_base->UserBaseDirty);
}

void TestRecipe::storingAddsANewProduct()
{
    RecipeFiles::storeAsProduct(*m_base, "Борщ", { "4,1", "2,7", "5", "61,3" }, "");
    // An empty table reports one row, so the first new product lands at row 1.
    QCOMPARE(m_base->UserTable.rows(), 2);
    QCOMPARE(
        m_base->UserTable.rowCells(1).mid(0, 6), (QStringList { "Борщ", "4,1", "2,7", "5", "61,3", "" }));
    RecipeFiles::storeAsProduct(*m_base, "Щи", { "1", "2", "3", "4" }, "15");
    QCOMPARE(m_base->UserTable.rows(), 3);
    QCOMPARE(m_base->UserTable.rowCells(2).mid(0, 6), (QStringList { "Щи", "1", "2", "3", "4", "15" }));
    QVERIFY(m_base->UserBaseDirty);
}

QTEST_GUILESS_MAIN(TestRecipe)
#include "tst_recipe.moc"
