#include "shell/Autostart.h"

#include "core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The Exec key holds the program quoted as one argument: inside the quotes a backslash
// guards " ` $ and itself; the key being a string value, every backslash is then doubled,
// and a percent sign is doubled so that it is not taken for a field code.
QString execValue(const QString& program)
{
    QString argument;
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            argument += u'\\';
        argument += c;
    }
    argument.replace(u'\\', QLatin1String("\\\\")).replace(u'%', QLatin1String("%%"));
    return u'"' + argument + u'"';
}

// Undoes one level of backslashes: "\x" becomes "x".
QString unescaped(const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\\' && i + 1 < text.size())
            ++i;
        plain += text.at(i);
    }
    return plain;
}

// The program an Exec value names: its first argument, quoted or not.
QString programOfExec(const QString& value)
{
    QString argument = unescaped(value).replace(QLatin1String("%%"), QLatin1String("%"));
    if (!argument.startsWith(u'"'))
        return argument.section(u' ', 0, 0);
    qsizetype close = 1;
    while (close < argument.size() && argument.at(close) != u'"')
        close += argument.at(close) == u'\\' ? 2 : 1;
    return unescaped(argument.mid(1, close - 1));
}

} // namespace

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
        return QFileInfo(programOfExec(line.mid(5).trimmed())).isFile();
    }
    return false;
}

bool Autostart::setOn(bool on)
{
    if (!on)
        return !QFileInfo::exists(entryPath()) || QFile::remove(entryPath());
    QDir().mkpath(m_folder);
    const QString entry = QStringLiteral(
        "[Desktop Entry]\nType=Application\nName=ZumoVitu\n"
        "Comment=Калькулятор калорий Zumo\nIcon=zumo\nExec=%1\nX-GNOME-Autostart-enabled=true\n")
                              .arg(execValue(m_executable));
    return TextFile::writeBytes(entryPath(), entry.toUtf8());
}
