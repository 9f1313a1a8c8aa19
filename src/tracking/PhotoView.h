#pragma once

#include <QFrame>
#include <QImage>
#include <QTimer>

// One of the two picture views of the photo tab. It remembers the full path
// of the photo it shows and reads the picture no larger than itself, again
// after each change of size, so that a huge photo never has to fit in memory
// whole. A click asks to open the photo.
class PhotoView : public QFrame
{
    Q_OBJECT
public:
    explicit PhotoView(QWidget* parent = nullptr);

    // A file that is not a picture, or one too large to read, shows nothing.
    void showPhoto(const QString& path);
    void clear();
    QString path() const { return m_path; }
    // The picture as read, in device pixels; null when nothing is shown.
    QImage picture() const { return m_picture; }

    // The picture of path, scaled down to fit box (never up); null when the
    // file cannot be read as a picture.
    static QImage ReadPicture(const QString& path, const QSize& box);

signals:
    void openRequested(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void readPicture();

    QString m_path;
    QImage m_picture;
    QTimer m_reread;
};
