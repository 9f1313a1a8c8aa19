#pragma once

#include "widgets/EditPopup.h"

class QTimeEdit;

// The time of one row, handed back as "hh:mm": "Изменить время".
class TimePopup : public EditPopup
{
    Q_OBJECT
public:
    static TimePopup* open(QWidget* owner, const QPoint& globalPos, const QString& time, PopupResult onOk);

private:
    TimePopup(QWidget* owner, const QString& time, PopupResult onOk);
    void apply() override;

    QTimeEdit* m_time;
    PopupResult m_onOk;
};
