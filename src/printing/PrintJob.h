#pragma once

#include <QPainter>

class QPagedPaintDevice;

// A print job on a paged device (a printer, or a PDF file): between begin and
// end, a painter on the current page.
class PrintJob
{
public:
    explicit PrintJob(QPagedPaintDevice& device);
    ~PrintJob();

    bool begin();
    void end();
    bool isOpen() const { return m_painter.isActive(); }
    // Finishes the current page and starts the next one.
    bool newPage();

    QPainter& painter() { return m_painter; }
    QPagedPaintDevice& device() { return m_device; }

private:
    QPagedPaintDevice& m_device;
    QPainter m_painter;
};
