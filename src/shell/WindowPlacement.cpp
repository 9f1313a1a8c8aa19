/*
 * Connects a real widget to the plan and fit of WindowGeometry. restore takes the window's
 * available screen size and frame, asks for a plan, and then maximises the window or fits the
 * stored frame onto the current screens. save records whether the window is maximised, together
 * with the outer frame of its normal geometry.
 */
#include "shell/WindowPlacement.h"

#include "shell/WindowGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The outer frame of the window's normal (not maximised, not minimised) geometry.
QRect normalFrame(const QWidget& window)
{
    const QRect client = window.geometry();
    const QRect outer = window.frameGeometry();
    // The borders are measured on the current geometry and added to normalGeometry, which is a
    // client rectangle.
    const QMargins frame(client.left() - outer.left(), client.top() - outer.top(),
        outer.right() - client.right(), outer.bottom() - client.bottom());
    const QRect normal = window.normalGeometry().isValid() ? window.normalGeometry() : client;
    return normal.marginsAdded(frame);
}

} // namespace

void WindowPlacement::restore(QWidget& window, const UserStore& store)
{
    const QSize screenSize = window.screen() ? window.screen()->availableGeometry().size() : QSize(1024, 768);
    const GeometryRestore plan
        = PlanGeometryRestore(store, screenSize, window.frameGeometry(), window.size());
    if (!plan.change)
        return;
    if (plan.maximise) {
        window.showMaximized();
        return;
    }
    QList<QRect> screens;
    for (const QScreen* each : QGuiApplication::screens())
        screens.append(each->availableGeometry());
    const QRect frame = FitOntoScreens(plan.frame, screens);
    // resize takes a client size, so the frame's borders come off the planned frame; move takes
    // the frame's top left.
    const QSize frameExtra = window.frameGeometry().size() - window.size();
    window.resize(frame.size() - frameExtra);
    window.move(frame.topLeft());
}

void WindowPlacement::save(const QWidget& window, UserStore& store)
{
    SaveGeometry(store, window.isMaximized(), normalFrame(window));
}
