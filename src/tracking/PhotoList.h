#pragma once

#include <QString>
#include <QStringList>

class QDate;
class TextGrid;

// The rules of the photo list: which names it takes, what the tab shows after
// reading it, and the names of new photos. The list's rows run from the newest
// photo added to the oldest.
namespace PhotoList {

// The pictures a photo may be: png, jpg, jpeg and bmp, in any case.
const QStringList& PictureExtensions();
// Whether a name from the list may stand for a photo: a name that passes the
// file name rule, with a picture extension, so that nothing outside the photo
// folder is ever shown, copied, opened or deleted.
bool IsPhotoName(const QString& name);

// The profile's photo folder.
QString folder(const QString& profileDir);
// The full path of a listed photo; empty for a name that is not a photo name.
QString pathOf(const QString& folder, const QString& name);

// The list as the tab shows it, after the list file was read into photos:
// rows whose name is not a photo name or whose file is missing are dropped.
// When the list gave no photo at all, the folder's png, then jpg, then jpeg
// files are listed instead, without comments.
void settle(TextGrid& photos, const QString& folder);

// The name of a new photo taken on date, copied from a file with the given
// suffix (without the dot): "dd.mm.yyyy n.suffix", with the first number n
// that no listed photo and no file in the folder of that date has, whatever
// its extension.
QString newName(const TextGrid& photos, const QString& folder, const QDate& date, const QString& suffix);

} // namespace PhotoList
