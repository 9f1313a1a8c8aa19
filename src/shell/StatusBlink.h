#pragma once

#include <QObject>

class QTimer;

// Blinks the status line at the bottom right to draw the eye to news. Each
// second the line is hidden or shown again; the ticks are counted from 1 for
// the whole run and the blinking ends, with the line shown, when the count
// reaches 5. So the first blink of a run lasts four ticks and any later one
// ends at its first tick.
class StatusBlink : public QObject
{
    Q_OBJECT
public:
    explicit StatusBlink(QObject* parent = nullptr);

    void start();
    // Ends the blinking at once, with the line shown.
    void stop();
    bool isRunning() const;
    void tick();

signals:
    // The line is to be shown or hidden; finished comes with it shown for the last time.
    void lineShown(bool shown);
    void finished();

private:
    QTimer* m_timer = nullptr;
    int m_ticks = 1;
    bool m_shown = true;
};
