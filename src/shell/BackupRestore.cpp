/*
 * Restores the open profile from a chosen backup, one step after another. It stops when no profile
 * is open or the product bases stay unsaved. It saves the day, then lists the backups and reports
 * when there are none. It shows RestoreBackupDialog and checks the chosen folder with
 * Session::backupProblem. It asks for confirmation, naming the backup's time, and then hands the
 * folder to Session::restoreBackup, whose error text, if any, replaces the success message.
 */
#include "shell/BackupRestore.h"

#include "core/Prompts.h"
#include "document/BackupArchive.h"
#include "document/Session.h"
#include "products/ProductBaseSaving.h"
#include "shell/RestoreBackupDialog.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Exists only to give the free function below tr() with the translation context BackupRestore.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(BackupRestore)
};

} // namespace

bool RestoreFromBackup(Session& session, QWidget* parent)
{
    Prompts& prompts = session.prompts();
    if (!session.profile().isOpen() || !ProductBaseSaving::askToSave(session.bases(), prompts))
        return false;
    // The first save of a day makes that day's backup, so today's state is among those offered.
    session.day().save();
    const QString profile = session.profile().name();
    const QVector<BackupArchive::Backup> backups = BackupArchive::List(session.userDataRoot(), profile);
    if (backups.isEmpty()) {
        prompts.message(
            Texts::tr("Резервных копий профиля \"%1\" пока нет: копия делается при первом сохранении "
                      "каждого дня.")
                .arg(profile));
        return false;
    }
    RestoreBackupDialog dialog(backups, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const BackupArchive::Backup chosen = dialog.chosen();
    const QString problem = session.backupProblem(chosen.folder);
    if (!problem.isEmpty()) {
        prompts.message(problem);
        return false;
    }
    // The C locale keeps the day.month.year hours:minutes text the same whatever the system's
    // locale is.
    const QString when = QLocale::c().toString(chosen.made, QStringLiteral("dd.MM.yyyy hh:mm"));
    if (!prompts.askOkCancel(
            Texts::tr("Восстановить профиль \"%1\" и общие файлы (свои продукты, порции, рецепты, "
                      "занятия, упражнения и лекарства) из копии от %2?\nНынешние данные сначала будут "
                      "сохранены в новую резервную копию.")
                .arg(profile, when)))
        return false;
    const QString error = session.restoreBackup(chosen.folder);
    prompts.message(error.isEmpty() ? Texts::tr("Данные восстановлены из копии от %1.").arg(when) : error);
    // True whenever restoreBackup ran, whether it returned an error text or not; every earlier
    // exit returns false.
    return true;
}
