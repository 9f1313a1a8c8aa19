/*
 * Exercises PhotoFiles against a fresh temporary directory. add copies a source picture into the
 * photo folder under a date-numbered name and puts its row at the top of the grid, saveAsTarget
 * picks the export path, saveCopy writes over an export target, and remove deletes a listed file
 * together with its row. Before each test, init builds a new temporary directory, a folder path
 * from PhotoList::folder, a camera source holding "first" and an empty grid. Whole row vectors are
 * compared, so each check also proves that no other row or cell changed.
 */
#include "core/DayGrids.h"
#include "core/TextGrid.h"
#include "support/FileBytes.h"
#include "tracking/PhotoFiles.h"
#include "tracking/PhotoList.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every add below uses this date, so new names take the form "05.03.2026 n" followed by the
// source's extension.
const QDate kDate(2026, 3, 5);

// Names the failure each row of addRefusesWhatItCannotKeep sets up before it calls add.
enum class Trouble { NotAPicture, NoSuchFile, FolderIsAFile, CopyFails };

} // namespace

// Lets Trouble serve as the type of a QTest data column.
Q_DECLARE_METATYPE(Trouble)

namespace {

// Creates or truncates the file and writes the bytes. A failed QVERIFY returns only from this
// helper, so the test is marked failed but the caller keeps running.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestPhotoFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void addCopiesAndPutsTheNewestOnTop();
    void addNeverWritesOverAFile();
    void addRefusesWhatItCannotKeep_data();
    void addRefusesWhatItCannotKeep();
    void saveAsTargetKeepsThePhotosExtension_data();
    void saveAsTargetKeepsThePhotosExtension();
    void saveCopyReplacesOrSaysWhy();
    void removeDeletesOnlyInsideTheFolder();

private:
    // Held by pointer so that init can replace it for each test; replacing it removes the previous
    // temporary directory.
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_folder;
    QString m_source;
    // Grid rows count from 1 for data: the first data row is cell row 1, its second cell is the
    // file name and its third is the comment.
    TextGrid m_photos { PhotoColumn::Count };
};

// Runs before each test function, so no test sees files or rows left by another.
void TestPhotoFiles::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    // Only the path is taken here; the folder itself does not exist until an add or a test creates
    // it.
    m_folder = PhotoList::folder(m_tmp->path());
    m_source = m_tmp->filePath("camera/IMG_0001.jpg");
    // QFile does not create missing parent directories, so the camera directory is made before the
    // source is written.
    QDir().mkpath(m_tmp->filePath("camera"));
    write(m_source, "first");
    // m_photos is not rebuilt between tests, so its rows are emptied here.
    m_photos.setDataRows({});
}

void TestPhotoFiles::addCopiesAndPutsTheNewestOnTop()
{
    // The folder is made by the first photo.
    const PhotoFiles::Added first = PhotoFiles::add(m_photos, m_folder, kDate, m_source);
    QCOMPARE(first.error, QString());
    QCOMPARE(first.name, QStringLiteral("05.03.2026 1.jpg"));
    QCOMPARE(m_photos.dataRows(), QVector<QStringList>({ { "", "05.03.2026 1.jpg", "" } }));

    m_photos.setCell(1, PhotoColumn::Comment, "до");
    const QString second = m_tmp->filePath("camera/IMG_0002.JPG");
    write(second, "second");
    // The suffix keeps the source's case: IMG_0002.JPG becomes "05.03.2026 2.JPG", and the new row
    // goes above the older one, which keeps its comment "до".
    QCOMPARE(PhotoFiles::add(m_photos, m_folder, kDate, second).name, QStringLiteral("05.03.2026 2.JPG"));
    QCOMPARE(m_photos.dataRows(),
        QVector<QStringList>({ { "", "05.03.2026 2.JPG", "" }, { "", "05.03.2026 1.jpg", "до" } }));
    QCOMPARE(bytesOf(m_folder + "/05.03.2026 1.jpg"), QByteArray("first"));
    QCOMPARE(bytesOf(m_folder + "/05.03.2026 2.JPG"), QByteArray("second"));
    // The source stays where it was.
    QCOMPARE(bytesOf(m_source), QByteArray("first"));
}

// The number is chosen from listed names and existing files together. Here 1 is unlisted but its
// file exists and 2 is listed, so the first free number is 3, and the existing files are not
// overwritten.
void TestPhotoFiles::addNeverWritesOverAFile()
{
    // 1 and 2 were added, then 1 was deleted from the list but its file stayed,
    // and 2 is listed: the new photo gets 3, and both files keep their pictures.
    QDir().mkpath(m_folder);
    write(m_folder + "/05.03.2026 1.jpg", "kept one");
    write(m_folder + "/05.03.2026 2.jpg", "kept two");
    m_photos.setDataRows({ { "", "05.03.2026 2.jpg", "" } });
    const PhotoFiles::Added added = PhotoFiles::add(m_photos, m_folder, kDate, m_source);
    QCOMPARE(added.name, QStringLiteral("05.03.2026 3.jpg"));
    QCOMPARE(bytesOf(m_folder + "/05.03.2026 1.jpg"), QByteArray("kept one"));
    QCOMPARE(bytesOf(m_folder + "/05.03.2026 2.jpg"), QByteArray("kept two"));
    QCOMPARE(bytesOf(m_folder + "/05.03.2026 3.jpg"), QByteArray("first"));
}

// Each row pairs a setup with a text the returned error must contain.
void TestPhotoFiles::addRefusesWhatItCannotKeep_data()
{
    QTest::addColumn<Trouble>("trouble");
    QTest::addColumn<QString>("error");

    QTest::newRow("not a picture extension")
        << Trouble::NotAPicture << "подходят только снимки png, jpg, jpeg и bmp";
    QTest::newRow("no such file") << Trouble::NoSuchFile << "не найден";
    QTest::newRow("folder is a file") << Trouble::FolderIsAFile << "Не удалось создать папку";
    // A folder nobody can write into, root included.
    QTest::newRow("copy fails") << Trouble::CopyFails << "Не удалось скопировать";
}

// Whatever the failure, add must return an empty name and leave the grid's single existing row
// exactly as it was.
void TestPhotoFiles::addRefusesWhatItCannotKeep()
{
    QFETCH(Trouble, trouble);
    QFETCH(QString, error);
    QString source = m_source;
    if (trouble == Trouble::NotAPicture) {
        // A .gif extension is refused by name, before its content matters; the message lists the
        // extensions that are accepted.
        source = m_tmp->filePath("camera/anim.gif");
        write(source, "GIF89a");
    } else if (trouble == Trouble::NoSuchFile) {
        source = m_tmp->filePath("camera/gone.jpg");
    } else if (trouble == Trouble::FolderIsAFile) {
        // A plain file sits where the folder should be, so the folder cannot be created.
        write(m_folder, "not a folder");
    } else if (trouble == Trouble::CopyFails) {
        // Turns the folder path into a symbolic link, so an existing folder is found but the copy
        // into it fails.
        QVERIFY(QFile::link("/proc/self", m_folder));
    }
    m_photos.setDataRows({ { "", "04.03.2026 1.jpg", "вчера" } });
    const QVector<QStringList> before = m_photos.dataRows();

    const PhotoFiles::Added added = PhotoFiles::add(m_photos, m_folder, kDate, source);
    QCOMPARE(added.name, QString());
    // On failure, the actual error text is printed.
    QVERIFY2(added.error.contains(error), qPrintable(added.error));
    QCOMPARE(m_photos.dataRows(), before);
}

// The chosen path is kept when its suffix matches the photo's in any letter case; otherwise the
// photo's suffix is appended, so "front.jpg" for a .png photo becomes "front.jpg.png". The dot in
// "a.b" belongs to a folder name, so "front" counts as having no suffix and gets ".bmp".
void TestPhotoFiles::saveAsTargetKeepsThePhotosExtension_data()
{
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("target");

    QTest::newRow("same extension") << "05.03.2026 1.jpg"
                                    << "/home/a/front.jpg"
                                    << "/home/a/front.jpg";
    QTest::newRow("same extension, other case") << "05.03.2026 1.jpg"
                                                << "/home/a/front.JPG"
                                                << "/home/a/front.JPG";
    QTest::newRow("no extension") << "05.03.2026 1.jpg"
                                  << "/home/a/front"
                                  << "/home/a/front.jpg";
    QTest::newRow("other extension") << "05.03.2026 1.png"
                                     << "/home/a/front.jpg"
                                     << "/home/a/front.jpg.png";
    QTest::newRow("dot in a folder name") << "05.03.2026 1.bmp"
                                          << "/home/a.b/front"
                                          << "/home/a.b/front.bmp";
}

void TestPhotoFiles::saveAsTargetKeepsThePhotosExtension()
{
    QFETCH(QString, photo);
    QFETCH(QString, chosen);
    QFETCH(QString, target);
    QCOMPARE(PhotoFiles::saveAsTarget(photo, chosen), target);
}

// saveCopy returns an empty string on success and a message on failure, and it replaces an
// existing file, here "older picture" with "first".
void TestPhotoFiles::saveCopyReplacesOrSaysWhy()
{
    const QString target = m_tmp->filePath("export.jpg");
    write(target, "older picture");
    QCOMPARE(PhotoFiles::saveCopy(m_source, target), QString());
    QCOMPARE(bytesOf(target), QByteArray("first"));

    // A folder where the file should go cannot be written over.
    QDir().mkpath(m_tmp->filePath("taken.jpg/inside"));
    const QString error = PhotoFiles::saveCopy(m_source, m_tmp->filePath("taken.jpg"));
    QVERIFY2(error.startsWith("Не удалось сохранить снимок в"), qPrintable(error));
    // The failed save leaves the directory and its contents in place.
    QVERIFY(QFileInfo(m_tmp->filePath("taken.jpg/inside")).isDir());

    // A missing source yields a message, and the target still holds the earlier copy.
    const QString missing = PhotoFiles::saveCopy(m_tmp->filePath("gone.jpg"), target);
    QVERIFY(!missing.isEmpty());
    QCOMPARE(bytesOf(target), QByteArray("first"));
}

// Each call removes row 1, because every removed row shifts the next one up. "../settings.ini" is
// not a photo name, so only its row goes and the file stays. "05.03.2026 1.jpg" loses both its
// file and its row, and "gone.jpg" has no file, so only its row goes.
void TestPhotoFiles::removeDeletesOnlyInsideTheFolder()
{
    QDir().mkpath(m_folder);
    write(m_folder + "/05.03.2026 1.jpg", "photo");
    write(m_tmp->filePath("settings.ini"), "settings");
    // busy.jpg is a non-empty directory, so deleting it fails.
    QDir().mkpath(m_folder + "/busy.jpg/inside");
    m_photos.setDataRows({ { "", "../settings.ini", "" }, { "", "05.03.2026 1.jpg", "" },
        { "", "gone.jpg", "" }, { "", "busy.jpg", "" } });

    QCOMPARE(PhotoFiles::remove(m_photos, 1, m_folder), QString());
    QCOMPARE(bytesOf(m_tmp->filePath("settings.ini")), QByteArray("settings"));
    QCOMPARE(m_photos.cell(1, PhotoColumn::FileName), QStringLiteral("05.03.2026 1.jpg"));

    QCOMPARE(PhotoFiles::remove(m_photos, 1, m_folder), QString());
    QVERIFY(!QFileInfo::exists(m_folder + "/05.03.2026 1.jpg"));

    // A photo already deleted outside the program only loses its row.
    QCOMPARE(PhotoFiles::remove(m_photos, 1, m_folder), QString());
    QCOMPARE(m_photos.dataRows(), QVector<QStringList>({ { "", "busy.jpg", "" } }));

    // What cannot be deleted keeps its row and says why.
    const QString error = PhotoFiles::remove(m_photos, 1, m_folder);
    QVERIFY2(error.startsWith("Не удалось удалить снимок"), qPrintable(error));
    QCOMPARE(m_photos.dataRows(), QVector<QStringList>({ { "", "busy.jpg", "" } }));
}

QTEST_GUILESS_MAIN(TestPhotoFiles)
#include "tst_photofiles.moc"
