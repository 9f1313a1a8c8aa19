/*
 * Ties the open profile, its day, the shared bases, norms, daily backup and statistics together.
 * It runs opening, leaving and restoring a profile as fixed sequences of these parts.
 */
#include "document/Session.h"

#include "document/BackupArchive.h"

#include <QCoreApplication>
#include <QLocale>

Session::Session(
    const QString& programFolder, const QString& userDataRoot, UserStore& store, Prompts& prompts)
    : m_programFolder(programFolder)
    , m_store(store)
    , m_prompts(prompts)
    , m_profile(userDataRoot, prompts)
    , m_day(m_profile, prompts)
    , m_bases(programFolder, userDataRoot, prompts)
    , m_norms(m_profile, m_day, prompts)
    , m_burnerDay(m_day, prompts)
    , m_dailyBackup(m_profile, m_clock, prompts)
    , m_statistics(*this)
{
    // Every save of the open day first gives the daily backup its chance.
    connect(&m_day, &OpenDay::aboutToSave, &m_dailyBackup, &DailyBackup::beforeSave);
    m_bases.loadburn();
}

void Session::openProfile(const QString& name, const QDate& day)
{
    // The opening flag stays set for the whole read, and profileRead is emitted once at the end.
    // The day is opened before the product base is loaded.
    m_opening = true;
    m_profile.open(name, m_norms.readingActions());
    m_bases.loadburn();
    m_bases.loadexe();
    m_day.open(day);
    m_bases.loadProductBase();
    m_bases.loadmeri();
    m_day.loadPhotoList();
    m_opening = false;
    emit profileRead();
}

void Session::saveOnLeave()
{
    m_day.saveOnLeave(m_clock.today());
}

void Session::leaveProfile()
{
    // Unsaved work is written before closing, and the bases are then read again with no profile
    // open.
    saveOnLeave();
    m_profile.close();
    m_day.close();
    m_lastFilledDay.setDay(QDate());
    m_measuredNeed.forget();
    m_bases.loadburn();
    m_bases.loadexe();
    m_bases.loadProductBase();
}

QString Session::backupProblem(const QString& folder) const
{
    const QString problem = BackupArchive::Check(folder, m_profile.name());
    if (problem.isEmpty())
        return QString();
    return QCoreApplication::translate("Session", "Эта резервная копия повреждена, ничего не изменено:\n%1")
        .arg(problem);
}

QString Session::restoreBackup(const QString& folder)
{
    const QString name = m_profile.name();
    const QString root = m_profile.userDataRoot();
    // Checked again here: the files may have changed while the person was asked.
    const QString problem = backupProblem(folder);
    if (!problem.isEmpty())
        return problem;
    // The current state is saved and put into a before-restore backup first. If that backup fails,
    // nothing is restored.
    m_day.save();
    const BackupArchive::Outcome kept
        = BackupArchive::Make(root, name, m_clock.now(), BackupArchive::Kind::BeforeRestore);
    if (!kept.ok)
        return QCoreApplication::translate("Session",
            "Не удалось сохранить нынешние данные в резервную копию, поэтому ничего не восстановлено:\n%1")
            .arg(kept.error);
    const BackupArchive::Outcome restored = BackupArchive::Restore(folder, root, name);
    // Whatever the restore did, everything is read again, so that no later save writes the old state back.
    const QDate day = m_day.date();
    m_profile.close();
    m_day.close();
    openProfile(name, day);
    if (!restored.ok)
        return QCoreApplication::translate(
            "Session", "Восстановление прервалось:\n%1\n\nДанные до восстановления сохранены в копии от %2.")
            .arg(restored.error, QLocale::c().toString(m_clock.now(), QStringLiteral("dd.MM.yyyy hh:mm")));
    return QString();
}
