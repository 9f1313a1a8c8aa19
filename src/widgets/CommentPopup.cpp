/*
 * A popup with a single line edit, prefilled with the given text and anchored by its top-right
 * corner. On OK it hands the text, passed through StoredField, to the callback.
 */
#include "widgets/CommentPopup.h"

#include "core/Fields.h"

#include <QLineEdit>

CommentPopup::CommentPopup(QWidget* owner, const QString& text, PopupResult onOk)
    : EditPopup(owner, QT_TRANSLATE_NOOP("EditPopup", "Введите произвольный текст"), false, Corner::TopRight)
    , m_onOk(std::move(onOk))
{
    setObjectName(QStringLiteral("commentPopup"));
    m_text = new QLineEdit(text, this);
    m_text->setMinimumWidth(260);
    setField(m_text);
}

bool CommentPopup::apply()
{
    m_onOk(StoredField(m_text->text()));
    // Returning true lets EditPopup close the popup after every OK; this popup never keeps itself
    // open.
    return true;
}
