#pragma once

#include <QString>

// The look of every window comes from a style sheet of the program folder's
// skins/: colours, fonts and the colours the grids paint.
namespace Theme {

inline const QString DefaultName = QStringLiteral("default");

// Applies skins/<name>.qss to the whole application; returns the error text
// when the file cannot be read (the program then keeps Qt's plain look).
QString apply(const QString& programFolder, const QString& name = DefaultName);

} // namespace Theme
