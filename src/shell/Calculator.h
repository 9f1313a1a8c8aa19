#pragma once

#include <QString>
#include <QStringList>

// The desktop's calculator: the first of the usual Linux calculators found on
// PATH, started on its own, without a shell.
namespace Calculator {

const QStringList Programs = { QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
    QStringLiteral("galculator"), QStringLiteral("mate-calc"), QStringLiteral("qalculate-gtk"),
    QStringLiteral("qalculate-qt"), QStringLiteral("kalk"), QStringLiteral("xcalc") };

// The full path of the first calculator on PATH, or empty.
QString find();
// Starts the calculator found; false when there is none or it would not start.
bool start();

} // namespace Calculator
