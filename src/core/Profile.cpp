/*
 * Holds the open profile's name and settings. open reads settings.ini through an UnreadableFile
 * guard and applies its lines; close empties the person's fields; remove rewrites the profile list
 * and deletes the folder. Names are appended directly to m_userDataRoot to build paths.
 */
#include "core/Profile.h"

#include "core/FolderTree.h"
#include "core/Folders.h"
#include "core/Prompts.h"
#include "core/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

Profile::Profile(const QString& userDataRoot, Prompts& prompts, QObject* parent)
    : QObject(parent)
    , m_userDataRoot(userDataRoot)
    , m_prompts(prompts)
{
}

QString Profile::dayFilePath(const QDate& date) const
{
    return dir() + u'/' + Folders::DayFileName(date);
}

bool Profile::createFolder(const QString& name)
{
    // The name check runs first, so mkpath is reached only with an accepted name. The shared data
    // folder is created as well.
    return Folders::CheckProfileName(name) == Folders::NameFault::None
        && QDir().mkpath(m_userDataRoot + name) && QDir().mkpath(m_userDataRoot + QLatin1String("data"));
}

void Profile::open(const QString& name, const ProfileSettingsActions& actions)
{
    // The name must be set before readSettings, because dir() builds the settings path from it.
    // The limit in use is reset so that a file which is not applied leaves 0.
    m_name = name;
    derived.calorieLimitInUse = 0;
    readSettings(actions);
    emit opened();
}

void Profile::readSettings(const ProfileSettingsActions& actions)
{
    const UnreadableFile::Read file = m_settingsFile.read(dir() + QLatin1String("/settings.ini"));
    m_settingsRead = false;
    if (!file.message.isEmpty())
        m_prompts.message(file.message);
    ProfileSettingsFile::ApplyResult result;
    if (!file.lines.isEmpty())
        result = ProfileSettingsFile::apply(file.lines, settings, derived, actions);
    if (!result.error.isEmpty())
        m_prompts.message(result.error);
    // The guard is settled with the lines the current settings would save, whether or not the file
    // was applied.
    m_settingsFile.settle(ProfileSettingsFile::toLines(settings));
    if (!result.applied)
        return;
    m_settingsRead = true;
    emit themeRequested(settings.theme);
}

void Profile::close()
{
    for (QString* field : { &settings.name, &settings.height, &settings.weight, &settings.calorieLimit,
             &settings.age, &settings.waterLimit, &settings.goalWeight, &settings.waist, &settings.neck,
             &settings.hips, &settings.email })
        field->clear();
    m_name.clear();
    m_settingsFile.clear();
    emit closed();
}

void Profile::remove(const QString& name, const QStringList& remainingProfiles)
{
    QDir().mkpath(m_userDataRoot + QLatin1String("data"));
    // The list is written before the name check, so it is updated even when the folder is left in
    // place.
    TextFile::writeLines(m_userDataRoot + QLatin1String("data/profile.ini"), remainingProfiles);
    if (Folders::CheckProfileName(name) != Folders::NameFault::None)
        return;
    const QString folder = m_userDataRoot + name;
    DeleteFolderTree(folder, true, false, true);
    QDir().rmdir(folder);
}

void Profile::setTheme(const QString& theme)
{
    settings.theme = theme;
    emit themeRequested(theme);
}
