#pragma once

#include <QWidget>

class DayFollowingDate;
class PhotoPair;
class PhotoView;
class QAction;
class QLabel;
class QPushButton;
class QTableView;
class Session;

// The "Фотоотчеты" tab: the profile's progress photos, copied into its photo
// folder and listed newest first with a comment each, and two views that show
// two of them side by side.
class PhotosTab : public QWidget
{
    Q_OBJECT
public:
    explicit PhotosTab(Session& session, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void buildActions();
    void retranslate();
    QString folder() const;
    // Reads the list again and shows the newest photo against the oldest.
    void refresh();
    void clearViews();
    // The grid row of the selected photo; 0 when no photo is selected.
    int selectedPhoto() const;
    void showInView(PhotoView* view, int row);
    void addPhoto();
    void saveAs();
    void openFolder();
    void openFile(const QString& path);
    void editComment(int row, const QPoint& globalPosition);
    void askToDelete(int row);

    Session& m_session;
    QLabel* m_caption = nullptr;
    QLabel* m_dateCaption = nullptr;
    DayFollowingDate* m_date = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_toFirst = nullptr;
    QPushButton* m_toSecond = nullptr;
    QTableView* m_table = nullptr;
    PhotoPair* m_views = nullptr;
    QAction* m_addAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QAction* m_openFolderAction = nullptr;
};
