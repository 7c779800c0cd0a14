#include "shared/graphics/gl/grShapes.h"

#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/GlProcessState.h"
#include "Shared1/opengl/LightingModel.h"
#include "shared/graphics/gl/grPen.h"

#include <GL/gl.h>
#include <GL/glu.h>

void grFrameEllipse(int x, int y, int w, int h) {
    const auto *device = grGetCurrentDevice();
    if (!device || !device->HasContext() || w == 0)
        return;
    grSetPrimitive(0);
    GLUquadric *quadric = gluNewQuadric();
    gluQuadricDrawStyle(quadric, GLU_LINE);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(static_cast<float>(x + w / 2), static_cast<float>(y + h / 2), 0);
    glScalef(1, static_cast<float>(h) / static_cast<float>(w), 1);
    gluDisk(quadric, w * 0.5, w * 0.5, 40, 1);
    gluDeleteQuadric(quadric);
    glPopMatrix();
}

namespace {

int PolygonBatchCode(int n, bool filled) {
    const int filledCode = n == 3 ? 4 : n == 4 ? 6 : 8;
    return filled ? filledCode : filledCode + 1;
}

void PenColorWithAlpha(const zyl::Color4 &colour) {
    glColor4ub(colour.r, colour.g, colour.b, zyl::opengl::GlState().penAlpha);
}

} // namespace

// No contour texture is ever current yet, so polygons always take the
// colours and the filled flag they are given.
void grDrawPolygon3D(int n, const Pt3d *points, const Pt3d *normals, int colourMode,
                     const zyl::Color4 *colours, bool useNormals, bool filled) {
    grSetPrimitive(PolygonBatchCode(n, filled));
    if (colourMode == 1)
        PenColorWithAlpha(colours[0]);
    const bool withNormals = normals && useNormals;
    const bool smooth = zyl::opengl::LightingModel::Instance().IsSmooth();
    if (withNormals && !smooth)
        glNormal3d(normals[n].x, normals[n].y, normals[n].z);
    for (int i = 0; i < n; ++i) {
        if (colourMode > 1)
            PenColorWithAlpha(colours[i]);
        if (withNormals && smooth)
            glNormal3d(normals[i].x, normals[i].y, normals[i].z);
        grAddToListExtents(points[i]);
        const Pt3d view = grPenViewPoint(points[i]);
        glVertex3d(view.x, view.y, view.z);
    }
    grSetPrimitive(0);
}
