#pragma once

#include "core/KeyFilter.h"

#include <QString>

class QLineEdit;
class QWidget;

// A short one-line field for a number, with the key filter of its kind.
QLineEdit* NewNumberField(const QString& objectName, QWidget* parent,
    KeyFilterKind kind = KeyFilterKind::Decimal, const QString& text = QString());
