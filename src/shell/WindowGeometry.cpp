/*
 * Turns the stored main-window values into a placement plan, moves a frame lying off every screen
 * onto the nearest one, and writes the values back on close. PlanGeometryRestore and SaveGeometry
 * share the keys fullscreen, aleft, atop, width and height.
 */
#include "shell/WindowGeometry.h"

#include "core/Numbers.h"
#include "core/UserStore.h"

GeometryRestore PlanGeometryRestore(const UserStore& store, QSize screen, QRect frame, QSize client)
{
    GeometryRestore plan;
    // Without a fullscreen value nothing was ever saved, and change stays false.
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
    // Keeps the right edge on the screen: a screen 1024 wide and a width of 800 turn a left of 400
    // into 224.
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
    // Pulls the bottom edge onto the screen as for left; a height above the screen's gives a
    // negative top.
    if (top > screen.height() - height)
        top = screen.height() - height;
    plan.frame = QRect(left, top, width, height);
    return plan;
}

namespace {

// How far a point lies outside an area, squared; 0 inside it.
qint64 DistanceSquared(QPoint point, const QRect& area)
{
    // 0 when x lies between left and right, otherwise the gap to the nearer edge.
    const qint64 dx = point.x() < area.left() ? area.left() - point.x()
        : point.x() > area.right()            ? point.x() - area.right()
                                              : 0;
    const qint64 dy = point.y() < area.top() ? area.top() - point.y()
        : point.y() > area.bottom()          ? point.y() - area.bottom()
                                             : 0;
    return dx * dx + dy * dy;
}

} // namespace

QRect FitOntoScreens(QRect frame, const QList<QRect>& availableAreas)
{
    if (availableAreas.isEmpty())
        return frame;
    const QRect* nearest = &availableAreas.first();
    for (const QRect& area : availableAreas) {
        // A corner inside any area returns the frame at once, before the later areas are looked
        // at.
        if (area.contains(frame.topLeft()))
            return frame;
        if (DistanceSquared(frame.topLeft(), area) < DistanceSquared(frame.topLeft(), *nearest))
            nearest = &area;
    }
    // A frame larger than the screen keeps its size with its top left corner on the screen.
    const int left
        = qMax(nearest->left(), qMin(frame.left(), nearest->left() + nearest->width() - frame.width()));
    const int top
        = qMax(nearest->top(), qMin(frame.top(), nearest->top() + nearest->height() - frame.height()));
    frame.moveTo(left, top);
    return frame;
}

void SaveGeometry(UserStore& store, bool maximised, QRect frame)
{
    store.setValue(QStringLiteral("fullscreen"), maximised ? 1 : 0);
    // A maximised window writes only fullscreen, so the position and size of the last normal close
    // remain for the next restore.
    if (maximised)
        return;
    store.setValue(QStringLiteral("aleft"), frame.left());
    store.setValue(QStringLiteral("atop"), frame.top());
    store.setValue(QStringLiteral("width"), frame.width());
    store.setValue(QStringLiteral("height"), frame.height());
}
