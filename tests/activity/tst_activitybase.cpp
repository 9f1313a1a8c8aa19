/*
 * Unit tests for the activity base and the burner arithmetic, run without a GUI. Each test begins
 * from init, which writes a shipped base from kShipped under a temporary program folder, copies
 * the user fixture next to it and loads both into m_base. The cases then check the name order
 * after loading, the name lookup with its history and rate matching, the user file lines, and the
 * kcal, summary and weight texts. They also check the parser messages for cells that hold no
 * number.
 */
#include "activity/ActivityBase.h"
#include "activity/ActivityLookup.h"
#include "activity/BurnerSummary.h"
#include "core/DayGrids.h"
#include "core/TextFile.h"
#include "core/TextGrid.h"
#include "products/Unscramble.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixtures come from the folder the build passes as ZUMO_FIXTURES; the trailing slash lets names
// be appended directly.
const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';
// Deliberately unsorted and mixed in case, with one name starting with Ё, so the tests can see the
// sort order loadburn applies.
const QStringList kShipped
    = { "бег на лыжах;9,5", "Аэробика;6,5", "Езда на велосипеде;8", "Ёрш с бегом;5", "Бег 8 км/ч;8,3" };

} // namespace

class TestActivityBase : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void loadburnSortsShippedThenAppendsUser();
    void loadburnWithoutFilesIsEmpty();
    void lookup_data();
    void lookup();
    void lookupPutsHistoryNamesOnTop();
    void emptyFieldShowsHistoryOrEverything();
    void exactMatchGivesTheRate_data();
    void exactMatchGivesTheRate();
    void userFileLinesAreSortedAndKeepEmptyRows();
    void kcal_data();
    void kcal();
    void summary_data();
    void summary();
    void unparsableCellGivesTheParserMessage();

private:
    // A fresh temporary folder for every test, so no file written by one test is seen by the next.
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_program;
    QString m_root;
    // Reassigned in init, so each test starts from a freshly loaded base.
    ActivityBase m_base;
};

void TestActivityBase::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    m_program = m_tmp->filePath("program") + u'/';
    m_root = m_tmp->filePath("nk") + u'/';
    QDir().mkpath(m_program + "data");
    QDir().mkpath(m_root);
    // The shipped base is written through Scramble, so loadburn has to read the same form back.
    QVERIFY(TextFile::writeBytes(m_program + "data/burn.csv", Scramble(kShipped).bytes));
    QVERIFY(QFile::copy(kFixtures + "burn-user.csv", m_root + "userburn.csv"));
    // Loading into a fresh ActivityBase; an empty string from loadburn means no error.
    m_base = ActivityBase();
    QCOMPARE(m_base.loadburn(m_program, m_root), QString());
}

void TestActivityBase::loadburnSortsShippedThenAppendsUser()
{
    // The shipped names come first, sorted without regard to case and with Ё after Е; the four
    // user names follow in the order of the user file.
    QCOMPARE(m_base.ActivityNames,
        QStringList({ "Аэробика", "Бег 8 км/ч", "бег на лыжах", "Езда на велосипеде", "Ёрш с бегом",
            "Бег вверх по ступенькам", "Йога", "Бег трусцой", "Плавание" }));
    // ActivityList keeps whole lines, so a user line with a third field survives as written.
    QCOMPARE(m_base.ActivityList.last(), QStringLiteral("Плавание;x;3"));
    // Loading again replaces, never appends.
    m_base.loadburn(m_program, m_root);
    // Four shipped lines plus five user lines make nine; a second load that appended would give
    // eighteen.
    QCOMPARE(m_base.ActivityList.size(), 9);
}

void TestActivityBase::loadburnWithoutFilesIsEmpty()
{
    QVERIFY(QFile::remove(m_program + "data/burn.csv"));
    QVERIFY(QFile::remove(m_root + "userburn.csv"));
    // Missing files are not an error: the load still returns an empty message.
    QCOMPARE(m_base.loadburn(m_program, m_root), QString());
    QVERIFY(m_base.ActivityList.isEmpty());
    QVERIFY(m_base.ActivityNames.isEmpty());
}

void TestActivityBase::lookup_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");
    // The names that start with the typed text come first, in ActivityNames order; names that only
    // contain it come after.
    QTest::newRow("starts, then contains") << "бег"
                                           << QStringList { "Бег 8 км/ч", "бег на лыжах",
                                                  "Бег вверх по ступенькам", "Бег трусцой", "Ёрш с бегом" };
    // Matching ignores case on both sides.
    QTest::newRow("upper case typed") << "БЕГ В" << QStringList { "Бег вверх по ступенькам" };
    QTest::newRow("ё is е, both ways") << "ерш" << QStringList { "Ёрш с бегом" };
    QTest::newRow("ё typed") << "ёрш" << QStringList { "Ёрш с бегом" };
    // The rate text is searched too, so the digits of a rate find the line they belong to.
    QTest::newRow("digits of the rate") << "12,9" << QStringList { "Бег вверх по ступенькам" };
    QTest::newRow("nothing") << "плюшки" << QStringList {};
}

void TestActivityBase::lookup()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, listed);
    // History off and the last argument 0, so the plain matches are listed without any history
    // reordering.
    const ActivityLookupResult result = ActivityLookup(typed, m_base, false, 0);
    QCOMPARE(result.list, ActivityLookupResult::List::Show);
    QCOMPARE(result.items, listed);
}

void TestActivityBase::lookupPutsHistoryNamesOnTop()
{
    // Trace for "бег": the first pass gives Бег 8, бег на лыжах, Бег вверх, Бег трусцой; history
    // names go to the top as they are met (лыжах, then трусцой); the second pass finds Ёрш, which
    // then goes to the top too.
    m_base.History = { "Бег трусцой", "бег на лыжах", "Ёрш с бегом" };
    // History names found by the first pass and then by the second, each to the top as found.
    QCOMPARE(ActivityLookup("бег", m_base, false, 0).items,
        QStringList(
            { "Ёрш с бегом", "Бег трусцой", "бег на лыжах", "Бег 8 км/ч", "Бег вверх по ступенькам" }));
    // One or two letters change nothing.
    QCOMPARE(ActivityLookup("бе", m_base, true, 0).list, ActivityLookupResult::List::Keep);
    // With the history flag set, one or two letters leave whatever the list already shows.
    QCOMPARE(ActivityLookup("б", m_base, true, 0).list, ActivityLookupResult::List::Keep);
}

void TestActivityBase::emptyFieldShowsHistoryOrEverything()
{
    // No history yet, so an empty field lists every name even with the flag set.
    QCOMPARE(ActivityLookup("", m_base, true, 0).items, m_base.ActivityNames);
    m_base.History = { "Йога", "Аэробика" };
    // Once there is history and the flag is set, an empty field lists only the history.
    QCOMPARE(ActivityLookup("", m_base, true, 0).items, m_base.History);
    QCOMPARE(ActivityLookup("", m_base, false, 0).items, m_base.ActivityNames);
    // A last argument above 200 gives ShowUnchanged, while 200 still gives Show.
    QCOMPARE(ActivityLookup("", m_base, false, 201).list, ActivityLookupResult::List::ShowUnchanged);
    QCOMPARE(ActivityLookup("", m_base, false, 200).list, ActivityLookupResult::List::Show);
}

void TestActivityBase::exactMatchGivesTheRate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QString>("rate");
    // An exact name gives the text after the first separator as the rate.
    QTest::newRow("user activity") << "Бег вверх по ступенькам" << true << "12,9";
    QTest::newRow("case ignored") << "БЕГ НА ЛЫЖАХ" << true << "9,5";
    // Everything after the name is the rate, even when it holds another separator.
    QTest::newRow("third field kept in the rate") << "Плавание" << true << "x;3";
    // A name that only begins a longer one is no exact match and gives no rate.
    QTest::newRow("part of a name") << "Бег вверх" << false << "";
}

void TestActivityBase::exactMatchGivesTheRate()
{
    QFETCH(QString, typed);
    QFETCH(bool, exact);
    QFETCH(QString, rate);
    const ActivityLookupResult result = ActivityLookup(typed, m_base, false, 0);
    QCOMPARE(result.exactMatch, exact);
    QCOMPARE(result.rate, rate);
}

void TestActivityBase::userFileLinesAreSortedAndKeepEmptyRows()
{
    // A table with no data rows still yields one line holding just the separator.
    TextGrid table({ "Вид деятельности", "ккал / кг (час)", "" });
    QCOMPARE(ActivityBase::UserFileLines(table), QStringList { ";" });
    table.setDataRows({ { "Прыжки", "10" }, { "аэробика", "6,5" }, { "Бег", "7" } });
    // Rows are sorted without regard to case, so аэробика comes before Бег.
    QCOMPARE(ActivityBase::UserFileLines(table), QStringList({ "аэробика;6,5", "Бег;7", "Прыжки;10" }));
}

void TestActivityBase::kcal_data()
{
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("weight");
    QTest::addColumn<QString>("kcal");
    // 70 minutes is 70 / 60 * 12.9 * 70 = 1053.5, written with a decimal comma.
    QTest::newRow("1 h 10 min at 70 kg, 12,9") << "1"
                                               << "10" << 12.9 << 70.0 << "1053,5";
    // An empty hours field counts as zero: 30 / 60 * 7 * 80 = 280.
    QTest::newRow("empty hours") << ""
                                 << "30" << 7.0 << 80.0 << "280";
    // 10 / 60 * 2.5 * 65.5 = 27.2916..., which is cut to two decimals as 27,29 instead of being
    // rounded to 27,30.
    QTest::newRow("cut, not rounded") << "0"
                                      << "10" << 2.5 << 65.5 << "27,29";
    // Both fields empty still parse, giving zero minutes and zero kcal.
    QTest::newRow("both empty") << ""
                                << "" << 12.9 << 70.0 << "0";
}

void TestActivityBase::kcal()
{
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(double, rate);
    QFETCH(double, weight);
    QFETCH(QString, kcal);
    // EntryMinutes folds the hours into minutes and reports through ok whether both fields parsed.
    const BurnerSummary::Minutes total = BurnerSummary::EntryMinutes(hours, minutes);
    QVERIFY(total.ok);
    QCOMPARE(BurnerSummary::Kcal(total.value, rate, weight), kcal);
}

void TestActivityBase::summary_data()
{
    QTest::addColumn<QVector<QStringList>>("rows");
    QTest::addColumn<QString>("text");
    // 40 + 30 = 70 minutes, shown as 1 hour and 10 minutes; 326.66 + 87.5 = 414.16 kcal, shown as
    // 414.
    QTest::newRow("40 and 30 minutes") << QVector<QStringList> { { "Бег", "40", "326,66" },
        { "Йога", "30", "87,5" } } << "Вы примерно сожгли: 414 ккал | 1 часов, 10 минут.";
    // Exactly 60 minutes stays in minutes; only longer totals are split into hours.
    QTest::newRow("60 minutes") << QVector<QStringList> { { "Бег", "60", "490" } }
                                << "Вы примерно сожгли: 490 ккал | 60 минут.";
    QTest::newRow("120 minutes") << QVector<QStringList> { { "Бег", "120", "980" } }
                                 << "Вы примерно сожгли: 980 ккал | 2 часов, 0 минут.";
    // 40.5 rounds to the even 40, not up to 41.
    QTest::newRow("half rounds to even")
        << QVector<QStringList> { { "Бег", "5", "40,5" } } << "Вы примерно сожгли: 40 ккал | 5 минут.";
    // A huge kcal value read from a day file comes out as the fixed figure shown, not as an
    // overflow.
    QTest::newRow("absurd kcal from a day file") << QVector<QStringList> { { "Бег", "60", "1e300" } }
                                                 << "Вы примерно сожгли: 9007199254740992 ккал | 60 минут.";
    // Empty minutes or kcal cells add nothing and are no error.
    QTest::newRow("empty cells skipped") << QVector<QStringList> { { "Бег", "", "" }, { "Йога", "15", "" } }
                                         << "Вы примерно сожгли: 0 ккал | 15 минут.";
}

void TestActivityBase::summary()
{
    QFETCH(QVector<QStringList>, rows);
    QFETCH(QString, text);
    // A grid with the burner's column count, so Sum reads the columns by their BurnerColumn
    // positions.
    TextGrid burner(BurnerColumn::Count);
    burner.setDataRows(rows);
    const BurnerSummary::Totals totals = BurnerSummary::Sum(burner);
    QVERIFY(totals.ok);
    QCOMPARE(BurnerSummary::BurnedText(totals.kcal, totals.minutes), text);
    // A weight of 72.5 is shown as 72.
    QCOMPARE(BurnerSummary::WeightText(72.5), QStringLiteral("Расчет для указаного веса (72 кг)"));
}

void TestActivityBase::unparsableCellGivesTheParserMessage()
{
    TextGrid burner(BurnerColumn::Count);
    // A dot instead of a comma does not parse as a number, and Sum returns the parser's message.
    burner.setDataRows({ { "Бег", "10", "12.5" } });
    QCOMPARE(BurnerSummary::Sum(burner).error, QStringLiteral("'12.5' is not a valid floating point value"));
    burner.setDataRows({ { "Бег", "1,5", "12" } });
    // Minutes must be whole numbers; the message quotes the cell with doubled quotes.
    QCOMPARE(BurnerSummary::Sum(burner).error, QStringLiteral("''1,5'' is not a valid integer value"));
    QCOMPARE(BurnerSummary::EntryMinutes("1", "1,5").error,
        QStringLiteral("''1,5'' is not a valid integer value"));
    // Hours that large are refused instead of giving a total.
    QVERIFY(!BurnerSummary::EntryMinutes("99999999", "0").ok);
}

QTEST_GUILESS_MAIN(TestActivityBase)
#include "tst_activitybase.moc"
