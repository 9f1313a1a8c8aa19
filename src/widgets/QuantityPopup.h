#pragma once

#include "widgets/EditPopup.h"

class Prompts;
class QComboBox;

// The grams of one row: "Изменить количество". A text that is not a number is
// refused with the parser's message and stays in the field.
class QuantityPopup : public EditPopup
{
    Q_OBJECT
public:
    QuantityPopup(QWidget* owner, const QString& grams, Prompts& prompts, PopupResult onOk);
    // The quantities offered wherever grams are typed.
    static QStringList gramItems();

private:
    bool apply() override;

    QComboBox* m_grams;
    Prompts& m_prompts;
    PopupResult m_onOk;
};
