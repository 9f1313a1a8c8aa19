/*
 * Tests the dietitian report end to end. ReportContent::gather builds the report data from a
 * profile folder and an Input, and DietitianReport::writePdf renders that data to a PDF, returning
 * an error text that is empty on success. pdftotext then turns the PDF back into lines, which the
 * tests search. Fixture files for 10-12 March 2026 drive the Russian and English text checks, and
 * a simulated 60-day diary drives the page-count check. The menu command is run through a shell
 * fixture whose queued prompts give the answers each dialog receives.
 */
#include "core/TextFile.h"
#include "report/DietitianReport.h"
#include "report/ReportPeriodDialog.h"
#include "shell/Translations.h"
#include "support/PdfPages.h"
#include "support/ShellFixture.h"
#include "support/SimulatedDiary.h"
#include "support/Widgets.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The trailing slash lets copyFixture build file paths by plain concatenation with an entry name.
const QString kFixture = QStringLiteral(ZUMO_FIXTURES "/report-profile/");

// Only the profile folder and the period vary between callers. The fixed settings and norms here
// are the numbers the expected lines echo, such as the 1600 calorie limit in the norm line and in
// the norm row of the totals.
ReportContent::Input fixtureInput(const QString& dir, const QDate& from, const QDate& to)
{
    ReportContent::Input input;
    input.profileDir = dir;
    input.profileName = QStringLiteral("Ольга");
    // The tests expect sex 1 to be printed as Женщина, or Woman in English.
    input.settings.sex = 1;
    input.settings.age = QStringLiteral("41");
    // The decimal comma matches the report's own number format.
    input.settings.weight = QStringLiteral("79,6");
    input.norms.calorieLimit = 1600;
    input.norms.proteins = 80;
    input.norms.fats = 53;
    input.norms.carbs = 180;
    input.norms.waterLimit = 2000;
    // This text is printed verbatim, and pdfHoldsTheReport looks for exactly the same line.
    input.computedNeed = QStringLiteral("Суточная норма калорий: 2012,4 ккал");
    input.from = from;
    input.to = to;
    return input;
}

// Creates the target folder first, then copies every file of the fixture into it. A failing
// QVERIFY only returns from this helper, so the calling test goes on after logging the failure.
void copyFixture(const QString& to)
{
    QDir().mkpath(to);
    for (const QString& name : QDir(kFixture).entryList(QDir::Files))
        QVERIFY(QFile::copy(kFixture + name, to + u'/' + name));
}

// The lines of the PDF's text, each with its runs of blanks made one.
QStringList pdfLines(const QString& path)
{
    QProcess extract;
    // -layout keeps each table row on one line, and "-" sends the text to standard output instead
    // of a file.
    extract.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
    // A failure or a run longer than 60 seconds yields a one-line list holding the error text. Any
    // later contains() check then fails and prints that text.
    if (!extract.waitForFinished(60000) || extract.exitCode() != 0)
        return { QStringLiteral("pdftotext failed: ") + QString::fromUtf8(extract.readAllStandardError()) };
    QStringList lines;
    // simplified() turns the layout's column padding into single spaces, which is why the expected
    // rows read as single-spaced cells.
    for (const QString& line : QString::fromUtf8(extract.readAllStandardOutput()).split(u'\n'))
        lines.append(line.simplified());
    return lines;
}

} // namespace

// Each private slot is a test function, and a _data slot feeds rows to the slot of the same name.
class TestDietitianReport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pdfHoldsTheReport_data();
    void pdfHoldsTheReport();
    void pagesGrowWithThePeriod();
    void englishReport();
    void periodEndsNeverBeforeItStarts();
    void menuCommand_data();
    void menuCommand();
};

void TestDietitianReport::initTestCase()
{
    // A QSKIP in initTestCase skips every test function of the case.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils, scripts/install-deps.sh) is needed to read the report's text");
}

// Each row is one line that must appear in the 10-12 March PDF. The average of 477 kcal against
// the 1600 limit prints as 30%, since 477 / 1600 = 29.8%. Two of the three days hold entries,
// hence "2 из 3".
void TestDietitianReport::pdfHoldsTheReport_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("title") << "Отчет для диетолога";
    QTest::newRow("person and period") << "Ольга, с 10.03.2026 по 12.03.2026";
    QTest::newRow("profile") << "Пол Женщина";
    QTest::newRow("norm") << "Лимит калорий 1600 ккал";
    QTest::newRow("computed need") << "Суточная норма калорий: 2012,4 ккал";
    QTest::newRow("measured need")
        << "Потребность по дневнику: недостаточно данных (дней с записями: 3 из 14)";
    QTest::newRow("average against the norm") << "Калории 477 (30%) 1600";
    QTest::newRow("days with entries") << "Дней с записями: 2 из 3";
    // The columns are date, kcal and its share of the limit (702 / 1600 = 43.9%, shown as 44%),
    // then proteins, fats and carbs. Next comes 80,2, which the content test uses as the 10 March
    // weighing, then water 1200 and burned 250.
    QTest::newRow("daily totals against the limit") << "10.03.2026 702 44% 47,7 15,9 90,8 80,2 1200 250";
    QTest::newRow("norm row of the totals") << "Норма 1600 100% 80 53 180 2000";
    QTest::newRow("trend") << "Тренд веса: -0,21 кг в неделю";
    QTest::newRow("measurement") << "11.03.2026 79 32";
    QTest::newRow("day heading") << "10.03.2026, вторник";
    QTest::newRow("day comment") << "Комментарий: Голова болела";
    // The meal's 401.5 kcal is printed rounded to 402, and the day's 701.5 kcal in the day total
    // to 702.
    QTest::newRow("meal with its totals") << "08:00 Прием пищи 1 33,3 11,7 40,2 402";
    QTest::newRow("entry with GI") << "08:00 Овсянка на воде (с изюмом) 250 7,5 4,2 37,5 220 55";
    QTest::newRow("day total") << "Итого за день 47,7 15,9 90,8 702";
    // Each nutrient of the day is divided by its norm: proteins 47.7 / 80 = 60%, fats 15.9 / 53 =
    // 30%, carbs 90.8 / 180 = 50%, and kcal 702 / 1600 = 44%.
    QTest::newRow("day against the norms") << "% нормы 60% 30% 50% 44%";
    QTest::newRow("reading beside the meals") << "08:05 Давление 125/80 после сна";
    QTest::newRow("medicine") << "08:30 Метформин 500 мг";
    QTest::newRow("activity") << "Ходьба 60 250";
    QTest::newRow("a day without entries") << "Записей о еде нет.";
}

void TestDietitianReport::pdfHoldsTheReport()
{
    QFETCH(QString, line);
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath("report.pdf");
    // writePdf returns an empty QString on success; any other text is the error.
    const QString error = DietitianReport::writePdf(
        pdf, ReportContent::gather(fixtureInput(kFixture, QDate(2026, 3, 10), QDate(2026, 3, 12))));
    QCOMPARE(error, QString());
    const QStringList lines = pdfLines(pdf);
    // On a miss, the whole extracted text becomes the failure message.
    QVERIFY2(lines.contains(line), qPrintable(lines.join(u'\n')));
    // What lies outside the period is not in it.
    QVERIFY(!lines.join(u'\n').contains("Торт"));
}

// Writes a 60-day simulated diary from 1 January 2026, one dd.MM.yyyy.txt file per day. Reports of
// 1, 7, 30 and 60 days from that date must then have strictly growing page counts.
void TestDietitianReport::pagesGrowWithThePeriod()
{
    QTemporaryDir tmp;
    SimulatedPerson person;
    const QDate first(2026, 1, 1);
    for (const SimulatedDay& day : SimulatedDiary::simulate(person, first, 60))
        QVERIFY(TextFile::writeLines(tmp.filePath(day.date.toString("dd.MM.yyyy") + ".txt"), day.lines));
    QVector<int> pages;
    for (int days : { 1, 7, 30, 60 }) {
        const QString pdf = tmp.filePath(QStringLiteral("report-%1.pdf").arg(days));
        QCOMPARE(DietitianReport::writePdf(
                     pdf, ReportContent::gather(fixtureInput(tmp.path(), first, first.addDays(days - 1)))),
            QString());
        pages.append(pdfPages(pdf));
    }
    QVERIFY2(pages.at(0) >= 1 && pages.at(0) < pages.at(1) && pages.at(1) < pages.at(2)
            && pages.at(2) < pages.at(3),
        qPrintable(QStringLiteral("%1, %2, %3, %4")
                       .arg(pages.at(0))
                       .arg(pages.at(1))
                       .arg(pages.at(2))
                       .arg(pages.at(3))));
    // Each day is in it once, the last one too.
    const QStringList lines = pdfLines(tmp.filePath("report-60.pdf"));
    // 1 March is the 60th day: 31 days of January plus 28 of February plus 1. Its heading
    // therefore marks the last day of the longest period, and a count of one means it is neither
    // dropped nor repeated.
    QCOMPARE(lines.filter("01.03.2026, воскресенье").size(), 1);
}

// Switches to English only for the rendering and back to Russian before any text check. A failing
// check therefore leaves later tests in Russian.
void TestDietitianReport::englishReport()
{
    Translations translations(QStringLiteral(ZUMO_PROGRAM_FOLDER));
    QVERIFY(translations.apply(Translations::English));
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath("report.pdf");
    QCOMPARE(DietitianReport::writePdf(
                 pdf, ReportContent::gather(fixtureInput(kFixture, QDate(2026, 3, 10), QDate(2026, 3, 12)))),
        QString());
    translations.apply(Translations::Russian);
    const QStringList lines = pdfLines(pdf);
    // Numbers keep the decimal comma in English too, and the person's name is printed unchanged.
    for (const char* line : { "Report for a dietitian", "Ольга, from 10.03.2026 to 12.03.2026", "Sex Woman",
             "Calories 477 (30%) 1600", "Weight trend: -0,21 kg a week", "10.03.2026, Tuesday",
             "08:00 Meal 1 33,3 11,7 40,2 402", "Day total 47,7 15,9 90,8 702", "Readings and medicines" })
        QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
    // The person's own words stay as they are; none of the report's own is left in Russian.
    for (const char* russian : { "Итого", "Прием пищи", "Норма", "Средние", "Вес", "Страница" })
        QVERIFY2(lines.filter(QString::fromUtf8(russian)).isEmpty(), russian);
}

void TestDietitianReport::periodEndsNeverBeforeItStarts()
{
    // The constructor takes the date it treats as today. With 31 March, the start of four weeks is
    // 31 - 27 = 4 March, a 28-day period counted inclusively.
    ReportPeriodDialog dialog(QDate(2026, 3, 31));
    // Four weeks up to today at first.
    QCOMPARE(dialog.from(), QDate(2026, 3, 4));
    QCOMPARE(dialog.to(), QDate(2026, 3, 31));
    // A start after the end pulls the end forward to the same date.
    namedChild<QDateEdit>(&dialog, "reportFrom")->setDate(QDate(2026, 4, 10));
    QCOMPARE(dialog.to(), QDate(2026, 4, 10));
    // An end before the start is not kept: the end stays on 10 April.
    namedChild<QDateEdit>(&dialog, "reportTo")->setDate(QDate(2026, 4, 1));
    QCOMPARE(dialog.to(), QDate(2026, 4, 10));
}

void TestDietitianReport::menuCommand_data()
{
    QTest::addColumn<bool>("periodChosen");
    QTest::addColumn<QString>("fileName"); // relative to the temporary folder; empty: cancelled
    QTest::addColumn<QString>("written"); // the file expected; empty: none
    QTest::addColumn<QStringList>("shown"); // after the save dialog
    // The typed name lacks .pdf, and the command adds it. The written file is also the only pdf
    // allowed in the folder.
    QTest::newRow("written, .pdf added")
        << true << "отчет"
        << "отчет.pdf" << QStringList { "Отчет для диетолога готов, открыть файл?" };
    QTest::newRow("period cancelled") << false << QString() << QString() << QStringList();
    QTest::newRow("file name cancelled") << true << QString() << QString() << QStringList();
    // The subfolder does not exist, so writing fails, the write error is shown, and no pdf
    // appears.
    QTest::newRow("folder missing") << true << "нет/отчет.pdf" << QString()
                                    << QStringList { "Не удалось записать файл" };
}

// Prepares a logged-in profile holding the fixture files and queues the answers the dialogs will
// receive. It then triggers the menu action and checks, in order, the prompts shown and the pdf
// files left in the temporary folder.
void TestDietitianReport::menuCommand()
{
    QFETCH(bool, periodChosen);
    QFETCH(QString, fileName);
    QFETCH(QString, written);
    QFETCH(QStringList, shown);
    ShellFixture f;
    f.makeProfile("Ольга");
    copyFixture(f.profileDir("Ольга"));
    f.loginAs("Ольга");
    // Drops the prompts caused by login, so only those of the action are compared.
    f.prompts.shown.clear();
    // Runs when the period dialog opens modally: it sets 10-12 March, then accepts or cancels as
    // the row says.
    onNextModalDialog<ReportPeriodDialog>(this, [periodChosen](ReportPeriodDialog& dialog) {
        namedChild<QDateEdit>(&dialog, "reportFrom")->setDate(QDate(2026, 3, 10));
        namedChild<QDateEdit>(&dialog, "reportTo")->setDate(QDate(2026, 3, 12));
        periodChosen ? dialog.accept() : dialog.reject();
    });
    // A name is queued only when the save dialog will be reached, and an empty queued name cancels
    // that dialog.
    if (periodChosen)
        f.prompts.queueFileName(fileName.isEmpty() ? QString() : f.tmp.filePath(fileName));
    // A written report is followed by a question whether to open it; the queued false answers no.
    if (!written.isEmpty())
        f.prompts.queueAnswer(false);
    namedChild<QAction>(f.window.get(), "dietitianReportAction")->trigger();

    // After a chosen period, the first prompt is the save dialog, which suggests a name built from
    // the period. That prompt is taken off before the rest are compared with the row.
    QStringList seen = f.prompts.shown;
    if (periodChosen) {
        QVERIFY(!seen.isEmpty());
        QVERIFY2(
            seen.takeFirst().startsWith("Отчет 10.03.2026 - 12.03.2026.pdf"), qPrintable(seen.join('|')));
    }
    QCOMPARE(seen.size(), shown.size());
    for (int i = 0; i < shown.size(); ++i)
        QVERIFY2(seen.at(i).startsWith(shown.at(i)), qPrintable(seen.at(i)));
    if (!written.isEmpty()) {
        // The report of the fixture spans at least two pages and holds the 10 March reading.
        QVERIFY(pdfPages(f.tmp.filePath(written)) >= 2);
        QVERIFY(pdfLines(f.tmp.filePath(written)).contains("08:05 Давление 125/80 после сна"));
    }
    // A cancelled or failed run must leave no pdf at all.
    QCOMPARE(QDir(f.tmp.path()).entryList({ "*.pdf" }, QDir::Files),
        written.isEmpty() ? QStringList() : QStringList { written });
}

QTEST_MAIN(TestDietitianReport)
#include "tst_dietitianreport.moc"
