/*
 * Tests PhotoList's rules for which names count as photos and get a path inside the folder, how
 * settle trims a parsed list down to listed photos that exist or falls back to the folder's
 * pictures, and how newName picks the first free number for a date. Before each test, init makes a
 * fresh temporary directory and creates its photo folder. Grids are filled through
 * DayFile::parsePhotos or fill, and files are made with touch. settle and newName look at both the
 * grid and the disk, so each case sets up both.
 */
#include "core/DayFile.h"
#include "core/DayGrids.h"
#include "core/TextFile.h"
#include "core/TextGrid.h"
#include "tracking/PhotoList.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The fixtures directory from the ZUMO_FIXTURES macro, with a slash appended so that file names
// can be joined to it directly.
const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';

// The bytes are not a real image, and the tests below still expect these files to count, so settle
// and newName go by name and existence.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("picture");
}

// Replaces all rows with one row per name, with empty first and comment cells.
void fill(TextGrid& photos, const QStringList& listed)
{
    QVector<QStringList> rows;
    for (const QString& name : listed)
        rows.append({ QString(), name, QString() });
    photos.setDataRows(rows);
}

} // namespace

class TestPhotoList : public QObject
{
    Q_OBJECT
private slots:
    void init();

    // Accepted names are bare file names with a non-empty base and a png, jpg, jpeg or bmp
    // extension in any letter case. Rejected are separators of either kind, parent references,
    // drive paths, control characters including NUL, a 304-character name, other extensions and
    // any text after the extension.
    void namesTheListTakes_data();
    void namesTheListTakes();
    void settleKeepsListedPhotosThatExist_data();
    void settleKeepsListedPhotosThatExist();
    void binaryJunkInTheListIsSkipped();
    void newNameTakesTheFirstFreeNumber_data();
    void newNameTakesTheFirstFreeNumber();

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_folder;
};

void TestPhotoList::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    m_folder = PhotoList::folder(m_tmp->path());
    QDir().mkpath(m_folder);
}

void TestPhotoList::namesTheListTakes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("photo");

    QTest::newRow("numbered jpg") << "05.03.2026 1.jpg" << true;
    QTest::newRow("upper-case JPG") << "IMG_0001.JPG" << true;
    QTest::newRow("mixed-case jpeg") << "front.JpEg" << true;
    QTest::newRow("png") << "side.png" << true;
    QTest::newRow("bmp") << "scan.Bmp" << true;
    QTest::newRow("cyrillic") << "Фото до.jpg" << true;
    QTest::newRow("settings of the profile") << "settings.ini" << false;
    QTest::newRow("parent folder") << "../settings.ini" << false;
    QTest::newRow("parent folder, picture") << "../05.03.2026 1.jpg" << false;
    QTest::newRow("backslash parent") << "..\\x.jpg" << false;
    QTest::newRow("subfolder") << "a/b.jpg" << false;
    QTest::newRow("absolute") << "/etc/passwd.jpg" << false;
    QTest::newRow("windows absolute") << "C:\\photos\\x.jpg" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("only an extension") << ".jpg" << false;
    QTest::newRow("control character") << QString("fr") + QChar(1) + "nt.jpg" << false;
    QTest::newRow("nul") << QString("fr") + QChar(0) + "nt.jpg" << false;
    QTest::newRow("longer than a file name") << QString(300, u'a') + ".jpg" << false;
    QTest::newRow("no extension") << "front" << false;
    QTest::newRow("gif") << "front.gif" << false;
    QTest::newRow("picture extension inside") << "front.jpg.txt" << false;
    QTest::newRow("blank after the extension") << "front.jpg " << false;
}

void TestPhotoList::namesTheListTakes()
{
    QFETCH(QString, name);
    QFETCH(bool, photo);
    QCOMPARE(PhotoList::IsPhotoName(name), photo);
    // pathOf is empty exactly when the name is refused, so a refused name never produces a path.
    QCOMPARE(PhotoList::pathOf(m_folder, name).isEmpty(), !photo);
}

// lines are list lines of the form "name;comment;", files are created in the folder, and shown
// holds "name;comment" for each row that remains.
void TestPhotoList::settleKeepsListedPhotosThatExist_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("shown");

    const QStringList three = { "05.03.2026 2.jpg", "05.03.2026 1.jpg", "01.01.2026 1.png" };
    QTest::newRow("all there, list order")
        << QStringList { "05.03.2026 2.jpg;после;", "05.03.2026 1.jpg;;", "01.01.2026 1.png;до;" } << three
        << QStringList { "05.03.2026 2.jpg;после", "05.03.2026 1.jpg;", "01.01.2026 1.png;до" };
    QTest::newRow("file deleted outside")
        << QStringList { "05.03.2026 2.jpg;после;", "05.03.2026 1.jpg;;", "01.01.2026 1.png;до;" }
        << QStringList { "05.03.2026 2.jpg", "01.01.2026 1.png" }
        << QStringList { "05.03.2026 2.jpg;после", "01.01.2026 1.png;до" };
    // Names with any path part are dropped even when the file they reach exists, and the valid row
    // keeps its comment "x".
    QTest::newRow("names outside the folder")
        << QStringList { "../settings.ini;;", "../photo/05.03.2026 1.jpg;;", "05.03.2026 1.jpg;x;" }
        << QStringList { "05.03.2026 1.jpg" } << QStringList { "05.03.2026 1.jpg;x" };
    // With no list, the folder's pictures are grouped png, then jpg, then jpeg, sorted by name
    // within each group regardless of case. bmp and txt files are left out, and comments are
    // empty.
    QTest::newRow("no list: the folder, png then jpg then jpeg")
        << QStringList() << QStringList { "b.jpeg", "a.jpg", "c.png", "b.JPG", "d.bmp", "notes.txt" }
        << QStringList { "c.png;", "a.jpg;", "b.JPG;", "b.jpeg;" };
    // Lines that name nothing count as no list, so the folder is used.
    QTest::newRow("list of empty lines: the folder")
        << QStringList { "", ";;" } << QStringList { "a.jpg" } << QStringList { "a.jpg;" };
    // A list that names photos, none of which exist, gives an empty grid rather than the folder's
    // contents.
    QTest::newRow("listed photos all gone: no folder fallback")
        << QStringList { "gone.jpg;;" } << QStringList { "a.jpg" } << QStringList();
    QTest::newRow("nothing at all") << QStringList() << QStringList() << QStringList();
}

void TestPhotoList::settleKeepsListedPhotosThatExist()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, files);
    QFETCH(QStringList, shown);
    for (const QString& file : files)
        touch(m_folder + u'/' + file);
    // Gives the "../settings.ini" row a file to point at, so that dropping the row is due to the
    // name rule.
    touch(m_tmp->filePath("settings.ini"));

    TextGrid photos(PhotoColumn::Count);
    DayFile::parsePhotos(lines, photos);
    PhotoList::settle(photos, m_folder);

    QStringList rows;
    // Rows without a name are skipped, because an empty grid still holds one blank data row.
    for (const QStringList& row : photos.dataRows()) {
        if (!row.at(PhotoColumn::FileName).isEmpty())
            rows.append(row.at(PhotoColumn::FileName) + u';' + row.at(PhotoColumn::Comment));
    }
    QCOMPARE(rows, shown);
    // A grid without photos is one empty row, as every grid.
    QCOMPARE(photos.rows(), qMax(2, shown.size() + 1));
}

// The fixture list holds binary junk lines. Only the valid line survives, with its comment
// "вечер", and photoLines writes it back as "name;comment;".
void TestPhotoList::binaryJunkInTheListIsSkipped()
{
    touch(m_folder + "/05.03.2026 1.jpg");
    touch(m_folder + "/notes.txt");
    touch(m_tmp->filePath("settings.ini"));
    const TextFile::LinesResult list = TextFile::readLines(kFixtures + "photo-list-junk.txt");
    // The junk must still be readable as lines; only the parsing and settling should drop it.
    QVERIFY(list.ok);
    TextGrid photos(PhotoColumn::Count);
    DayFile::parsePhotos(list.lines, photos);
    PhotoList::settle(photos, m_folder);
    QCOMPARE(photos.dataRows(), QVector<QStringList>({ { "", "05.03.2026 1.jpg", "вечер" } }));
    QCOMPARE(DayFile::photoLines(photos), QStringList { "05.03.2026 1.jpg;вечер;" });
}

// The new number is the lowest n from 1 upward for which no listed name and no folder entry is
// "date n" with any extension. Other dates do not count, and the suffix is used exactly as passed.
void TestPhotoList::newNameTakesTheFirstFreeNumber_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("name");

    QTest::newRow("first of the date") << QStringList() << QStringList() << "jpg"
                                       << "05.03.2026 1.jpg";
    QTest::newRow("second of the date")
        << QStringList { "05.03.2026 1.jpg" } << QStringList { "05.03.2026 1.jpg" } << "jpg"
        << "05.03.2026 2.jpg";
    QTest::newRow("other dates do not count")
        << QStringList { "04.03.2026 1.jpg", "05.03.2025 1.jpg" } << QStringList() << "png"
        << "05.03.2026 1.png";
    // 1 and 2 were added, 1 was deleted: counting would give 2 again.
    QTest::newRow("after a deletion")
        << QStringList { "05.03.2026 2.jpg" } << QStringList { "05.03.2026 2.jpg" } << "jpg"
        << "05.03.2026 1.jpg";
    QTest::newRow("gap in the middle")
        << QStringList { "05.03.2026 3.jpg", "05.03.2026 1.jpg" } << QStringList() << "jpg"
        << "05.03.2026 2.jpg";
    QTest::newRow("unlisted file in the folder")
        << QStringList() << QStringList { "05.03.2026 1.jpg" } << "jpg"
        << "05.03.2026 2.jpg";
    // Numbers are taken whatever the extension: 1 is listed as png and 2 exists as JPEG, so the
    // new name gets 3.
    QTest::newRow("same number, other extension")
        << QStringList { "05.03.2026 1.png" } << QStringList { "05.03.2026 2.JPEG" } << "jpg"
        << "05.03.2026 3.jpg";
    QTest::newRow("extension case is the source's")
        << QStringList { "05.03.2026 1.JPG" } << QStringList() << "JPG"
        << "05.03.2026 2.JPG";
    // A directory with that name takes number 1 just as a file would.
    QTest::newRow("folder of that name") << QStringList() << QStringList { "05.03.2026 1.jpg/" } << "jpg"
                                         << "05.03.2026 2.jpg";
    // "11" is not read as 1, so 1 stays free.
    QTest::newRow("11 is not 1") << QStringList { "05.03.2026 11.jpg" } << QStringList() << "jpg"
                                 << "05.03.2026 1.jpg";
}

void TestPhotoList::newNameTakesTheFirstFreeNumber()
{
    QFETCH(QStringList, listed);
    QFETCH(QStringList, files);
    QFETCH(QString, suffix);
    QFETCH(QString, name);
    for (const QString& file : files) {
        // A trailing slash means a directory is made instead of a file.
        if (file.endsWith(u'/'))
            QDir().mkpath(m_folder + u'/' + file);
        else
            touch(m_folder + u'/' + file);
    }
    TextGrid photos(PhotoColumn::Count);
    fill(photos, listed);
    QCOMPARE(PhotoList::newName(photos, m_folder, QDate(2026, 3, 5), suffix), name);
}

QTEST_GUILESS_MAIN(TestPhotoList)
#include "tst_photolist.moc"
