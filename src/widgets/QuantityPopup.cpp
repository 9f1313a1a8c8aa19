#include "widgets/QuantityPopup.h"

#include "widgets/KeyFilterBinder.h"

#include <QComboBox>
#include <QLineEdit>

QuantityPopup::QuantityPopup(QWidget* owner, const QString& grams, PopupResult onOk)
    : EditPopup(owner, QStringLiteral("Изменить количество"), true)
    , m_onOk(std::move(onOk))
{
    setObjectName(QStringLiteral("quantityPopup"));
    m_grams = new QComboBox(this);
    m_grams->setEditable(true);
    m_grams->setInsertPolicy(QComboBox::NoInsert);
    m_grams->addItems(gramItems());
    m_grams->setEditText(grams);
    KeyFilterBinder::attach(m_grams, KeyFilterKind::Decimal);
    setField(m_grams);
    setOkEnabled(!grams.isEmpty());
    connect(m_grams, &QComboBox::editTextChanged, this,
        [this](const QString& text) { setOkEnabled(!text.isEmpty()); });
}

QuantityPopup* QuantityPopup::open(
    QWidget* owner, const QPoint& globalPos, const QString& grams, PopupResult onOk)
{
    auto* popup = new QuantityPopup(owner, grams, std::move(onOk));
    popup->showAt(globalPos, false);
    return popup;
}

QStringList QuantityPopup::gramItems()
{
    QStringList items;
    for (int grams : { 1, 3, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 125, 150, 175, 200, 225, 250,
             275, 300, 350, 400, 450, 500, 600, 700, 800, 900, 1000 })
        items << QString::number(grams);
    return items;
}

void QuantityPopup::apply()
{
    m_onOk(m_grams->currentText());
}
