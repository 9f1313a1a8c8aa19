#pragma once

#include <QTimeEdit>

// A time "hh:mm" that takes typed digits at once: typing "0830" gives 08:30,
// wherever the cursor stood and whatever section was selected.
class TimeField : public QTimeEdit
{
    Q_OBJECT
public:
    explicit TimeField(QWidget* parent);

    QString timeText() const;
    // A text that is not a time "hh:mm" gives 00:00.
    void setTimeText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Digits are being typed one after another.
    bool m_typing = false;
};
