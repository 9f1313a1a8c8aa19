#pragma once

#include "widgets/EditPopup.h"

class QLineEdit;

// A free one-line text: "Введите произвольный текст". It opens with its right
// edge at the pointer; the text it hands back is safe to store in a line.
class CommentPopup : public EditPopup
{
    Q_OBJECT
public:
    CommentPopup(QWidget* owner, const QString& text, PopupResult onOk);

private:
    bool apply() override;

    QLineEdit* m_text;
    PopupResult m_onOk;
};
