#pragma once

#include "core/ProfileSettings.h"
#include "core/UnreadableFile.h"

#include <QDate>
#include <QObject>
#include <QString>

class Prompts;

// The open profile: its name and folder, and what its settings.ini holds.
class Profile : public QObject
{
    Q_OBJECT
public:
    Profile(const QString& userDataRoot, Prompts& prompts, QObject* parent = nullptr);

    QString userDataRoot() const { return m_userDataRoot; }
    QString name() const { return m_name; }
    bool isOpen() const { return !m_name.isEmpty(); }
    // The profile's folder, without a trailing "/".
    QString dir() const { return m_userDataRoot + m_name; }
    QString dayFilePath(const QDate& date) const;

    ProfileSettings settings;
    ProfileSettingsDerived derived;
    // Whether the open profile's settings.ini was read; without it the
    // extended borders stay switched off.
    bool settingsRead() const { return m_settingsRead; }
    // settings.ini when it exists but could not be read: saves go beside it.
    UnreadableFile& settingsFile() { return m_settingsFile; }

    // Creates the folder of a new profile; false when that is impossible.
    bool createFolder(const QString& name);
    // Makes name the open profile and reads its settings.ini; the actions run
    // as their lines are applied.
    void open(const QString& name, const ProfileSettingsActions& actions);
    // Empties the person's fields and closes the profile; the options stay.
    void close();
    // Removes the profile folder and everything in it; the list of the remaining
    // profiles goes to data/profile.ini.
    void remove(const QString& name, const QStringList& remainingProfiles);
    void setTheme(const QString& theme);

signals:
    // A profile was opened; its settings are in place.
    void opened();
    void closed();
    void themeRequested(const QString& name);
    // An option of the settings dialog changed; each part re-reads the options it uses.
    void optionsChanged();

private:
    void readSettings(const ProfileSettingsActions& actions);

    QString m_userDataRoot;
    QString m_name;
    bool m_settingsRead = false;
    UnreadableFile m_settingsFile;
    Prompts& m_prompts;
};
