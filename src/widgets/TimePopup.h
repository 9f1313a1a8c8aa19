#pragma once

#include "widgets/EditPopup.h"

class TimeField;

// The time of one row, handed back as "hh:mm": "Изменить время".
class TimePopup : public EditPopup
{
    Q_OBJECT
public:
    TimePopup(QWidget* owner, const QString& time, PopupResult onOk);

private:
    bool apply() override;

    TimeField* m_time;
    PopupResult m_onOk;
};
