#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A push button with the object name that styles and tests find it by; its
// caption comes with the window's texts.
QPushButton* NewNamedButton(const QString& objectName, QWidget* parent);
