#pragma once

#include <QDate>
#include <QObject>
#include <QString>

class Clock;
class Profile;
class Prompts;

// The first save of each day first backs the open profile up (BackupArchive),
// and keeps the last 14 days and 12 months of backups. A backup never stops
// the save: a failure is told once while the program runs, and the next run
// tries again.
class DailyBackup : public QObject
{
    Q_OBJECT
public:
    DailyBackup(Profile& profile, Clock& clock, Prompts& prompts, QObject* parent = nullptr);

    // Called before every save of the day.
    void beforeSave();

private:
    Profile& m_profile;
    Clock& m_clock;
    Prompts& m_prompts;
    // The profile and day the backup was made or tried for.
    QString m_triedProfile;
    QDate m_triedDay;
    bool m_failureTold = false;
};
