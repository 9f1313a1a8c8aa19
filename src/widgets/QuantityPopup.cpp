/*
 * An edit popup with a grams combo box offering fixed quantities. OK is enabled only while the
 * text is non-empty. apply parses the text and either hands it to the callback or shows the
 * parser's error and keeps the popup.
 */
#include "widgets/QuantityPopup.h"

#include "core/Numbers.h"
#include "core/Prompts.h"
#include "widgets/NumberField.h"

#include <QComboBox>

QuantityPopup::QuantityPopup(QWidget* owner, const QString& grams, Prompts& prompts, PopupResult onOk)
    : EditPopup(owner, QT_TRANSLATE_NOOP("EditPopup", "Изменить количество"), true)
    , m_prompts(prompts)
    , m_onOk(std::move(onOk))
{
    setObjectName(QStringLiteral("quantityPopup"));
    m_grams = NewNumberBox(QString(), this, Ranges::Grams, gramItems(), grams);
    setField(m_grams);
    // Matches the OK button to the starting text before any edit fires editTextChanged.
    setOkEnabled(!grams.isEmpty());
    connect(m_grams, &QComboBox::editTextChanged, this,
        [this](const QString& text) { setOkEnabled(!text.isEmpty()); });
}

QStringList QuantityPopup::gramItems()
{
    QStringList items;
    for (int grams : { 1, 3, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 125, 150, 175, 200, 225, 250,
             275, 300, 350, 400, 450, 500, 600, 700, 800, 900, 1000 })
        items << QString::number(grams);
    return items;
}

bool QuantityPopup::apply()
{
    const QString grams = m_grams->currentText();
    const DecimalResult number = ParseDecimal(grams);
    // Returns false after showing the error, with the focus back in the field so the text can be
    // corrected.
    if (!number.ok) {
        m_prompts.message(number.error);
        m_grams->setFocus();
        return false;
    }
    // The callback gets the text as typed, not the parsed number.value.
    m_onOk(grams);
    return true;
}
