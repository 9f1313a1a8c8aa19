#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

// The named child of root. A missing one stops the test at once, so that a
// renamed control is reported where it is looked for.
template <typename T> T* namedChild(const QObject* root, const QString& name)
{
    T* found = root->findChild<T*>(name);
    if (!found)
        qFatal("no %s", qPrintable(name));
    return found;
}

// What the user does in the modal dialog that the test's next step opens:
// act runs once the dialog's own event loop is up.
template <typename T> void onNextModalDialog(QObject* context, std::function<void(T&)> act)
{
    QTimer::singleShot(0, context, [act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no %s open", T::staticMetaObject.className());
        act(*dialog);
    });
}
