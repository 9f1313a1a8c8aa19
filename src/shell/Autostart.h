#pragma once

#include <QString>

// The desktop's autostart entry ZumoVitu.desktop that starts the program at log-in.
class Autostart
{
public:
    static QString defaultFolder();
    Autostart(const QString& folder, const QString& executable);

    // On exactly when the entry exists and names an existing program file.
    bool isOn() const;
    bool setOn(bool on);

private:
    QString entryPath() const;

    QString m_folder;
    QString m_executable;
};
