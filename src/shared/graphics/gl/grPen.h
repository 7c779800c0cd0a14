#pragma once

#include "shared/view/grClearScreen.h"

#include "zylng/geometry/Pt.h"

namespace platform {
class GlContext;
}

// The pen: immediate-mode drawing into the current device under the current
// view. It keeps one glBegin batch open between calls of the same kind;
// every pen operation that changes state not allowed inside glBegin/glEnd
// ends it first. Batch codes: 0 none, 1 smooth points, 2 square points,
// 3 lines, 4/5 filled/outlined triangles, 6/7 filled/outlined quads, 8/9
// filled/outlined polygon.

// Opens the batch of a code unless it is open; 0 and codes outside 0 to 9
// only end the open batch.
void grSetPrimitive(int code);
// Ends the open batch; on the front buffer waits for GL and asks for the
// picture to be shown.
void grFlush();

// 2-D pen in window pixels.
void grMoveTo(double x, double y);
void grLineTo(double x, double y);
void grFillRect(int x, int y, int w, int h);
void grFrameRect(int x, int y, int w, int h);
// n (x, y) pairs, filled.
void grDrawPolygon(int n, const double (*points)[2]);

// 3-D pen in world coordinates; points count for the list being recorded.
void grMoveTo3D(double x, double y, double z);
void grMoveTo3DPoint(const Pt3d &point);
void grLineTo3D(double x, double y, double z);
void grLineTo3DPoint(Pt3d point);
// Grows the box of the display list being recorded, if any.
void grAddToListExtents(const Pt3d &point);
// A world point in the current view's coordinates: the world camera's
// offset comes off.
Pt3d grPenViewPoint(Pt3d point);

double grGetPixelScaleX();
double grGetPixelScaleY();
// Target pixels per screen pixel across and down while a picture is drawn
// larger than the screen; 1 otherwise.
void grSetPixelScale(double x, double y);
// The current device's window; needs a current device.
platform::GlContext *grGetWindowHandle();
