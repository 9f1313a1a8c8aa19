/*
 * Drives a MeasurementsTab built on a SessionFixture's session by finding its controls by object
 * name, typing keys, clicking and editing cells. It then checks the tab's grid, whose row 0 holds
 * the column names, the profile's zamer.ini and settings.ini, and the prompts the fixture records.
 * Before each test the tab is shown and made the active window so that focus and key input reach
 * it, and cleanup fails any test that raised a prompt the fixture counts as unexpected. Hiding and
 * showing the tab again makes it read its file anew. The last test logs in twice through
 * ShellFixture on one shared configuration to check what a restart keeps.
 */
#include "core/Fields.h"
#include "core/TextFile.h"
#include "shell/MainTab.h"
#include "support/FileBytes.h"
#include "support/SessionFixture.h"
#include "support/ShellFixture.h"
#include "support/Typing.h"
#include "support/Widgets.h"
#include "tracking/MeasurementFile.h"
#include "tracking/MeasurementsTab.h"
#include "widgets/ShadedRowsDelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTranslator>

namespace {

const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';

// Object names of slot n's name box and value field, n from 1 to 16: slot 3 gives
// "measurementName3" and "measurementValue3".
QString slotName(int slot)
{
    return QStringLiteral("measurementName") + QString::number(slot);
}

QString slotValue(int slot)
{
    return QStringLiteral("measurementValue") + QString::number(slot);
}

// The line a measurement of the given date and first values is written as.
QString line(const QString& date, const QStringList& values)
{
    QStringList fields { date };
    fields += values;
    // Pads to FieldCount and joins with ";" with no line end, so line("05.12.2026", {}) is the
    // date followed by empty fields only.
    while (fields.size() < MeasurementFile::FieldCount)
        fields.append(QString());
    return fields.join(u';');
}

// English for two of the offered names.
class EnglishNames : public QTranslator
{
public:
    // Reporting itself as not empty gets the translator consulted; an empty result for any other
    // text leaves that text untranslated.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        const QString text = QString::fromUtf8(sourceText);
        if (text == QStringLiteral("Талия"))
            return QStringLiteral("Waist");
        if (text == QStringLiteral("Шея"))
            return QStringLiteral("Neck");
        return QString();
    }
};

} // namespace

class TestMeasurementsTab : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void slotsStandInTwoColumnsNamingTheirColumns_data();
    void slotsStandInTwoColumnsNamingTheirColumns();
    void addingTakesTheDateAndTheValues();
    void renamingASlotRenamesItsColumnAtOnce_data();
    void renamingASlotRenamesItsColumnAtOnce();
    void deleteIconAsksWithTheDate();
    void inPlaceEditSurvivesTheNextShowing();
    void anUnreadableFileIsToldAndKept();
    void offeredNamesFollowTheLanguageButAreKeptInRussian();
    void theDateFollowsTheDiarysDay();
    void datedEvenRowsAreShaded();
    void aProfileSwitchEmptiesTheTable();
    void measurementsAndNamesSurviveARestart();

private:
    // namedChild stops the whole run with qFatal when the name is missing.
    template <typename T> T* child(const QString& name) const { return namedChild<T>(m_tab.get(), name); }
    QComboBox* name(int slot) const { return child<QComboBox>(slotName(slot)); }
    QLineEdit* value(int slot) const { return child<QLineEdit>(slotValue(slot)); }
    QTableView* table() const { return child<QTableView>("measurementsTable"); }
    // Row 0 holds the column names and rows from 1 hold the measurements.
    TextGrid& grid() const { return m_tab->measurements().Grid; }
    QString file() const { return m_f->session->profile().dir() + "/zamer.ini"; }
    void setDate(const QDate& date) const { child<QDateEdit>("measurementDate")->setDate(date); }
    void add() const { child<QPushButton>("addMeasurementButton")->click(); }
    // The tab as it comes up again after another tab was shown.
    void showAgain() const
    {
        // The tab comes back as it would from another tab, which makes it read its file again.
        m_tab->hide();
        m_tab->show();
    }

    std::unique_ptr<SessionFixture> m_f;
    std::unique_ptr<MeasurementsTab> m_tab;
};

void TestMeasurementsTab::init()
{
    m_f = std::make_unique<SessionFixture>();
    m_tab = std::make_unique<MeasurementsTab>(*m_f->session);
    m_tab->resize(1000, 700);
    m_tab->show();
    // The tab is exposed and made the active window so that setFocus and typed keys reach its
    // fields.
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    QApplication::setActiveWindow(m_tab.get());
}

void TestMeasurementsTab::cleanup()
{
    // Any prompt the fixture counts as unexpected fails the test, and the messages are listed
    // joined by " | ".
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(" | ")));
    // The tab goes before the fixture because it was built on the fixture's session.
    m_tab.reset();
    m_f.reset();
}

void TestMeasurementsTab::slotsStandInTwoColumnsNamingTheirColumns_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("row");
    // The twelve offered names in slot order, then four empty slots.
    const QStringList names = { "Талия", "Грудь", "Предплечье", "Живот", "Шея", "Л. бицепс", "П. бицепс",
        "Л. бедро", "П. бедро", "Голень", "Ягодицы", "Плечи", "", "", "", "" };
    // Slots 1–6 fill the left column rows 0–5 and 7–12 the right; then 13 and 14 take left rows 6
    // and 7, and 15 and 16 right rows 6 and 7.
    const int rows[] = { 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6, 7, 6, 7 };
    const bool right[] = { false, false, false, false, false, false, true, true, true, true, true, true,
        false, false, true, true };
    for (int slot = 1; slot <= 16; ++slot)
        QTest::addRow("slot %d", slot) << slot << names.at(slot - 1) << right[slot - 1] << rows[slot - 1];
}

void TestMeasurementsTab::slotsStandInTwoColumnsNamingTheirColumns()
{
    QFETCH(int, slot);
    QFETCH(QString, shown);
    QFETCH(bool, right);
    QFETCH(int, row);
    QCOMPARE(name(slot)->currentText(), shown);
    // The slot's name doubles as its column header in grid row 0; an empty name hides the column,
    // while the delete column always shows.
    QCOMPARE(grid().cell(0, slot), shown);
    QCOMPARE(table()->isColumnHidden(slot), shown.isEmpty());
    QCOMPARE(grid().cell(0, 0), QStringLiteral("Дата"));
    QVERIFY(!table()->isColumnHidden(MeasurementColumn::Delete));

    // Left slots line up with slot 1 and right slots with slot 7.
    QCOMPARE(name(slot)->x(), name(right ? 7 : 1)->x());
    // Rows are spaced by the gap between slots 1 and 2: slot 14, in row 7, sits seven gaps below
    // slot 1.
    QCOMPARE(name(slot)->y(), name(1)->y() + row * (name(2)->y() - name(1)->y()));
    QCOMPARE(value(slot)->y(), name(slot)->y());
    QVERIFY(value(slot)->x() > name(slot)->x());
    // A right-column name box starts to the right of slot 1's value field.
    QVERIFY(right == (name(slot)->x() > value(1)->x()));
}

void TestMeasurementsTab::addingTakesTheDateAndTheValues()
{
    QVERIFY(!QFile::exists(file()));
    value(1)->setFocus();
    // The key filter turns the typed point into a comma and drops the letter, so "80.5x" gives
    // "80,5".
    typeText(value(1), "80.5x");
    QCOMPARE(value(1)->text(), QStringLiteral("80,5"));
    // Pasted text passes the key filter.
    value(3)->setText("36.6");
    value(16)->setText("12");
    setDate(QDate(2026, 12, 1));
    // Focus is put elsewhere to show that add moves it back to slot 1.
    value(16)->setFocus();
    add();

    const QString first
        = line("01.12.2026", { "80,5", "", "36,6", "", "", "", "", "", "", "", "", "", "", "", "", "12" });
    QCOMPARE(bytesOf(file()), (first + "\r\n").toLatin1());
    // The grid row has one cell more than the line, the delete column, hence the appended ";".
    QCOMPARE(grid().rowCells(1), QString(first + u';').split(u';'));
    // The fields keep their values after add, now shown in their stored form.
    QCOMPARE(value(3)->text(), QStringLiteral("36,6"));
    QCOMPARE(value(1)->text(), QStringLiteral("80,5"));
    QCOMPARE(QApplication::focusWidget(), value(1));

    // The same date again is a second row.
    value(1)->setText("80");
    // Only slot 1 changes; the other fields still hold their earlier values, so the second line
    // repeats them.
    add();
    QCOMPARE(grid().usedRows(), 2);
    QCOMPARE(TextFile::readLines(file()).lines,
        QStringList({ first,
            line(
                "01.12.2026", { "80", "", "36,6", "", "", "", "", "", "", "", "", "", "", "", "", "12" }) }));
    QVERIFY(m_f->prompts.shown.isEmpty());
}

void TestMeasurementsTab::renamingASlotRenamesItsColumnAtOnce_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("named");

    QTest::newRow("renamed") << 1 << "Запястье" << false << "Запястье";
    QTest::newRow("emptied") << 2 << "" << false << "";
    QTest::newRow("an empty slot named") << 13 << "Бедро" << false << "Бедро";
    QTest::newRow("a typed separator is not taken") << 13 << "Бок;лев" << false << "Боклев";
    QTest::newRow("a pasted separator") << 15 << "Бок;лев" << true << "Бок,лев";
    QTest::newRow("a pasted line break") << 16 << "Бок\nлев" << true << "Бок лев";
}

void TestMeasurementsTab::renamingASlotRenamesItsColumnAtOnce()
{
    QFETCH(int, slot);
    QFETCH(QString, typed);
    QFETCH(bool, paste);
    QFETCH(QString, named);
    // Cleared first so that typing and pasting both start from an empty name.
    name(slot)->lineEdit()->clear();
    if (paste)
        name(slot)->setEditText(typed);
    else
        typeText(name(slot)->lineEdit(), typed);

    QCOMPARE(name(slot)->currentText(), named);
    QCOMPARE(grid().cell(0, slot), named);
    QCOMPARE(table()->isColumnHidden(slot), named.isEmpty());
    // A named column is wider than its header text.
    if (!named.isEmpty())
        QVERIFY(
            table()->columnWidth(slot) > table()->horizontalHeader()->fontMetrics().horizontalAdvance(named));
    // The profile's settings keep the name at index slot - 1.
    QCOMPARE(m_f->session->profile().settings.measurementNames.at(slot - 1), named);

    // The name is kept with the profile's settings, on its line of ";"-separated fields.
    m_f->session->day().save();
    const QStringList settings = TextFile::readLines(m_f->session->profile().dir() + "/settings.ini").lines;
    // Line index 31 of settings.ini holds the names, field slot - 1 for each slot, and keeps its
    // 16 separators whatever the name.
    QCOMPARE(FieldSplit(settings.value(31), slot - 1), named);
    QCOMPARE(settings.value(31).count(u';'), 16);
}

void TestMeasurementsTab::deleteIconAsksWithTheDate()
{
    // Two measurements with no values, so their lines hold only the dates.
    for (const QDate& date : { QDate(2026, 12, 1), QDate(2026, 12, 5) }) {
        setDate(date);
        add();
    }
    const auto clickIcon = [this](int row) {
        // The model row is one less than the grid row: grid row 1 is model row 0.
        const QRect cell = table()->visualRect(grid().index(row - 1, MeasurementColumn::Delete));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
    };
    // The first prompt is answered no, so both rows and both lines stay.
    m_f->prompts.queueAnswer(false);
    clickIcon(2);
    QCOMPARE(m_f->prompts.shown, QStringList { "Удалить замер от \"05.12.2026\"?" });
    QCOMPARE(grid().usedRows(), 2);
    QCOMPARE(TextFile::readLines(file()).lines.size(), 2);

    m_f->prompts.queueAnswer(true);
    // Row 1 goes, the 05.12.2026 row moves up to grid row 1, and the file keeps only its line.
    clickIcon(1);
    QCOMPARE(m_f->prompts.shown.last(), QStringLiteral("Удалить замер от \"01.12.2026\"?"));
    QCOMPARE(grid().cell(1, MeasurementColumn::Date), QStringLiteral("05.12.2026"));
    QCOMPARE(TextFile::readLines(file()).lines, QStringList { line("05.12.2026", {}) });

    m_f->prompts.queueAnswer(true);
    clickIcon(1);
    // Deleting the last row empties the file to zero bytes.
    QCOMPARE(bytesOf(file()), QByteArray());
    // The empty row has no icon to click.
    clickIcon(1);
    QCOMPARE(m_f->prompts.shown.size(), 3);
}

void TestMeasurementsTab::inPlaceEditSurvivesTheNextShowing()
{
    // The file appears after init already showed the tab, so it is showAgain that reads it.
    QVERIFY(QFile::copy(kFixtures + "zamer-three.ini", file()));
    showAgain();
    QCOMPARE(grid().usedRows(), 3);

    // Model row 1, column 2 is grid row 2, slot 2: the 05.12.2026 line.
    const QModelIndex cell = grid().index(1, 2);
    table()->setFocus();
    table()->setCurrentIndex(cell);
    table()->edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(table()->indexWidget(cell));
    QVERIFY(editor);
    editor->selectAll();
    typeText(editor, "31.5");
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits an edit once the key has reached the editor.
    QTRY_COMPARE(grid().cell(2, 2), QStringLiteral("31,5"));

    // Shown again, the tab reads the file: the edit is there.
    showAgain();
    QCOMPARE(grid().cell(2, 2), QStringLiteral("31,5"));
    // The point typed in the editor is stored as a comma, and the line's other values are kept.
    QCOMPARE(TextFile::readLines(file()).lines.at(1), line("05.12.2026", { "80,5", "31,5", "30" }));
    QVERIFY(m_f->prompts.shown.isEmpty());
}

void TestMeasurementsTab::anUnreadableFileIsToldAndKept()
{
    // A folder where zamer.ini should be: present, but not readable as a file.
    QVERIFY(QDir().mkpath(file()));
    showAgain();
    QCOMPARE(m_f->prompts.shown.size(), 1);
    QVERIFY(m_f->prompts.shown.first().contains("не будет перезаписан"));

    value(1)->setText("80");
    add();
    QCOMPARE(m_f->prompts.shown.size(), 2);
    // The add goes to zamer.ini.unsaved beside it, and a second prompt says where.
    QVERIFY(m_f->prompts.shown.last().contains("zamer.ini.unsaved"));
    QCOMPARE(grid().usedRows(), 1);
    QVERIFY(QFileInfo(file()).isDir());
    // The date field was never set, so the row carries the date the tab came up with.
    QCOMPARE(TextFile::readLines(file() + ".unsaved").lines, QStringList { line("12.12.2026", { "80" }) });
    // Shown again, the tab has the row it kept, and says nothing new.
    showAgain();
    QCOMPARE(grid().usedRows(), 1);
    QCOMPARE(m_f->prompts.shown.size(), 2);
}

void TestMeasurementsTab::offeredNamesFollowTheLanguageButAreKeptInRussian()
{
    EnglishNames english;
    QCoreApplication::installTranslator(&english);
    // Installing a translator posts a language change; sending posted events delivers it so the
    // tab relabels itself before the checks.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(name(1)->currentText(), QStringLiteral("Waist"));
    QCOMPARE(grid().cell(0, 1), QStringLiteral("Waist"));
    // The list of offered names is translated too.
    QCOMPARE(name(13)->itemText(0), QStringLiteral("Waist"));
    // A name picked from the list is kept as the program offers it in Russian, so
    // the profile reads the same in either language; a typed name is kept as typed.
    name(13)->setCurrentIndex(name(13)->findText("Neck"));
    name(14)->setEditText("Wrist");
    const QStringList& kept = m_f->session->profile().settings.measurementNames;
    QCOMPARE(kept.mid(12, 2), QStringList({ "Шея", "Wrist" }));
    // The header shows the picked name in the current language.
    QCOMPARE(grid().cell(0, 13), QStringLiteral("Neck"));
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::sendPostedEvents();
    // Once the translator is removed, the offered names return to Russian, while the typed name
    // stays as typed.
    QCOMPARE(grid().cell(0, 1), QStringLiteral("Талия"));
    QCOMPARE(name(13)->currentText(), QStringLiteral("Шея"));
    QCOMPARE(grid().cell(0, 14), QStringLiteral("Wrist"));
}

void TestMeasurementsTab::theDateFollowsTheDiarysDay()
{
    auto* date = child<QDateEdit>("measurementDate");
    // The date field starts on the session's day and follows each change of the diary's day.
    QCOMPARE(date->date(), SessionFixture::day());
    m_f->session->day().changeDay(QDate(2026, 12, 5));
    QCOMPARE(date->date(), QDate(2026, 12, 5));
    // A picked date names the measurement without opening that day.
    setDate(QDate(2026, 11, 30));
    add();
    QCOMPARE(grid().cell(1, MeasurementColumn::Date), QStringLiteral("30.11.2026"));
    // The row takes the picked date, while the diary stays on 05.12.2026.
    QCOMPARE(m_f->session->day().date(), QDate(2026, 12, 5));
    m_f->session->day().changeDay(QDate(2026, 12, 6));
    // A later change of the diary's day replaces the picked date.
    QCOMPARE(date->date(), QDate(2026, 12, 6));
}

void TestMeasurementsTab::datedEvenRowsAreShaded()
{
    // Six lines; only the fourth has no date.
    QVERIFY(TextFile::writeLines(file(),
        { line("01.12.2026", { "1" }), line("02.12.2026", { "2" }), line("03.12.2026", { "3" }),
            line("", { "4" }), line("05.12.2026", { "5" }), line("06.12.2026", { "6" }) }));
    showAgain();
    const auto* delegate = qobject_cast<ShadedRowsDelegate*>(table()->itemDelegate());
    QVERIFY(delegate);
    QStringList shaded;
    for (int row = 1; row <= 6; ++row) {
        if (delegate->rowBackground(row, table()->palette()).isValid())
            shaded.append(QString::number(row));
    }
    // Row 4 has no date.
    QCOMPARE(shaded, QStringList({ "2", "6" }));
    // The shade is the palette's Window color.
    QCOMPARE(delegate->rowBackground(2, table()->palette()), table()->palette().color(QPalette::Window));
}

void TestMeasurementsTab::aProfileSwitchEmptiesTheTable()
{
    value(1)->setText("80");
    add();
    Session& session = *m_f->session;
    session.leaveProfile();
    // Leaving the profile empties the grid.
    QCOMPARE(grid().usedRows(), 0);
    // The new profile's folder is made before it is opened.
    QVERIFY(session.profile().createFolder("Иван"));
    session.openProfile("Иван", SessionFixture::day());
    QCOMPARE(grid().usedRows(), 0);
    add();
    // Each profile's file holds one line: the new add went only to the new profile.
    QCOMPARE(TextFile::readLines(session.profile().dir() + "/zamer.ini").lines.size(), 1);
    QCOMPARE(TextFile::readLines(m_f->userDataRoot() + "Тест/zamer.ini").lines.size(), 1);
}

void TestMeasurementsTab::measurementsAndNamesSurviveARestart()
{
    // The fixture's own tab is dropped so that only the shell's tab works on the profile.
    m_tab.reset();
    ShellFixture f;
    f.loginAs("Анна");
    QTabWidget& tabs = f.window->tabs();
    tabs.setCurrentIndex(int(MainTab::Measurements));
    QWidget* tab = tabs.currentWidget();
    const auto named = [tab](const QString& objectName) { return namedChild<QComboBox>(tab, objectName); };
    const auto field = [tab](const QString& objectName) { return namedChild<QLineEdit>(tab, objectName); };
    // Slot 1 is renamed and slot 2 emptied, which hides its column.
    named(slotName(1))->setEditText("Запястье");
    named(slotName(2))->setEditText("");
    for (const int day : { 1, 5, 9 }) {
        namedChild<QDateEdit>(tab, "measurementDate")->setDate(QDate(2026, 12, day));
        // Slot 1 gets 80 minus the day: 79, 75 and 71.
        field(slotValue(1))->setText(QString::number(80 - day));
        field(slotValue(2))->setText("96");
        namedChild<QPushButton>(tab, "addMeasurementButton")->click();
    }
    f.window->close();

    ShellFixture again;
    // The second shell uses the first one's configuration, standing for the program started again.
    again.config = f.config;
    again.loginAs("Анна");
    QTabWidget& shownTabs = again.window->tabs();
    QCOMPARE(shownTabs.currentIndex(), int(MainTab::Measurements));
    auto* view = namedChild<QTableView>(shownTabs.currentWidget(), "measurementsTable");
    const QAbstractItemModel& model = *view->model();
    // Three model rows, the three measurements.
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Запястье"));
    QVERIFY(view->isColumnHidden(2));
    // Slot 3 keeps its offered name.
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Предплечье"));
    QCOMPARE(model.index(2, 0).data().toString(), QStringLiteral("09.12.2026"));
    // Model row 2 is the last add, 9 December: 80 - 9 = 71.
    QCOMPARE(model.index(2, 1).data().toString(), QStringLiteral("71"));
    // The hidden column's values are kept.
    QCOMPARE(model.index(2, 2).data().toString(), QStringLiteral("96"));
    QCOMPARE(namedChild<QComboBox>(shownTabs.currentWidget(), slotName(1))->currentText(),
        QStringLiteral("Запястье"));
    // Only the first login asked to create the profile; the second found it already there.
    QCOMPARE(f.prompts.shown, QStringList { "Профиля \"Анна\" не существует, создать?" });
    QVERIFY(again.prompts.shown.isEmpty());
}

QTEST_MAIN(TestMeasurementsTab)
#include "tst_measurementstab.moc"
