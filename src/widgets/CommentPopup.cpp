#include "widgets/CommentPopup.h"

#include "core/Fields.h"

#include <QLineEdit>

CommentPopup::CommentPopup(QWidget* owner, const QString& text, PopupResult onOk)
    : EditPopup(owner, QStringLiteral("Введите произвольный текст"), false)
    , m_onOk(std::move(onOk))
{
    setObjectName(QStringLiteral("commentPopup"));
    m_text = new QLineEdit(text, this);
    m_text->setMinimumWidth(260);
    setField(m_text);
}

CommentPopup* CommentPopup::open(
    QWidget* owner, const QPoint& globalPos, const QString& text, PopupResult onOk)
{
    auto* popup = new CommentPopup(owner, text, std::move(onOk));
    popup->showAt(globalPos, true);
    return popup;
}

void CommentPopup::apply()
{
    m_onOk(StoredField(m_text->text()));
}
