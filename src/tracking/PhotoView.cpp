#include "tracking/PhotoView.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

PhotoView::PhotoView(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // A window dragged to another size reads the picture once, when it stops.
    m_reread.setSingleShot(true);
    m_reread.setInterval(150);
    connect(&m_reread, &QTimer::timeout, this, &PhotoView::readPicture);
}

void PhotoView::showPhoto(const QString& path)
{
    m_path = path;
    setCursor(Qt::PointingHandCursor);
    readPicture();
}

void PhotoView::clear()
{
    m_path.clear();
    m_picture = QImage();
    m_reread.stop();
    unsetCursor();
    update();
}

QImage PhotoView::ReadPicture(const QString& path, const QSize& box)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid() || box.isEmpty())
        return QImage();
    // The size is set for the picture as stored; a photo turned by its camera
    // mark is turned after reading.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize fit = turned ? box.transposed() : box;
    if (stored.width() > fit.width() || stored.height() > fit.height())
        reader.setScaledSize(stored.scaled(fit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}

void PhotoView::readPicture()
{
    m_picture
        = m_path.isEmpty() ? QImage() : ReadPicture(m_path, contentsRect().size() * devicePixelRatioF());
    m_picture.setDevicePixelRatio(devicePixelRatioF());
    update();
}

void PhotoView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    const QRect area = contentsRect();
    // Until the picture is read again after a change of size, it is drawn to fit.
    const QSize size = m_picture.deviceIndependentSize().toSize().boundedTo(area.size());
    QRect target(QPoint(), m_picture.deviceIndependentSize().toSize().scaled(size, Qt::KeepAspectRatio));
    target.moveCenter(area.center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
}

void PhotoView::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (!m_path.isEmpty())
        m_reread.start();
}

void PhotoView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && !m_path.isEmpty())
        emit openRequested(m_path);
    QFrame::mouseReleaseEvent(event);
}
