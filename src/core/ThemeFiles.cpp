/*
 * Lists the theme style sheets in the skins folder and builds their paths and shown names.
 * programFolder is joined as given, so it has to end with a separator.
 */
#include "core/ThemeFiles.h"

#include <QCoreApplication>
#include <QDir>

namespace ThemeFiles {

namespace {
const QString BordersSuffix = QStringLiteral(".borders");
}

QStringList list(const QString& programFolder)
{
    QStringList names;
    const QDir skins(programFolder + QLatin1String("skins"));
    for (const QFileInfo& file : skins.entryInfoList({ QStringLiteral("*.qss") }, QDir::Files, QDir::Name)) {
        const QString name = file.completeBaseName();
        // completeBaseName drops only the last suffix, so "x.borders.qss" yields "x.borders",
        // which is left out as the overlay of theme x.
        if (!name.endsWith(BordersSuffix))
            names.append(name);
    }
    return names;
}

QString sheetPath(const QString& programFolder, const QString& name)
{
    return programFolder + QLatin1String("skins/") + name + QLatin1String(".qss");
}

QString bordersPath(const QString& programFolder, const QString& name)
{
    return programFolder + QLatin1String("skins/") + name + BordersSuffix + QLatin1String(".qss");
}

QString displayName(const QString& name)
{
    // The three shipped themes get translated names; any other name is shown as it stands.
    if (name == DefaultName)
        return QCoreApplication::translate("ThemeFiles", "Светлая");
    if (name == QLatin1String("dark"))
        return QCoreApplication::translate("ThemeFiles", "Темная");
    if (name == QLatin1String("contrast"))
        return QCoreApplication::translate("ThemeFiles", "Контрастная");
    return name;
}

} // namespace ThemeFiles
