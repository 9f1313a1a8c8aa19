#include "shell/ProgramSetup.h"

#include "core/ThemeFiles.h"
#include "shell/Theme.h"

#include <QLocale>

ProgramSetup::ProgramSetup(const QString& programFolder)
    : m_translations(programFolder)
{
    // Numbers and dates follow the program's own conventions, never the system's.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // No application display name: the platform would append it to every window title.
    m_translations.apply(Translations::Russian);
    // Without its theme file the program keeps Qt's plain look and works as well.
    Theme::apply(programFolder, ThemeFiles::DefaultName);
}
