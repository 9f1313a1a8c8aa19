/*
 * Gathers the program icon from each size folder of a hicolor tree, trying icons/hicolor in the
 * program folder and then one level up. Load lets the desktop theme's "zumo" win over these files.
 */
#include "shell/ProgramIcon.h"

#include <QDir>
#include <QFileInfo>

namespace ProgramIcon {

QIcon FromProgramFolder(const QString& programFolder)
{
    const QDir program(programFolder);
    for (const QString& themePath : { QStringLiteral("icons/hicolor"), QStringLiteral("../icons/hicolor") }) {
        const QDir theme(program.filePath(themePath));
        QIcon icon;
        for (const QString& size : theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString file = theme.filePath(size + QLatin1String("/apps/zumo.png"));
            if (QFileInfo(file).isFile())
                icon.addFile(file);
        }
        // A tree with no zumo.png in any size folder gives a null icon, so the next path is tried;
        // both failing returns a null icon.
        if (!icon.isNull())
            return icon;
    }
    return {};
}

QIcon Load(const QString& programFolder)
{
    return QIcon::fromTheme(QStringLiteral("zumo"), FromProgramFolder(programFolder));
}

} // namespace ProgramIcon
