#include "shell/Theme.h"

#include "core/TextFile.h"

#include <QApplication>

namespace Theme {

QString apply(const QString& programFolder, const QString& name)
{
    const TextFile::ReadResult sheet
        = TextFile::readText(programFolder + QLatin1String("skins/") + name + QLatin1String(".qss"));
    if (!sheet.ok)
        return sheet.error;
    qApp->setStyleSheet(sheet.text);
    return QString();
}

} // namespace Theme
