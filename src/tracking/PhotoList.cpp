/*
 * Decides which names in the photo list stand for photos, turns them into paths inside the
 * profile's photo folder, prunes the list after it is read, and picks names for new photos.
 * IsPhotoName is the gate: pathOf returns an empty path for any other name, and settle keeps only
 * rows whose path is non-empty and names an existing file. newName gathers the stems already used
 * by listed rows and by folder entries, then counts up from 1 to the first free one.
 */
#include "tracking/PhotoList.h"

#include "core/DayGrids.h"
#include "core/Folders.h"
#include "core/TextGrid.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace PhotoList {

namespace {

// "05.03.2026 2" of "05.03.2026 2.JPG", compared without regard to case.
QString stem(const QString& name)
{
    // Only the last extension is dropped and the rest is case-folded, so "05.03.2026 2.jpg" and
    // "05.03.2026 2.PNG" give the same stem and block each other.
    return QFileInfo(name).completeBaseName().toCaseFolded();
}

} // namespace

const QStringList& PictureExtensions()
{
    // Built once, on the first call, and shared by every later call.
    static const QStringList extensions
        = { QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp") };
    return extensions;
}

bool IsPhotoName(const QString& name)
{
    // lastIndexOf gives -1 when there is no dot and 0 for a leading dot, so "a.JPG" passes while
    // "jpg" and ".jpg" fail.
    const qsizetype dot = name.lastIndexOf(u'.');
    return Folders::CheckFileName(name) == Folders::NameFault::None && dot > 0
        && PictureExtensions().contains(name.mid(dot + 1), Qt::CaseInsensitive);
}

QString folder(const QString& profileDir)
{
    return QDir(profileDir).filePath(QStringLiteral("photo"));
}

QString pathOf(const QString& folder, const QString& name)
{
    return IsPhotoName(name) ? QDir(folder).filePath(name) : QString();
}

void settle(TextGrid& photos, const QString& folder)
{
    QVector<QStringList> kept;
    // Set by any row with a name, even one dropped below, so a list whose files are all gone stays
    // empty and does not fall back to scanning the folder.
    bool listed = false;
    for (const QStringList& row : photos.dataRows()) {
        const QString name = row.at(PhotoColumn::FileName);
        listed = listed || !name.isEmpty();
        const QString path = pathOf(folder, name);
        if (!path.isEmpty() && QFileInfo(path).isFile())
            kept.append(row);
    }
    if (!listed) {
        const QDir dir(folder);
        // Each pattern is listed by name on its own, so all png files come before the jpg files;
        // the new rows fill only the name cell.
        for (const char* pattern : { "*.png", "*.jpg", "*.jpeg" }) {
            for (const QString& name : dir.entryList({ QLatin1String(pattern) }, QDir::Files, QDir::Name)) {
                if (IsPhotoName(name))
                    kept.append({ QString(), name, QString() });
            }
        }
    }
    // Replaces every data row, so an empty kept leaves the list with no data rows.
    photos.setDataRows(kept);
}

QString newName(const TextGrid& photos, const QString& folder, const QDate& date, const QString& suffix)
{
    const QString prefix = date.toString(QStringLiteral("dd.MM.yyyy")) + u' ';
    QSet<QString> taken;
    // Grid rows start at 1; a row with an empty name adds the empty stem, which no generated name
    // can match.
    for (int row = 1; row < photos.rows(); ++row)
        taken.insert(stem(photos.cell(row, PhotoColumn::FileName)));
    // Any entry starting with the date counts, including hidden, system and directory entries.
    for (const QString& file : QDir(folder).entryList(
             { prefix + u'*' }, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        taken.insert(stem(file));
    int number = 1;
    // With "05.03.2026 1" and "05.03.2026 3" taken, 1 is skipped and the result is "05.03.2026 2."
    // followed by the suffix.
    while (taken.contains(stem(prefix + QString::number(number) + u'.' + suffix)))
        ++number;
    return prefix + QString::number(number) + u'.' + suffix;
}

} // namespace PhotoList
