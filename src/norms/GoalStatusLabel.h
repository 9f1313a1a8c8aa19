#pragma once

#include <QLabel>

// The status line about the way to the goal weight; a click on it asks for the statistics.
class GoalStatusLabel : public QLabel
{
    Q_OBJECT
public:
    explicit GoalStatusLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
