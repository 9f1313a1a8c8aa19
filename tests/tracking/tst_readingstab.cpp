/*
 * Qt Test suite that drives a ReadingsTab built over a SessionFixture. Each slot fills the tab's
 * inputs by object name, clicks its buttons or table cells, and then checks several things: the
 * day's ReadingsGrid and RemindersGrid, what was written to the day file's "4%%" section and to
 * the profile's memo.ini, and the prompt texts the fixture collected. Before each test, init fixes
 * the session clock at 14:07:30 on the fixture's day, copies the shipped and user name lists into
 * place, and shows the tab. After each test, cleanup closes any EditPopup and fails on prompts the
 * fixture did not expect. The last group of slots opens NewMedNameDialog through onNextModalDialog
 * and checks usermed.csv and both name boxes afterwards.
 */
#include "core/DayFile.h"
#include "core/DayGrids.h"
#include "core/TextFile.h"
#include "support/FileBytes.h"
#include "support/SessionFixture.h"
#include "support/Typing.h"
#include "support/Widgets.h"
#include "tracking/NewMedNameDialog.h"
#include "tracking/ReadingsTab.h"
#include "widgets/EditPopup.h"
#include "widgets/TimeField.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <sys/stat.h>

namespace {

// Folder of test input files, with its trailing slash so a file name can be appended directly.
const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';

// Seconds default to 30 so the tests show that a stored time keeps only hours and minutes: the
// fixed clock 14:07:30 is stored as "14:07".
QDateTime at(int hour, int minute, int second = 30)
{
    return QDateTime(SessionFixture::day(), QTime(hour, minute, second));
}

// Collects a combo box's entries in order, so a whole suggestion list can be compared in one
// QCOMPARE.
QStringList items(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

} // namespace

// Tests for the readings tab. The private helpers reach its widgets by object name, so renaming an
// object in the tab breaks these lookups rather than the tab itself.
class TestReadingsTab : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void readingsAtThreeTimesMakeTwoGroups();
    void groupsAreDrawnWithTheirTimeOnceAndShaded();
    void anEmptyNameIsRefused_data();
    void anEmptyNameIsRefused();
    void aTimeFieldAtMidnightTakesTheCurrentTime();
    void doubleClickSetsTheCurrentTime_data();
    void doubleClickSetsTheCurrentTime();
    void enterInTheNameMovesOn_data();
    void enterInTheNameMovesOn();
    void pastedSeparatorsNeverShiftAStoredLine();
    void cellPopupsEditSortAndSave();
    void aClickInTheGridClosesAnOpenPopup();
    void deleteAsksWithTheNameAndRegroups();
    void anotherDaySortsItsReadingsAndKeepsTheReminders();

    void reminderIsAddedActiveAndWrittenToMemo();
    void anEmptyReminderIsRefused();
    void reminderCellsToggleEditAndDelete();
    void tenThousandRemindersLoadAndSaveWhole();

    void bothBoxesSuggestShippedAndOwnNames();
    void newNameDialogAddsEditsDeletesAndWrites();
    void closingTheDialogTwiceListsEachNameOnce();
    void newNameDialogWritesOnlyAfterAChange();
    void newNameDialogNeverWritesOverAnUnreadableList();

private:
    // Every lookup goes through namedChild under the tab; the other accessors below narrow it to
    // one widget type.
    template <typename T> T* child(const QString& name) const { return namedChild<T>(m_tab.get(), name); }
    QComboBox* box(const QString& name) const { return child<QComboBox>(name); }
    QLineEdit* field(const QString& name) const { return child<QLineEdit>(name); }
    QTableView* table(const QString& name) const { return child<QTableView>(name); }
    // Both grids are the live ones of the session's current day, so checks see a change at once
    // without reading any file.
    TextGrid& readings() const { return m_f->session->day().ReadingsGrid; }
    TextGrid& reminders() const { return m_f->session->day().RemindersGrid; }
    // The test profile's own folder under the data root, which holds memo.ini.
    QString profileDir() const { return m_f->userDataRoot() + QStringLiteral("Тест/"); }
    // Reads the day file back from disk rather than from the grid, so it checks what was really
    // saved, from the "4%%" line through the closing "5%%".
    QStringList readingsSection() const
    {
        const QStringList day = TextFile::readLines(m_f->session->day().currentDayFile()).lines;
        return day.mid(day.indexOf("4%%"));
    }
    // Skips row 0 and formats each later row as "time text/group", so one list compare checks
    // order, times and group numbers together; for example "10:00 Аспирин/2".
    QStringList groups(const TextGrid& grid, int timeColumn, int textColumn, int groupColumn) const
    {
        QStringList rows;
        for (int row = 1; row < grid.rows(); ++row)
            rows.append(grid.cell(row, timeColumn) + u' ' + grid.cell(row, textColumn) + u'/'
                + grid.cell(row, groupColumn));
        return rows;
    }
    QStringList readingGroups() const
    {
        return groups(readings(), ReadingColumn::Time, ReadingColumn::Name, ReadingColumn::Group);
    }
    // Fills the reading inputs and clicks the record button as a user would; an empty name or time
    // is passed through unchanged so the refusal and default paths can be reached.
    void record(const QString& time, const QString& name, const QString& value = QString(),
        const QString& comment = QString())
    {
        child<TimeField>("readingTime")->setTimeText(time);
        box("readingName")->setEditText(name);
        field("readingValue")->setText(value);
        field("readingComment")->setText(comment);
        child<QPushButton>("recordReadingButton")->click();
    }
    // The reminder counterpart of record; the time field is set on every call, so a test never
    // depends on what an earlier entry left there.
    void remind(const QString& time, const QString& text, const QString& comment = QString())
    {
        child<TimeField>("reminderTime")->setTimeText(time);
        box("reminderText")->setEditText(text);
        field("reminderComment")->setText(comment);
        child<QPushButton>("addReminderButton")->click();
    }
    // Rows are given as grid rows, whose data starts at 1, while the view's model counts from 0,
    // hence row - 1; the click lands in the cell's centre.
    void click(const QString& tableName, int row, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        QTableView* view = table(tableName);
        const QRect cell = view->visualRect(view->model()->index(row - 1, column));
        QTest::mouseClick(view->viewport(), button, {}, cell.center());
    }
    // Works for both popup kinds: time popups hold a TimeField named "popupField", the others a
    // QLineEdit with that name. A failed QVERIFY here returns only from this helper, but the
    // failure is still recorded for the test.
    void confirmPopup(const QString& text)
    {
        EditPopup* popup = EditPopup::openPopup();
        QVERIFY(popup);
        if (auto* time = popup->findChild<TimeField*>("popupField"))
            time->setTimeText(text);
        else
            popup->findChild<QLineEdit*>("popupField")->setText(text);
        popup->findChild<QPushButton*>("popupOk")->click();
        QVERIFY(!EditPopup::openPopup());
    }
    // The colour in a cell's corner, and whether anything is drawn inside it.
    QColor cellBackground(int row, int column) const
    {
        QTableView* view = table("readingsTable");
        const QRect cell = view->visualRect(view->model()->index(row - 1, column));
        return view->viewport()->grab(cell).toImage().pixelColor(1, 1);
    }
    // Uses the same grid-row to view-row offset as click.
    bool cellShowsText(int row, int column) const
    {
        return ::cellShowsText(table("readingsTable"), row - 1, column);
    }
    // The handler is registered before the click because the dialog opens modally inside the
    // click's handling; every caller's act ends by closing or rejecting the dialog.
    void withNameDialog(const std::function<void(NewMedNameDialog&)>& act)
    {
        onNextModalDialog<NewMedNameDialog>(this, act);
        child<QToolButton>("newMedNameButton")->click();
    }

    // The tab is built over *m_f->session, so cleanup resets m_tab before m_f.
    std::unique_ptr<SessionFixture> m_f;
    std::unique_ptr<ReadingsTab> m_tab;
};

void TestReadingsTab::init()
{
    m_f = std::make_unique<SessionFixture>();
    // A fixed clock makes every "current time" in the tab predictable: 14:07:30 is stored as
    // "14:07".
    m_f->session->clock().setFixed(at(14, 7));
    // Both name lists are copied before the tab is built, since the boxes are already filled when
    // bothBoxesSuggestShippedAndOwnNames first looks.
    QVERIFY(QFile::copy(kFixtures + "med-shipped.csv", m_f->programFolder() + "data/med.csv"));
    QVERIFY(QFile::copy(kFixtures + "med-user.csv", m_f->userDataRoot() + "usermed.csv"));
    m_tab = std::make_unique<ReadingsTab>(*m_f->session);
    m_tab->resize(1000, 700);
    m_tab->show();
    // Waiting for exposure lets pixel grabs and mouse clicks hit drawn cells; activateWindow lets
    // the focus checks see real focus changes.
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    m_tab->activateWindow();
}

void TestReadingsTab::cleanup()
{
    // An open popup is closed first so it does not outlive the tab it edits.
    EditPopup::closeOpen();
    // Any prompt that no test queued an answer for fails the test here, listing all such texts.
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(" | ")));
    m_tab.reset();
    m_f.reset();
}

void TestReadingsTab::readingsAtThreeTimesMakeTwoGroups()
{
    // All fields are filled, so the check below shows that recording empties name, value and
    // comment and puts focus back on the name box for the next entry.
    record("08:30", "Давление артериальное", "120/80", "после кофе");
    QCOMPARE(box("readingName")->currentText(), QString());
    QCOMPARE(field("readingValue")->text(), QString());
    QCOMPARE(field("readingComment")->text(), QString());
    QCOMPARE(QApplication::focusWidget(), box("readingName"));
    record("10:00", "Аспирин", "1");
    record("08:00", "Пульс", "72");
    // Worked grouping: 08:00 and 08:30 are 30 minutes apart and share group 1, while 10:00, 90
    // minutes after 08:30, starts group 2. Rows list the latest time first, although the readings
    // were entered in another order.
    QCOMPARE(readingGroups(),
        QStringList({ "10:00 Аспирин/2", "08:30 Давление артериальное/1", "08:00 Пульс/1" }));
    // Each reading is saved at once, into the day's "4%%" section.
    const QByteArray day = bytesOf(m_f->session->day().currentDayFile());
    // Each line is time;name;value;comment;group with a trailing separator, and the section is the
    // last before "5%%".
    QVERIFY(day.endsWith(TextFile::encodeLines({ "4%%", "10:00;Аспирин;1;;2;",
        "08:30;Давление артериальное;120/80;после кофе;1;", "08:00;Пульс;72;;1;", "5%%" })));
    // No prompt of any kind appears on a normal entry.
    QVERIFY(m_f->prompts.shown.isEmpty());
}

void TestReadingsTab::groupsAreDrawnWithTheirTimeOnceAndShaded()
{
    // In the grid, row 1 is 10:00 (group 2), row 2 is 08:30 and row 3 is 08:00, both group 1.
    record("08:00", "Пульс", "72");
    record("08:30", "Давление артериальное", "120/80");
    record("10:00", "Аспирин", "1");
    // Clearing the selection keeps the highlight from changing the sampled colours.
    table("readingsTable")->clearSelection();
    const QPalette palette = table("readingsTable")->palette();
    // Neighbouring groups alternate shading: the 10:00 group takes the Window colour and the next
    // group takes Base.
    QCOMPARE(cellBackground(1, ReadingColumn::Name), palette.color(QPalette::Window));
    QCOMPARE(cellBackground(2, ReadingColumn::Name), palette.color(QPalette::Base));
    // Without differing colours the two comparisons above would prove nothing.
    QVERIFY(palette.color(QPalette::Window) != palette.color(QPalette::Base));
    QVERIFY(cellShowsText(1, ReadingColumn::Time));
    QVERIFY(cellShowsText(2, ReadingColumn::Time));
    // Row 3 shares group 1 with row 2, so its time is left blank; only a group's first row shows
    // it.
    QVERIFY(!cellShowsText(3, ReadingColumn::Time));
    QVERIFY(cellShowsText(3, ReadingColumn::Name));
    // The delete icon stands in every named row, on the row's own colour.
    QVERIFY(cellShowsText(3, ReadingColumn::Group));
    QCOMPARE(cellBackground(1, ReadingColumn::Group), palette.color(QPalette::Window));

    // With this setting every row shows its own time, including row 3.
    m_f->session->profile().settings.showEachReadingTime = true;
    // The viewport is repainted so the grab sees the new setting.
    table("readingsTable")->viewport()->update();
    QVERIFY(cellShowsText(3, ReadingColumn::Time));
}

void TestReadingsTab::anEmptyNameIsRefused_data()
{
    // Covers an empty name and one made only of blanks, so the name is checked after trimming.
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
}

void TestReadingsTab::anEmptyNameIsRefused()
{
    QFETCH(QString, name);
    // Focus starts elsewhere so that the later focus check shows the refusal moves it to the name
    // box.
    field("readingValue")->setFocus();
    record("08:00", name, "72", "утро");
    QCOMPARE(m_f->prompts.shown, QStringList { "Введите название лекарства или измеряемый параметр." });
    QCOMPARE(QApplication::focusWidget(), box("readingName"));
    QCOMPARE(readings().usedRows(ReadingColumn::Name), 0);
    // The refused entry keeps what was typed, so the user only has to add a name.
    QCOMPARE(field("readingValue")->text(), QStringLiteral("72"));
    // Nothing was saved, so the day file has not even been created.
    QVERIFY(!QFileInfo::exists(m_f->session->day().currentDayFile()));
}

void TestReadingsTab::aTimeFieldAtMidnightTakesTheCurrentTime()
{
    // Left at 00:00, both time fields take the clock's current time, and 14:07:30 becomes "14:07"
    // in each grid.
    record("00:00", "Пульс", "72");
    remind("00:00", "Таблетка");
    QCOMPARE(readings().cell(1, ReadingColumn::Time), QStringLiteral("14:07"));
    QCOMPARE(reminders().cell(1, ReminderColumn::Time), QStringLiteral("14:07"));
    // The field keeps its time for the next entries.
    record("06:15", "Пульс", "60");
    // An empty time leaves the field reading 00:00 afterwards; with rows sorted latest first, the
    // 06:15 entry sits in row 3 below the two entries taken at 14:07.
    record("", "Пульс", "61");
    QCOMPARE(child<TimeField>("readingTime")->timeText(), QStringLiteral("00:00"));
    QCOMPARE(readings().cell(1, ReadingColumn::Time), QStringLiteral("14:07"));
    QCOMPARE(readings().cell(3, ReadingColumn::Time), QStringLiteral("06:15"));
}

void TestReadingsTab::doubleClickSetsTheCurrentTime_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("reading") << "readingTime";
    QTest::newRow("reminder") << "reminderTime";
}

void TestReadingsTab::doubleClickSetsTheCurrentTime()
{
    QFETCH(QString, name);
    auto* time = child<TimeField>(name);
    QCOMPARE(time->toolTip(), QStringLiteral("Двойной клик чтобы установить текущее время"));
    // The double-click goes to the line edit inside the TimeField, the first one findChild
    // returns.
    QTest::mouseDClick(time->findChild<QLineEdit*>(), Qt::LeftButton);
    QCOMPARE(time->timeText(), QStringLiteral("14:07"));
    // A second double-click keeps the current time rather than resetting it.
    m_f->session->clock().setFixed(at(14, 9));
    QTest::mouseDClick(time->findChild<QLineEdit*>(), Qt::LeftButton);
    QCOMPARE(time->timeText(), QStringLiteral("14:09"));
}

void TestReadingsTab::enterInTheNameMovesOn_data()
{
    // Columns: the box typed into, the field that should take focus next, the typed text, the key
    // pressed in the suggestion list, and the text the box should end with.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("taken");
    QTest::newRow("reading, Enter") << "readingName"
                                    << "readingValue"
                                    << "Пульс" << int(Qt::Key_Return) << "Пульс";
    QTest::newRow("reminder, Enter") << "reminderText"
                                     << "reminderComment"
                                     << "Пульс" << int(Qt::Key_Return) << "Пульс";
    // Lower-case "дав" still offers "Давление артериальное", and Tab accepts it just as Enter
    // does.
    QTest::newRow("Tab in the suggestions") << "readingName"
                                            << "readingValue"
                                            << "дав" << int(Qt::Key_Tab) << "Давление артериальное";
}

void TestReadingsTab::enterInTheNameMovesOn()
{
    QFETCH(QString, name);
    QFETCH(QString, next);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, taken);
    box(name)->setFocus();
    typeText(box(name), typed);
    // The completer's popup is the suggestion list that typing opens; it must be visible before
    // the keys below mean anything.
    QWidget* suggestions = box(name)->completer()->popup();
    QVERIFY(suggestions->isVisible());
    // Down selects the first suggestion, and the data row's key then accepts it, closes the list
    // and moves on.
    QTest::keyClick(suggestions, Qt::Key_Down);
    QTest::keyClick(suggestions, Qt::Key(key));
    QVERIFY(!suggestions->isVisible());
    QCOMPARE(QApplication::focusWidget(), field(next));
    QCOMPARE(box(name)->currentText(), taken);
    // What is typed next lands in the next field.
    typeText(field(next), "72");
    QCOMPARE(field(next)->text(), QStringLiteral("72"));
    // The box still holds its five loaded names, so accepting a suggestion adds no item to it.
    QCOMPARE(box(name)->count(), 5);
    QVERIFY(m_f->prompts.shown.isEmpty());
}

void TestReadingsTab::pastedSeparatorsNeverShiftAStoredLine()
{
    // ";" cannot be typed at all.
    field("readingValue")->setFocus();
    // The key presses are typed one by one, so the field's input filter drops ";" and "120;80"
    // arrives as "12080".
    typeText(field("readingValue"), "120;80");
    QCOMPARE(field("readingValue")->text(), QStringLiteral("12080"));
    // Pasted text arrives whole.
    record("08:00", "Сироп;2 ложки", "5\r\nмл", "до еды;\nпосле %% еды");
    remind("21:00", "Капли;в нос", "2\nкапли;");
    const QByteArray day = bytesOf(m_f->session->day().currentDayFile());
    QVERIFY(day.endsWith(
        TextFile::encodeLines({ "4%%", "08:00;Сироп,2 ложки;5 мл;до еды, после % еды;1;", "5%%" })));
    QCOMPARE(
        bytesOf(profileDir() + "memo.ini"), TextFile::encodeLines({ "21:00;Капли,в нос;2 капли,;1;1;" }));
    // Reloading the saved day gives back exactly the cleaned cells, so nothing was shifted into
    // another column.
    m_f->session->day().loaddata(m_f->session->day().currentDayFile());
    QCOMPARE(readings().rowCells(1),
        QStringList({ "08:00", "Сироп,2 ложки", "5 мл", "до еды, после % еды", "1" }));
    QCOMPARE(reminders().rowCells(1), QStringList({ "21:00", "Капли,в нос", "2 капли,", "1", "1" }));
}

void TestReadingsTab::cellPopupsEditSortAndSave()
{
    record("08:00", "Пульс", "72");
    record("08:30", "Давление артериальное", "120/80");
    record("10:00", "Аспирин", "1");

    // The pulse, moved to 11:30, goes on top and alone.
    click("readingsTable", 3, ReadingColumn::Time);
    QCOMPARE(EditPopup::openPopup()->objectName(), QStringLiteral("timePopup"));
    QCOMPARE(
        EditPopup::openPopup()->findChild<TimeField*>("popupField")->timeText(), QStringLiteral("08:00"));
    // At 11:30 the pulse rises to the top, 90 minutes after 10:00, and gets group 3; the earlier
    // groups keep 1 and 2, and the file is rewritten at once.
    confirmPopup("11:30");
    QCOMPARE(readingGroups(),
        QStringList({ "11:30 Пульс/3", "10:00 Аспирин/2", "08:30 Давление артериальное/1" }));
    QVERIFY(readingsSection().contains("11:30;Пульс;72;;3;"));

    // Row 3 is now the 08:30 pressure reading; its value cell opens the same comment popup,
    // holding the current value.
    click("readingsTable", 3, ReadingColumn::Value);
    QCOMPARE(EditPopup::openPopup()->objectName(), QStringLiteral("commentPopup"));
    QCOMPARE(EditPopup::openPopup()->findChild<QLineEdit*>("popupField")->text(), QStringLiteral("120/80"));
    confirmPopup("130/85");
    // Row 2 is the 10:00 aspirin, so the comment lands on it.
    click("readingsTable", 2, ReadingColumn::Comment);
    confirmPopup("после еды");
    QCOMPARE(readingsSection(),
        QStringList({ "4%%", "11:30;Пульс;72;;3;", "10:00;Аспирин;1;после еды;2;",
            "08:30;Давление артериальное;130/85;;1;", "5%%" }));

    // The name itself and rows without a name open nothing.
    click("readingsTable", 1, ReadingColumn::Name);
    QVERIFY(!EditPopup::openPopup());
    // A right-click on the delete cell only selects: view row 1 is grid row 2, and no prompt
    // appears.
    click("readingsTable", 2, ReadingColumn::Group, Qt::RightButton);
    QCOMPARE(table("readingsTable")->selectionModel()->selectedRows().value(0).row(), 1);
    QVERIFY(m_f->prompts.shown.isEmpty());
}

void TestReadingsTab::aClickInTheGridClosesAnOpenPopup()
{
    record("08:00", "Пульс", "72");
    remind("21:00", "Капли");
    // The readings comment cell opens a popup that a click into the other table must close.
    click("readingsTable", 1, ReadingColumn::Comment);
    QVERIFY(EditPopup::openPopup());
    // A left click on a reminder's text cell opens nothing, yet it still closes the open popup.
    click("remindersTable", 1, ReminderColumn::Text);
    QVERIFY(!EditPopup::openPopup());
    click("remindersTable", 1, ReminderColumn::Comment);
    QCOMPARE(EditPopup::openPopup()->objectName(), QStringLiteral("commentPopup"));
    // A right-click closes an open popup too.
    click("readingsTable", 1, ReadingColumn::Name, Qt::RightButton);
    QVERIFY(!EditPopup::openPopup());
}

void TestReadingsTab::deleteAsksWithTheNameAndRegroups()
{
    record("08:00", "Пульс", "72");
    record("08:50", "Давление артериальное", "120/80");
    record("09:40", "Аспирин", "1");
    // The readings are 50 minutes apart in a chain, and all three share group 1.
    QCOMPARE(readingGroups(),
        QStringList({ "09:40 Аспирин/1", "08:50 Давление артериальное/1", "08:00 Пульс/1" }));
    // Each queued answer replies to the next prompt; a "no" leaves all three rows in place.
    m_f->prompts.queueAnswer(false);
    click("readingsTable", 2, ReadingColumn::Group);
    // The prompt quotes the name of the row that was clicked.
    QCOMPARE(m_f->prompts.shown, QStringList { "Удалить \"Давление артериальное\"?" });
    QCOMPARE(readings().usedRows(ReadingColumn::Name), 3);

    m_f->prompts.queueAnswer(true);
    click("readingsTable", 2, ReadingColumn::Group);
    // Without the middle reading the other two are 100 minutes apart.
    QCOMPARE(readingGroups(), QStringList({ "09:40 Аспирин/2", "08:00 Пульс/1" }));
    QCOMPARE(readingsSection(), QStringList({ "4%%", "09:40;Аспирин;1;;2;", "08:00;Пульс;72;;1;", "5%%" }));
}

void TestReadingsTab::anotherDaySortsItsReadingsAndKeepsTheReminders()
{
    // memo.ini is per profile, not per day, so its reminders must show on any day that is opened.
    QVERIFY(QFile::copy(kFixtures + "memo-two-at-eight.ini", profileDir() + "memo.ini"));
    const QDate other = SessionFixture::day().addDays(-1);
    const QString otherFile = m_f->session->profile().dayFilePath(other);
    // Out of order, with group numbers from nowhere.
    QVERIFY(TextFile::writeLines(otherFile,
        { "", "1%%", "0", "70", "0", "0", "0", "2%%", "3%%", "0", "0", "4%%", "07:30;Пульс;60;;5;",
            "12:00;Вес;70;;5;", "07:10;Давление артериальное;110/70;;5;", "5%%" }));
    // Opened without the save that a change of day makes first, which would write memo.ini anew.
    m_f->session->day().open(other);
    QCOMPARE(
        readingGroups(), QStringList({ "12:00 Вес/2", "07:30 Пульс/1", "07:10 Давление артериальное/1" }));
    QCOMPARE(groups(reminders(), ReminderColumn::Time, ReminderColumn::Text, ReminderColumn::Group),
        QStringList({ "08:00 Таблетка/2", "08:00 Витамин/2", "09:30 Капли/1" }));

    remind("22:00", "Мазь");
    // A change of day saves first, so the reminder added on the other day is still there, as row
    // 4, while that day's readings are gone.
    m_f->session->day().changeDay(SessionFixture::day());
    QCOMPARE(readings().usedRows(ReadingColumn::Name), 0);
    QCOMPARE(reminders().usedRows(ReminderColumn::Text), 4);
    QCOMPARE(reminders().cell(4, ReminderColumn::Text), QStringLiteral("Мазь"));
}

void TestReadingsTab::reminderIsAddedActiveAndWrittenToMemo()
{
    remind("21:00", "Капли", "в нос");
    // After an add, text and comment are cleared but the time stays, ready for another reminder at
    // 21:00.
    QCOMPARE(box("reminderText")->currentText(), QString());
    QCOMPARE(field("reminderComment")->text(), QString());
    QCOMPARE(child<TimeField>("reminderTime")->timeText(), QStringLiteral("21:00"));
    remind("21:00", "Таблетка");
    remind("08:00", "Витамин");
    QCOMPARE(groups(reminders(), ReminderColumn::Time, ReminderColumn::Text, ReminderColumn::Group),
        QStringList({ "21:00 Капли/2", "21:00 Таблетка/2", "08:00 Витамин/1" }));
    QCOMPARE(bytesOf(profileDir() + "memo.ini"),
        TextFile::encodeLines({ "21:00;Капли;в нос;1;2;", "21:00;Таблетка;;1;2;", "08:00;Витамин;;1;1;" }));
    QVERIFY(m_f->prompts.shown.isEmpty());
}

void TestReadingsTab::anEmptyReminderIsRefused()
{
    // Text made only of blanks counts as empty, and the comment is kept for another try.
    remind("21:00", " ", "в нос");
    QCOMPARE(m_f->prompts.shown, QStringList { "Введите название лекарства или измеряемый параметр." });
    QCOMPARE(QApplication::focusWidget(), box("reminderText"));
    QCOMPARE(reminders().usedRows(ReminderColumn::Time), 0);
    QCOMPARE(field("reminderComment")->text(), QStringLiteral("в нос"));
}

void TestReadingsTab::reminderCellsToggleEditAndDelete()
{
    remind("08:00", "Таблетка", "после еды");
    remind("21:00", "Капли");
    const QString memo = profileDir() + "memo.ini";

    // A click on the active cell toggles it between "1" and "0" and rewrites memo.ini at once.
    click("remindersTable", 1, ReminderColumn::Active);
    QCOMPARE(reminders().cell(1, ReminderColumn::Active), QStringLiteral("0"));
    QCOMPARE(TextFile::readLines(memo).lines.value(0), QStringLiteral("08:00;Таблетка;после еды;0;2;"));
    click("remindersTable", 1, ReminderColumn::Active);
    QCOMPARE(reminders().cell(1, ReminderColumn::Active), QStringLiteral("1"));

    click("remindersTable", 2, ReminderColumn::Time);
    // Moving Капли to 08:00 puts both reminders at one time, so both end in group 1.
    confirmPopup("08:00");
    QCOMPARE(groups(reminders(), ReminderColumn::Time, ReminderColumn::Text, ReminderColumn::Group),
        QStringList({ "08:00 Таблетка/1", "08:00 Капли/1" }));
    click("remindersTable", 2, ReminderColumn::Comment);
    confirmPopup("в нос");
    QCOMPARE(TextFile::readLines(memo).lines,
        QStringList({ "08:00;Таблетка;после еды;1;1;", "08:00;Капли;в нос;1;1;" }));

    // A "no" keeps both reminders, and a "yes" on the next click removes the first; the file then
    // keeps only Капли.
    m_f->prompts.queueAnswer(false);
    click("remindersTable", 1, ReminderColumn::Group);
    QCOMPARE(reminders().usedRows(ReminderColumn::Time), 2);
    m_f->prompts.queueAnswer(true);
    click("remindersTable", 1, ReminderColumn::Group);
    QCOMPARE(m_f->prompts.shown, QStringList({ "Удалить \"Таблетка\"?", "Удалить \"Таблетка\"?" }));
    QCOMPARE(TextFile::readLines(memo).lines, QStringList({ "08:00;Капли;в нос;1;1;" }));
}

void TestReadingsTab::tenThousandRemindersLoadAndSaveWhole()
{
    QStringList lines;
    // Line i gets the time (i / 60 % 24):(i % 60), so i = 61 gives "01:01". Its active flag is i %
    // 2 and its group in the file is 0; times repeat after 1440 lines.
    for (int i = 0; i < 10000; ++i)
        lines.append(QStringLiteral("%1:%2;Напоминание %3;;%4;0;")
                         .arg(i / 60 % 24, 2, 10, QChar(u'0'))
                         .arg(i % 60, 2, 10, QChar(u'0'))
                         .arg(i)
                         .arg(i % 2));
    QVERIFY(TextFile::writeLines(profileDir() + "memo.ini", lines));
    // Opening a different day loads the same memo.ini for the profile.
    m_f->session->day().open(SessionFixture::day().addDays(1));
    QCOMPARE(reminders().usedRows(ReminderColumn::Time), 10000);
    // The file's group 0 is replaced on load, numbering from 10000 on row 1 down to 1 on row
    // 10000.
    QCOMPARE(reminders().cell(10000, ReminderColumn::Group), QStringLiteral("1"));
    QCOMPARE(reminders().cell(1, ReminderColumn::Group), QStringLiteral("10000"));
    // The save writes all 10000 lines back, the first with its new group 10000 and its active flag
    // 0.
    m_f->session->day().save();
    const QStringList saved = TextFile::readLines(profileDir() + "memo.ini").lines;
    QCOMPARE(saved.size(), 10000);
    QCOMPARE(saved.first(), QStringLiteral("00:00;Напоминание 0;;0;10000;"));
    QVERIFY(m_f->prompts.shown.isEmpty());
}

void TestReadingsTab::bothBoxesSuggestShippedAndOwnNames()
{
    // The shipped names come first and the user's own after them, each in file order; both boxes
    // hold the same list.
    const QStringList names { "Давление артериальное", "Пульс", "Аспирин", "Мой сироп", "Витамин D" };
    QCOMPARE(items(box("readingName")), names);
    QCOMPARE(items(box("reminderText")), names);
    // Typed text stays when the lists are loaded again.
    box("readingName")->setEditText("Пуль");
    // Reloading the lists keeps what is typed in the box's edit field.
    m_tab->loadNames();
    QCOMPARE(box("readingName")->currentText(), QStringLiteral("Пуль"));
    QCOMPARE(items(box("readingName")), names);
}

void TestReadingsTab::newNameDialogAddsEditsDeletesAndWrites()
{
    withNameDialog([this](NewMedNameDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Новое лекарство или параметр"));
        auto* table = namedChild<QTableView>(&dialog, "medNamesTable");
        // The table's model is the dialog's TextGrid itself, so cells can be read and set through
        // it directly.
        TextGrid& grid = *static_cast<TextGrid*>(table->model());
        QCOMPARE(grid.cell(0, 0), QStringLiteral("Название"));
        // Row 0 holds the header; the data rows come from usermed.csv, with an empty second field
        // here.
        QCOMPARE(grid.dataRows(), QVector<QStringList>({ { "Мой сироп", "" }, { "Витамин D", "" } }));

        auto* add = namedChild<QPushButton>(&dialog, "addMedNameButton");
        auto* name = namedChild<QLineEdit>(&dialog, "medNameField");
        QCOMPARE(dialog.focusWidget(), name);
        // The add button follows the name field: it stays disabled while the trimmed text is
        // empty.
        QVERIFY(!add->isEnabled());
        name->setText("   ");
        QVERIFY(!add->isEnabled());
        name->setText("  Глюкоза ");
        QVERIFY(add->isEnabled());
        // The name is stored trimmed, as a new row 3, and the field is cleared, which disables the
        // button again.
        add->click();
        QCOMPARE(grid.cell(3, 0), QStringLiteral("Глюкоза"));
        QCOMPARE(name->text(), QString());
        QVERIFY(!add->isEnabled());

        // An edit in place.
        QVERIFY(grid.setData(grid.index(0, 0), QStringLiteral("Сироп от кашля")));

        // Model index rows are one lower than cell rows, so index(1, 1) is the delete icon of cell
        // row 2, "Витамин D".
        const QRect icon = table->visualRect(grid.index(1, 1));
        m_f->prompts.queueAnswer(false);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, icon.center());
        QCOMPARE(grid.cell(2, 0), QStringLiteral("Витамин D"));
        m_f->prompts.queueAnswer(true);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, icon.center());
        QCOMPARE(m_f->prompts.shown, QStringList({ "Удалить \"Витамин D\"?", "Удалить \"Витамин D\"?" }));
        dialog.close();
    });
    // The file gets the edit and the addition and loses the deleted name; both boxes are reloaded
    // from it on close.
    QCOMPARE(
        bytesOf(m_f->userDataRoot() + "usermed.csv"), TextFile::encodeLines({ "Сироп от кашля", "Глюкоза" }));
    QCOMPARE(items(box("readingName")),
        QStringList({ "Давление артериальное", "Пульс", "Аспирин", "Сироп от кашля", "Глюкоза" }));
    QCOMPARE(items(box("reminderText")), items(box("readingName")));
}

void TestReadingsTab::closingTheDialogTwiceListsEachNameOnce()
{
    // Each round adds one name and closes, so the boxes must be refilled without keeping the names
    // of the earlier load.
    for (int i = 0; i < 2; ++i) {
        withNameDialog([i](NewMedNameDialog& dialog) {
            auto* name = namedChild<QLineEdit>(&dialog, "medNameField");
            name->setText(i == 0 ? "Глюкоза" : "Сахар");
            namedChild<QPushButton>(&dialog, "addMedNameButton")->click();
            dialog.close();
        });
    }
    const QStringList names { "Давление артериальное", "Пульс", "Аспирин", "Мой сироп", "Витамин D",
        "Глюкоза", "Сахар" };
    QCOMPARE(items(box("readingName")), names);
    QCOMPARE(items(box("reminderText")), names);
}

void TestReadingsTab::newNameDialogWritesOnlyAfterAChange()
{
    // The second field of a line is the user's own note: a needless rewrite would drop it.
    const QByteArray before = bytesOf(m_f->userDataRoot() + "usermed.csv");
    withNameDialog([](NewMedNameDialog& dialog) { dialog.close(); });
    QCOMPARE(bytesOf(m_f->userDataRoot() + "usermed.csv"), before);

    QVERIFY(QFile::remove(m_f->userDataRoot() + "usermed.csv"));
    // With no list file, a rejected dialog that changed nothing creates none.
    withNameDialog([](NewMedNameDialog& dialog) { dialog.reject(); });
    QVERIFY(!QFileInfo::exists(m_f->userDataRoot() + "usermed.csv"));
    QVERIFY(m_f->prompts.shown.isEmpty());
}

void TestReadingsTab::newNameDialogNeverWritesOverAnUnreadableList()
{
    const QString list = m_f->userDataRoot() + "usermed.csv";
    QVERIFY(QFile::remove(list));
    // A named pipe reads as nothing, and an atomic write would replace it.
    QCOMPARE(::mkfifo(QFile::encodeName(list).constData(), 0600), 0);
    withNameDialog([this](NewMedNameDialog& dialog) {
        // Opening the dialog fails to read the list and says so once, naming the file.
        QCOMPARE(m_f->prompts.shown.size(), 1);
        QVERIFY(m_f->prompts.shown.first().contains("usermed.csv"));
        auto* name = namedChild<QLineEdit>(&dialog, "medNameField");
        // With the list unreadable, entering and editing are blocked, so nothing could ever be
        // saved over it.
        QVERIFY(!name->isEnabled());
        name->setText("Глюкоза");
        QVERIFY(!namedChild<QPushButton>(&dialog, "addMedNameButton")->isEnabled());
        auto* table = namedChild<QTableView>(&dialog, "medNamesTable");
        QVERIFY(!table->model()->setData(table->model()->index(0, 0), QStringLiteral("Сахар")));
        dialog.close();
    });
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(list).constData(), &info), 0);
    // The path is still a FIFO after closing, so the dialog neither wrote nor replaced it.
    QVERIFY(S_ISFIFO(info.st_mode));
    // The names load again without it; the read error is told once more.
    QCOMPARE(items(box("readingName")), QStringList({ "Давление артериальное", "Пульс", "Аспирин" }));
    QCOMPARE(m_f->prompts.shown.size(), 2);
}

QTEST_MAIN(TestReadingsTab)
#include "tst_readingstab.moc"
