#pragma once

#include <QValidator>

// Keeps a typed or pasted number inside its range. Any other text passes, so
// that the action using the field can refuse it with the parser's message.
class NumberBound : public QValidator
{
    Q_OBJECT
public:
    NumberBound(double minimum, double maximum, QObject* parent);

    State validate(QString& text, int& position) const override;

private:
    double m_minimum;
    double m_maximum;
};
