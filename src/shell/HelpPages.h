#pragma once

#include <QString>

// Where the program's own help pages are: data/<file> of the program folder,
// or its English copy data/en/<file> when English is the interface language
// and the copy exists.
namespace HelpPages {

QString path(const QString& programFolder, const QString& file, bool english);

} // namespace HelpPages
