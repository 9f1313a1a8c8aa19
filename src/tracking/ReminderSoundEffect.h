#pragma once

#include "tracking/ReminderSound.h"

#include <QObject>

class QSoundEffect;

// The chime through the sound system. Without an audio device it stays silent
// and the announcement goes on all the same.
class ReminderSoundEffect : public QObject, public ReminderSound
{
    Q_OBJECT
public:
    explicit ReminderSoundEffect(QObject* parent = nullptr);
    void play(const QString& wavFile) override;

private:
    // Made at the first chime, so a program that never announces never opens the sound system.
    QSoundEffect* m_effect = nullptr;
};
