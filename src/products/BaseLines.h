#pragma once

#include <QString>
#include <QStringList>

// No base a person uses comes near this size (100,000 products take about
// 6 MB); a bigger file is refused before it fills the memory.
constexpr qint64 BaseReadLimit = 16 * 1024 * 1024;

// The lines of a base the program ships and the user extends: the records of
// the scrambled shipped file, sorted without regard to case, followed by the
// lines of the user's own file in file order. A missing file adds nothing;
// one that cannot be read adds a line to errors, made from what it holds
// ("базу упражнений", "ваши упражнения").
QStringList LoadBaseLines(const QString& shippedPath, const QString& shippedWhat, const QString& userPath,
    const QString& userWhat, QStringList* errors);
