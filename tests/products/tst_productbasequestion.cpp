/*
 * Drives the main window through a ShellFixture to check the question about unsaved changes to the
 * user product base. loginWithUnsavedEdit prepares each such test: it writes a one-product
 * userbase.csv, logs into a fresh profile and adds a product without saving, so the base is dirty.
 * Each test then queues an answer in f.prompts before the step that should ask. It checks both the
 * recorded prompts and the lines on disk, read through savedLines. Clearing f.prompts.shown first
 * keeps messages from the login out of those checks.
 */
#include "core/TextFile.h"
#include "products/ProductsTab.h"
#include "support/ShellFixture.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

namespace {

const QString kQuestion = QStringLiteral("Вы не сохранили внесенные изменения в базу продуктов, сохранить?");

// Logs into a profile whose user base holds one product, and leaves an unsaved edit in it.
void loginWithUnsavedEdit(ShellFixture& f)
{
    QVERIFY(TextFile::writeLines(f.config.userDataRoot + "userbase.csv", { "Сыр;24;30;0;370;" }));
    f.makeProfile("Анна");
    f.loginAs("Анна");
    QVERIFY(f.window->session().profile().isOpen());
    // The table gains Квас but userbase.csv still holds only Сыр, so the tests can tell a save
    // from a discard by whether the Квас line reaches the file.
    f.window->session().bases().Products.addUserProduct({ "Квас", "0,2", "0", "5,2", "22,14", "" });
}

QStringList savedLines(const ShellFixture& f)
{
    return TextFile::readLines(f.config.userDataRoot + "userbase.csv").lines;
}

} // namespace

class TestProductBaseQuestion : public QObject
{
    Q_OBJECT
private slots:
    void productsTabAndMenu();
    void tabChangeAsksAndOkSaves();
    void switchAsksAndCancelDiscards();
    void closeAsks();
    void closeStaysOpenWhenTheSaveFails();
};

void TestProductBaseQuestion::productsTabAndMenu()
{
    ShellFixture f;
    f.makeProfile("Анна");
    f.loginAs("Анна");
    QTabWidget& tabs = f.window->tabs();
    QVERIFY(tabs.widget(2)->findChild<ProductsTab*>());
    QCOMPARE(tabs.tabText(2), QStringLiteral("Продукты"));
    QCOMPARE(tabs.count(), 10);

    auto* menu = f.window->findChild<QMenu*>("mainMenu");
    QStringList shown;
    // Separators and hidden actions are skipped, so the checks below see only what the user sees
    // in the menu.
    for (QAction* action : menu->actions()) {
        if (action->isVisible() && !action->isSeparator())
            shown.append(action->text());
    }
    QVERIFY(shown.contains("Восстановить базу продуктов"));
    QVERIFY(!shown.contains("Экспортировать базу"));
    QVERIFY(!f.window->findChild<QAction*>("importProductBaseAction")->isVisible());

    // The menu item restores like the tab's button.
    f.window->findChild<QAction*>("restoreProductBaseAction")->trigger();
    // No base.bak exists in this profile, so the restore ends with the no-copy message.
    QCOMPARE(f.prompts.shown.last(),
        QStringLiteral("Копия базы не найдена! Вы можете обновить программу, в ней наверняка будет рабочая "
                       "база продуктов."));
}

void TestProductBaseQuestion::tabChangeAsksAndOkSaves()
{
    ShellFixture f;
    loginWithUnsavedEdit(f);
    f.prompts.shown.clear();
    f.prompts.queueAnswer(true);
    // Picks whichever of tabs 1 and 2 is not current, so a real tab change happens and raises the
    // question.
    f.window->tabs().setCurrentIndex(f.window->tabs().currentIndex() == 1 ? 2 : 1);
    QCOMPARE(f.prompts.shown, QStringList({ kQuestion, "База сохранена." }));
    // Saved lines come out sorted, so the new Квас line comes before Сыр.
    QCOMPARE(savedLines(f), QStringList({ "Квас;0,2;0;5,2;22,14;", "Сыр;24;30;0;370;" }));
    // Nothing left to ask about.
    f.window->tabs().setCurrentIndex(0);
    QCOMPARE(f.prompts.shown.size(), 2);
}

void TestProductBaseQuestion::switchAsksAndCancelDiscards()
{
    ShellFixture f;
    loginWithUnsavedEdit(f);
    f.prompts.shown.clear();
    f.prompts.queueAnswer(false);
    f.window->findChild<QAction*>("switchProfileAction")->trigger();
    QCOMPARE(f.prompts.shown, QStringList({ kQuestion }));
    // Answering no leaves the file as it was, reloads the table to its one saved row, and the
    // switch still goes on to the start window.
    QCOMPARE(savedLines(f), QStringList({ "Сыр;24;30;0;370;" }));
    QCOMPARE(f.window->session().bases().Products.UserTable.usedRows(), 1);
    QVERIFY(f.startWindow().isVisible());
}

void TestProductBaseQuestion::closeAsks()
{
    ShellFixture f;
    loginWithUnsavedEdit(f);
    f.prompts.shown.clear();
    f.prompts.queueAnswer(true);
    f.window->close();
    QCOMPARE(f.prompts.shown.first(), kQuestion);
    QVERIFY(!f.window->isVisible());
    QCOMPARE(savedLines(f).size(), 2);
}

void TestProductBaseQuestion::closeStaysOpenWhenTheSaveFails()
{
    ShellFixture f;
    loginWithUnsavedEdit(f);
    // A folder where the file should be: the save cannot replace it.
    QFile::remove(f.config.userDataRoot + "userbase.csv");
    QDir().mkpath(f.config.userDataRoot + "userbase.csv/x");
    f.prompts.shown.clear();
    f.prompts.queueAnswer(true);
    f.window->close();
    QCOMPARE(f.prompts.shown.first(), kQuestion);
    QVERIFY(f.prompts.shown.at(1).startsWith("Не удалось сохранить базу продуктов"));
    QVERIFY(f.window->isVisible());
    // The failed save keeps the edits marked unsaved and the window open, so the user's changes
    // are not lost with the program.
    QVERIFY(f.window->session().bases().Products.UserBaseDirty);
    // Cancel lets the program end without them.
    f.prompts.queueAnswer(false);
    f.window->close();
    QVERIFY(!f.window->isVisible());
}

QTEST_MAIN(TestProductBaseQuestion)
#include "tst_productbasequestion.moc"
