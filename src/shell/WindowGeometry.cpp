#include "shell/WindowGeometry.h"

#include "core/Numbers.h"
#include "core/UserStore.h"

GeometryRestore PlanGeometryRestore(const UserStore& store, QSize screen, QRect frame, QSize client)
{
    GeometryRestore plan;
    if (!store.contains(QStringLiteral("fullscreen")))
        return plan;
    plan.change = true;
    if (store.intValue(QStringLiteral("fullscreen"), 0) == 1) {
        plan.maximise = true;
        return plan;
    }
    int width = store.intValue(QStringLiteral("width"), frame.width());
    int height = store.intValue(QStringLiteral("height"), frame.height());
    int left = store.intValue(QStringLiteral("aleft"), frame.left());
    if (left > screen.width() - width)
        left = screen.width() - width;
    int top;
    if (store.contains(QStringLiteral("atop"))) {
        top = store.intValue(QStringLiteral("atop"), frame.top());
    } else {
        // Centred by the client area the window will have.
        const int clientWidth = width - (frame.width() - client.width());
        const int clientHeight = height - (frame.height() - client.height());
        top = RoundHalfEvenToInt(screen.height() / 2.0 - RoundHalfEven(clientHeight / 2.0));
        left = RoundHalfEvenToInt(screen.width() / 2.0 - RoundHalfEven(clientWidth / 2.0));
    }
    if (top > screen.height() - height)
        top = screen.height() - height;
    plan.frame = QRect(left, top, width, height);
    return plan;
}

void SaveGeometry(UserStore& store, bool maximised, QRect frame)
{
    store.setValue(QStringLiteral("fullscreen"), maximised ? 1 : 0);
    if (maximised)
        return;
    store.setValue(QStringLiteral("aleft"), frame.left());
    store.setValue(QStringLiteral("atop"), frame.top());
    store.setValue(QStringLiteral("width"), frame.width());
    store.setValue(QStringLiteral("height"), frame.height());
}
