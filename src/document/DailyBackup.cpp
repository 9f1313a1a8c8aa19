/*
 * Makes at most one backup attempt per profile and day, just before a save, then prunes old
 * backups after a success. It reports the first failure of the run only.
 */
#include "document/DailyBackup.h"

#include "core/Clock.h"
#include "core/Profile.h"
#include "core/Prompts.h"
#include "document/BackupArchive.h"

#include <algorithm>

DailyBackup::DailyBackup(Profile& profile, Clock& clock, Prompts& prompts, QObject* parent)
    : QObject(parent)
    , m_profile(profile)
    , m_clock(clock)
    , m_prompts(prompts)
{
}

void DailyBackup::beforeSave()
{
    const QDate today = m_clock.today();
    // After the first call of a day, even a failed one, later saves do nothing until the day or
    // the profile changes.
    if (!m_profile.isOpen() || (m_triedProfile == m_profile.name() && m_triedDay == today))
        return;
    m_triedProfile = m_profile.name();
    m_triedDay = today;
    const QString root = m_profile.userDataRoot();
    const QVector<BackupArchive::Backup> backups = BackupArchive::List(root, m_profile.name());
    // A backup of either kind made today counts, so a before-restore backup also stands in for the
    // daily one.
    if (std::any_of(backups.begin(), backups.end(),
            [&](const BackupArchive::Backup& backup) { return backup.made.date() == today; }))
        return;
    const BackupArchive::Outcome made
        = BackupArchive::Make(root, m_profile.name(), m_clock.now(), BackupArchive::Kind::Daily);
    if (made.ok) {
        BackupArchive::Prune(root, m_profile.name());
        return;
    }
    // m_failureTold is never cleared, so only the first failure of the run is shown.
    if (m_failureTold)
        return;
    m_failureTold = true;
    m_prompts.message(
        tr("Не удалось сделать ежедневную резервную копию данных:\n%1\n\nДневник сохраняется как "
           "обычно; копию программа попробует сделать при следующем запуске.")
            .arg(made.error));
}
