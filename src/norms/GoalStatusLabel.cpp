#include "norms/GoalStatusLabel.h"

#include <QMouseEvent>

GoalStatusLabel::GoalStatusLabel(QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("goalStatus"));
    setCursor(Qt::PointingHandCursor);
}

void GoalStatusLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}
