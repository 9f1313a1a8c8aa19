/*
 * Builds number inputs, either a plain line edit or an editable combo box. Each gets a NumberBound
 * validator owned by the widget and a key filter of the given kind attached through
 * KeyFilterBinder. NumberItems makes the whole-number lists the boxes offer.
 */
#include "widgets/NumberField.h"

#include "widgets/KeyFilterBinder.h"
#include "widgets/NumberBound.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Characters of the widest whole number in range, and one more for a typed decimal comma.
int WidestNumber(NumberRange range)
{
    // Counts the characters of the whole part, minus sign included. Grams, 0 to 100000, gives 6 +
    // 1 = 7, and WaterChange, from -100000, gives 7 + 1 = 8.
    const auto digits = [](double value) { return int(QString::number(qint64(value)).size()); };
    return qMax(digits(range.minimum), digits(range.maximum)) + 1;
}

} // namespace

QLineEdit* NewNumberField(
    const QString& objectName, QWidget* parent, NumberRange range, KeyFilterKind kind, const QString& text)
{
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(objectName);
    // Plain fields are capped at 80 pixels, whatever their range.
    field->setMaximumWidth(80);
    field->setValidator(new NumberBound(range.minimum, range.maximum, field));
    KeyFilterBinder::attach(field, kind);
    return field;
}

QComboBox* NewNumberBox(const QString& objectName, QWidget* parent, NumberRange range,
    const QStringList& items, const QString& text, KeyFilterKind kind)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->setEditable(true);
    // Typed values are never added to the items, so the list keeps only what was passed in.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setEditText(text);
    box->setMinimumContentsLength(WidestNumber(range));
    box->setValidator(new NumberBound(range.minimum, range.maximum, box));
    // Given the combo box, attach filters both the box and its line edit.
    KeyFilterBinder::attach(box, kind);
    return box;
}

QStringList NumberItems(int first, int last, int step)
{
    QStringList items;
    // NumberItems(0, 10) gives 11 items, "0" to "10"; with a step of 5 from 0 to 12 it gives 0, 5
    // and 10, and a last below first gives none.
    for (int i = first; i <= last; i += step)
        items.append(QString::number(i));
    return items;
}
