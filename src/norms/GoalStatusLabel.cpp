/*
 * Builds the goal status label and gives its object the name goalStatus.
 */
#include "norms/GoalStatusLabel.h"

GoalStatusLabel::GoalStatusLabel(QWidget* parent)
    : ClickableLabel(parent)
{
    setObjectName(QStringLiteral("goalStatus"));
}
