#pragma once

#include <QString>

class QDate;
class TextGrid;

// What the photo list's actions do with the files in the photo folder. Each
// returns what to tell the user when it could not do its job, and leaves the
// list as it was then.
namespace PhotoFiles {

struct Added
{
    // The new photo's name in the folder; empty when nothing was added.
    QString name;
    QString error;
};

// Copies source into the photo folder as a new photo taken on date and puts
// its row on top of the list. Only pictures of the list's extensions are
// taken; an existing file is never written over.
Added add(TextGrid& photos, const QString& folder, const QDate& date, const QString& source);

// Where "Сохранить как" writes: the chosen file, with the photo's extension
// appended when the chosen one differs.
QString saveAsTarget(const QString& photoName, const QString& chosen);
// Writes a copy of the photo to target, replacing a file there in one step.
QString saveCopy(const QString& photoPath, const QString& target);

// Deletes the photo of a grid row and the row. A file that is already gone
// only loses its row; a name that is not a photo name never touches a file.
QString remove(TextGrid& photos, int row, const QString& folder);

} // namespace PhotoFiles
