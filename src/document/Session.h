#pragma once

#include "activity/BurnerDay.h"
#include "core/Clock.h"
#include "core/LanguageFile.h"
#include "core/OpenDay.h"
#include "core/Profile.h"
#include "document/Bases.h"
#include "document/DailyBackup.h"
#include "document/LastFilledDay.h"
#include "document/PeriodStatistics.h"
#include "norms/NormsModel.h"
#include "stats/MeasuredNeed.h"

#include <QDate>
#include <QObject>
#include <QString>

class Prompts;
class UserStore;
class VendorService;

// What the program works on while it runs: the folders, the open profile, the
// open day, the shared bases and what is computed from them. The main window
// creates one and hands it to every tab; each part announces its own changes.
class Session : public QObject
{
    Q_OBJECT
public:
    Session(const QString& programFolder, const QString& userDataRoot, UserStore& store, Prompts& prompts);

    QString programFolder() const { return m_programFolder; }
    QString userDataRoot() const { return m_profile.userDataRoot(); }

    Profile& profile() { return m_profile; }
    OpenDay& day() { return m_day; }
    Bases& bases() { return m_bases; }
    NormsModel& norms() { return m_norms; }
    BurnerDay& burnerDay() { return m_burnerDay; }
    LastFilledDay& lastFilledDay() { return m_lastFilledDay; }
    MeasuredNeed& measuredNeed() { return m_measuredNeed; }
    PeriodStatistics& statistics() { return m_statistics; }

    UserStore& store() { return m_store; }
    Prompts& prompts() { return m_prompts; }
    Clock& clock() { return m_clock; }
    // The client of the vendor's web service; the shell hands it in, since it needs the network.
    VendorService& vendor() { return *m_vendor; }
    void setVendor(VendorService* vendor) { m_vendor = vendor; }
    // The per-user store's "language": 0 Russian, 1 English.
    int languageIndex = 0;
    // The texts of the chosen language file, read when the language is chosen.
    LanguageFile& language() { return m_language; }

    // Opens the named profile on the given day: its settings, the day and the bases.
    void openProfile(const QString& name, const QDate& day);
    // True while openProfile reads one part after another. What is computed
    // from several of them can wait for profileRead() and be computed once.
    bool isOpening() const { return m_opening; }
    // Saves the open day and empties everything the profile filled in, for a switch of profile.
    void leaveProfile();
    // The save on leaving a profile or closing: the open day, or today's file.
    void saveOnLeave();
    // Saves the day, backs the present state up and makes the profile and the
    // shared files what the backup holds, then reads them all again. Empty when
    // it was restored, else what to tell the person.
    QString restoreBackup(const QString& folder);
    // Empty when the backup of the open profile in folder is whole, else what to tell the person.
    QString backupProblem(const QString& folder) const;

signals:
    // openProfile has read every part of the profile and its day.
    void profileRead();

private:
    QString m_programFolder;
    UserStore& m_store;
    Prompts& m_prompts;
    Clock m_clock;
    Profile m_profile;
    OpenDay m_day;
    Bases m_bases;
    NormsModel m_norms;
    BurnerDay m_burnerDay;
    LastFilledDay m_lastFilledDay;
    DailyBackup m_dailyBackup;
    MeasuredNeed m_measuredNeed;
    VendorService* m_vendor = nullptr;
    LanguageFile m_language;
    bool m_opening = false;
    // Last: it follows the parts above.
    PeriodStatistics m_statistics;
};
