/*
 * Checks the non-GUI training code: ExerciseBase loading and looking up exercise lists,
 * TrainingPlan edits on a TextGrid (adding rows, cycling marks, copy text, export lines), and
 * TrainingFiles saving, loading, listing, removing, checking names and importing inside a per-test
 * temporary profile. Before each test, init creates a fresh temporary folder, a profile path
 * inside it and an empty plan grid built from TrainingPlan::headers(). Tests feed in files
 * produced several ways: fixture copies, encodeLines, encodeSpreadsheetLines and raw noise. They
 * then compare either the resulting grid rows or the exact bytes on disk.
 */
#include "activity/ExerciseBase.h"
#include "activity/TrainingFiles.h"
#include "activity/TrainingPlan.h"
#include "core/TextFile.h"
#include "core/TextGrid.h"
#include "products/Unscramble.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixture folder taken from a build macro, with a trailing slash so file names can be appended
// directly.
const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';

// Collects one column from row 1 to the last row and skips row 0, the header row. For example, a
// plan holding two exercises gives a two-element list.
QStringList column(const TextGrid& grid, int column)
{
    QStringList cells;
    for (int row = 1; row < grid.rows(); ++row)
        cells.append(grid.cell(row, column));
    return cells;
}

} // namespace

class TestTraining : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void loadexeSortsShippedThenAppendsUser();
    void findIgnoresCaseAndMissesUnknownNames();
    void exerciseFileLinesKeepEveryRow();
    void addExerciseFillsTheLastRow();
    void markCycles();
    void copyAllText();
    void saveAndLoadKeepNumbersNotMarks();
    void loadOfAMissingTrainingKeepsThePlan();
    void listAndRemove();
    void badNamesAreRefused_data();
    void badNamesAreRefused();
    void exportWritesHeaderAndColumnsUpToNotes();
    void importTakesSevenFieldsAndAddsAnEmptyRow_data();
    void importTakesSevenFieldsAndAddsAnEmptyRow();
    void importOfAnythingLeavesAUsablePlan();

private:
    // Recreated in init before every test, so each test starts in an empty folder; replacing the
    // previous one deletes its files.
    std::unique_ptr<QTemporaryDir> m_tmp;
    // Profile folder "nk/Анна" under the temporary folder, so paths contain Cyrillic characters.
    // Training files land in its "training" subfolder, as the expected paths below show.
    QString m_profile;
    // Plan grid whose row 0 holds TrainingPlan's headers; data rows start at row 1.
    std::unique_ptr<TextGrid> m_plan;
};

void TestTraining::init()
{
    // mkpath below creates the whole chain, "nk" included, so save and load have an existing
    // profile folder to work in.
    m_tmp = std::make_unique<QTemporaryDir>();
    m_profile = m_tmp->filePath("nk/Анна");
    QDir().mkpath(m_profile);
    m_plan = std::make_unique<TextGrid>(TrainingPlan::headers());
}

void TestTraining::loadexeSortsShippedThenAppendsUser()
{
    // loadexe reads two sources: data/exercise.csv under the program folder (the shipped list) and
    // userex.csv under the root (the user's own entries).
    const QString program = m_tmp->filePath("program") + u'/';
    const QString root = m_tmp->filePath("nk") + u'/';
    QDir().mkpath(program + "data");
    QVERIFY(TextFile::writeBytes(program + "data/exercise.csv",
        Scramble({ "Тяга штанги;Штанга;Спина;Трапеция", "бег;;Ноги;", "Жим ногами;Тренажер;Ноги;Квадрицепс" })
            .bytes));
    QVERIFY(QFile::copy(kFixtures + "exercise-user.csv", root + "userex.csv"));
    ExerciseBase base;
    QCOMPARE(base.loadexe(program, root), QString());
    // The three shipped names come first, sorted with lowercase "бег" ahead of capitalised names,
    // so the sort is not a plain code-point order. The user file's two names follow in file order.
    QCOMPARE(base.ExerciseNames,
        QStringList({ "бег", "Жим ногами", "Тяга штанги", "Подтягивания", "Жим гантелей" }));
    // A second load must not append duplicates; the count stays at five.
    base.loadexe(program, root);
    QCOMPARE(base.ExerciseNames.size(), 5);

    // The user file is removed so that neither source exists on the next load.
    QVERIFY(QFile::remove(root + "userex.csv"));
    // A missing program folder and a missing user file still give an empty error string.
    QCOMPARE(base.loadexe(m_tmp->filePath("nowhere/"), root), QString());
    // The earlier entries are dropped rather than kept, so loadexe starts from an empty list.
    QVERIFY(base.ExerciseList.isEmpty());
}

void TestTraining::findIgnoresCaseAndMissesUnknownNames()
{
    ExerciseBase base;
    // Entries are semicolon-separated: name, apparatus, body part, muscle. The first entry has
    // only three fields; the second ends with an empty fifth field.
    base.ExerciseList = { "Жим гантелей;Гантели;Грудь", "Подтягивания;Турник;Спина;Широчайшая;" };
    // A whole-name match ignoring case returns exactly four fields, so the trailing empty field
    // after "Широчайшая" is not included.
    QCOMPARE(base.find("ПОДТЯГИВАНИЯ"), QStringList({ "Подтягивания", "Турник", "Спина", "Широчайшая" }));
    // The three-field entry comes back padded with an empty fourth field.
    QCOMPARE(base.find("жим гантелей"), QStringList({ "Жим гантелей", "Гантели", "Грудь", "" }));
    // "Жим" is only a prefix of a name, and find returns an empty list, so matching is on the full
    // name.
    QCOMPARE(base.find("Жим"), QStringList());
}

void TestTraining::exerciseFileLinesKeepEveryRow()
{
    // The extra empty header makes five columns, so every written line has five fields and four
    // semicolons.
    TextGrid table(ExerciseBase::headers() << QString());
    // A freshly made table yields a single all-empty line.
    QCOMPARE(ExerciseBase::UserFileLines(table), QStringList { ";;;;" });
    // The empty middle row is still written as ";;;;", so blank rows are kept. Four-cell rows get
    // a fifth empty field.
    table.setDataRows({ { "Планка", "", "Пресс", "" }, {}, { "Выпады", "Гантели", "Ноги", "Ягодичная" } });
    QCOMPARE(ExerciseBase::UserFileLines(table),
        QStringList({ "Планка;;Пресс;;", ";;;;", "Выпады;Гантели;Ноги;Ягодичная;" }));
}

void TestTraining::addExerciseFillsTheLastRow()
{
    // Takes name, weight, sets, repetitions and minutes. It fills the grid's last, empty row and
    // leaves the mark, notes and eighth cell empty, giving eight cells in all.
    TrainingPlan::addExercise(*m_plan, { "Жим лежа", "40", "3", "10", "0" });
    QCOMPARE(m_plan->rowCells(1), QStringList({ "", "Жим лежа", "40", "3", "10", "0", "", "" }));
    TrainingPlan::addExercise(*m_plan, { "Присед", "60", "4", "8", "0" });
    // Once the last row is filled, a second add appends a row: header plus two data rows makes
    // three.
    QCOMPARE(m_plan->rows(), 3);
    QCOMPARE(column(*m_plan, PlanColumn::Exercise), QStringList({ "Жим лежа", "Присед" }));
}

void TestTraining::markCycles()
{
    // Row 1 starts with no mark; row 2 holds text that is neither "1" nor "2".
    m_plan->setDataRows({ { "", "Жим лежа" }, { "что-то", "Присед" } });
    QStringList marks;
    for (int click = 0; click < 3; ++click) {
        TrainingPlan::cycleMark(*m_plan, 1);
        marks.append(m_plan->cell(1, PlanColumn::Mark));
    }
    // Three clicks cycle the mark through empty, "1", "2" and back to empty.
    QCOMPARE(marks, QStringList({ "1", "2", "" }));
    TrainingPlan::cycleMark(*m_plan, 2);
    // An unknown mark is cleared rather than stepped to "1".
    QCOMPARE(m_plan->cell(2, PlanColumn::Mark), QString());
}

void TestTraining::copyAllText()
{
    m_plan->setDataRows({ { "1", "Жим лежа", "40", "3", "10", "0", "тяжело" } });
    // The header lists weight, sets, repetitions, minutes and exercise, joined by three spaces;
    // each row follows in the same order. Mark and note are left out, and each line ends with
    // "\n".
    QCOMPARE(TrainingPlan::copyAllText(*m_plan),
        QStringLiteral("Вес   Подходы   х Раз   Минут   Упражнение\n40   3   10   0   Жим лежа\n"));
}

void TestTraining::saveAndLoadKeepNumbersNotMarks()
{
    // One full row with a mark and a note, one row without minutes, and one row with only minutes.
    m_plan->setDataRows({ { "1", "Жим лежа", "40", "3", "10", "0", "тяжело" },
        { "2", "Присед", "60", "4", "8" }, { "", "Бег", "", "", "", "20" } });
    QString error;
    QVERIFY(TrainingFiles::save(m_profile, "Основная тренировка", *m_plan, &error));
    // Only the exercise name and the four numbers are saved, joined by ";". Marks and notes are
    // dropped, and a missing minutes cell becomes an empty last field.
    QCOMPARE(bytesOf(m_profile + "/training/Основная тренировка.dat"),
        TextFile::encodeLines({ "Жим лежа;40;3;10;0", "Присед;60;4;8;", "Бег;;;;20" }));

    TextGrid loaded(TrainingPlan::headers());
    QCOMPARE(TrainingFiles::load(m_profile, "Основная тренировка", loaded, &error),
        TrainingFiles::LoadOutcome::Loaded);
    // On load, the mark, notes and eighth cells come back empty, making every row eight cells wide
    // again.
    QCOMPARE(loaded.dataRows(),
        QVector<QStringList>({ { "", "Жим лежа", "40", "3", "10", "0", "", "" },
            { "", "Присед", "60", "4", "8", "", "", "" }, { "", "Бег", "", "", "", "20", "", "" } }));

    // A file written by hand in the old code page with a short line.
    QVERIFY(QFile::copy(kFixtures + "training-three.dat", m_profile + "/training/Ноги.dat"));
    // Even with the short line, all three exercises load.
    QCOMPARE(TrainingFiles::load(m_profile, "Ноги", loaded, &error), TrainingFiles::LoadOutcome::Loaded);
    QCOMPARE(column(loaded, PlanColumn::Exercise), QStringList({ "Жим лежа", "Присед", "Бег" }));
    // The third row's minutes still land in the Minutes column.
    QCOMPARE(loaded.cell(3, PlanColumn::Minutes), QStringLiteral("20"));

    // An empty plan is kept as one empty line and comes back as one empty row.
    m_plan->setDataRows({});
    QVERIFY(TrainingFiles::save(m_profile, "Пустая", *m_plan, &error));
    // The exact bytes show lines end with "\r\n".
    QCOMPARE(bytesOf(m_profile + "/training/Пустая.dat"), QByteArray(";;;;\r\n"));
    QCOMPARE(TrainingFiles::load(m_profile, "Пустая", loaded, &error), TrainingFiles::LoadOutcome::Loaded);
    // Header plus one empty data row.
    QCOMPARE(loaded.rows(), 2);
}

void TestTraining::loadOfAMissingTrainingKeepsThePlan()
{
    // The mark "1" lets the test see whether the failed load touched the grid.
    m_plan->setDataRows({ { "1", "Жим лежа", "40" } });
    QString error;
    QCOMPARE(
        TrainingFiles::load(m_profile, "Нет такой", *m_plan, &error), TrainingFiles::LoadOutcome::NoFile);
    QCOMPARE(m_plan->cell(1, PlanColumn::Exercise), QStringLiteral("Жим лежа"));
    QCOMPARE(m_plan->cell(1, PlanColumn::Mark), QStringLiteral("1"));
}

void TestTraining::listAndRemove()
{
    // With no training saved yet, list returns an empty list instead of failing.
    QCOMPARE(TrainingFiles::list(m_profile), QStringList());
    QString error;
    for (const char* name : { "Спина", "Ноги", "Грудь" })
        QVERIFY(TrainingFiles::save(m_profile, name, *m_plan, &error));
    // A .txt file sits in the same folder, but it is not listed, so only .dat files count, named
    // without their extension.
    QVERIFY(TextFile::writeLines(m_profile + "/training/заметки.txt", { "не план" }));
    // Names come back sorted, not in the Спина, Ноги, Грудь order they were saved in.
    QCOMPARE(TrainingFiles::list(m_profile), QStringList({ "Грудь", "Ноги", "Спина" }));
    QVERIFY(TrainingFiles::remove(m_profile, "Ноги", &error));
    QCOMPARE(TrainingFiles::list(m_profile), QStringList({ "Грудь", "Спина" }));
    // Removing what is already gone is not a failure.
    QVERIFY(TrainingFiles::remove(m_profile, "Ноги", &error));
}

void TestTraining::badNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    // Each row is a name NameProblem must reject: parent folder, a bare "..", a leading dot,
    // either slash, a line break, or only spaces.
    QTest::newRow("up a folder") << "../settings";
    QTest::newRow("dots") << "..";
    QTest::newRow("hidden") << ".план";
    QTest::newRow("slash") << "ноги/руки";
    QTest::newRow("backslash") << "ноги\\руки";
    QTest::newRow("line break") << "ноги\nруки";
    QTest::newRow("blank") << "   ";
}

void TestTraining::badNamesAreRefused()
{
    QFETCH(QString, name);
    // The problem text is non-empty and quotes the rejected name.
    QVERIFY(!TrainingFiles::NameProblem(name).isEmpty());
    QVERIFY(TrainingFiles::NameProblem(name).contains(name));
    // Spaces, digits and an inner dot are all accepted.
    QVERIFY(TrainingFiles::NameProblem("Основная тренировка 2.1").isEmpty());
}

void TestTraining::exportWritesHeaderAndColumnsUpToNotes()
{
    // The second row has only a mark, an exercise and a weight.
    m_plan->setDataRows({ { "1", "Жим лежа", "40", "3", "10", "0", "тяжело" }, { "", "Присед", "60" } });
    // The header starts with an empty mark column and ends with notes, giving seven fields. The
    // eighth column is not exported, and missing cells become empty fields.
    QCOMPARE(TrainingPlan::exportLines(*m_plan),
        QStringList({ ";Упражнение;Вес;Подходы;х Раз;Минут;Примечания", "1;Жим лежа;40;3;10;0;тяжело",
            ";Присед;60;;;;" }));

    // What was exported, in either encoding, comes back with marks and notes, and an empty row after it.
    const QString path = m_tmp->filePath("plan.csv");
    // The spreadsheet encoding and the plain line encoding must both import to the same rows.
    for (const QByteArray& bytes : { TextFile::encodeSpreadsheetLines(TrainingPlan::exportLines(*m_plan)),
             TextFile::encodeLines(TrainingPlan::exportLines(*m_plan)) }) {
        QVERIFY(TextFile::writeBytes(path, bytes));
        TextGrid imported(TrainingPlan::headers());
        QString error;
        QVERIFY(TrainingFiles::importPlan(path, imported, &error));
        // Imported rows are full width, and one all-empty row of PlanColumn::Count cells follows
        // them.
        QCOMPARE(imported.dataRows(), m_plan->dataRows() << QStringList(PlanColumn::Count, QString()));
    }
}

void TestTraining::importTakesSevenFieldsAndAddsAnEmptyRow_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QVector<QStringList>>("rows");
    // The all-empty, full-width row that import leaves at the end.
    const QStringList empty(PlanColumn::Count, QString());
    // An eighth field is dropped, missing ones are empty; the first line is always the header.
    QTest::newRow("extra and missing fields")
        << bytesOf(kFixtures + "training-export.csv")
        << QVector<QStringList> { { "1", "Жим лежа", "40", "3", "10", "0", "тяжело", "" },
               { "2", "Присед", "60", "", "", "", "", "" }, empty };
    // A header-only file and an empty file both leave just the empty row, replacing the two old
    // rows.
    QTest::newRow("header only") << QByteArray(";Упражнение\r\n") << QVector<QStringList> { empty };
    QTest::newRow("empty file") << QByteArray() << QVector<QStringList> { empty };
}

void TestTraining::importTakesSevenFieldsAndAddsAnEmptyRow()
{
    QFETCH(QByteArray, content);
    QFETCH(QVector<QStringList>, rows);
    const QString path = m_tmp->filePath("import.csv");
    QVERIFY(TextFile::writeBytes(path, content));
    // Two existing rows that the import must replace, not extend.
    m_plan->setDataRows({ { "1", "Старое" }, { "", "Еще" } });
    QString error;
    QVERIFY(TrainingFiles::importPlan(path, *m_plan, &error));
    QCOMPARE(m_plan->dataRows(), rows);
}

void TestTraining::importOfAnythingLeavesAUsablePlan()
{
    QByteArray noise;
    // Builds 4096 bytes from a fixed formula. Because 37 and 256 share no factor, each run of 256
    // bytes holds every byte value once.
    for (int i = 0; i < 4096; ++i)
        noise.append(char((i * 37 + 11) % 256));
    const QString path = m_tmp->filePath("noise.csv");
    QVERIFY(TextFile::writeBytes(path, noise));
    QString error;
    // Arbitrary bytes still import successfully.
    QVERIFY(TrainingFiles::importPlan(path, *m_plan, &error));
    // At least the header plus the trailing empty row.
    QVERIFY(m_plan->rows() >= 2);
    QCOMPARE(m_plan->rowCells(m_plan->lastRow()), QStringList(PlanColumn::Count, QString()));
    // Whatever came in can be saved and read back unchanged.
    QVERIFY(TrainingFiles::save(m_profile, "Шум", *m_plan, &error));
    TextGrid again(TrainingPlan::headers());
    QCOMPARE(TrainingFiles::load(m_profile, "Шум", again, &error), TrainingFiles::LoadOutcome::Loaded);
    // Only the exercise column is compared, because marks and notes are not saved.
    QCOMPARE(column(again, PlanColumn::Exercise), column(*m_plan, PlanColumn::Exercise));

    // A missing file fails the import, and the error names the file.
    QVERIFY(!TrainingFiles::importPlan(m_tmp->filePath("missing.csv"), *m_plan, &error));
    QVERIFY(error.contains("missing.csv"));
}

QTEST_GUILESS_MAIN(TestTraining)
#include "tst_training.moc"
