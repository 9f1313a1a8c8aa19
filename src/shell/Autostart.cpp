#include "shell/Autostart.h"

#include "core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString Autostart::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QLatin1String("/autostart");
}

Autostart::Autostart(const QString& folder, const QString& executable)
    : m_folder(folder)
    , m_executable(executable)
{
}

QString Autostart::entryPath() const
{
    return m_folder + QLatin1String("/ZumoVitu.desktop");
}

bool Autostart::isOn() const
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QStringList lines = TextFile::splitLines(QString::fromUtf8(file.readAll()));
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1String("Exec=")))
            continue;
        QString program = line.mid(5).trimmed();
        if (program.startsWith(u'"'))
            program = program.mid(1, program.indexOf(u'"', 1) - 1);
        return QFileInfo(program).isFile();
    }
    return false;
}

bool Autostart::setOn(bool on)
{
    if (!on)
        return !QFileInfo::exists(entryPath()) || QFile::remove(entryPath());
    QDir().mkpath(m_folder);
    const QString entry
        = QStringLiteral("[Desktop Entry]\nType=Application\nName=ZumoVitu\n"
                         "Comment=Калькулятор калорий Zumo\nExec=\"%1\"\nX-GNOME-Autostart-enabled=true\n")
              .arg(m_executable);
    return TextFile::writeBytes(entryPath(), entry.toUtf8());
}
