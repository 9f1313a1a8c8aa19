#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class UserStore;

// Where the main window goes when the program starts again, from the values
// written when it was last closed.
struct GeometryRestore
{
    bool change = false; // nothing stored: the window keeps its layout
    bool maximise = false;
    QRect frame; // outer frame, when not maximised
};

GeometryRestore PlanGeometryRestore(const UserStore& store, QSize screen, QRect frame, QSize client);
// A frame whose top left corner lies on none of the screens' available areas
// (a monitor that is gone, a negative position on a single screen) is moved
// onto the nearest of them, as far inside as its size allows; a frame that can
// be reached is returned as it is.
QRect FitOntoScreens(QRect frame, const QList<QRect>& availableAreas);
// frame is the outer frame of the window's normal (not maximised, not minimised) geometry.
void SaveGeometry(UserStore& store, bool maximised, QRect frame);
