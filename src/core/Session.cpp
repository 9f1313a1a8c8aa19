/*
 * Holds the open profile and the open day, and moves them between the text files under the user
 * data root and the grids and fields the tabs read. openProfile reads settings.ini, then the day's
 * file, the product base, the portions and the photo list, and announces each step by a signal the
 * tabs act on. changeDay and leaveProfile save the open day before anything is replaced. Loading a
 * day clears the day's grids first, so a missing file gives an empty day. Saving writes the day
 * file together with the photo list, settings.ini and memo.ini, except a day file whose last read
 * failed.
 */
#include "core/Session.h"

#include "core/DayFile.h"
#include "core/DayGrids.h"
#include "core/FolderTree.h"
#include "core/Folders.h"
#include "core/Numbers.h"
#include "core/Prompts.h"
#include "core/TextFile.h"
#include "core/UserStore.h"

#include <QDir>
#include <QFileInfo>

// The five grids get their column headers here, and Products is built from both folders.
Session::Session(const QString& programFolder, const QString& userDataRoot, UserStore& store,
    Prompts& prompts, QObject* parent)
    : QObject(parent)
    , DiaryGrid(DayGrids::diaryHeaders())
    , BurnerGrid(DayGrids::burnerHeaders())
    , ReadingsGrid(DayGrids::readingHeaders())
    , RemindersGrid(DayGrids::reminderHeaders())
    , PhotoGrid(DayGrids::photoHeaders())
    , Products(programFolder, userDataRoot)
    , m_programFolder(programFolder)
    , m_userDataRoot(userDataRoot)
    , m_store(store)
    , m_prompts(prompts)
{
}

QString Session::dayFilePath(const QDate& date) const
{
    return profileDir() + u'/' + Folders::DayFileName(date);
}

bool Session::createProfileFolder(const QString& name)
{
    // The name is checked before any folder is made, and the shared data folder is created too;
    // false comes from the first step that fails, and the steps after it do not run.
    return Folders::CheckProfileName(name) == Folders::ProfileNameFault::None
        && QDir().mkpath(m_userDataRoot + name) && QDir().mkpath(m_userDataRoot + QLatin1String("data"));
}

void Session::openProfile(const QString& name, const QDate& day)
{
    // The name is set first because profileDir, and so every path below, depends on it.
    m_profileName = name;
    emit basesLoadRequested();
    // Reset before readProfileSettings, which may set it again, so a profile without settings.ini
    // starts from 0 and not from the last profile's value.
    derived.calorieLimitInUse = 0;
    readProfileSettings();
    // The day is opened after the settings because loaddata may overwrite settings.weight with the
    // day's own weight.
    openDay(day);
    loadProductBase();
    loadmeri();
    emit statisticsRefreshRequested();
    loadPhotoList();
    emit profileOpened();
}

void Session::readProfileSettings()
{
    const QString path = profileDir() + QLatin1String("/settings.ini");
    // Cleared before any early return, so it is true only when this profile's file was read and
    // applied.
    settingsRead = false;
    if (!QFileInfo::exists(path))
        return;
    const TextFile::LinesResult file = TextFile::readLines(path);
    if (!file.ok) {
        m_prompts.message(QStringLiteral("Не удалось прочитать настройки профиля: %1").arg(file.error));
        return;
    }
    ProfileSettingsActions actions;
    // The settings parser reports changes through these callbacks, which re-emit them as this
    // object's signals.
    actions.sexChanged = [this] { emit sexChanged(); };
    actions.calorieLimitChanged = [this] { emit calorieLimitChanged(); };
    actions.ownNormReset = [this] { emit ownNormReset(); };
    const ProfileSettingsFile::ApplyResult result
        = ProfileSettingsFile::apply(file.lines, settings, derived, actions);
    // An error text is shown even when the settings were applied; only a result that was not
    // applied stops the signals below.
    if (!result.error.isEmpty())
        m_prompts.message(result.error);
    if (!result.applied)
        return;
    settingsRead = true;
    emit settingsApplied();
    emit normsRecomputeRequested();
    emit themeRequested(settings.theme);
}

void Session::openDay(const QDate& day)
{
    m_currentDay = day;
    m_currentDayFile = dayFilePath(day);
    loaddata(m_currentDayFile);
}

void Session::changeDay(const QDate& day)
{
    // With no profile open, or on the same day, nothing is saved or reloaded.
    if (!hasProfile() || day == m_currentDay)
        return;
    // The save comes before openDay replaces m_currentDayFile, so the edits go to the day they
    // were made on.
    save();
    openDay(day);
    emit statisticsRefreshRequested();
}

double Session::currentWeight() const
{
    const DecimalResult weight = ParseDecimal(settings.weight);
    // A weight that parses to 72.5 gives 72.5; an empty text, one that does not parse, or 0 gives
    // 70.
    return weight.ok && weight.value > 0 ? weight.value : 70.0;
}

void Session::setWeight(const QString& weight)
{
    // Emits only when either field actually changes; both are set together so the two tabs' fields
    // never disagree.
    if (settings.weight == weight && TodayWeight == weight)
        return;
    settings.weight = weight;
    TodayWeight = weight;
    emit weightChanged();
}

void Session::clearDay()
{
    // The photo grid is left alone: its list belongs to the profile and is reloaded only with the
    // profile.
    for (TextGrid* grid : { &DiaryGrid, &BurnerGrid, &ReadingsGrid, &RemindersGrid })
        grid->setDataRows({});
    DayComment.clear();
    WaterToday = 0;
}

void Session::loaddata(const QString& path)
{
    clearDay();
    // Forgotten on each load, so only the file of the latest failed read is kept from being
    // overwritten.
    m_unreadableDayFile.clear();
    emit interfaceTextsRequested();
    emit normsRecomputeRequested();

    // A missing file is an empty day and gives no message.
    if (QFileInfo::exists(path)) {
        const TextFile::LinesResult file = TextFile::readLines(path);
        if (file.ok) {
            const DayFile::Loaded day = DayFile::parse(file.lines, { DiaryGrid, BurnerGrid, ReadingsGrid });
            DayComment = day.comment;
            // A day with an empty weight sets TodayWeight empty but keeps the profile's weight; a
            // non-empty one updates both.
            if (day.hasWeight) {
                TodayWeight = day.weight;
                if (!day.weight.isEmpty())
                    settings.weight = day.weight;
            }
            WaterToday = day.water;
            if (!day.error.isEmpty())
                m_prompts.message(day.error);
        } else {
            // Writing an empty day over a file we could not read would lose it.
            m_unreadableDayFile = path;
            m_prompts.message(
                QStringLiteral("Не удалось прочитать файл дня \"%1\": %2").arg(path, file.error));
        }
    }

    const QString memo = profileDir() + QLatin1String("/memo.ini");
    if (QFileInfo::exists(memo))
        DayFile::parseReminders(TextFile::readLines(memo).lines, RemindersGrid);

    emit diaryRecomputeRequested();
    emit burnerRecomputeRequested();
    emit readingsRecomputeRequested();
    emit remindersRecomputeRequested();
    emit dayLoaded();
}

void Session::loadmeri()
{
    PortionLines.clear();
    // A meri.csv that cannot be read leaves the list empty without a message.
    if (QFileInfo::exists(portionsFile()))
        PortionLines = TextFile::readLines(portionsFile()).lines;
    emit portionsLoaded();
}

void Session::loadPhotoList()
{
    PhotoGrid.setDataRows({});
    const QString list = profileDir() + QLatin1String("/photo/list.txt");
    if (QFileInfo::exists(list))
        DayFile::parsePhotos(TextFile::readLines(list).lines, PhotoGrid);
}

bool Session::savedata(const QString& path)
{
    // The root is made first because profileDir lies under it.
    QDir().mkpath(m_userDataRoot);
    const QString dir = profileDir();
    // Only a profile folder that cannot be created ends the save with false and saveFailed; a
    // failed file write is collected and reported, and the method still returns true.
    if (!QFileInfo(dir).isDir() && !QDir().mkpath(dir)) {
        m_prompts.message(QStringLiteral(
            "Не могу создать папку для профиля \"%1\"\nвозможно не обладаю достаточными правами.")
                              .arg(m_userDataRoot + m_profileName));
        emit saveFailed();
        return false;
    }
    QStringList failed;
    // Each write is tried whatever happened to the earlier ones, and all failures go into one
    // message with native path separators.
    const auto write = [&failed](const QString& file, const QStringList& lines) {
        QString error;
        if (!TextFile::writeLines(file, lines, &error))
            failed.append(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), error));
    };
    // Only the day file can be skipped; the photo list, settings and memo are written in any case.
    if (path != m_unreadableDayFile)
        write(path,
            DayFile::build(DayComment, settings.weight, WaterToday, { DiaryGrid, BurnerGrid, ReadingsGrid }));
    QDir().mkpath(dir + QLatin1String("/photo"));
    write(dir + QLatin1String("/photo/list.txt"), DayFile::photoLines(PhotoGrid));
    write(dir + QLatin1String("/settings.ini"), ProfileSettingsFile::toLines(settings));
    write(dir + QLatin1String("/memo.ini"), DayFile::reminderLines(RemindersGrid));
    if (!failed.isEmpty())
        m_prompts.message(QStringLiteral("Не удалось сохранить данные:\n%1").arg(failed.join(u'\n')));
    return true;
}

void Session::save()
{
    // No file is written before a day is opened, or after leaveProfile has cleared the current
    // day.
    if (!m_currentDayFile.isEmpty() && hasProfile())
        savedata(m_currentDayFile);
}

void Session::saveOnLeave()
{
    if (!hasProfile())
        return;
    // Before any day is opened, today's file by the session clock is written.
    savedata(m_currentDayFile.isEmpty() ? dayFilePath(m_clock.today()) : m_currentDayFile);
}

void Session::leaveProfile()
{
    saveOnLeave();
    // Only these settings are cleared; others, such as the theme, carry over to the next profile.
    for (QString* field : { &settings.name, &settings.height, &settings.weight, &settings.calorieLimit,
             &settings.age, &settings.waterLimit, &settings.goalWeight, &settings.waist, &settings.neck,
             &settings.hips, &settings.email })
        field->clear();
    clearDay();
    PhotoGrid.setDataRows({});
    TodayWeight.clear();
    // Cleared only after saveOnLeave, which needs the name to find the folder.
    m_profileName.clear();
    m_currentDayFile.clear();
    m_currentDay = QDate();
    emit profileCleared();
    emit basesLoadRequested();
    loadProductBase();
    emit normsRecomputeRequested();
    emit burnerRecomputeRequested();
    emit interfaceTextsRequested();
}

void Session::deleteProfile(const QString& name, const QStringList& remainingProfiles)
{
    QDir().mkpath(m_userDataRoot + QLatin1String("data"));
    // The remaining list is written before the name check, so it is updated even when no folder is
    // removed.
    TextFile::writeLines(m_userDataRoot + QLatin1String("data/profile.ini"), remainingProfiles);
    // A name that fails the profile-name check deletes nothing.
    if (Folders::CheckProfileName(name) != Folders::ProfileNameFault::None)
        return;
    const QString folder = m_userDataRoot + name;
    DeleteFolderTree(folder, true, false, true);
    // rmdir removes the folder itself only once it is empty.
    QDir().rmdir(folder);
}

void Session::loadProductBase()
{
    const QString error = Products.loadbase();
    if (!error.isEmpty())
        m_prompts.message(error);
}

bool Session::saveProductBase()
{
    QString error;
    if (!Products.writeUserBase(&error)) {
        // A failed write keeps the edits marked unsaved, so askToSaveProductBase asks again later.
        Products.UserBaseDirty = true;
        m_prompts.message(error);
        return false;
    }
    Products.UserBaseDirty = false;
    m_prompts.message(QStringLiteral("База сохранена."));
    return true;
}

bool Session::askToSaveProductBase()
{
    if (!Products.UserBaseDirty)
        return true;
    if (m_prompts.askOkCancel(
            QStringLiteral("Вы не сохранили внесенные изменения в базу продуктов, сохранить?")))
        return saveProductBase();
    // Cancel drops the edits by reloading both tables and still counts as success.
    discardProductBase();
    return true;
}

void Session::discardProductBase()
{
    Products.UserBaseDirty = false;
    loadProductBase();
}
