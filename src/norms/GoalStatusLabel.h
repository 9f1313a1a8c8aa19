#pragma once

#include "widgets/ClickableLabel.h"

// The status line about the way to the goal weight; a click on it asks for the statistics.
class GoalStatusLabel : public ClickableLabel
{
    Q_OBJECT
public:
    explicit GoalStatusLabel(QWidget* parent = nullptr);
};
