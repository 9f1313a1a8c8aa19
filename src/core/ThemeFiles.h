#pragma once

#include <QString>
#include <QStringList>

// The window themes of the program folder: skins/<name>.qss is a theme, and
// skins/<name>.borders.qss, when present, its extended borders, a second sheet
// laid over the first.
namespace ThemeFiles {

inline const QString DefaultName = QStringLiteral("default");

// The names of the themes, without ".qss", in name order; border sheets are no themes.
QStringList list(const QString& programFolder);
QString sheetPath(const QString& programFolder, const QString& name);
QString bordersPath(const QString& programFolder, const QString& name);
// How the list shows a theme: the shipped themes by a translated name, others by their file's.
QString displayName(const QString& name);

} // namespace ThemeFiles
