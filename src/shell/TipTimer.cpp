/*
 * Reads the non-blank lines of a tip file and, when there are at least two, shows a random one at
 * once and then every 15 seconds through tipChanged.
 */
#include "shell/TipTimer.h"

#include "core/TextFile.h"

#include <QRandomGenerator>
#include <QTimer>

TipTimer::TipTimer(QObject* parent)
    : QObject(parent)
{
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("tipTimer"));
    m_timer->setInterval(15000);
    connect(m_timer, &QTimer::timeout, this, &TipTimer::showRandomTip);
}

void TipTimer::start(const QString& tipFile)
{
    // Stopped and cleared first, so a second start with a file of fewer than two tips leaves no
    // timer or tip from the earlier file behind.
    m_timer->stop();
    m_tips.clear();
    m_tip.clear();
    const TextFile::LinesResult file = TextFile::readLines(tipFile);
    for (const QString& line : file.lines) {
        if (!line.trimmed().isEmpty())
            m_tips.append(line);
    }
    if (m_tips.size() < 2)
        return;
    showRandomTip();
    m_timer->start();
}

void TipTimer::showRandomTip()
{
    // Each tip is as likely as any other, the one shown now included.
    m_tip = m_tips.at(QRandomGenerator::global()->bounded(int(m_tips.size())));
    emit tipChanged(m_tip);
}
