#pragma once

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
void SaveGeometry(UserStore& store, bool maximised, QRect frame);
