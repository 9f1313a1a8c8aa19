/*
 * Handles the file side of the photo list: copying a picture into the photo folder and adding its
 * row, saving a copy elsewhere, and deleting a photo together with its row. add checks the
 * extension, then the source file, then the folder, and stops at the first failure with a
 * translated error while leaving the grid unchanged. On success it returns the new file name.
 */
#include "tracking/PhotoFiles.h"

#include "core/DayGrids.h"
#include "core/GridOps.h"
#include "core/TextFile.h"
#include "core/TextGrid.h"
#include "tracking/PhotoList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PhotoFiles {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PhotoFiles)
};

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

Added add(TextGrid& photos, const QString& folder, const QDate& date, const QString& source)
{
    Added added;
    const QFileInfo file(source);
    if (!PhotoList::PictureExtensions().contains(file.suffix(), Qt::CaseInsensitive)) {
        added.error = Texts::tr("Файл \"%1\" не добавлен: подходят только снимки png, jpg, jpeg и bmp.")
                          .arg(shown(source));
        return added;
    }
    if (!file.isFile()) {
        added.error = Texts::tr("Файл \"%1\" не найден.").arg(shown(source));
        return added;
    }
    if (!QDir().mkpath(folder)) {
        added.error = Texts::tr("Не удалось создать папку \"%1\".").arg(shown(folder));
        return added;
    }
    // The name is chosen by PhotoList::newName from the date and the source's extension.
    const QString name = PhotoList::newName(photos, folder, date, file.suffix());
    const QString target = QDir(folder).filePath(name);
    // QFile::copy writes a temporary file first and never replaces an existing one.
    QFile copy(source);
    if (!copy.copy(target)) {
        added.error = Texts::tr("Не удалось скопировать \"%1\" в \"%2\": %3")
                          .arg(shown(source), shown(target), copy.errorString());
        return added;
    }
    // A list without photos is one empty row, which the new photo takes.
    if (!photos.cell(1, PhotoColumn::FileName).isEmpty())
        photos.insertRowBefore(1);
    // Only the file-name cell is filled; the other two start empty.
    photos.setRowCells(1, { QString(), name, QString() });
    added.name = name;
    return added;
}

QString saveAsTarget(const QString& photoName, const QString& chosen)
{
    const QString suffix = QFileInfo(photoName).suffix();
    // Example: "a.JPG" chosen for "x.jpg" stays as it is, while "a" becomes "a.jpg" and "a.png"
    // becomes "a.png.jpg".
    if (QFileInfo(chosen).suffix().compare(suffix, Qt::CaseInsensitive) == 0)
        return chosen;
    return chosen + u'.' + suffix;
}

QString saveCopy(const QString& photoPath, const QString& target)
{
    QString error;
    // Empty text means the copy succeeded.
    if (TextFile::copyFile(photoPath, target, &error))
        return QString();
    return Texts::tr("Не удалось сохранить снимок в \"%1\": %2").arg(shown(target), error);
}

QString remove(TextGrid& photos, int row, const QString& folder)
{
    const QString path = PhotoList::pathOf(folder, photos.cell(row, PhotoColumn::FileName));
    QFile file(path);
    // The row also goes when its file is already gone or it has no path. Only a failed delete of
    // an existing file keeps the row and reports why.
    if (!path.isEmpty() && QFileInfo::exists(path) && !file.remove())
        return Texts::tr("Не удалось удалить снимок \"%1\": %2").arg(shown(path), file.errorString());
    GridDeleteRow(row, photos);
    return QString();
}

} // namespace PhotoFiles
