#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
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

// Whether anything but the background is painted inside a cell of the view.
inline bool cellShowsText(QAbstractItemView* view, int viewRow, int column)
{
    const QRect cell = view->visualRect(view->model()->index(viewRow, column)).adjusted(1, 1, -2, -2);
    const QImage image = view->viewport()->grab(cell).toImage();
    const QColor background = image.pixelColor(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                return true;
    return false;
}
