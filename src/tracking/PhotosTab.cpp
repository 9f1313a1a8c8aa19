/*
 * Joins the session day's photo grid to a table, two picture views and three actions. refresh
 * reloads the list from disk, settles it against the photo folder, and shows the top row in the
 * first view and the last used row in the second. Adding, deleting and editing a comment change
 * the grid through PhotoFiles or setCell and then save the day. The table's model row r is grid
 * row r + 1, which is why every index row gets 1 added. Opening a profile triggers a deferred
 * refresh, and closing it empties both views.
 */
#include "tracking/PhotosTab.h"

#include "core/DayGrids.h"
#include "core/Prompts.h"
#include "document/Session.h"
#include "tracking/PhotoFiles.h"
#include "tracking/PhotoList.h"
#include "tracking/PhotoPair.h"
#include "tracking/PhotoView.h"
#include "widgets/CommentPopup.h"
#include "widgets/DayFollowingDate.h"
#include "widgets/DeleteIconColumn.h"
#include "widgets/DesktopOpener.h"
#include "widgets/GridView.h"
#include "widgets/LanguageFollower.h"
#include "widgets/ShadedRowsDelegate.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The grid is looked up through the session's day at each use and is never held in a member.
TextGrid& photosOf(Session& session)
{
    return session.day().PhotoGrid;
}

} // namespace

PhotosTab::PhotosTab(Session& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("photosTab"));
    // Must come before buildLayout, which connects the add button to m_addAction and puts all
    // three actions in the context menu; in the other order those pointers would still be null.
    buildActions();
    buildLayout();
    // A profile opened while the tab is in front: its list is read after the
    // day, so the tab reads it again once the opening is done.
    const auto refreshOnceOpened = [this] {
        // A zero-delay shot runs after the opening's remaining work has finished; a hidden tab
        // skips the refresh because showEvent will refresh it later.
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                refresh();
        });
    };
    connect(&m_session.profile(), &Profile::opened, this, refreshOnceOpened);
    connect(&m_session.profile(), &Profile::closed, this, &PhotosTab::clearViews);
    // The labels, buttons and actions are created without text and get it only in retranslate.
    FollowLanguage(this, [this] { retranslate(); });
    // Also when the tab is first shown by the opening itself.
    if (m_session.profile().isOpen())
        refreshOnceOpened();
}

void PhotosTab::retranslate()
{
    // The headers are set on the shared grid model; the first column's header stays empty.
    photosOf(m_session).setHeaders({ QString(), tr("Имя файла"), tr("Коммент.") });
    m_caption->setText(tr("Делайте и загружайте снимки, чтобы наглядно следить за прогрессом"));
    m_dateCaption->setText(tr("Дата снимка:"));
    m_add->setText(tr("Добавить"));
    m_toFirst->setToolTip(tr("Загрузить выбранный снимок в первое окно"));
    m_toSecond->setToolTip(tr("Загрузить выбранный снимок во второе окно"));
    m_addAction->setText(tr("Добавить фото"));
    m_saveAsAction->setText(tr("Сохранить как"));
    m_openFolderAction->setText(tr("Открыть папку"));
}

void PhotosTab::buildActions()
{
    m_addAction = new QAction(this);
    m_addAction->setObjectName(QStringLiteral("addPhotoAction"));
    // With WidgetWithChildrenShortcut, Insert works only while focus is inside the tab, and
    // addAction on the tab is what makes the shortcut live.
    m_addAction->setShortcut(QKeySequence(Qt::Key_Insert));
    m_addAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_addAction, &QAction::triggered, this, &PhotosTab::addPhoto);
    addAction(m_addAction);
    m_saveAsAction = new QAction(this);
    m_saveAsAction->setObjectName(QStringLiteral("savePhotoAsAction"));
    connect(m_saveAsAction, &QAction::triggered, this, &PhotosTab::saveAs);
    m_openFolderAction = new QAction(this);
    m_openFolderAction->setObjectName(QStringLiteral("openPhotoFolderAction"));
    connect(m_openFolderAction, &QAction::triggered, this, &PhotosTab::openFolder);
}

void PhotosTab::buildLayout()
{
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("photoCaption"));
    m_caption->setWordWrap(true);
    m_dateCaption = new QLabel(this);
    m_date = new DayFollowingDate(m_session, this);
    m_date->setObjectName(QStringLiteral("photoDate"));
    m_dateCaption->setBuddy(m_date);

    m_add = new QPushButton(this);
    m_add->setObjectName(QStringLiteral("addPhotoButton"));
    // The button triggers the action, so the button and the Insert key both run addPhoto.
    connect(m_add, &QPushButton::clicked, m_addAction, &QAction::trigger);
    m_views = new PhotoPair(this);
    m_toFirst = new QPushButton(QStringLiteral("1"), this);
    m_toFirst->setObjectName(QStringLiteral("toFirstViewButton"));
    connect(
        m_toFirst, &QPushButton::clicked, this, [this] { showInView(m_views->first(), selectedPhoto()); });
    m_toSecond = new QPushButton(QStringLiteral("2"), this);
    m_toSecond->setObjectName(QStringLiteral("toSecondViewButton"));
    connect(
        m_toSecond, &QPushButton::clicked, this, [this] { showInView(m_views->second(), selectedPhoto()); });
    for (QPushButton* button : { m_toFirst, m_toSecond })
        button->setFixedWidth(button->fontMetrics().height() * 2);
    for (PhotoView* view : { m_views->first(), m_views->second() })
        connect(view, &PhotoView::openRequested, this, &PhotosTab::openFile);

    TextGrid& photos = photosOf(m_session);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("photoTable"));
    m_table->setModel(&photos);
    PrepareGridView(m_table);
    // Nothing is edited in place; comments are edited in a popup that eventFilter opens.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setFixedWidth(340);
    m_table->setColumnWidth(PhotoColumn::FileName, 150);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Rows alternate by parity; the delete-icon column takes the same background, so both look
    // alike.
    auto* shading = new ShadedRowsDelegate(m_table, [](int row) { return row % 2 == 0; });
    m_table->setItemDelegate(shading);
    auto* icons = new DeleteIconColumn(m_table, photos, PhotoColumn::Delete, PhotoColumn::FileName);
    icons->setRowBackground(
        [this, shading](int row) { return shading->rowBackground(row, m_table->palette()); });
    connect(icons, &DeleteIconColumn::deleteClicked, this, &PhotosTab::askToDelete);
    // Presses land on the viewport, not on the table, so the filter has to be installed there.
    m_table->viewport()->installEventFilter(this);
    connect(m_table, &QTableView::doubleClicked, this,
        [this](const QModelIndex& index) { showInView(m_views->first(), index.row() + 1); });
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QTableView::customContextMenuRequested, this, [this](const QPoint& position) {
        // The menu lives on the stack and exec blocks until it closes.
        QMenu menu(this);
        menu.addActions({ m_addAction, m_saveAsAction, m_openFolderAction });
        menu.exec(m_table->viewport()->mapToGlobal(position));
    });

    auto* top = new QHBoxLayout;
    top->addWidget(m_dateCaption);
    top->addWidget(m_date);
    top->addWidget(m_add);
    top->addSpacing(12);
    top->addWidget(m_toFirst);
    top->addWidget(m_toSecond);
    top->addStretch(1);

    auto* body = new QHBoxLayout;
    body->addWidget(m_table);
    body->addWidget(m_views, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addLayout(top);
    layout->addLayout(body, 1);
}

QString PhotosTab::folder() const
{
    return PhotoList::folder(m_session.profile().dir());
}

void PhotosTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each time the tab is shown the list is read again from disk.
    refresh();
}

void PhotosTab::refresh()
{
    // Runs first so that neither view keeps a photo from the previous list or profile; with the
    // profile closed, both views stay empty.
    clearViews();
    if (!m_session.profile().isOpen())
        return;
    m_session.day().loadPhotoList();
    TextGrid& photos = photosOf(m_session);
    PhotoList::settle(photos, folder());
    // The newest photo is grid row 1 and the oldest is row count: with 5 photos the views show
    // rows 1 and 5, and with one photo only the first view is filled.
    const int count = photos.usedRows(PhotoColumn::FileName);
    if (count >= 1)
        showInView(m_views->first(), 1);
    if (count >= 2)
        showInView(m_views->second(), count);
}

void PhotosTab::clearViews()
{
    m_views->first()->clear();
    m_views->second()->clear();
}

int PhotosTab::selectedPhoto() const
{
    const QModelIndex current = m_table->currentIndex();
    const int row = current.row() + 1;
    // An invalid index has row -1, so row becomes 0; a selected row with an empty name also gives
    // 0.
    return current.isValid() && !photosOf(m_session).cell(row, PhotoColumn::FileName).isEmpty() ? row : 0;
}

void PhotosTab::showInView(PhotoView* view, int row)
{
    // A 0 from selectedPhoto, or a name that is not a photo name, leaves the view showing whatever
    // it showed before.
    if (row < 1)
        return;
    const QString path = PhotoList::pathOf(folder(), photosOf(m_session).cell(row, PhotoColumn::FileName));
    if (!path.isEmpty())
        view->showPhoto(path);
}

void PhotosTab::addPhoto()
{
    Prompts& prompts = m_session.prompts();
    const QString source = prompts.openFileName(
        tr("Снимки (*.png *.jpg *.jpeg *.bmp *.PNG *.JPG *.JPEG *.BMP)|*.png;*.jpg;*.jpeg;*.bmp"));
    if (source.isEmpty())
        return;
    // The picture is checked before anything is copied, so a file that cannot be read as a picture
    // never reaches the folder.
    if (!QImageReader(source).canRead()) {
        prompts.message(tr("Файл \"%1\" не является снимком.").arg(QDir::toNativeSeparators(source)));
        return;
    }
    const PhotoFiles::Added added = PhotoFiles::add(photosOf(m_session), folder(), m_date->date(), source);
    // An empty name means nothing was added, and error holds the message to show.
    if (added.name.isEmpty()) {
        prompts.message(added.error);
        return;
    }
    // The new photo's row is at the top, which is model row 0 and grid row 1; the day is saved
    // only after the grid has changed.
    m_table->setCurrentIndex(photosOf(m_session).index(0, PhotoColumn::FileName));
    showInView(m_views->first(), 1);
    m_session.day().save();
}

void PhotosTab::saveAs()
{
    const int row = selectedPhoto();
    if (row == 0)
        return;
    const QString name = photosOf(m_session).cell(row, PhotoColumn::FileName);
    const QString path = PhotoList::pathOf(folder(), name);
    if (path.isEmpty())
        return;
    Prompts& prompts = m_session.prompts();
    // The dialog is offered only the photo's own extension.
    const QString suffix = QFileInfo(name).suffix();
    const QString chosen = prompts.saveFileName(name, tr("Снимок (*.%1)|*.%1").arg(suffix));
    if (chosen.isEmpty())
        return;
    // The dialog asked about the chosen name only, not about the one with the extension added.
    const QString target = PhotoFiles::saveAsTarget(name, chosen);
    // For a photo "05.03.2026 1.jpg" and a chosen "copy.png", the target is "copy.png" with ".jpg"
    // appended; the dialog never asked about that file, so the overwrite question is asked here,
    // and Cancel writes nothing.
    if (target != chosen && QFileInfo::exists(target)
        && !prompts.askOkCancel(
            tr("Файл \"%1\" уже существует. Заменить его?").arg(QDir::toNativeSeparators(target))))
        return;
    const QString error = PhotoFiles::saveCopy(path, target);
    if (!error.isEmpty())
        prompts.message(error);
}

void PhotosTab::openFolder()
{
    if (!m_session.profile().isOpen())
        return;
    // Created first so that the folder opens even before any photo has been added.
    QDir().mkpath(folder());
    if (!DesktopOpener::open(QUrl::fromLocalFile(folder())))
        m_session.prompts().message(
            tr("Не удалось открыть папку \"%1\".").arg(QDir::toNativeSeparators(folder())));
}

void PhotosTab::openFile(const QString& path)
{
    if (!DesktopOpener::open(QUrl::fromLocalFile(path)))
        m_session.prompts().message(
            tr("Не удалось открыть снимок \"%1\".").arg(QDir::toNativeSeparators(path)));
}

void PhotosTab::editComment(int row, const QPoint& globalPosition)
{
    const TextGrid& photos = photosOf(m_session);
    EditPopup::open<CommentPopup>(globalPosition, this, photos.cell(row, PhotoColumn::Comment),
        [this, row, name = photos.cell(row, PhotoColumn::FileName)](const QString& text) {
            TextGrid& grid = photosOf(m_session);
            // The list may have been read again under the open popup.
            if (grid.cell(row, PhotoColumn::FileName) != name)
                return;
            grid.setCell(row, PhotoColumn::Comment, text);
            // The comment reaches disk only through this save of the day.
            m_session.day().save();
        });
}

void PhotosTab::askToDelete(int row)
{
    TextGrid& photos = photosOf(m_session);
    const QString name = photos.cell(row, PhotoColumn::FileName);
    // The name is shown exactly as it is listed, whether or not it is a photo name.
    if (!m_session.prompts().askOkCancel(tr("Удалить фото \"%1\"?").arg(name)))
        return;
    // Taken before remove, which drops the row, so that name is still this photo's name.
    const QString path = PhotoList::pathOf(folder(), name);
    const QString error = PhotoFiles::remove(photos, row, folder());
    if (!error.isEmpty()) {
        m_session.prompts().message(error);
        return;
    }
    for (PhotoView* view : { m_views->first(), m_views->second() }) {
        // Both views may show the same file, so each one is checked; an empty path, from a name
        // that is not a photo name, clears neither.
        if (!path.isEmpty() && view->path() == path)
            view->clear();
    }
    m_session.day().save();
}

bool PhotosTab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == m_table->viewport()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_table->indexAt(mouse->position().toPoint());
        const int row = index.row() + 1;
        // Only a left press on the comment cell of a row that has a name opens the popup.
        if (mouse->button() == Qt::LeftButton && index.isValid() && index.column() == PhotoColumn::Comment
            && !photosOf(m_session).cell(row, PhotoColumn::FileName).isEmpty())
            editComment(row, mouse->globalPosition().toPoint());
        // Returning false lets the table handle the press as well, so the clicked row is still
        // selected.
        return false;
    }
    return QWidget::eventFilter(watched, event);
}
