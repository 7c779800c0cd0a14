#include "shared/graphics/gl/grPen.h"

#include "shared/view/grClearScreen.h"

#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/DisplayList.h"
#include "Shared1/opengl/GlProcessState.h"
#include "Shared1/opengl/View.h"
#include "platform/gl/GlContext.h"
#include "shared/graphics/gl/grDrawBuffer.h"

#include <GL/gl.h>

using zyl::opengl::GlState;

namespace {

void OpenPenBatch(int code) {
    switch (code) {
    case 1:
        glEnable(GL_POINT_SMOOTH);
        glBegin(GL_POINTS);
        break;
    case 2:
        glDisable(GL_POINT_SMOOTH);
        glBegin(GL_POINTS);
        break;
    case 3:
        glBegin(GL_LINES);
        break;
    case 4:
    case 5:
        glPolygonMode(GL_FRONT_AND_BACK, code == 4 ? GL_FILL : GL_LINE);
        glBegin(GL_TRIANGLES);
        break;
    case 6:
    case 7:
        glPolygonMode(GL_FRONT_AND_BACK, code == 6 ? GL_FILL : GL_LINE);
        glBegin(GL_QUADS);
        break;
    case 8:
    case 9:
        glPolygonMode(GL_FRONT_AND_BACK, code == 8 ? GL_FILL : GL_LINE);
        glBegin(GL_POLYGON);
        break;
    default:
        return;
    }
    GlState().openPrimitive = code;
}

bool DeviceCanDraw() {
    const auto *device = grGetCurrentDevice();
    return device && device->HasContext();
}

} // namespace

void grSetPrimitive(int code) {
    if (code == GlState().openPrimitive)
        return;
    if (GlState().openPrimitive != 0) {
        glEnd();
        GlState().openPrimitive = 0;
    }
    OpenPenBatch(code);
}

void grFlush() {
    grSetPrimitive(0);
    if (grIsBackBuffer())
        return;
    glFinish();
    if (auto *device = grGetCurrentDevice(); device && device->Window())
        device->Window()->RequestPresent();
}

namespace {

void grClearCurrentDevice() {
    auto *device = grGetCurrentDevice();
    if (!device)
        return;
    grSetPrimitive(0);
    device->ClearBackground();
}

// The library answers grClearScreen for every layer as soon as it is loaded.
[[maybe_unused]] const bool g_grClearScreenInstalled =
    (grClearScreenHook() = &grClearCurrentDevice, true);

} // namespace

void grMoveTo(double x, double y) {
    if (!grGetCurrentDevice())
        return;
    GlState().penX = static_cast<int>(x + 0.5);
    GlState().penY = static_cast<int>(y + 0.5);
}

void grLineTo(double x, double y) {
    grSetPrimitive(3);
    glVertex2d(GlState().penX, GlState().penY);
    GlState().penX = x;
    GlState().penY = y;
    glVertex2d(x, y);
    grSetPrimitive(0);
}

void grFillRect(int x, int y, int w, int h) {
    if (w == 0 || h == 0 || !DeviceCanDraw())
        return;
    grSetPrimitive(6);
    glVertex2d(x, y);
    glVertex2d(x + w, y);
    glVertex2d(x + w, y + h);
    glVertex2d(x, y + h);
    grSetPrimitive(0);
}

void grFrameRect(int x, int y, int w, int h) {
    if (!DeviceCanDraw())
        return;
    grSetPrimitive(7);
    glVertex2i(x, y);
    glVertex2i(x + w, y);
    glVertex2i(x + w, y + h);
    glVertex2i(x, y + h);
    grSetPrimitive(0);
}

void grDrawPolygon(int n, const double (*points)[2]) {
    if (!grGetCurrentDevice())
        return;
    grSetPrimitive(n == 3 ? 4 : n == 4 ? 6 : 8);
    for (int i = 0; i < n; ++i)
        glVertex2d(points[i][0], points[i][1]);
    grSetPrimitive(0);
}

Pt3d grPenViewPoint(Pt3d point) {
    if (vwHasCurrentView())
        vwSubtractViewOffset(point);
    return point;
}

void grAddToListExtents(const Pt3d &point) {
    if (GlState().openList)
        GlState().openList->AddPoint(point);
}

void grMoveTo3D(double x, double y, double z) { grMoveTo3DPoint(Pt3d(x, y, z)); }

void grMoveTo3DPoint(const Pt3d &point) {
    grAddToListExtents(point);
    GlState().pen3d = grPenViewPoint(point);
}

void grLineTo3D(double x, double y, double z) { grLineTo3DPoint(Pt3d(x, y, z)); }

void grLineTo3DPoint(Pt3d point) {
    grSetPrimitive(3);
    grAddToListExtents(point);
    point = grPenViewPoint(point);
    const Pt3d pen = GlState().pen3d;
    // One order for both directions, so a segment rasterises and stipples
    // alike whichever end it is drawn from.
    const bool penFirst = point.x > pen.x || (point.x == pen.x && point.y > pen.y) ||
                          (point.x == pen.x && point.y == pen.y && point.z > pen.z);
    const Pt3d &first = penFirst ? pen : point;
    const Pt3d &second = penFirst ? point : pen;
    glVertex3d(first.x, first.y, first.z);
    glVertex3d(second.x, second.y, second.z);
    GlState().pen3d = point;
    grSetPrimitive(0);
}

double grGetPixelScaleX() { return GlState().pixelScaleX; }

double grGetPixelScaleY() { return GlState().pixelScaleY; }

void grSetPixelScale(double x, double y) {
    GlState().pixelScaleX = x;
    GlState().pixelScaleY = y;
}

platform::GlContext *grGetWindowHandle() { return grGetCurrentDevice()->Window(); }
