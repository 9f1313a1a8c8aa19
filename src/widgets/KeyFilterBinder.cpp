#include "widgets/KeyFilterBinder.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

KeyFilterBinder::KeyFilterBinder(KeyFilterKind kind, QLineEdit* edit, QObject* parent)
    : QObject(parent)
    , m_kind(kind)
    , m_edit(edit)
{
}

void KeyFilterBinder::attach(QWidget* field, KeyFilterKind kind)
{
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit()) {
        edit = combo->lineEdit();
        // An editable combo box with the focus gets the keys itself and hands them
        // straight to its line edit, past any filter there.
        combo->installEventFilter(new KeyFilterBinder(kind, edit, combo));
    }
    field = edit ? edit : field;
    field->installEventFilter(new KeyFilterBinder(kind, edit, field));
}

bool KeyFilterBinder::eventFilter(QObject*, QEvent* event)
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
    if (m_edit)
        m_edit->insert(QString(*passed));
    return true;
}
