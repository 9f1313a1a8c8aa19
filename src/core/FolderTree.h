#pragma once

#include <QString>

// Deletes everything inside the folder at path; with removeFolder also the
// folder itself. Symbolic links are removed as links and never followed, so
// nothing outside the folder is touched. The result is that of the last step.
bool DeleteFolderTree(const QString& path, bool clearAttributes, bool stopOnFailure, bool removeFolder);
