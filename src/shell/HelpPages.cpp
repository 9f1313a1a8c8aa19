/*
 * The folder is joined as given, so programFolder must end with a separator. For example, "prog/"
 * and "0.html" give "prog/data/en/0.html" if that file exists, else "prog/data/0.html".
 */
#include "shell/HelpPages.h"

#include <QFileInfo>

namespace HelpPages {

QString path(const QString& programFolder, const QString& file, bool english)
{
    const QString data = programFolder + QLatin1String("data/");
    if (english) {
        const QString translated = data + QLatin1String("en/") + file;
        if (QFileInfo::exists(translated))
            return translated;
    }
    return data + file;
}

} // namespace HelpPages
