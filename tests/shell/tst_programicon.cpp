/*
 * Checks that ProgramIcon::FromProgramFolder finds the program's hicolor icons relative to the
 * folder it takes its data from. Each data row builds a tree under a temporary root: red 16 and 48
 * pixel PNGs go in the theme folder, and an empty data folder goes in the program folder. The test
 * then compares whether an icon came back and, when one did, its sizes and colour.
 */
#include "shell/ProgramIcon.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

class TestProgramIcon : public QObject
{
    Q_OBJECT
private slots:
    void foundBesideTheProgramData_data();
    void foundBesideTheProgramData();
};

namespace {

// Writes theme/NxN/apps/zumo.png as a solid red square of side size, creating the folders first;
// for 48 that is theme/48x48/apps/zumo.png.
void writeIcon(const QString& theme, int size)
{
    const QString folder = theme + QStringLiteral("/%1x%1/apps").arg(size);
    QDir().mkpath(folder);
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(folder + "/zumo.png"));
}

} // namespace

void TestProgramIcon::foundBesideTheProgramData_data()
{
    // Where the hicolor icons lie and which folder the program takes its data from, below one root.
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<bool>("found");
    QTest::newRow("build tree or portable copy") << "zumo/icons/hicolor"
                                                 << "zumo" << true;
    QTest::newRow("installed prefix") << "usr/share/icons/hicolor"
                                      << "usr/share/zumo" << true;
    // A theme folder other than hicolor is not searched, even beside the program folder.
    QTest::newRow("another program's icons") << "zumo/icons/other"
                                             << "zumo" << false;
    // The hicolor folder lies under a root the program folder does not lead to.
    QTest::newRow("no icons") << "elsewhere/icons/hicolor"
                              << "zumo" << false;
}

void TestProgramIcon::foundBesideTheProgramData()
{
    QFETCH(QString, theme);
    QFETCH(QString, programFolder);
    QFETCH(bool, found);
    QTemporaryDir root;
    writeIcon(root.filePath(theme), 16);
    writeIcon(root.filePath(theme), 48);
    QDir().mkpath(root.filePath(programFolder + "/data"));

    // The folder is passed with a trailing slash, the form the program folder takes elsewhere.
    const QIcon icon = ProgramIcon::FromProgramFolder(root.filePath(programFolder) + "/");
    QCOMPARE(!icon.isNull(), found);
    if (found) {
        // Every size is there, so the task bar and the tray get a sharp picture.
        QCOMPARE(icon.availableSizes(), (QList<QSize> { QSize(16, 16), QSize(48, 48) }));
        // Pixel 24,24 lies in the middle of the 48 pixel picture, so red there means the written
        // file is what gets drawn.
        QCOMPARE(icon.pixmap(48).toImage().pixelColor(24, 24), QColor(Qt::red));
    }
}

QTEST_MAIN(TestProgramIcon)
#include "tst_programicon.moc"
