#include "core/TextFile.h"
#include "document/BackupArchive.h"
#include "shell/MainMenu.h"
#include "shell/RestoreBackupDialog.h"
#include "support/FileBytes.h"
#include "support/ShellFixture.h"
#include "support/Widgets.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

const QString kProfile = QStringLiteral("Анна");

// Whole hours on a given day of one fixed month, used for the fixed clock and for backup times.
QDateTime at(int day, int hour)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, 0));
}

} // namespace

// The menu's restore from a backup, on the real main window.
class TestBackupRestore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void chosenBackupIsRestoredAndTheProgramShowsIt();
    void damagedBackupIsRefusedAndNothingChanges();
    void cancelInTheListOrTheQuestionChangesNothing_data();
    void cancelInTheListOrTheQuestionChangesNothing();

private:
    Session& session() { return m_f->window->session(); }
    QString root() const { return m_f->config.userDataRoot; }
    // The file of the day the session has open; its bytes prove a refused or cancelled restore
    // left it untouched.
    QString dayFile() { return session().day().currentDayFile(); }
    // Backups of 12 December at 9:00 (the first save's) and at 10:00 (the
    // day's comment "Утро" and one product of the user's), and the first save
    // of the 13th, which leaves the comment "Вечер" and another product.
    void liveTwoDays();
    // Runs the menu item; the dialog's list is read into listed, row is
    // chosen and, with restore, restored, otherwise the dialog is cancelled.
    void runRestore(int row, bool restore, QStringList* listed = nullptr);
    int backupCount() { return int(BackupArchive::List(root(), kProfile).size()); }

    std::unique_ptr<ShellFixture> m_f;
    QString m_morning;
};

void TestBackupRestore::init()
{
    m_f = std::make_unique<ShellFixture>();
    m_f->loginAs(kProfile);
    QVERIFY(session().profile().isOpen());
    // Prompts from logging in are cleared so liveTwoDays and the tests start from an empty record.
    m_f->prompts.shown.clear();
    liveTwoDays();
}

void TestBackupRestore::cleanup()
{
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(" | ")));
    m_f.reset();
}

void TestBackupRestore::liveTwoDays()
{
    // The fixed clock decides which day is saved and how backups are stamped, so the listed times
    // are known in advance.
    session().clock().setFixed(at(12, 9));
    QVERIFY(TextFile::writeLines(root() + "userbase.csv", { "Сырок;8;23;27;350;" }));
    session().day().DayComment = QStringLiteral("Утро");
    session().day().save();
    const BackupArchive::Outcome made
        = BackupArchive::Make(root(), kProfile, at(12, 10), BackupArchive::Kind::Daily);
    QVERIFY(made.ok);
    m_morning = made.folder;
    session().clock().setFixed(at(13, 20));
    session().day().DayComment = QStringLiteral("Вечер");
    session().day().save();
    QVERIFY(TextFile::writeLines(root() + "userbase.csv", { "Торт;4;20;50;400;" }));
    // Reloading makes the session show the newer user base, so a restore has something to replace.
    session().bases().loadProductBase();
    QCOMPARE(backupCount(), 3);
    QCOMPARE(m_f->prompts.shown, QStringList());
}

void TestBackupRestore::runRestore(int row, bool restore, QStringList* listed)
{
    // The handler is queued before the action is triggered, because the dialog runs modally and
    // the handler must already be waiting when it opens.
    onNextModalDialog<RestoreBackupDialog>(m_f->window.get(), [=](RestoreBackupDialog& dialog) {
        auto* list = namedChild<QListWidget>(&dialog, "backupList");
        for (int i = 0; listed && i < list->count(); ++i)
            listed->append(list->item(i)->text());
        list->setCurrentRow(row);
        // Cancel closes the dialog without a question; restore leads to the question, answered
        // from the prompts queue.
        namedChild<QPushButton>(&dialog, restore ? "restoreChosenButton" : "cancelRestoreButton")->click();
    });
    namedChild<QAction>(m_f->window.get(), "restoreBackupAction")->trigger();
}

void TestBackupRestore::chosenBackupIsRestoredAndTheProgramShowsIt()
{
    // Queues a yes for the question restore asks before it changes anything.
    m_f->prompts.queueAnswer(true);
    QStringList listed;
    runRestore(1, true, &listed);

    // The list runs newest first, so row 1 is the middle backup, the one made explicitly in
    // liveTwoDays.
    QCOMPARE(listed,
        QStringList({ "13.12.2026 20:00 — ежедневная копия", "12.12.2026 10:00 — ежедневная копия",
            "12.12.2026 09:00 — ежедневная копия" }));
    QCOMPARE(m_f->prompts.shown,
        QStringList({ "Восстановить профиль \"Анна\" и общие файлы (свои продукты, порции, рецепты, занятия, "
                      "упражнения и лекарства) из копии от 12.12.2026 10:00?\nНынешние данные сначала будут "
                      "сохранены в новую резервную копию.",
            "Данные восстановлены из копии от 12.12.2026 10:00." }));
    // The program shows the restored day and products, and its next save keeps them.
    QCOMPARE(session().day().DayComment, QStringLiteral("Утро"));
    QCOMPARE(session().bases().Products.UserTable.cell(1, 0), QStringLiteral("Сырок"));
    session().day().save();
    QCOMPARE(TextFile::readLines(dayFile()).lines.value(0), QStringLiteral("Утро"));
    QCOMPARE(bytesOf(root() + "userbase.csv"), bytesOf(m_morning + "shared/userbase.csv"));

    // What was there before the restore is a backup of its own, to go back to.
    const QVector<BackupArchive::Backup> backups = BackupArchive::List(root(), kProfile);
    QCOMPARE(backups.size(), 4);
    // The restore first backed up the current data as kind BeforeRestore; being newest it is
    // listed first and holds the evening comment and the later user base.
    QCOMPARE(backups.first().kind, BackupArchive::Kind::BeforeRestore);
    QCOMPARE(TextFile::readLines(backups.first().folder + "shared/userbase.csv").lines,
        QStringList { "Торт;4;20;50;400;" });
    const QString day = QFileInfo(dayFile()).fileName();
    QCOMPARE(TextFile::readLines(backups.first().folder + "profile/" + day).lines.value(0),
        QStringLiteral("Вечер"));
}

void TestBackupRestore::damagedBackupIsRefusedAndNothingChanges()
{
    // Changes one value in the backup's copy of the user base, so the restore's check reports that
    // file as absent or changed.
    QVERIFY(TextFile::writeLines(m_morning + "shared/userbase.csv", { "Сырок;8;23;27;351;" }));
    const QByteArray day = bytesOf(dayFile());
    runRestore(1, true);
    // Only the damage message is shown and no question was asked, so the backup is checked before
    // the user is asked to confirm.
    QCOMPARE(m_f->prompts.shown,
        QStringList { "Эта резервная копия повреждена, ничего не изменено:\nфайл shared/userbase.csv копии "
                      "отсутствует или изменён" });
    QCOMPARE(bytesOf(dayFile()), day);
    QCOMPARE(TextFile::readLines(root() + "userbase.csv").lines, QStringList { "Торт;4;20;50;400;" });
    QCOMPARE(session().day().DayComment, QStringLiteral("Вечер"));
    // Still three backups: a refused restore makes no BeforeRestore backup.
    QCOMPARE(backupCount(), 3);
}

void TestBackupRestore::cancelInTheListOrTheQuestionChangesNothing_data()
{
    QTest::addColumn<bool>("inTheList");
    QTest::newRow("list") << true;
    QTest::newRow("question") << false;
}

void TestBackupRestore::cancelInTheListOrTheQuestionChangesNothing()
{
    QFETCH(bool, inTheList);
    const QByteArray day = bytesOf(dayFile());
    // Cancelling in the question needs a queued no; cancelling in the list asks nothing.
    if (!inTheList)
        m_f->prompts.queueAnswer(false);
    runRestore(1, !inTheList);
    // One prompt when the question was answered no, none when the list was cancelled, and neither
    // changes the day file, the comment or the backups.
    QCOMPARE(m_f->prompts.shown.size(), inTheList ? 0 : 1);
    QCOMPARE(bytesOf(dayFile()), day);
    QCOMPARE(session().day().DayComment, QStringLiteral("Вечер"));
    QCOMPARE(backupCount(), 3);
}

QTEST_MAIN(TestBackupRestore)
#include "tst_backuprestore.moc"
