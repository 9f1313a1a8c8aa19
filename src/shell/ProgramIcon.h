#pragma once

#include <QIcon>
#include <QString>

// The program's icon for its windows, the task bar and the tray.
namespace ProgramIcon {

// The PNG sizes of the icon in the hicolor layout kept with the program's data: icons/
// beside data/ in a build tree or portable copy, share/icons/ beside share/zumo/ once
// installed. Null when there are none.
QIcon FromProgramFolder(const QString& programFolder);
// The icon theme's "zumo" when the desktop has it installed, else the program's own files.
QIcon Load(const QString& programFolder);

} // namespace ProgramIcon
