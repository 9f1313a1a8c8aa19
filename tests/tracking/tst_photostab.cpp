/*
 * Drives the PhotosTab widget over a SessionFixture profile. Showing the tab reads the photo
 * folder's list file, settles it into the day's PhotoGrid and loads the top and bottom rows into
 * two PhotoViews. Adding, deleting, commenting, saving a copy and opening are reached through
 * buttons, keys, actions and table clicks. Dialogs go through m_f->prompts: file names and
 * yes-or-no answers are queued before the action that asks, each shown text is recorded in
 * prompts.shown, and cleanup fails the test on any unexpected prompt. DesktopOpener is replaced by
 * a lambda that records URLs, so nothing opens for real.
 */
#include "core/DayGrids.h"
#include "core/TextFile.h"
#include "support/FileBytes.h"
#include "support/Pictures.h"
#include "support/SessionFixture.h"
#include "support/ShellFixture.h"
#include "support/Widgets.h"
#include "tracking/PhotoList.h"
#include "tracking/PhotoView.h"
#include "tracking/PhotosTab.h"
#include "widgets/DesktopOpener.h"
#include "widgets/EditPopup.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <sys/stat.h>

namespace {

const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';
const QDate kDate(2026, 3, 5);

} // namespace

class TestPhotosTab : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void freshTabComparesNewestWithOldest_data();
    void freshTabComparesNewestWithOldest();
    void folderWithoutListIsListedAndSaved();
    void addingTwoPhotosOnOneDate();
    void addingAfterADeletionLosesNothing();
    void unreadableListIsNeverWrittenOver();
    void addRefusesWithAMessage_data();
    void addRefusesWithAMessage();
    void insertKeyAndPopupItemAdd();
    void commentIsStoredAndSaved();
    void deleteIconAsksThenDeletesFileAndRow();
    void saveAsWritesOrSaysWhy_data();
    void saveAsWritesOrSaysWhy();
    void viewsAndFolderOpenInTheSystem();
    void buttonsAndDoubleClickFillTheViews();
    void mainWindowShowsTheTab();

private:
    // Finds a widget or action by object name under the tab.
    template <typename T> T* child(const QString& name) const { return namedChild<T>(m_tab.get(), name); }
    QTableView* table() const { return child<QTableView>("photoTable"); }
    PhotoView* first() const { return child<PhotoView>("firstPhotoView"); }
    PhotoView* second() const { return child<PhotoView>("secondPhotoView"); }
    // The grid belongs to the session's day, not to the tab, so saves and reshows work on these
    // same rows.
    TextGrid& photos() const { return m_f->session->day().PhotoGrid; }
    QString folder() const { return PhotoList::folder(m_f->session->profile().dir()); }
    QString photo(const QString& name) const { return folder() + u'/' + name; }
    QString listFile() const { return photo("list.txt"); }
    // Grid row r, with 1 as the first data row, is model row r - 1; the same offset appears
    // wherever the tests call index directly.
    QRect cellRect(int row, int column) const { return table()->visualRect(photos().index(row - 1, column)); }
    // An empty grid gives {""} here, because of its blank data row.
    QStringList names() const
    {
        QStringList listed;
        for (int row = 1; row < photos().rows(); ++row)
            listed.append(photos().cell(row, PhotoColumn::FileName));
        return listed;
    }
    // Shows the tab again, as switching to it does: the list is read anew.
    void reshow()
    {
        m_tab->hide();
        m_tab->show();
    }
    // Queues the name that the open dialog will return, then clicks Add. An empty string makes the
    // dialog return nothing, as a cancel does.
    void add(const QString& source)
    {
        m_f->prompts.queueFileName(source);
        child<QPushButton>("addPhotoButton")->click();
    }
    // Queues the answer to the delete confirmation, then clicks the centre of that row's Delete
    // cell.
    void clickDelete(int row, bool answer)
    {
        m_f->prompts.queueAnswer(answer);
        QTest::mouseClick(
            table()->viewport(), Qt::LeftButton, {}, cellRect(row, PhotoColumn::Delete).center());
    }

    std::unique_ptr<SessionFixture> m_f;
    std::unique_ptr<PhotosTab> m_tab;
    QString m_camera;
    // URLs passed to the opener, in call order.
    QList<QUrl> m_opened;
    bool m_openSucceeds = true;
};

// A new fixture and tab for each test. The opener lambda captures this, and cleanup restores the
// opener.
void TestPhotosTab::init()
{
    m_f = std::make_unique<SessionFixture>();
    m_camera = m_f->tmp.filePath("camera") + u'/';
    m_opened.clear();
    m_openSucceeds = true;
    DesktopOpener::setOpener([this](const QUrl& url) {
        m_opened.append(url);
        return m_openSucceeds;
    });
    m_tab = std::make_unique<PhotosTab>(*m_f->session);
    m_tab->resize(1000, 600);
    // Added photos are named after this date, for example "05.03.2026 1.jpg".
    child<QDateEdit>("photoDate")->setDate(kDate);
}

// Closes any popup left open and restores the opener before checking for unexpected prompts. The
// tab is reset before the fixture that owns the session it was built on.
void TestPhotosTab::cleanup()
{
    EditPopup::closeOpen();
    DesktopOpener::setOpener({});
    QVERIFY2(m_f->prompts.unexpected.isEmpty(), qPrintable(m_f->prompts.unexpected.join(" | ")));
    m_tab.reset();
    m_f.reset();
}

// lines go into list.txt, files are made as real pictures, listed is the expected names, and
// inFirst and inSecond are the expected view contents. The first view gets the top row and the
// second the last row, and the second stays empty when there is only one photo.
void TestPhotosTab::freshTabComparesNewestWithOldest_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("inFirst");
    QTest::addColumn<QString>("inSecond");

    const QStringList three = { "05.03.2026 2.jpg", "05.03.2026 1.jpg", "01.01.2026 1.png" };
    QTest::newRow("three photos") << QStringList { "05.03.2026 2.jpg;после;", "05.03.2026 1.jpg;;",
        "01.01.2026 1.png;до;" } << three
                                  << three << "05.03.2026 2.jpg"
                                  << "01.01.2026 1.png";
    QTest::newRow("one photo: the second view stays empty")
        << QStringList { "05.03.2026 1.jpg;;" } << QStringList { "05.03.2026 1.jpg" }
        << QStringList { "05.03.2026 1.jpg" } << "05.03.2026 1.jpg"
        << "";
    QTest::newRow("oldest deleted outside the program")
        << QStringList { "05.03.2026 2.jpg;;", "05.03.2026 1.jpg;;", "01.01.2026 1.png;до;" }
        << QStringList { "05.03.2026 2.jpg", "05.03.2026 1.jpg" }
        << QStringList { "05.03.2026 2.jpg", "05.03.2026 1.jpg" } << "05.03.2026 2.jpg"
        << "05.03.2026 1.jpg";
    QTest::newRow("lines that point outside the folder")
        << QStringList { "../settings.ini;;", "../../Другой/photo/a.jpg;;", "05.03.2026 1.jpg;;" }
        << QStringList { "05.03.2026 1.jpg" } << QStringList { "05.03.2026 1.jpg" } << "05.03.2026 1.jpg"
        << "";
    QTest::newRow("no photos") << QStringList() << QStringList() << QStringList { "" } << ""
                               << "";
}

void TestPhotosTab::freshTabComparesNewestWithOldest()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, files);
    QFETCH(QStringList, listed);
    QFETCH(QString, inFirst);
    QFETCH(QString, inSecond);
    for (const QString& file : files)
        makePicture(photo(file));
    // With no lines, no list file is written, so the folder fallback applies.
    if (!lines.isEmpty())
        QVERIFY(TextFile::writeLines(listFile(), lines));

    m_tab->show();
    QCOMPARE(names(), listed);
    QCOMPARE(first()->path(), inFirst.isEmpty() ? QString() : photo(inFirst));
    QCOMPARE(second()->path(), inSecond.isEmpty() ? QString() : photo(inSecond));
    QCOMPARE(first()->picture().isNull(), inFirst.isEmpty());
    QCOMPARE(second()->picture().isNull(), inSecond.isEmpty());

    // The next save writes the list as the tab shows it.
    m_f->session->day().save();
    QStringList expected;
    for (const QString& line : lines) {
        if (listed.contains(line.section(u';', 0, 0)))
            expected.append(line);
    }
    QCOMPARE(TextFile::readLines(listFile()).lines, expected);
    QVERIFY(QFileInfo::exists(m_f->session->profile().dir() + "/settings.ini"));
}

// No list exists, so the folder is used: c.bmp is left out, a.png comes before b.jpg by extension
// order, and the save writes "name;;" lines ending in CRLF.
void TestPhotosTab::folderWithoutListIsListedAndSaved()
{
    makePicture(photo("b.jpg"));
    makePicture(photo("a.png"));
    makePicture(photo("c.bmp"));
    m_tab->show();
    QCOMPARE(names(), QStringList({ "a.png", "b.jpg" }));
    QCOMPARE(first()->path(), photo("a.png"));
    QCOMPARE(second()->path(), photo("b.jpg"));
    m_f->session->day().save();
    QCOMPARE(bytesOf(listFile()), QByteArray("a.png;;\r\nb.jpg;;\r\n"));
}

void TestPhotosTab::addingTwoPhotosOnOneDate()
{
    m_tab->show();
    makePicture(m_camera + "IMG_1.jpg", QSize(40, 30), Qt::red);
    makePicture(m_camera + "IMG_2.jpg", QSize(30, 40), Qt::blue);

    // Cancel in the open dialog does nothing.
    add(QString());
    QCOMPARE(names(), QStringList({ "" }));

    add(m_camera + "IMG_1.jpg");
    add(m_camera + "IMG_2.jpg");
    QCOMPARE(names(), QStringList({ "05.03.2026 2.jpg", "05.03.2026 1.jpg" }));
    QCOMPARE(bytesOf(photo("05.03.2026 1.jpg")), bytesOf(m_camera + "IMG_1.jpg"));
    QCOMPARE(bytesOf(photo("05.03.2026 2.jpg")), bytesOf(m_camera + "IMG_2.jpg"));
    // The new photo is in the first view, and the day save wrote the list.
    QCOMPARE(first()->path(), photo("05.03.2026 2.jpg"));
    QVERIFY(!first()->picture().isNull());
    QCOMPARE(bytesOf(listFile()), QByteArray("05.03.2026 2.jpg;;\r\n05.03.2026 1.jpg;;\r\n"));
    // Three open dialogs were shown, counting the cancelled one, and their filter names *.jpg.
    QCOMPARE(m_f->prompts.shown.size(), 3);
    QVERIFY(m_f->prompts.shown.first().contains("*.jpg"));

    // Both stay after the tab is shown again.
    reshow();
    QCOMPARE(names(), QStringList({ "05.03.2026 2.jpg", "05.03.2026 1.jpg" }));
    QCOMPARE(second()->path(), photo("05.03.2026 1.jpg"));
}

// one.jpg gets 1 and two.jpg gets 2 above it. Row 2 is the older "05.03.2026 1.jpg", which is
// deleted. three.jpg then takes the freed 1 and goes on top, so list order follows when photos
// were added, not their numbers.
void TestPhotosTab::addingAfterADeletionLosesNothing()
{
    m_tab->show();
    makePicture(m_camera + "one.jpg", QSize(40, 30), Qt::red);
    makePicture(m_camera + "two.jpg", QSize(40, 30), Qt::green);
    makePicture(m_camera + "three.jpg", QSize(40, 30), Qt::blue);
    add(m_camera + "one.jpg");
    add(m_camera + "two.jpg");
    clickDelete(2, true);
    QCOMPARE(names(), QStringList({ "05.03.2026 2.jpg" }));
    QVERIFY(!QFileInfo::exists(photo("05.03.2026 1.jpg")));

    add(m_camera + "three.jpg");
    QCOMPARE(names(), QStringList({ "05.03.2026 1.jpg", "05.03.2026 2.jpg" }));
    QCOMPARE(bytesOf(photo("05.03.2026 2.jpg")), bytesOf(m_camera + "two.jpg"));
    QCOMPARE(bytesOf(photo("05.03.2026 1.jpg")), bytesOf(m_camera + "three.jpg"));
    QCOMPARE(bytesOf(listFile()), QByteArray("05.03.2026 1.jpg;;\r\n05.03.2026 2.jpg;;\r\n"));
}

void TestPhotosTab::unreadableListIsNeverWrittenOver()
{
    // A list that cannot be read: the folder's photos are shown instead, and
    // what the saves write goes beside the list.
    makePicture(photo("01.03.2026 1.jpg"));
    // The list path becomes a FIFO instead of a regular file.
    QVERIFY(::mkfifo(QFile::encodeName(listFile()).constData(), 0600) == 0);
    m_tab->show();
    reshow();
    QCOMPARE(names(), QStringList({ "01.03.2026 1.jpg" }));
    // Only one message appears over two shows.
    QCOMPARE(m_f->prompts.shown.size(), 1);
    QVERIFY(m_f->prompts.shown.first().startsWith("Не удалось прочитать файл"));

    makePicture(m_camera + "IMG_1.jpg");
    add(m_camera + "IMG_1.jpg");
    QCOMPARE(names(), QStringList({ "05.03.2026 1.jpg", "01.03.2026 1.jpg" }));
    // The list path is still not a regular file after the add.
    QVERIFY(!QFileInfo(listFile()).isFile());
    QCOMPARE(bytesOf(listFile() + ".unsaved"), QByteArray("05.03.2026 1.jpg;;\r\n01.03.2026 1.jpg;;\r\n"));
}

// The first row uses a fixture with a .jpg name whose content the tab refuses, so more than the
// extension is checked. The second replaces the folder with a symbolic link, which takes no copy.
void TestPhotosTab::addRefusesWithAMessage_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("photoFolderUnwritable");
    QTest::addColumn<QString>("message");

    QTest::newRow("not a picture") << kFixtures + "photo-not-a-picture.jpg" << false << "не является снимком";
    QTest::newRow("copy fails") << "camera/IMG_1.jpg" << true << "Не удалось скопировать";
}

void TestPhotosTab::addRefusesWithAMessage()
{
    QFETCH(QString, source);
    QFETCH(bool, photoFolderUnwritable);
    QFETCH(QString, message);
    makePicture(photo("05.03.2026 1.jpg"));
    QVERIFY(TextFile::writeLines(listFile(), { "05.03.2026 1.jpg;первый;" }));
    if (photoFolderUnwritable) {
        // A folder that takes no file, whoever runs the test.
        QVERIFY(QDir(folder()).removeRecursively());
        QVERIFY(QFile::link("/proc/self", folder()));
        // The relative source is placed under the fixture's temporary directory and made there as
        // a real picture.
        source = m_f->tmp.filePath(source);
        makePicture(source);
    }
    m_tab->show();
    const QVector<QStringList> before = photos().dataRows();
    add(source);
    // The open dialog and then the error message.
    QCOMPARE(m_f->prompts.shown.size(), 2);
    QVERIFY2(m_f->prompts.shown.last().contains(message), qPrintable(m_f->prompts.shown.last()));
    QCOMPARE(photos().dataRows(), before);
}

// The window must be exposed and active, and the table focused, for the Insert key to reach the
// table. Both Insert and the popup action add a photo; b.PNG keeps its upper-case suffix and
// becomes number 2.
void TestPhotosTab::insertKeyAndPopupItemAdd()
{
    m_tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    m_tab->activateWindow();
    table()->setFocus();
    makePicture(m_camera + "a.png");
    makePicture(m_camera + "b.PNG");
    m_f->prompts.queueFileName(m_camera + "a.png");
    QTest::keyClick(table(), Qt::Key_Insert);
    QCOMPARE(names(), QStringList({ "05.03.2026 1.png" }));

    auto* item = child<QAction>("addPhotoAction");
    QCOMPARE(item->text(), QStringLiteral("Добавить фото"));
    m_f->prompts.queueFileName(m_camera + "b.PNG");
    item->trigger();
    QCOMPARE(names(), QStringList({ "05.03.2026 2.PNG", "05.03.2026 1.png" }));
}

// Clicking the comment cell opens the comment popup, which starts from the stored comment.
void TestPhotosTab::commentIsStoredAndSaved()
{
    makePicture(photo("05.03.2026 1.jpg"));
    QVERIFY(TextFile::writeLines(listFile(), { "05.03.2026 1.jpg;до;" }));
    m_tab->show();
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cellRect(1, PhotoColumn::Comment).center());
    EditPopup* popup = EditPopup::openPopup();
    QVERIFY(popup);
    QCOMPARE(popup->objectName(), QStringLiteral("commentPopup"));
    auto* text = popup->findChild<QLineEdit*>("popupField");
    QCOMPARE(text->text(), QStringLiteral("до"));
    // ";" and the line break are turned into ", " and a space: "после; месяц\nспустя" is stored as
    // "после, месяц спустя", and the list is written at once.
    text->setText("после; месяц\nспустя");
    popup->findChild<QPushButton*>("popupOk")->click();
    QCOMPARE(photos().cell(1, PhotoColumn::Comment), QStringLiteral("после, месяц спустя"));
    QCOMPARE(TextFile::readLines(listFile()).lines, QStringList { "05.03.2026 1.jpg;после, месяц спустя;" });

    // The empty row of an empty list opens nothing.
    clickDelete(1, true);
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cellRect(1, PhotoColumn::Comment).center());
    QVERIFY(!EditPopup::openPopup());
}

// Each delete asks with the file name. "No" keeps the file and the row; "yes" removes both,
// empties the second view because one photo remains, and rewrites the list.
void TestPhotosTab::deleteIconAsksThenDeletesFileAndRow()
{
    makePicture(photo("05.03.2026 2.jpg"));
    makePicture(photo("05.03.2026 1.jpg"));
    QVERIFY(TextFile::writeLines(listFile(), { "05.03.2026 2.jpg;;", "05.03.2026 1.jpg;до;" }));
    m_tab->show();
    QCOMPARE(second()->path(), photo("05.03.2026 1.jpg"));

    clickDelete(2, false);
    QCOMPARE(names(), QStringList({ "05.03.2026 2.jpg", "05.03.2026 1.jpg" }));
    QVERIFY(QFileInfo::exists(photo("05.03.2026 1.jpg")));

    clickDelete(2, true);
    QCOMPARE(m_f->prompts.shown,
        QStringList({ "Удалить фото \"05.03.2026 1.jpg\"?", "Удалить фото \"05.03.2026 1.jpg\"?" }));
    QCOMPARE(names(), QStringList({ "05.03.2026 2.jpg" }));
    QVERIFY(!QFileInfo::exists(photo("05.03.2026 1.jpg")));
    QCOMPARE(second()->path(), QString());
    QCOMPARE(first()->path(), photo("05.03.2026 2.jpg"));
    QCOMPARE(bytesOf(listFile()), QByteArray("05.03.2026 2.jpg;;\r\n"));
}

// chosen is what the save dialog returns, and existing is a file, or a directory when it ends in
// "/", made before the save. answers are replies to the replace question, written is the path that
// must end up holding the photo, and message is the expected start of a second prompt, with %1 as
// the existing path.
void TestPhotosTab::saveAsWritesOrSaysWhy_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("message");

    QTest::newRow("new file") << "out/front.jpg"
                              << "" << QList<bool>() << "out/front.jpg"
                              << "";
    QTest::newRow("extension added") << "out/front"
                                     << "" << QList<bool>() << "out/front.jpg"
                                     << "";
    QTest::newRow("other extension: the photo's is added") << "out/front.png"
                                                           << "" << QList<bool>() << "out/front.png.jpg"
                                                           << "";
    // The dialog asked about this very name.
    QTest::newRow("existing file the dialog asked about")
        << "out/front.jpg"
        << "out/front.jpg" << QList<bool>() << "out/front.jpg"
        << "";
    // The dialog asked about "front", not about "front.jpg".
    QTest::newRow("existing file after the extension, kept") << "out/front"
                                                             << "out/front.jpg" << QList<bool> { false } << ""
                                                             << "Файл \"%1\" уже существует. Заменить его?";
    QTest::newRow("existing file after the extension, replaced")
        << "out/front"
        << "out/front.jpg" << QList<bool> { true } << "out/front.jpg"
        << "Файл \"%1\" уже существует. Заменить его?";
    QTest::newRow("a folder of that name") << "out/front.jpg"
                                           << "out/front.jpg/" << QList<bool>() << ""
                                           << "Не удалось сохранить снимок в \"%1\"";
}

void TestPhotosTab::saveAsWritesOrSaysWhy()
{
    QFETCH(QString, chosen);
    QFETCH(QString, existing);
    QFETCH(QList<bool>, answers);
    QFETCH(QString, written);
    QFETCH(QString, message);
    const QString out = m_f->tmp.filePath("out") + u'/';
    QDir().mkpath(out);
    makePicture(photo("05.03.2026 1.jpg"));
    QVERIFY(TextFile::writeLines(listFile(), { "05.03.2026 1.jpg;;" }));
    const QString existingPath = m_f->tmp.filePath(existing);
    if (existing.endsWith(u'/'))
        QDir().mkpath(existingPath + "inside");
    else if (!existing.isEmpty())
        TextFile::writeBytes(existingPath, "older");
    m_tab->show();

    // Nothing selected: nothing to save.
    child<QAction>("savePhotoAsAction")->trigger();
    QVERIFY(m_f->prompts.shown.isEmpty());

    table()->setCurrentIndex(photos().index(0, PhotoColumn::FileName));
    m_f->prompts.queueFileName(m_f->tmp.filePath(chosen));
    for (bool answer : answers)
        m_f->prompts.queueAnswer(answer);
    child<QAction>("savePhotoAsAction")->trigger();
    // The first prompt is the save dialog, whose recorded text carries the photo's name and a
    // filter for its extension.
    QCOMPARE(m_f->prompts.shown.first(), QStringLiteral("05.03.2026 1.jpg Снимок (*.jpg)|*.jpg"));
    if (!written.isEmpty())
        QCOMPARE(bytesOf(m_f->tmp.filePath(written)), bytesOf(photo("05.03.2026 1.jpg")));
    else if (!existing.endsWith(u'/'))
        QCOMPARE(bytesOf(existingPath), QByteArray("older"));
    if (message.isEmpty()) {
        QCOMPARE(m_f->prompts.shown.size(), 1);
    } else {
        QCOMPARE(m_f->prompts.shown.size(), 2);
        QVERIFY2(
            m_f->prompts.shown.last().startsWith(message.arg(existingPath.chopped(existing.endsWith(u'/')))),
            qPrintable(m_f->prompts.shown.last()));
    }
    // Every queued answer was consumed, so the replace question was asked exactly when the row
    // expects it.
    QVERIFY(m_f->prompts.allAnswersUsed());
}

// Clicking the empty second view opens nothing, and clicking the first view opens its file. The
// folder action creates the removed folder again before opening it. When the opener reports
// failure, each action shows a message with its path.
void TestPhotosTab::viewsAndFolderOpenInTheSystem()
{
    makePicture(photo("05.03.2026 1.jpg"));
    m_tab->show();
    QTest::mouseClick(second(), Qt::LeftButton);
    QVERIFY(m_opened.isEmpty());
    QTest::mouseClick(first(), Qt::LeftButton);
    QCOMPARE(m_opened, QList<QUrl> { QUrl::fromLocalFile(photo("05.03.2026 1.jpg")) });

    QVERIFY(QDir(folder()).removeRecursively());
    child<QAction>("openPhotoFolderAction")->trigger();
    QCOMPARE(m_opened.last(), QUrl::fromLocalFile(folder()));
    QVERIFY(QFileInfo(folder()).isDir());
    QVERIFY(m_f->prompts.shown.isEmpty());

    // When the system cannot open it, the user is told.
    m_openSucceeds = false;
    QTest::mouseClick(first(), Qt::LeftButton);
    child<QAction>("openPhotoFolderAction")->trigger();
    QCOMPARE(m_f->prompts.shown,
        QStringList({ QString("Не удалось открыть снимок \"%1\".").arg(photo("05.03.2026 1.jpg")),
            QString("Не удалось открыть папку \"%1\".").arg(folder()) }));
}

// The list starts with c on top and a last, so the views start with c and a. The buttons load the
// current row into their view, and a double click on a name loads it into the first view.
void TestPhotosTab::buttonsAndDoubleClickFillTheViews()
{
    for (const char* name : { "c.jpg", "b.jpg", "a.jpg" })
        makePicture(photo(name));
    QVERIFY(TextFile::writeLines(listFile(), { "c.jpg;;", "b.jpg;;", "a.jpg;;" }));
    m_tab->show();
    QCOMPARE(first()->path(), photo("c.jpg"));
    QCOMPARE(second()->path(), photo("a.jpg"));

    table()->setCurrentIndex(photos().index(1, PhotoColumn::FileName));
    child<QPushButton>("toSecondViewButton")->click();
    QCOMPARE(second()->path(), photo("b.jpg"));
    QCOMPARE(first()->path(), photo("c.jpg"));
    table()->setCurrentIndex(photos().index(2, PhotoColumn::FileName));
    child<QPushButton>("toFirstViewButton")->click();
    QCOMPARE(first()->path(), photo("a.jpg"));

    const QPoint name = cellRect(2, PhotoColumn::FileName).center();
    // The single click first selects row 2, b.jpg, before the double click.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, name);
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, name);
    QCOMPARE(first()->path(), photo("b.jpg"));
    QCOMPARE(child<QPushButton>("toFirstViewButton")->toolTip(),
        QStringLiteral("Загрузить выбранный снимок в первое окно"));
}

// In the main window, tab 7 holds a PhotosTab titled "Фотоотчеты". Switching to it settles the
// day's grid, dropping "../settings.ini", and its date edit shows the session day's date.
void TestPhotosTab::mainWindowShowsTheTab()
{
    // The tab from init is not used here; the shell builds its own window.
    m_tab.reset();
    ShellFixture shell;
    shell.makeProfile("Анна");
    const QString photos = shell.profileDir("Анна") + "photo/";
    makePicture(photos + "05.03.2026 1.jpg");
    QVERIFY(TextFile::writeLines(photos + "list.txt", { "../settings.ini;;", "05.03.2026 1.jpg;вечер;" }));
    shell.loginAs("Анна");
    QTabWidget& tabs = shell.window->tabs();
    auto* tab = tabs.widget(7)->findChild<PhotosTab*>();
    QVERIFY(tab);
    QCOMPARE(tabs.tabText(7), QStringLiteral("Фотоотчеты"));
    tabs.setCurrentIndex(7);
    Session& session = shell.window->session();
    QCOMPARE(
        session.day().PhotoGrid.dataRows(), QVector<QStringList>({ { "", "05.03.2026 1.jpg", "вечер" } }));
    QCOMPARE(namedChild<PhotoView>(tab, "firstPhotoView")->path(), photos + "05.03.2026 1.jpg");
    QCOMPARE(namedChild<QDateEdit>(tab, "photoDate")->date(), session.day().date());

    // The tab in front when the program starts again shows the list at once,
    // without the line that names a file outside the photo folder.
    shell.window->close();
    shell.window.reset();
    // The list is written again with the bad line, so that the second start has it to drop.
    QVERIFY(TextFile::writeLines(photos + "list.txt", { "../settings.ini;;", "05.03.2026 1.jpg;вечер;" }));
    shell.loginAs("Анна");
    QCOMPARE(shell.window->tabs().currentIndex(), 7);
    // QTRY_COMPARE waits for the grid, which need not be filled as soon as loginAs returns.
    QTRY_COMPARE(shell.window->session().day().PhotoGrid.dataRows(),
        QVector<QStringList>({ { "", "05.03.2026 1.jpg", "вечер" } }));
    shell.window->session().day().save();
    // The whole file is compared byte for byte: only the kept line remains, with its comment
    // encoded as the save writes it.
    QCOMPARE(bytesOf(photos + "list.txt"), QByteArray("05.03.2026 1.jpg;\xe2\xe5\xf7\xe5\xf0;\r\n"));
}

QTEST_MAIN(TestPhotosTab)
#include "tst_photostab.moc"
