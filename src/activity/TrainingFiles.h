#pragma once

#include <QString>
#include <QStringList>

class TextGrid;

// The training plans a profile keeps, one file per name in its training
// folder, and the import of an exported plan.
namespace TrainingFiles {

// The profile's training folder, ending in "/".
QString folder(const QString& profileDir);
// Empty when name can name a training file inside the folder; otherwise what the user is told.
QString NameProblem(const QString& name);
// The names of the saved trainings, without ".dat".
QStringList list(const QString& profileDir);

// Writes the plan under name, replacing a file of that name.
bool save(const QString& profileDir, const QString& name, const TextGrid& plan, QString* error);
enum class LoadOutcome { Loaded, NoFile, Failed };
// Replaces the plan with the training of that name; without such a file the plan stays.
LoadOutcome load(const QString& profileDir, const QString& name, TextGrid& plan, QString* error);
bool remove(const QString& profileDir, const QString& name, QString* error);

// Replaces the plan with the rows of an exported file. A file that is too big
// or not text leaves the plan as it was.
bool importPlan(const QString& path, TextGrid& plan, QString* error);

} // namespace TrainingFiles
