/*
 * Wraps a QPainter on a paged device. begin succeeds at once on an open job, and the destructor
 * ends any open job.
 */
#include "printing/PrintJob.h"

#include <QPagedPaintDevice>

PrintJob::PrintJob(QPagedPaintDevice& device)
    : m_device(device)
{
}

PrintJob::~PrintJob()
{
    end();
}

bool PrintJob::begin()
{
    return isOpen() || m_painter.begin(&m_device);
}

void PrintJob::end()
{
    if (isOpen())
        m_painter.end();
}

bool PrintJob::newPage()
{
    return isOpen() && m_device.newPage();
}
