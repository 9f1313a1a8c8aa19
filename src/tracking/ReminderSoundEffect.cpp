/*
 * Plays a chime file through a QSoundEffect that is created on first use.
 */
#include "tracking/ReminderSoundEffect.h"

#include <QSoundEffect>
#include <QUrl>

ReminderSoundEffect::ReminderSoundEffect(QObject* parent)
    : QObject(parent)
{
}

void ReminderSoundEffect::play(const QString& wavFile)
{
    if (!m_effect)
        m_effect = new QSoundEffect(this);
    const QUrl source = QUrl::fromLocalFile(wavFile);
    // The source is set only when the file changes, so repeated chimes reuse the sound already
    // loaded.
    if (m_effect->source() != source)
        m_effect->setSource(source);
    m_effect->play();
}
