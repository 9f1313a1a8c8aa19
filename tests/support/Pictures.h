#pragma once

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>

// A picture of one colour at path; the format follows the extension.
inline void makePicture(
    const QString& path, const QSize& size = QSize(40, 30), const QColor& colour = Qt::red)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path));
}
