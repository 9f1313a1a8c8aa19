#pragma once

#include <QString>

// Plays a reminder's chime without waiting for it. The program plays through
// the sound system; tests hand in their own and never make a sound.
class ReminderSound
{
public:
    virtual ~ReminderSound() = default;
    virtual void play(const QString& wavFile) = 0;
};
