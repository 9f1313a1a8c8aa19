/*
 * Creates a push button that carries only an object name; the caller sets its caption.
 */
#include "widgets/NamedButton.h"

#include <QPushButton>

QPushButton* NewNamedButton(const QString& objectName, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    return button;
}
