/*
 * Places the two views by hand in resizeEvent rather than with a layout.
 */
#include "tracking/PhotoPair.h"

#include "tracking/PhotoView.h"

PhotoPair::PhotoPair(QWidget* parent)
    : QWidget(parent)
    , m_first(new PhotoView(this))
    , m_second(new PhotoView(this))
{
    setObjectName(QStringLiteral("photoPanel"));
    m_first->setObjectName(QStringLiteral("firstPhotoView"));
    m_second->setObjectName(QStringLiteral("secondPhotoView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PhotoPair::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // An odd width such as 301 gives 150 to the first view and 151 to the second, so together they
    // always fill the width.
    const int half = width() / 2;
    m_first->setGeometry(0, 0, half, height());
    m_second->setGeometry(half, 0, width() - half, height());
}
