#pragma once

#include "widgets/EditPopup.h"

class QComboBox;

// The grams of one row: "Изменить количество".
class QuantityPopup : public EditPopup
{
    Q_OBJECT
public:
    static QuantityPopup* open(
        QWidget* owner, const QPoint& globalPos, const QString& grams, PopupResult onOk);
    // The quantities offered wherever grams are typed.
    static QStringList gramItems();

private:
    QuantityPopup(QWidget* owner, const QString& grams, PopupResult onOk);
    void apply() override;

    QComboBox* m_grams;
    PopupResult m_onOk;
};
