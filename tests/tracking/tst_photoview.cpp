#include "support/Pictures.h"
#include "tracking/PhotoPair.h"
#include "tracking/PhotoView.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';

// A photo as a camera held upright stores it: the pixels lie on their side,
// and a mark in the file says to turn them a quarter to the right.
void makeTurnedPhoto(const QString& path, const QSize& stored)
{
    QImage image(stored, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(image.save(&buffer, "JPG"));
    // Exif: one big-endian TIFF entry, orientation (0x0112) = 6.
    const QByteArray exif
        = QByteArray("Exif\0\0MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 32);
    QByteArray segment("\xff\xe1");
    segment.append(char(0)).append(char(exif.size() + 2)).append(exif);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(jpeg.left(2) + segment + jpeg.mid(2));
}

// The most address space the process has ever held, in kB.
qint64 peakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmPeak:"))
            return line.mid(7).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Whether a picture fills its view one way and stays inside it the other.
bool fits(const QImage& picture, const QSize& inside)
{
    return (picture.width() == inside.width() || picture.height() == inside.height())
        && picture.width() <= inside.width() && picture.height() <= inside.height();
}

} // namespace

class TestPhotoView : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void panelHalvesAndPicturesAreReadAtTheViewSize();
    void photoTooLargeToReadWholeStillShows();
    void turnedPhotoShowsUpright();
    void hugeOrBrokenPicturesShowNothing_data();
    void hugeOrBrokenPicturesShowNothing();
    void clickAsksToOpenThePhotoShown();

private:
    PhotoView* first() const { return m_pair->first(); }
    PhotoView* second() const { return m_pair->second(); }

    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<PhotoPair> m_pair;
};

void TestPhotoView::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    m_pair = std::make_unique<PhotoPair>();
    m_pair->resize(800, 500);
    m_pair->show();
}

void TestPhotoView::panelHalvesAndPicturesAreReadAtTheViewSize()
{
    makePicture(m_tmp->filePath("large.jpg"), QSize(1600, 1200));
    makePicture(m_tmp->filePath("small.png"), QSize(60, 40));
    first()->showPhoto(m_tmp->filePath("large.jpg"));
    second()->showPhoto(m_tmp->filePath("small.png"));
    for (const QSize size : { QSize(1000, 600), QSize(1401, 700), QSize(500, 500) }) {
        m_pair->resize(size);
        QCOMPARE(first()->geometry(), QRect(0, 0, size.width() / 2, size.height()));
        QCOMPARE(
            second()->geometry(), QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()));
        // The large photo is read again no larger than its view, keeping its
        // shape; the small one is never blown up.
        QTRY_VERIFY(fits(first()->picture(), first()->contentsRect().size()));
        QVERIFY(qAbs(first()->picture().width() * 3 - first()->picture().height() * 4) <= 4);
        QCOMPARE(second()->picture().size(), QSize(60, 40));
    }
}

void TestPhotoView::photoTooLargeToReadWholeStillShows()
{
    // 7.5 MB read whole, more than the reader may take here; well under it at the view's size.
    makePicture(m_tmp->filePath("large.jpg"), QSize(1600, 1200));
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(4);
    first()->showPhoto(m_tmp->filePath("large.jpg"));
    QImageReader::setAllocationLimit(limit);
    QVERIFY(fits(first()->picture(), first()->contentsRect().size()));
}

void TestPhotoView::turnedPhotoShowsUpright()
{
    makeTurnedPhoto(m_tmp->filePath("upright.jpg"), QSize(1600, 800));
    first()->showPhoto(m_tmp->filePath("upright.jpg"));
    const QImage shown = first()->picture();
    QVERIFY(qAbs(shown.width() * 2 - shown.height()) <= 2);
    QVERIFY(fits(shown, first()->contentsRect().size()));
}

void TestPhotoView::hugeOrBrokenPicturesShowNothing_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("20000 x 20000 png") << "photo-huge.png";
    QTest::newRow("20000 x 20000 bmp") << "photo-huge.bmp";
    QTest::newRow("text named jpg") << "photo-not-a-picture.jpg";
    QTest::newRow("missing file") << "photo-missing.jpg";
}

void TestPhotoView::hugeOrBrokenPicturesShowNothing()
{
    QFETCH(QString, fixture);
    const qint64 before = peakMemory();
    first()->showPhoto(kFixtures + fixture);
    QVERIFY(first()->picture().isNull());
    m_pair->resize(1200, 800);
    QTest::qWait(200);
    QVERIFY(first()->picture().isNull());
    // Far less than the gigabyte the picture would take whole.
    QVERIFY2(peakMemory() - before < 200 * 1024, qPrintable(QString::number(peakMemory() - before)));
    QCOMPARE(first()->path(), kFixtures + fixture);
}

void TestPhotoView::clickAsksToOpenThePhotoShown()
{
    QSignalSpy opened(first(), &PhotoView::openRequested);
    QTest::mouseClick(first(), Qt::LeftButton);
    QCOMPARE(opened.size(), 0);

    // Even a photo that shows nothing is still the photo: the system may open it.
    first()->showPhoto(kFixtures + "photo-huge.png");
    QTest::mouseClick(first(), Qt::RightButton);
    QTest::mouseClick(first(), Qt::LeftButton);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().first().toString(), kFixtures + "photo-huge.png");

    first()->clear();
    QTest::mouseClick(first(), Qt::LeftButton);
    QCOMPARE(opened.size(), 1);
}

QTEST_MAIN(TestPhotoView)
#include "tst_photoview.moc"
