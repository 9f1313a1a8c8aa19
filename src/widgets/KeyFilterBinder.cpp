#include "widgets/KeyFilterBinder.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

KeyFilterBinder::KeyFilterBinder(KeyFilterKind kind, QObject* parent)
    : QObject(parent)
    , m_kind(kind)
{
}

void KeyFilterBinder::attach(QWidget* field, KeyFilterKind kind)
{
    QWidget* target = field;
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        target = combo->lineEdit();
    target->installEventFilter(new KeyFilterBinder(kind, target));
}

bool KeyFilterBinder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (key->key() == Qt::Key_Backspace)
        return !FilterTypedChar(m_kind, QChar(8));
    // Keys without a character (arrows, Delete, Enter, shortcuts) go their normal way.
    if (text.size() != 1 || !text.at(0).isPrint()
        || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const std::optional<QChar> passed = FilterTypedChar(m_kind, text.at(0));
    if (!passed)
        return true;
    if (*passed == text.at(0))
        return false;
    if (auto* edit = qobject_cast<QLineEdit*>(watched))
        edit->insert(QString(*passed));
    return true;
}
