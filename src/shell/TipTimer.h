#pragma once

#include <QObject>
#include <QStringList>

class QTimer;

// The tip line: a random tip of data/frase.txt now and every 15 seconds. A
// list of one tip or none shows nothing and never starts the timer, so the
// line keeps its own text.
class TipTimer : public QObject
{
    Q_OBJECT
public:
    explicit TipTimer(QObject* parent = nullptr);

    // Reads the tips, one a line (blank lines are no tips), and starts when there is a choice.
    void start(const QString& tipFile);
    QStringList tips() const { return m_tips; }
    // The tip shown now; empty when the line keeps its own text.
    QString tip() const { return m_tip; }

signals:
    void tipChanged(const QString& tip);

private:
    void showRandomTip();

    QStringList m_tips;
    QString m_tip;
    QTimer* m_timer = nullptr;
};
