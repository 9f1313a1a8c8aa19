#pragma once

#include "activity/ActivityBase.h"
#include "activity/ExerciseBase.h"
#include "core/Clock.h"
#include "core/ProfileSettings.h"
#include "core/TextGrid.h"
#include "norms/Norms.h"
#include "products/ProductBase.h"

#include <QDate>
#include <QObject>
#include <QSet>
#include <QString>

class Prompts;
class UserStore;
class VendorService;

// What the program knows while it runs: the folders, the open profile, the
// open day in its grids and the profile's settings. The main window creates
// one and hands it to every tab; tabs talk to each other through its signals.
class Session : public QObject
{
    Q_OBJECT
public:
    Session(const QString& programFolder, const QString& userDataRoot, UserStore& store, Prompts& prompts,
        QObject* parent = nullptr);

    QString programFolder() const { return m_programFolder; }
    QString userDataRoot() const { return m_userDataRoot; }
    QString profileName() const { return m_profileName; }
    bool hasProfile() const { return !m_profileName.isEmpty(); }
    // The profile's folder, without a trailing "/".
    QString profileDir() const { return m_userDataRoot + m_profileName; }
    QString dayFilePath(const QDate& date) const;
    QString currentDayFile() const { return m_currentDayFile; }
    QDate currentDay() const { return m_currentDay; }

    UserStore& store() { return m_store; }
    Prompts& prompts() { return m_prompts; }
    Clock& clock() { return m_clock; }
    // The client of the vendor's web service; the shell hands it in, since it needs the network.
    VendorService& vendor() { return *m_vendor; }
    void setVendor(VendorService* vendor) { m_vendor = vendor; }

    TextGrid DiaryGrid;
    TextGrid BurnerGrid;
    TextGrid ReadingsGrid;
    TextGrid RemindersGrid;
    TextGrid PhotoGrid;
    QString DayComment;
    int WaterToday = 0;
    // The Meals tab's today's-weight field.
    QString TodayWeight;
    // The day's burned kcal: the sum of the burner's kcal column.
    double BurnedKcal = 0;
    // The weight the norms and the burner compute with: the profile's weight,
    // 70 when that is 0 or not a number.
    double currentWeight() const;
    Norms norms;
    // The Meals tab's today's weight and the Profile tab's weight are one value:
    // either field sets both and the other field follows.
    void setWeight(const QString& weight);

    ProfileSettings settings;
    ProfileSettingsDerived derived;
    // Whether the open profile's settings.ini was read; without it the
    // extended borders stay switched off.
    bool settingsRead = false;
    int languageIndex = 0;

    ProductBase Products;
    // The burner's activities and the training plans' exercises.
    ActivityBase Activities;
    ExerciseBase Exercises;
    // Reloads both product tables; a file that exists but cannot be read is reported.
    void loadProductBase();
    // Writes the user's products to userbase.csv and says so. False when that failed;
    // the edits then stay marked as unsaved.
    bool saveProductBase();
    // Asked before unsaved edits of the user's products could be lost: OK saves
    // them, Cancel reloads the tables. False when the save failed.
    bool askToSaveProductBase();
    // Forgets unsaved edits of the user's products by loading both tables again.
    void discardProductBase();

    // Lower-case names of the products in the day files the statistics last
    // scanned; the diary's lookup lifts them to the top.
    QSet<QString> EatenProducts;
    // The lookup's list for an empty product field, built once from EatenProducts.
    QVector<QStringList> RecentProducts;

    // The lines of meri.csv: household portions shared by all profiles.
    QStringList PortionLines;
    void loadmeri();
    QString portionsFile() const { return m_userDataRoot + QLatin1String("meri.csv"); }

    // Creates the folder of a new profile; false when that is impossible.
    bool createProfileFolder(const QString& name);
    // Opens the named profile on the given day: its settings, the day and the bases.
    void openProfile(const QString& name, const QDate& day);
    // Saves the open day and empties everything the profile filled in, for a switch of profile.
    void leaveProfile();
    // Removes the profile folder and everything in it; the list of the remaining
    // profiles goes to data/profile.ini.
    void deleteProfile(const QString& name, const QStringList& remainingProfiles);

    // Makes day the current day and loads its file.
    void openDay(const QDate& day);
    // The day pickers' move to another day: the open day is saved first, so
    // nothing pasted or cut since the last save is lost.
    void changeDay(const QDate& day);
    void loaddata(const QString& path);
    // Writes the day to path and, in the same run, the photo list, settings.ini
    // and memo.ini. False when the profile folder cannot be created.
    bool savedata(const QString& path);
    // The save command: the current day, when there is one.
    void save();
    // The save on leaving a profile or closing: the current day, or today's file.
    void saveOnLeave();

signals:
    void dayLoaded();
    // BurnedKcal changed; the diary balance follows.
    void burnedChanged();
    // norms changed; the diary's gauges and totals follow.
    void normsChanged();
    void weightChanged();
    // The Meals tab asks for the own-norm dialog, which the Profile tab owns.
    void ownNormDialogRequested();
    void profileOpened();
    void profileCleared();
    // Recomputations owned by the tabs.
    void diaryRecomputeRequested();
    void burnerRecomputeRequested();
    void readingsRecomputeRequested();
    void remindersRecomputeRequested();
    void normsRecomputeRequested();
    void interfaceTextsRequested();
    void basesLoadRequested();
    void statisticsRefreshRequested();
    // The portion lists of the diary and the mixer refill from PortionLines.
    void portionsLoaded();
    void settingsApplied();
    void themeRequested(const QString& name);
    void sexChanged();
    void calorieLimitChanged();
    void ownNormReset();
    // The profile folder could not be created on a save; the program has to end.
    void saveFailed();

private:
    void readProfileSettings();
    void loadPhotoList();
    void clearDay();

    QString m_programFolder;
    QString m_userDataRoot;
    QString m_profileName;
    QString m_currentDayFile;
    QString m_unreadableDayFile;
    QDate m_currentDay;
    UserStore& m_store;
    Prompts& m_prompts;
    Clock m_clock;
    VendorService* m_vendor = nullptr;
};
