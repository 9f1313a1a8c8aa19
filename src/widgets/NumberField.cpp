#include "widgets/NumberField.h"

#include "widgets/KeyFilterBinder.h"

#include <QLineEdit>

QLineEdit* NewNumberField(const QString& objectName, QWidget* parent, KeyFilterKind kind, const QString& text)
{
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(objectName);
    field->setMaximumWidth(80);
    KeyFilterBinder::attach(field, kind);
    return field;
}
