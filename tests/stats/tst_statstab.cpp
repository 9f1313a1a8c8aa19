/*
 * Tests the statistics tab inside the full main window, driven through ShellFixture. Each test
 * function gets a fresh fixture from init, writes day files into the profile folder, logs in, and
 * then works the table view, charts, popups and actions with simulated mouse clicks. Prompts are
 * answered from a queue and recorded, and cleanup fails the test if any prompt appeared that no
 * queued answer covered. Dates are relative to the real current date, so only relative days and
 * fixed-date files are compared. Grid rows are 1-based, with the view row one lower, so with three
 * days grid row 4 is the averages row.
 */
#include "core/DayGrids.h"
#include "core/TextFile.h"
#include "stats/Statistics.h"
#include "stats/StatsCharts.h"
#include "stats/StatsTab.h"
#include "support/FileBytes.h"
#include "support/ShellFixture.h"
#include "support/SimulatedDiary.h"
#include "support/Widgets.h"
#include "widgets/EditPopup.h"

#include <QAction>
#include <QChartView>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

const QString kProfile = QStringLiteral("Анна");

// Index 0 is the comment, 1 the product line, 3 kcal, 4 weight and 5 to 7 proteins, fats and
// carbohydrates; the pie test overwrites 5 to 7 by index. Burned is always 300 and water 1500.
QStringList dayLines(const QString& comment, const QString& kcal, const QString& weight,
    const QString& product = QStringLiteral("Гречка"))
{
    return { comment, product + QStringLiteral(";100;12,6;3,3;62,1;313;;5,18;40;08:00;;;"), "1%%", kcal,
        weight, "12,6", "3,3", "62,1", "2%%", "Бег;30;300;", "3%%", "300", "1500", "4%%", "5%%" };
}

QString dateText(const QDate& date)
{
    // Day files are named with this format plus ".txt".
    return date.toString("dd.MM.yyyy");
}

} // namespace

class TestStatsTab : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void loginFillsTableStatusAndOtherTabs();
    void periodIsKeptInTheProfile();
    void deleteAsksThenRemovesFileAndRow_data();
    void deleteAsksThenRemovesFileAndRow();
    void deletingTheDayShownEmptiesTheDiary();
    void commentLandsInTheFileItWasOpenedFor();
    void commentOfTheDayShownReachesTheDiary();
    void averagesRowTakesNoClicks();
    void pressOnADayRowOffersToFillFromIt();
    void fillFromTheChosenDayShowsTheMealsTab_data();
    void fillFromTheChosenDayShowsTheMealsTab();
    void clickOnTheLineChartShowsTheNextSeries();
    void pieFollowsTheChosenDayAndOpensTheOwnNorm();
    void trendAndMeasuredNeedFollowTheDiary();
    void exportWritesTheTableForASpreadsheet();

private:
    QString dayFile(const QDate& date) const { return m_f->profileDir(kProfile) + dateText(date) + ".txt"; }
    void writeDay(const QDate& date, const QStringList& lines) const
    {
        // A failed write records the failure and returns from this helper only; the calling test
        // keeps running.
        QVERIFY(TextFile::writeLines(dayFile(date), lines));
    }
    // Logs in with three filled days: yesterday, two and three days ago.
    void loginWithThreeDays(bool showTab = true)
    {
        m_f->makeProfile(kProfile);
        // The middle day has no weight, so only 81 and 80,5 are weighings; this gives the -0,5 kg
        // change and the two-point weight series.
        writeDay(m_today.addDays(-3), dayLines("первый", "1900", "81"));
        writeDay(m_today.addDays(-2), dayLines("второй", "2000", ""));
        writeDay(m_today.addDays(-1), dayLines("третий", "2100", "80,5", "Кефир"));
        m_f->loginAs(kProfile);
        // Passing false leaves the stats tab unshown, so a test can check what was filled before
        // the tab first appears.
        if (showTab)
            m_f->window->tabs().setCurrentWidget(tab()->parentWidget());
    }
    // Widgets are looked up by object name, so renaming one in the window breaks these lookups.
    StatsTab* tab() const { return namedChild<StatsTab>(m_f->window.get(), "statsTab"); }
    QTableView* view() const { return namedChild<QTableView>(m_f->window.get(), "statsTable"); }
    const TextGrid& table() const { return tab()->table(); }
    QStringList column(int column) const
    {
        QStringList cells;
        // Row 0 of the grid is skipped, so the list starts with the newest day and ends with "В
        // среднем:".
        for (int row = 1; row < table().rows(); ++row)
            cells.append(table().cell(row, column));
        return cells;
    }
    QPoint cellCentre(int row, int column) const
    {
        // Grid row r is view row r - 1.
        return view()->visualRect(table().index(row - 1, column)).center();
    }
    void press(int row, int column, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(view()->viewport(), button, {}, cellCentre(row, column));
    }

    std::unique_ptr<ShellFixture> m_f;
    QDate m_today;
};

void TestStatsTab::init()
{
    // Every test function, and each of its data rows, starts with a new window and fixture.
    m_f = std::make_unique<ShellFixture>();
    m_today = QDate::currentDate();
}

void TestStatsTab::cleanup()
{
    // Closing any open popup first keeps it from leaking into the next test, before the check for
    // unanswered prompts.
    EditPopup::closeOpen();
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(" | ")));
    m_f.reset();
}

void TestStatsTab::loginFillsTableStatusAndOtherTabs()
{
    // The user base is written before login; the recent-products check below expects its order
    // (Кефир before Гречка), not the order of the days.
    QVERIFY(TextFile::writeLines(m_f->config.userDataRoot + "userbase.csv",
        { "Сыр;25;27;0;350;", "Кефир;3;1;4;40;", "Гречка;12,6;3,3;62,1;313;40" }));
    // Everything is in place before the tab is ever shown.
    loginWithThreeDays(false);
    // The day shown has no file yet and is not listed, but the status counts every day file.
    auto* status = namedChild<QLabel>(m_f->window.get(), "goalStatus");
    QCOMPARE(status->text(), "Дней: 2 | Изменение веса: -0,5 кг");

    Session& session = m_f->window->session();
    QCOMPARE(session.lastFilledDay().day(), m_today.addDays(-1));
    QCOMPARE(session.bases().EatenProducts, QSet<QString>({ "гречка", "кефир" }));
    QCOMPARE(session.bases().Activities.History, QStringList { "Бег" });
    // The lookup's list for an empty field: the eaten products in the base's order.
    QStringList recent;
    for (const QStringList& product : session.bases().RecentProducts)
        recent.append(product.value(0));
    QCOMPARE(recent, QStringList({ "Кефир", "Гречка" }));

    // The tab, built when it is first wanted, shows the period read at login.
    m_f->window->tabs();
    QCOMPARE(column(StatsColumn::Date),
        QStringList({ dateText(m_today.addDays(-1)), dateText(m_today.addDays(-2)),
            dateText(m_today.addDays(-3)), "В среднем:" }));
    // The averages row is (2100 + 2000 + 1900) / 3 = 2000.
    QCOMPARE(column(StatsColumn::Kcal), QStringList({ "2100", "2000", "1900", "2000" }));
    QCOMPARE(m_f->prompts.shown, QStringList());
}

void TestStatsTab::periodIsKeptInTheProfile()
{
    loginWithThreeDays();
    auto* period = namedChild<QComboBox>(tab(), "statsPeriod");
    QCOMPARE(period->currentText(), "30");
    period->lineEdit()->selectAll();
    // Typing "2" over the selected "30" lists two days plus the averages row; the setting reaches
    // the profile at once.
    QTest::keyClicks(period->lineEdit(), "2");
    QCOMPARE(column(StatsColumn::Date).size(), 3);
    QCOMPARE(m_f->window->session().profile().settings.statsPeriod, "2");
    // Letters never reach the field.
    QTest::keyClicks(period->lineEdit(), "x");
    QCOMPARE(period->currentText(), "2");

    // The window is destroyed before logging in again, so "2" can only come back from the profile.
    m_f->window->session().day().save();
    m_f->window.reset();
    m_f->loginAs(kProfile);
    QCOMPARE(namedChild<QComboBox>(tab(), "statsPeriod")->currentText(), "2");
    QCOMPARE(column(StatsColumn::Date).size(), 3);
}

void TestStatsTab::deleteAsksThenRemovesFileAndRow_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestStatsTab::deleteAsksThenRemovesFileAndRow()
{
    QFETCH(bool, ok);
    loginWithThreeDays();
    const QDate date = m_today.addDays(-2);
    m_f->prompts.queueAnswer(ok);
    // Grid row 2 is the second newest day. OK removes its file and leaves two days plus averages;
    // Cancel keeps all four rows.
    press(2, StatsColumn::Delete);
    QCOMPARE(m_f->prompts.shown.last(), "Удалить без возврата данные за " + dateText(date) + "?");
    QCOMPARE(QFileInfo::exists(dayFile(date)), !ok);
    QCOMPARE(column(StatsColumn::Date).contains(dateText(date)), !ok);
    QCOMPARE(column(StatsColumn::Date).size(), ok ? 3 : 4);
}

void TestStatsTab::deletingTheDayShownEmptiesTheDiary()
{
    loginWithThreeDays();
    Session& session = m_f->window->session();
    const QDate shown = m_today.addDays(-1);
    session.day().changeDay(shown);
    QCOMPARE(session.day().DiaryGrid.cell(1, DiaryColumn::Name), "Кефир");

    m_f->prompts.queueAnswer(true);
    // This deletes the day currently open in the diary: its entries and comment must clear, and
    // neither save nor changeDay may recreate the file.
    press(1, StatsColumn::Delete);
    QVERIFY(!QFileInfo::exists(dayFile(shown)));
    QCOMPARE(session.day().DiaryGrid.cell(1, DiaryColumn::Name), QString());
    QCOMPARE(session.day().DayComment, QString());
    // Neither a save nor a change of day brings the deleted day back.
    session.day().save();
    session.day().changeDay(m_today);
    QVERIFY(!QFileInfo::exists(dayFile(shown)));
}

void TestStatsTab::commentLandsInTheFileItWasOpenedFor()
{
    loginWithThreeDays();
    const QDate edited = m_today.addDays(-2);
    press(2, StatsColumn::Comment);
    EditPopup* popup = EditPopup::openPopup();
    QVERIFY(popup);
    auto* text = popup->findChild<QLineEdit*>("popupField");
    QCOMPARE(text->text(), "второй");

    // A newer day appears while the popup is open: every row moves down one.
    writeDay(m_today, dayLines("сегодня", "1700", "80"));
    // After the recompute the day being edited moves from grid row 2 to row 3, and row 2 now shows
    // yesterday.
    tab()->recompute();
    QCOMPARE(table().cell(2, StatsColumn::Comment), "третий");

    text->setText("после; тренировки");
    popup->findChild<QPushButton*>("popupOk")->click();
    // The edit goes to the file the popup was opened for, not to whatever now sits in row 2; the
    // ';' typed is stored as ','.
    QCOMPARE(TextFile::readLines(dayFile(edited)).lines.value(0), "после, тренировки");
    for (int days : { 0, 1, 3 })
        QVERIFY(TextFile::readLines(dayFile(m_today.addDays(-days))).lines.value(0) != "после, тренировки");
    QCOMPARE(table().cell(3, StatsColumn::Comment), "после, тренировки");
    // Only the comment line changes; every other line of the file stays as written.
    QCOMPARE(TextFile::readLines(dayFile(edited)).lines.mid(1), dayLines("", "2000", "").mid(1));
}

void TestStatsTab::commentOfTheDayShownReachesTheDiary()
{
    loginWithThreeDays();
    Session& session = m_f->window->session();
    const QDate shown = m_today.addDays(-1);
    session.day().changeDay(shown);
    press(1, StatsColumn::Comment);
    EditPopup* popup = EditPopup::openPopup();
    QVERIFY(popup);
    popup->findChild<QLineEdit*>("popupField")->setText("легкий день");
    popup->findChild<QPushButton*>("popupOk")->click();
    // The open diary takes the new comment while keeping its entries, so a later save writes the
    // same comment.
    QCOMPARE(session.day().DayComment, "легкий день");
    QCOMPARE(session.day().DiaryGrid.cell(1, DiaryColumn::Name), "Кефир");
    QCOMPARE(TextFile::readLines(dayFile(shown)).lines.value(0), "легкий день");
    // The next save of the day keeps the comment.
    session.day().save();
    QCOMPARE(TextFile::readLines(dayFile(shown)).lines.value(0), "легкий день");
}

void TestStatsTab::averagesRowTakesNoClicks()
{
    loginWithThreeDays();
    // With three days, grid row 4 is the averages row: neither column reacts, and the selection
    // stays on view row 0.
    press(4, StatsColumn::Comment);
    QVERIFY(!EditPopup::openPopup());
    press(4, StatsColumn::Delete);
    QCOMPARE(m_f->prompts.shown, QStringList());
    QCOMPARE(view()->currentIndex().row(), 0);
}

void TestStatsTab::pressOnADayRowOffersToFillFromIt()
{
    loginWithThreeDays();
    auto* fill = namedChild<QAction>(tab(), "fillFromStatsDayAction");
    QCOMPARE(fill->text(), "Заполнить приемы пищи из выбранного дня");
    QVERIFY(!fill->isEnabled());
    QSignalSpy requested(tab(), &StatsTab::fillDayRequested);
    // A right press on grid row 3 (view row 2, the oldest day) enables the action.
    press(3, StatsColumn::Kcal, Qt::RightButton);
    QVERIFY(fill->isEnabled());
    QCOMPARE(view()->currentIndex().row(), 2);
    // The queued "false" answers the replace confirmation that follows the signal; the signal
    // carries the chosen date either way.
    m_f->prompts.queueAnswer(false);
    fill->trigger();
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.at(0).at(0).toDate(), m_today.addDays(-3));

    QHeaderView* header = view()->horizontalHeader();
    QTest::mousePress(header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(StatsColumn::Kcal) + 5, header->height() / 2));
    QVERIFY(!fill->isEnabled());
}

void TestStatsTab::fillFromTheChosenDayShowsTheMealsTab_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("firstEntry");
    QTest::newRow("OK fills today and shows it") << true << "Гречка";
    QTest::newRow("Cancel leaves both") << false << "";
}

void TestStatsTab::fillFromTheChosenDayShowsTheMealsTab()
{
    QFETCH(bool, answer);
    QFETCH(QString, firstEntry);
    loginWithThreeDays();
    press(3, StatsColumn::Kcal, Qt::RightButton);
    // The recorded prompts are cleared so value(0) is the confirmation shown by this trigger.
    m_f->prompts.shown.clear();
    m_f->prompts.queueAnswer(answer);
    namedChild<QAction>(tab(), "fillFromStatsDayAction")->trigger();
    QCOMPARE(m_f->prompts.shown.value(0), "Приемы пищи текущего дня будут полностью заменены. Вы уверены?");
    QCOMPARE(m_f->window->session().day().DiaryGrid.cell(1, DiaryColumn::Name), firstEntry);
    // OK replaces the diary with the chosen day's meals and switches away from the stats tab;
    // Cancel leaves the diary empty and the tab shown.
    QCOMPARE(m_f->window->tabs().currentWidget() == tab()->parentWidget(), !answer);
}

void TestStatsTab::trendAndMeasuredNeedFollowTheDiary()
{
    loginWithThreeDays();
    auto* charts = namedChild<StatsCharts>(tab(), "statsCharts");
    auto* trendText = namedChild<QLabel>(tab(), "weightTrendText");
    auto* need = namedChild<QLabel>(m_f->window.get(), "measuredNeedText");
    QCOMPARE(charts->trendSeries().count(), 2);
    // 81, then 80,5: the trend moves a tenth of the way.
    QCOMPARE(charts->trendSeries().at(1).y(), 80.95);
    QCOMPARE(trendText->text(), "Тренд веса: недостаточно данных");
    QCOMPARE(need->text(), "Потребность по дневнику: недостаточно данных (дней с записями: 3 из 14)");
    QVERIFY(!need->isHidden());

    // Five more weeks of a person who needs 2500 kcal and eats 500 less.
    SimulatedPerson person;
    person.weightSpread = 0.2;
    for (const SimulatedDay& day : SimulatedDiary::simulate(person, m_today.addDays(-36), 36))
        writeDay(day.date, day.lines);
    // Setting the period text recomputes at once, so the new days count without any further call.
    namedChild<QComboBox>(tab(), "statsPeriod")->setEditText("45");
    QVERIFY2(trendText->text().startsWith("Тренд веса: -0,"), qPrintable(trendText->text()));
    QCOMPARE(charts->trendSeries().count(), charts->series(StatsCharts::Series::Weight).count());
    QCOMPARE(charts->trendSeries().isVisible(), true);
    QVERIFY2(need->text().contains("дней с записями: 28)"), qPrintable(need->text()));
    // Word 3 of "Потребность по дневнику: N ..." is the measured kcal, which must lie within 5 %
    // of 2500.
    const int kcal = need->text().section(' ', 3, 3).toInt();
    QVERIFY2(kcal >= 2375 && kcal <= 2625, qPrintable(need->text()));
    // The trend goes with the weights, never with the kcal.
    auto* line = namedChild<QChartView>(charts, "statsLineChart");
    // The click moves the line chart off the weight series, and the trend series is hidden with
    // it.
    QTest::mouseClick(line->viewport(), Qt::LeftButton, {}, line->viewport()->rect().center());
    QVERIFY(!charts->trendSeries().isVisible());

    m_f->window->switchProfile();
    QVERIFY(need->isHidden());
}

void TestStatsTab::clickOnTheLineChartShowsTheNextSeries()
{
    loginWithThreeDays();
    auto* charts = namedChild<StatsCharts>(tab(), "statsCharts");
    auto* line = namedChild<QChartView>(charts, "statsLineChart");
    // The day without a weight is in no series.
    QCOMPARE(charts->series(StatsCharts::Series::Weight).count(), 2);
    QCOMPARE(charts->series(StatsCharts::Series::Burned).count(), 2);
    QCOMPARE(charts->series(StatsCharts::Series::Eaten).at(1).y(), 2100.0);
    const QStringList titles { "График набранных калорий", "График сжигателя калорий",
        "График изменения веса" };
    QCOMPARE(charts->lineTitle(), "График изменения веса");
    // Each click advances one series: weight, then eaten, burned and back to weight, with exactly
    // one series visible each time.
    for (const QString& title : titles) {
        QTest::mouseClick(line->viewport(), Qt::LeftButton, {}, line->viewport()->rect().center());
        QCOMPARE(charts->lineTitle(), title);
        int visible = 0;
        for (auto which :
            { StatsCharts::Series::Weight, StatsCharts::Series::Eaten, StatsCharts::Series::Burned })
            visible += charts->series(which).isVisible() ? 1 : 0;
        QCOMPARE(visible, 1);
        QVERIFY(charts->series(charts->shownSeries()).isVisible());
    }
}

void TestStatsTab::pieFollowsTheChosenDayAndOpensTheOwnNorm()
{
    m_f->makeProfile(kProfile);
    writeDay(m_today.addDays(-2), dayLines("", "2000", "80"));
    QStringList nothing = dayLines("", "0", "80");
    // Indices 5 to 7 are proteins, fats and carbohydrates, so yesterday's record has no macros and
    // the newest day shows an empty pie.
    nothing.replace(5, "0");
    nothing.replace(6, "0");
    nothing.replace(7, "0");
    writeDay(m_today.addDays(-1), nothing);
    m_f->loginAs(kProfile);
    m_f->window->tabs().setCurrentWidget(tab()->parentWidget());
    auto* charts = namedChild<StatsCharts>(tab(), "statsCharts");
    QCOMPARE(charts->pieTitle(), "Баланс БЖУ (% ккал)");
    // A day without proteins, fats and carbohydrates has an empty pie.
    QCOMPARE(charts->sliceLabels(), QStringList());
    press(2, StatsColumn::Kcal);
    // The grams as the table shows them: 13 × 4,1 = 53,3; 3 × 9,3 = 27,9; 62 × 4,1 = 254,2.
    const QStringList shares { "Белки 16%", "Жиры 8%", "Углеводы 76%" };
    QCOMPARE(charts->sliceLabels(), shares);
    // The averages row keeps the pie of the day chosen before.
    press(3, StatsColumn::Kcal);
    QCOMPARE(charts->sliceLabels(), shares);

    auto* pie = namedChild<QChartView>(charts, "statsPieChart");
    QTest::mouseClick(pie->viewport(), Qt::LeftButton, {}, pie->viewport()->rect().center());
    // QTRY_VERIFY waits, since the dialog may open only after the event loop runs.
    QTRY_VERIFY(namedChild<QDialog>(m_f->window.get(), "ownNormDialog")->isVisible());
    namedChild<QDialog>(m_f->window.get(), "ownNormDialog")->reject();
}

void TestStatsTab::exportWritesTheTableForASpreadsheet()
{
    m_f->makeProfile(kProfile);
    // The fixed date lies far in the past, yet the day is listed, because the period counts the
    // newest files rather than calendar days.
    writeDay(QDate(2026, 3, 5), dayLines("", "2000", "80"));
    m_f->loginAs(kProfile);
    m_f->window->tabs().setCurrentWidget(tab()->parentWidget());
    const QString target = m_f->tmp.filePath("статистика");
    // The queued name has no extension; the file is written with ".csv" added. The "false"
    // declines opening it.
    m_f->prompts.queueFileName(target);
    m_f->prompts.queueAnswer(false);
    namedChild<QToolButton>(tab(), "exportStatsButton")->click();
    QCOMPARE(m_f->prompts.shown.last(), "Экспорт завершен, открыть файл?");
    // The file starts with the UTF-8 byte order mark and uses CRLF line ends. The grams show as
    // rounded in the table (12,6 → 13), and bread units come from the unrounded 62,1.
    QCOMPARE(bytesOf(target + ".csv"),
        QByteArray("\xEF\xBB\xBF")
            + QString("Дата;Вес;Белки;Б/кг;Жиры;Ж/кг;Углеводы;У/кг;Дефицит;Сжигатель;Вода;ХЕ;\r\n"
                      "05.03.2026;80;13;;3;;62;;;300;1500;5,17;\r\n"
                      "В среднем:;;13;;3;;62;;;300;1500;;\r\n")
                  .toUtf8());
}

// QTEST_MAIN creates the full application that the window and charts need.
QTEST_MAIN(TestStatsTab)
#include "tst_statstab.moc"
