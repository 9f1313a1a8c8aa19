/*
 * Tests the diary tab on its own, against a SessionFixture whose shipped product table holds four
 * products and whose clock is fixed, so the test chooses each entry time. init builds a fresh
 * fixture and tab for each test, and cleanup closes any popup, destroys the tab and fails on
 * prompts nobody expected. Tests act through named child widgets, edit popups, clipboard actions
 * and modal dialogs, then check the session's diary grid, the labels and the saved day file. The
 * helpers eat a product the way a user does, read a grid column below row 0, and press a grid row
 * at its view index, which is one less.
 */
#include "core/DayGrids.h"
#include "core/TextFile.h"
#include "diary/DiaryGridDelegate.h"
#include "diary/DiaryTab.h"
#include "printing/GridPrinting.h"
#include "support/SessionFixture.h"
#include "support/Typing.h"
#include "support/Widgets.h"
#include "widgets/EditPopup.h"
#include "widgets/ElidedLine.h"
#include "widgets/LookupPanel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// Columns are name, proteins, fats, carbs, kcal and GI per 100 g. Творог has no GI, and two names
// begin with Гречка for the lookup tests.
const QVector<QStringList> Shipped = {
    { "Гречка варёная", "3,38", "0,62", "19,94", "92", "45" },
    { "Гречка, крупа ядрица", "11,73", "2,71", "74,95", "346", "50" },
    { "Молоко 3,2%", "2,9", "3,2", "4,7", "59", "30" },
    { "Творог 5%", "17,2", "5", "1,8", "121", "" },
};

} // namespace

class TestDiaryTab : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void chosenProductTellsWhereItsValuesComeFrom();
    void cleanup();
    void eatTwoProductsAtDifferentTimes();
    void exactNameChoosesWithoutTheList();
    void lookupKeysAndEscape();
    void popupsChangeQuantityAndTime();
    void commentIsShownAsItIsSaved_data();
    void commentIsShownAsItIsSaved();
    void copyPasteAndCutAnEntry();
    void totalRowOpensNothingAndDisablesTheMenu();
    void deleteIconAsksAndSaves();
    void waterDialog_data();
    void waterDialog();
    void steppingToAnotherDayAndBackKeepsTheDay();
    void numbersThatDoNotParseAddNothing();
    void printingWithoutAPrinterSaysSo();
    void entryTimeDoubleClickSetsAndResets();
    void giAndGlColours_data();
    void giAndGlColours();
    void typedQuantityTakesAPointAsAComma();
    void anotherDayShowsNoValuesOfTheLastProduct();
    void clickIntoTheEmptyProductField_data();
    void clickIntoTheEmptyProductField();
    void mealGapShowsEveryDigit();
    void typedEntryTimeIsTheEntrysTime();
    void quantityThatIsNotANumberChangesNothing();
    void themeColoursTheDayTotalRow();

private:
    void eat(const QString& typed, const QString& grams, const QString& time);
    QString dayFile() const;
    QStringList diaryColumn(int column) const;
    void press(int row, int column, Qt::MouseButton button = Qt::LeftButton);
    template <typename T> T* child(const QString& name) const { return namedChild<T>(m_tab.get(), name); }

    // Both are built in init and reset in cleanup; the tab is built on this fixture's session, so
    // the tab is destroyed first.
    std::unique_ptr<SessionFixture> m_f;
    std::unique_ptr<DiaryTab> m_tab;
};

void TestDiaryTab::init()
{
    m_f = std::make_unique<SessionFixture>();
    m_f->session->bases().Products.ShippedTable.setDataRows(Shipped);
    // Fixing the clock at 08:00 of the fixture's day lets eat() set each entry's time by moving
    // the clock.
    m_f->session->clock().setFixed(QDateTime(SessionFixture::day(), QTime(8, 0)));
    m_tab = std::make_unique<DiaryTab>(*m_f->session, nullptr);
    m_tab->resize(1000, 700);
    m_tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
}

void TestDiaryTab::cleanup()
{
    // Any popup still open is closed while the tab it was opened from still exists.
    EditPopup::closeOpen();
    m_tab.reset();
    // Prompts nobody queued an answer for fail the test here, after destroying the tab has had its
    // chance to raise one.
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(" | ")));
    m_f.reset();
}

void TestDiaryTab::eat(const QString& typed, const QString& grams, const QString& time)
{
    auto* product = child<QLineEdit>("productField");
    product->setFocus();
    product->clear();
    // Typing and Return choose the product the lookup selects, as a user would.
    typeText(product, typed);
    QTest::keyClick(product, Qt::Key_Return);
    auto* gramsField = child<QComboBox>("gramsField");
    QVERIFY(gramsField->isEnabled());
    gramsField->setEditText(grams);
    // The clock moves after the product is chosen and before the click, so the entry takes this
    // time unless entryTime was set by hand.
    m_f->session->clock().setFixed(QDateTime(SessionFixture::day(), QTime::fromString(time, "HH:mm")));
    child<QPushButton>("eatButton")->click();
}

QString TestDiaryTab::dayFile() const
{
    // Lines are joined with \n, so the contains checks can span several lines of the file.
    return TextFile::readLines(m_f->session->day().currentDayFile()).lines.join(u'\n');
}

QStringList TestDiaryTab::diaryColumn(int column) const
{
    QStringList cells;
    const TextGrid& grid = m_f->session->day().DiaryGrid;
    // Row 0 is skipped, because entries start at row 1.
    for (int r = 1; r < grid.rows(); ++r)
        cells << grid.cell(r, column);
    return cells;
}

void TestDiaryTab::press(int row, int column, Qt::MouseButton button)
{
    auto* grid = child<QTableView>("diaryGrid");
    // Grid row r is view row r − 1, so the row numbers passed in match those of DiaryGrid.
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, column));
    QTest::mousePress(grid->viewport(), button, {}, cell.center());
    QTest::mouseRelease(grid->viewport(), button, {}, cell.center());
}

void TestDiaryTab::eatTwoProductsAtDifferentTimes()
{
    // 150 g at 92 kcal per 100 g gives 138 kcal.
    eat("греч", "150", "08:00");
    QCOMPARE(diaryColumn(DiaryColumn::Name).first(), QStringLiteral("Гречка варёная"));
    QCOMPARE(child<QLineEdit>("productField")->text(), QString());
    QVERIFY(!child<QPushButton>("eatButton")->isEnabled());
    QVERIFY(!child<LookupPanel>("lookupPanel")->isVisible());

    eat("молок", "200", "12:30");
    // 16/25/59 matches protein, fat and carbs at 4, 9 and 4 kcal per gram: 43.5, 66 and 157.2 of
    // 266.7 kcal.
    QCOMPARE(diaryColumn(DiaryColumn::Name),
        (QStringList { "Молоко 3,2%", "Итого за 2-й прием пищи:", "Гречка варёная",
            "Итого за 1-й прием пищи:", "Баланс 16/25/59  |  Итого за день: " }));
    QCOMPARE(diaryColumn(DiaryColumn::Kcal), (QStringList { "118", "118", "138", "138", "256" }));
    // Milk at 200 g: 2,9 × 2 = 5,8 g of proteins. Its GL of 1 is 4,7 carbs per 100 g times GI 30
    // over 100, 1,41 rounded.
    QCOMPARE(diaryColumn(DiaryColumn::Proteins).first(), QStringLiteral("5,8"));
    QCOMPARE(diaryColumn(DiaryColumn::GL).first(), QStringLiteral("1"));
    QCOMPARE(child<QLabel>("kcalLabel")->text(), QStringLiteral("256 ккал"));
    // 5,07 + 5,8 = 10,87 g of proteins, shown rounded as 11 г.
    QCOMPARE(child<QLabel>("proteinsValue")->text(), QStringLiteral("11 г"));

    // Both entries were written at once, the day total with them.
    const QString file = dayFile();
    QVERIFY(file.contains("Молоко 3,2%;200;5,8;6,4;9,4;118;1;0,78;30;12:30;;1;"));
    QVERIFY(file.contains("Гречка варёная;150;5,07;0,93;29,91;138;9;2,49;45;08:00;;9;"));
    QVERIFY(file.contains("1%%\n256\n"));
}

void TestDiaryTab::exactNameChoosesWithoutTheList()
{
    auto* product = child<QLineEdit>("productField");
    product->setFocus();
    // An exact, case-sensitive name chooses the product at once and fills its per-100 g values
    // without opening the list.
    product->setText("Творог 5%");
    QVERIFY(!child<LookupPanel>("lookupPanel")->isVisible());
    QVERIFY(child<QPushButton>("eatButton")->isEnabled());
    QCOMPARE(child<QLineEdit>("kcalField")->text(), QStringLiteral("121"));
    QCOMPARE(child<QLineEdit>("proteinsField")->text(), QStringLiteral("17,2"));
    // Another letter case only lists it.
    product->setText("творог 5%");
    QVERIFY(!child<QPushButton>("eatButton")->isEnabled());
    QVERIFY(child<LookupPanel>("lookupPanel")->isVisible());
    // One or two letters typed over a chosen product list nothing, and they name no product to eat.
    product->setText("Творог 5%");
    QVERIFY(child<QPushButton>("eatButton")->isEnabled());
    product->setText("Тв");
    QVERIFY(!child<QPushButton>("eatButton")->isEnabled());
    QVERIFY(!child<QComboBox>("gramsField")->isEnabled());
    QCOMPARE(child<QLineEdit>("kcalField")->text(), QString());
}

void TestDiaryTab::lookupKeysAndEscape()
{
    auto* product = child<QLineEdit>("productField");
    product->setFocus();
    typeText(product, "гре");
    auto* panel = child<LookupPanel>("lookupPanel");
    QVERIFY(panel->isVisible());
    // Only the two buckwheat products contain гре.
    QCOMPARE(panel->list()->model()->rowCount(), 2);
    QTest::keyClick(product, Qt::Key_Down);
    QTest::keyClick(product, Qt::Key_Down);
    QCOMPARE(panel->selectedName(), QStringLiteral("Гречка, крупа ядрица"));
    QTest::keyClick(product, Qt::Key_Up);
    // Two Downs reach the second row and two Ups end on the first, so the selection does not wrap
    // past the top.
    QTest::keyClick(product, Qt::Key_Up);
    QCOMPARE(panel->selectedName(), QStringLiteral("Гречка варёная"));
    QTest::keyClick(product, Qt::Key_Escape);
    QVERIFY(!panel->isVisible());
    // Two letters leave the last results alone.
    product->setText("тв");
    QCOMPARE(panel->list()->model()->rowCount(), 2);
}

void TestDiaryTab::popupsChangeQuantityAndTime()
{
    eat("греч", "100", "08:00");
    eat("молок", "100", "08:30");
    // 08:00 and 08:30 fall into the same meal.
    QCOMPARE(diaryColumn(DiaryColumn::Meal).mid(0, 2), (QStringList { "1", "1" }));

    // Row 2 is buckwheat, below the newer milk.
    press(2, DiaryColumn::Grams);
    auto* quantity = qobject_cast<EditPopup*>(EditPopup::openPopup());
    QVERIFY(quantity);
    auto* grams = quantity->findChild<QComboBox*>("popupField");
    QCOMPARE(grams->currentText(), QStringLiteral("100"));
    grams->setEditText("200");
    quantity->findChild<QPushButton*>("popupOk")->click();
    // 200 g at 92 kcal per 100 g is 184, and the file is rewritten at once.
    QCOMPARE(m_f->session->day().DiaryGrid.cell(2, DiaryColumn::Kcal), QStringLiteral("184"));
    QVERIFY(dayFile().contains("Гречка варёная;200;6,76;1,24;39,88;184"));

    press(2, DiaryColumn::Time);
    auto* time = EditPopup::openPopup();
    QVERIFY(time);
    time->findChild<QTimeEdit*>("popupField")->setTime(QTime(6, 0));
    time->findChild<QPushButton*>("popupOk")->click();
    // At 06:00 buckwheat is split off from milk at 08:30, which becomes meal 2 and moves to the
    // top.
    QCOMPARE(diaryColumn(DiaryColumn::Name).mid(0, 3),
        (QStringList { "Молоко 3,2%", "Итого за 2-й прием пищи:", "Гречка варёная" }));
    QVERIFY(dayFile().contains(";45;06:00;"));
}

void TestDiaryTab::commentIsShownAsItIsSaved_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("field separator") << "без сахара; тёплое"
                                     << "без сахара, тёплое";
    // "%%" ends the entries of a day file.
    QTest::newRow("percent signs in pairs") << "сок 100%%"
                                            << "сок 100%";
}

void TestDiaryTab::commentIsShownAsItIsSaved()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    eat("греч", "100", "08:00");
    eat("молок", "100", "08:30");
    // The comment column is applied by emitting the profile's opened signal, as a login would.
    m_f->session->profile().settings.commentColumnOff = false;
    emit m_f->session->profile().opened();
    press(1, DiaryColumn::Comment);
    auto* comment = EditPopup::openPopup();
    QVERIFY(comment);
    comment->findChild<QLineEdit*>("popupField")->setText(typed);
    QTest::keyClick(comment->findChild<QLineEdit*>("popupField"), Qt::Key_Return);
    QCOMPARE(m_f->session->day().DiaryGrid.cell(1, DiaryColumn::Comment), shown);
    // The comment sits between separators in the file, so it cannot spill into the next field.
    QVERIFY(dayFile().contains(u';' + shown + u';'));

    // Reloading the saved file shows the comment on the same entry and none on the other.
    m_f->session->day().loaddata(m_f->session->day().currentDayFile());
    QCOMPARE(diaryColumn(DiaryColumn::Comment).mid(0, 2), (QStringList { shown, "" }));
    QCOMPARE(diaryColumn(DiaryColumn::Name).mid(0, 2), (QStringList { "Молоко 3,2%", "Гречка варёная" }));
}

void TestDiaryTab::copyPasteAndCutAnEntry()
{
    eat("греч", "100", "08:00");
    eat("молок", "100", "12:00");
    // The comment is put straight into the grid so that the copied line carries it.
    m_f->session->day().DiaryGrid.setCell(1, DiaryColumn::Comment, "утро");
    press(1, DiaryColumn::Name, Qt::RightButton);
    child<QAction>("copyEntry")->trigger();
    // The copied line leaves out the entry's time; a paste takes the time from the entry it is
    // pasted at.
    QCOMPARE(QGuiApplication::clipboard()->text(),
        QStringLiteral("Молоко 3,2%;100;2,9;3,2;4,7;59;30;0,39;1;утро"));

    // Pasted at an entry of meal 1, the copy joins meal 1.
    press(3, DiaryColumn::Name);
    child<QAction>("pasteEntry")->trigger();
    QCOMPARE(diaryColumn(DiaryColumn::Name).mid(0, 5),
        (QStringList { "Молоко 3,2%", "Итого за 2-й прием пищи:", "Молоко 3,2%", "Гречка варёная",
            "Итого за 1-й прием пищи:" }));
    // Row 3 is the pasted copy: it took 08:00 from buckwheat and kept the comment it was copied
    // with.
    QCOMPARE(m_f->session->day().DiaryGrid.cell(3, DiaryColumn::Time), QStringLiteral("08:00"));
    QCOMPARE(m_f->session->day().DiaryGrid.cell(3, DiaryColumn::Comment), QStringLiteral("утро"));

    // A pasted line with words in its number fields counts them as 0.
    QGuiApplication::clipboard()->setText("Что-то;много;a;b;c;d");
    press(1, DiaryColumn::Name);
    child<QAction>("pasteEntry")->trigger();
    QCOMPARE(m_f->session->day().DiaryGrid.cell(1, DiaryColumn::Name), QStringLiteral("Что-то"));
    QCOMPARE(m_f->session->day().DiaryGrid.cell(1, DiaryColumn::Kcal), QStringLiteral("0"));
    // 210 = 59 + 59 + 92; the pasted junk adds 0.
    QCOMPARE(child<QLabel>("kcalLabel")->text(), QStringLiteral("210 ккал"));

    press(1, DiaryColumn::Name);
    child<QAction>("cutEntry")->trigger();
    // Cutting puts the entry on the clipboard with its words turned into 0 and removes it without
    // asking.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Что-то;0;0;0;0;0;;0;;"));
    QCOMPARE(diaryColumn(DiaryColumn::Name).first(), QStringLiteral("Молоко 3,2%"));
    QVERIFY(m_f->prompts.shown.isEmpty());
}

void TestDiaryTab::totalRowOpensNothingAndDisablesTheMenu()
{
    eat("греч", "100", "08:00");
    press(1, DiaryColumn::Name);
    QVERIFY(child<QAction>("copyEntry")->isEnabled());
    // After one entry, row 2 is meal 1's total.
    press(2, DiaryColumn::Grams);
    QVERIFY(!EditPopup::openPopup());
    for (const char* name : { "copyEntry", "pasteEntry", "cutEntry", "deleteEntry" })
        QVERIFY(!child<QAction>(name)->isEnabled());
}

void TestDiaryTab::deleteIconAsksAndSaves()
{
    eat("греч", "100", "08:00");
    // The first answer is no, so the entry stays; the second is yes.
    m_f->prompts.queueAnswer(false);
    // Pressing the meal column of an entry asks before deleting it.
    press(1, DiaryColumn::Meal);
    QCOMPARE(m_f->prompts.shown.last(), QStringLiteral("Удалить \"Гречка варёная\"?"));
    QCOMPARE(diaryColumn(DiaryColumn::Name).first(), QStringLiteral("Гречка варёная"));
    m_f->prompts.queueAnswer(true);
    press(1, DiaryColumn::Meal);
    // With no entries left, the grid keeps one empty row.
    QCOMPARE(diaryColumn(DiaryColumn::Name), QStringList { QString() });
    QVERIFY(!dayFile().contains("Гречка"));
    QCOMPARE(child<QLabel>("kcalLabel")->text(), QStringLiteral("0 ккал"));
}

void TestDiaryTab::waterDialog_data()
{
    // A button name, "=n" for a free amount and its button, ">n" for a free amount and Enter.
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("water");
    QTest::addColumn<QString>("shownMessage");
    // A glass adds 200 ml and a half 100, so two glasses and a half give 500; a quarter adds 50.
    QTest::newRow("two glasses and a half")
        << QStringList { "glassButton", "glassButton", "halfGlassButton" } << 500 << "";
    // Free amounts add to the total: 50 − 100 = −50.
    QTest::newRow("below zero") << QStringList { "quarterGlassButton", "=-100" } << -50 << "";
    QTest::newRow("reset") << QStringList { "glassButton", "resetWaterButton" } << 0 << "";
    // Adding a glass to the largest int leaves the total at that value instead of wrapping.
    QTest::newRow("no overflow past the largest whole number")
        << QStringList { "=2147483647", "glassButton" } << 2147483647 << "";
    QTest::newRow("lone minus is refused")
        << QStringList { "=-" } << 0 << "''-'' is not a valid integer value";
    QTest::newRow("free amount by Enter") << QStringList { "quarterGlassButton", ">120" } << 170 << "";
    // No other button of the dialog may take the Enter that a refused amount leaves behind.
    QTest::newRow("lone minus refused by Enter")
        << QStringList { "glassButton", ">-" } << 200 << "''-'' is not a valid integer value";
}

void TestDiaryTab::waterDialog()
{
    QFETCH(QStringList, buttons);
    QFETCH(int, water);
    QFETCH(QString, shownMessage);
    for (const QString& button : buttons) {
        // Each entry answers the next modal dialog, which the waterButton click below opens again.
        onNextModalDialog<QDialog>(this, [button, shownMessage](QDialog& window) {
            QDialog* dialog = &window;
            if (button.startsWith('=') || button.startsWith('>')) {
                auto* amount = dialog->findChild<QLineEdit*>("freeAmount");
                amount->setText(button.mid(1));
                if (button.startsWith('='))
                    dialog->findChild<QPushButton*>("freeAmountButton")->click();
                else
                    QTest::keyClick(amount, Qt::Key_Return);
                // After a refusal the dialog is still open, so the test closes it itself.
                if (!shownMessage.isEmpty()) {
                    QVERIFY(dialog->isVisible());
                    dialog->reject();
                }
            } else {
                dialog->findChild<QPushButton*>(button)->click();
            }
        });
        child<QPushButton>("waterButton")->click();
    }
    QCOMPARE(m_f->session->day().waterToday(), water);
    QCOMPARE(m_f->prompts.shown, shownMessage.isEmpty() ? QStringList() : QStringList { shownMessage });
    auto* gauge = child<QProgressBar>("waterGauge");
    QCOMPARE(gauge->toolTip(), QStringLiteral("Вода: %1 мл.\nЛимит: 1500").arg(water));
    // The gauge is held to the range 0 to 1500, this profile's limit, while the tooltip shows the
    // total as it is.
    QCOMPARE(gauge->value(), qBound(0, water, 1500));
    // A refused amount alone leaves the new day untouched, so it gets no file.
    if (shownMessage.isEmpty() || water != 0)
        QVERIFY(dayFile().contains(QStringLiteral("\n%1\n").arg(water)));
    else
        QCOMPARE(dayFile(), QString());
}

void TestDiaryTab::steppingToAnotherDayAndBackKeepsTheDay()
{
    eat("греч", "100", "08:00");
    press(1, DiaryColumn::Name);
    QGuiApplication::clipboard()->setText("Вставленное;10;1;1;1;10");
    child<QAction>("pasteEntry")->trigger();
    child<QLineEdit>("todayWeight")->setText("81");
    // setText does not emit textEdited, so the signal is emitted by hand to reach the weight
    // handling.
    emit child<QLineEdit>("todayWeight")->textEdited("81");

    child<QToolButton>("nextDay")->click();
    QCOMPARE(m_f->session->day().date(), SessionFixture::day().addDays(1));
    // A day without entries shows one empty row and 0 kcal.
    QCOMPARE(diaryColumn(DiaryColumn::Name), QStringList { QString() });
    QCOMPARE(child<QLabel>("kcalLabel")->text(), QStringLiteral("0 ккал"));

    child<QToolButton>("previousDay")->click();
    QCOMPARE(diaryColumn(DiaryColumn::Name),
        (QStringList { "Гречка варёная", "Вставленное",
            "Итого за 1-й прием пищи:", "Баланс 15/13/72  |  Итого за день: " }));
    QCOMPARE(child<QLineEdit>("todayWeight")->text(), QStringLiteral("81"));
    QCOMPARE(child<QComboBox>("gramsField")->currentText(), QStringLiteral("100"));
}

void TestDiaryTab::numbersThatDoNotParseAddNothing()
{
    auto* product = child<QLineEdit>("productField");
    product->setText("Творог 5%");
    auto* grams = child<QComboBox>("gramsField");
    // A number with two commas, nothing at all and a lone comma all leave eating disabled and the
    // kcal field empty.
    for (const QString& text : { QString("1,2,3"), QString(), QString(",") }) {
        grams->setEditText(text);
        QVERIFY2(!child<QPushButton>("eatButton")->isEnabled(), qPrintable(text));
        QCOMPARE(child<QLineEdit>("kcalField")->text(), QString());
    }
    grams->setEditText("50");
    QVERIFY(child<QPushButton>("eatButton")->isEnabled());
    QVERIFY(m_f->prompts.shown.isEmpty());

    // Values edited by hand into something that is not a number are refused with the parser's message.
    child<QLineEdit>("fatsField")->setText("1,2,3");
    child<QPushButton>("eatButton")->click();
    QCOMPARE(m_f->prompts.shown, QStringList { "'1,2,3' is not a valid floating point value" });
    // Nothing is added when a value is refused.
    QCOMPARE(m_f->session->day().DiaryGrid.cell(1, DiaryColumn::Name), QString());
    child<QLineEdit>("fatsField")->setText("");
    child<QPushButton>("eatButton")->click();
    // An emptied fats field counts as 0.
    QCOMPARE(m_f->session->day().DiaryGrid.cell(1, DiaryColumn::Fats), QStringLiteral("0"));
}

void TestDiaryTab::printingWithoutAPrinterSaysSo()
{
    // The message checked below needs a machine with no default printer.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer");
    eat("греч", "100", "08:00");
    child<QPushButton>("printDiaryButton")->click();
    // Only the first 19 characters, the fixed start of the message, are compared.
    QCOMPARE(m_f->prompts.shown.value(0).left(19), QStringLiteral("Принтер не найден. "));
    m_f->prompts.shown.clear();

    // The same routine on a PDF prints the day with its totals on one page.
    const QString pdf = m_f->tmp.filePath("day.pdf");
    {
        QPdfWriter writer(pdf);
        PrintGrid(writer, m_f->session->day().DiaryGrid, *child<QTableView>("diaryGrid"), m_f->prompts);
    }
    QVERIFY(m_f->prompts.shown.isEmpty());
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The newline keeps /Type /Pages from matching, so only page objects are counted.
    QCOMPARE(file.readAll().count("/Type /Page\n"), 1);
}

void TestDiaryTab::entryTimeDoubleClickSetsAndResets()
{
    auto* time = child<QTimeEdit>("entryTime");
    QWidget* field = time->findChild<QLineEdit*>();
    m_f->session->clock().setFixed(QDateTime(SessionFixture::day(), QTime(7, 45, 30)));
    // A double click on the time takes the clock's time, with the seconds dropped.
    QTest::mouseDClick(field, Qt::LeftButton);
    QCOMPARE(time->time(), QTime(7, 45));
    // Later entries take that time until it is reset.
    eat("греч", "100", "13:00");
    // The eat at 13:00 still gets 07:45.
    QCOMPARE(m_f->session->day().DiaryGrid.cell(1, DiaryColumn::Time), QStringLiteral("07:45"));
    m_f->session->clock().setFixed(QDateTime(SessionFixture::day(), QTime(7, 45, 50)));
    // A second double click, with the clock still within 07:45, resets the field to 00:00.
    QTest::mouseDClick(field, Qt::LeftButton);
    QCOMPARE(time->time(), QTime(0, 0));
}

void TestDiaryTab::giAndGlColours_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QColor>("colour");
    const QColor lightRed(255, 87, 79);
    // GI below 30 is green, 30 to 59 yellow, and 60 and above light red; GL has the same grades at
    // 10 and 20.
    QTest::newRow("GI 29") << int(DiaryColumn::GI) << "29" << QColor(Qt::green);
    QTest::newRow("GI 30") << int(DiaryColumn::GI) << "30" << QColor(Qt::yellow);
    QTest::newRow("GI 59") << int(DiaryColumn::GI) << "59" << QColor(Qt::yellow);
    QTest::newRow("GI 60") << int(DiaryColumn::GI) << "60" << lightRed;
    QTest::newRow("GL 9") << int(DiaryColumn::GL) << "9" << QColor(Qt::green);
    QTest::newRow("GL 10") << int(DiaryColumn::GL) << "10" << QColor(Qt::yellow);
    QTest::newRow("GL 19") << int(DiaryColumn::GL) << "19" << QColor(Qt::yellow);
    QTest::newRow("GL 20") << int(DiaryColumn::GL) << "20" << lightRed;
    // Values that are not numbers get no colour, an invalid QColor.
    QTest::newRow("empty GI") << int(DiaryColumn::GI) << "" << QColor();
    QTest::newRow("blank GI") << int(DiaryColumn::GI) << " " << QColor();
    QTest::newRow("GI that is text") << int(DiaryColumn::GI) << "нет" << QColor();
    QTest::newRow("kcal is never coloured") << int(DiaryColumn::Kcal) << "100" << QColor();
}

void TestDiaryTab::giAndGlColours()
{
    QFETCH(int, column);
    QFETCH(QString, cell);
    QFETCH(QColor, colour);
    // Without a theme the grades keep the program's usual colours.
    const GridColours colours;
    QCOMPARE(colours.level(DiaryGridDelegate::levelOf(column, cell)), colour);
}

void TestDiaryTab::themeColoursTheDayTotalRow()
{
    eat("греч", "100", "08:00");
    auto* grid = child<QTableView>("diaryGrid");
    const auto totalRowColour = [&] {
        // lastRow() is the day total in the grid; one less is its row in the view.
        const int dayTotal = m_f->session->day().DiaryGrid.lastRow() - 1;
        const QRect cell = grid->visualRect(grid->model()->index(dayTotal, DiaryColumn::Grams));
        // The pixel is read 2 px inside the cell's corner, away from the grid lines.
        return grid->viewport()->grab().toImage().pixelColor(cell.topLeft() + QPoint(2, 2));
    };
    QCOMPARE(totalRowColour(), QColor(Qt::yellow));
    qApp->setStyleSheet(QStringLiteral("#diaryGrid GridColours { qproperty-totalRow: #123456; }"));
    const QColor themed = totalRowColour();
    // The style sheet is cleared before the compare, so a failure cannot leave it applied to later
    // tests.
    qApp->setStyleSheet(QString());
    QCOMPARE(themed, QColor(0x12, 0x34, 0x56));
}

void TestDiaryTab::typedQuantityTakesAPointAsAComma()
{
    auto* product = child<QLineEdit>("productField");
    product->setText("Творог 5%");
    auto* grams = child<QComboBox>("gramsField");
    // The line edit is cleared first, so only the typed characters remain.
    grams->lineEdit()->clear();
    // The keys go to the list that has the focus, as they do for the user.
    typeText(grams, "12.5g");
    // The point becomes a comma and the letter is dropped.
    QCOMPARE(grams->currentText(), QStringLiteral("12,5"));
    QVERIFY(child<QPushButton>("eatButton")->isEnabled());
    // 17,2 × 12,5 / 100 = 2,15.
    QCOMPARE(child<QLineEdit>("proteinsField")->text(), QStringLiteral("2,15"));
}

void TestDiaryTab::anotherDayShowsNoValuesOfTheLastProduct()
{
    eat("греч", "150", "08:00");
    child<QToolButton>("nextDay")->click();
    // The quantity returns to 100 and the value fields to 0, not the 150 g of buckwheat.
    QCOMPARE(child<QComboBox>("gramsField")->currentText(), QStringLiteral("100"));
    QCOMPARE(child<QLineEdit>("productField")->text(), QString());
    for (const char* name : { "proteinsField", "fatsField", "carbsField", "kcalField" })
        QCOMPARE(child<QLineEdit>(name)->text(), QStringLiteral("0"));
    QVERIFY(!child<QPushButton>("eatButton")->isEnabled());
}

void TestDiaryTab::clickIntoTheEmptyProductField_data()
{
    QTest::addColumn<QVector<QStringList>>("recent");
    QTest::addColumn<bool>("panelShown");
    QTest::newRow("nothing eaten lately hides nothing of the day") << QVector<QStringList>() << false;
    QTest::newRow("products eaten lately are listed")
        << QVector<QStringList> { Shipped.at(2).mid(0, 5) } << true;
}

void TestDiaryTab::clickIntoTheEmptyProductField()
{
    QFETCH(QVector<QStringList>, recent);
    QFETCH(bool, panelShown);
    m_f->session->bases().RecentProducts = recent;
    // With the field empty, the click lists the recent products, or shows no panel when there are
    // none.
    QTest::mouseClick(child<QLineEdit>("productField"), Qt::LeftButton);
    auto* panel = child<LookupPanel>("lookupPanel");
    QCOMPARE(panel->isVisible(), panelShown);
    QCOMPARE(panel->list()->model()->rowCount(), int(recent.size()));
}

void TestDiaryTab::mealGapShowsEveryDigit()
{
    auto* gap = child<QComboBox>("mealGapField");
    // The longest gap a day allows, a minute short of a day, in the narrowest window.
    m_tab->resize(m_tab->minimumSizeHint().width(), 700);
    // The events are processed so the narrowest width is applied before anything is measured.
    QCoreApplication::processEvents();
    gap->setEditText("1439");
    // The gap reaches the profile settings as the text typed.
    QCOMPARE(m_f->session->profile().settings.mealGap, QStringLiteral("1439"));
    // With the cursor behind the last digit, the first digit is still in view.
    QLineEdit* edit = gap->lineEdit();
    edit->setCursorPosition(4);
    const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The cursor's centre lies at least the text's width from the left edge only if the first
    // digit has not scrolled out. The message gives the field's width.
    QVERIFY2(cursor.center().x() - edit->fontMetrics().horizontalAdvance("1439") >= 0,
        qPrintable(QString::number(edit->width())));
}

void TestDiaryTab::typedEntryTimeIsTheEntrysTime()
{
    auto* time = child<QTimeEdit>("entryTime");
    auto* edit = time->findChild<QLineEdit*>();
    // The window is activated so the click gives the field focus for the typed keys.
    m_tab->activateWindow();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 3, edit->height() / 2));
    typeText(time, "0830");
    QCOMPARE(time->time(), QTime(8, 30));
    eat("греч", "100", "13:00");
    // The typed time wins over the clock's 13:00.
    QCOMPARE(m_f->session->day().DiaryGrid.cell(1, DiaryColumn::Time), QStringLiteral("08:30"));
}

void TestDiaryTab::quantityThatIsNotANumberChangesNothing()
{
    eat("греч", "100", "08:00");
    press(1, DiaryColumn::Grams);
    EditPopup* popup = EditPopup::openPopup();
    QVERIFY(popup);
    popup->findChild<QComboBox*>("popupField")->setEditText("3x0.5");
    popup->findChild<QPushButton*>("popupOk")->click();
    // The grams popup refuses the text with the parser's message, as the value fields do.
    QCOMPARE(m_f->prompts.shown, QStringList { "'3x0.5' is not a valid floating point value" });
    // The popup stays open so the quantity can be corrected.
    QCOMPARE(EditPopup::openPopup(), popup);
    QCOMPARE(m_f->session->day().DiaryGrid.cell(1, DiaryColumn::Grams), QStringLiteral("100"));
    // Still 92 kcal for 100 g.
    QCOMPARE(m_f->session->day().DiaryGrid.cell(1, DiaryColumn::Kcal), QStringLiteral("92"));
    QVERIFY(!dayFile().contains("3x0.5"));
}

void TestDiaryTab::chosenProductTellsWhereItsValuesComeFrom()
{
    // Each line names a product and a kind; the recipe lists groups of record number, share and
    // description, and the shares 0,4 and 0,6 are shown as 40 % and 60 %.
    QVERIFY(TextFile::writeLines(m_f->programFolder() + "data/sources.csv",
        { "Гречка варёная;recipe;20010;0,4;Buckwheat groats, roasted, dry;14411;0,6;Beverages, water, tap, "
          "drinking",
            "Молоко 3,2%;usda;01211;Milk, whole, 3.25% milkfat" }));
    // Milk is also in the user base, with 60 kcal instead of the shipped 59.
    m_f->session->bases().Products.UserTable.setDataRows({ { "Молоко 3,2%", "3", "3,2", "4,8", "60", "" } });
    auto* source = child<ElidedLine>("productSource");
    QVERIFY(source->isVisible());
    // The source line is visible but empty until a product is chosen.
    QCOMPARE(source->fullText(), QString());

    auto* product = child<QLineEdit>("productField");
    product->setFocus();
    typeText(product, "гречка вар");
    QTest::keyClick(product, Qt::Key_Return);
    QCOMPARE(source->fullText(),
        QStringLiteral(
            "Рецепт из записей USDA SR28: 40 % — 20010 Buckwheat groats, roasted, dry; 60 % — 14411 "
            "Beverages, water, tap, drinking"));
    // Letters that name no product any more take the line away with the values.
    product->setText("Гр");
    QCOMPARE(source->fullText(), QString());

    // A name in both bases is the user's product, which the lookup chooses.
    product->setText("Молоко 3,2%");
    QCOMPARE(child<QLineEdit>("kcalField")->text(), QStringLiteral("60"));
    QCOMPARE(source->fullText(), QStringLiteral("Ваш продукт, введён вручную"));
}

QTEST_MAIN(TestDiaryTab)
#include "tst_diarytab.moc"
