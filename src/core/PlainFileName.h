#pragma once

#include <QString>
#include <QStringList>

// Whether a name read from a file can only mean a file directly inside the
// folder it is looked up in: not empty, no folder separator, not "." or "..",
// no leading "." and no control characters. Names that pass are safe to join
// to a folder and then show, copy, open or delete.
bool IsPlainFileName(const QString& name);
// The same, and the name ends in "." and one of the extensions (given without
// the dot), in any case.
bool IsPlainFileName(const QString& name, const QStringList& extensions);
