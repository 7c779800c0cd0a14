#include "shared/graphics/gl/grBodies.h"

#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/GlProcessState.h"
#include "Shared1/opengl/View.h"
#include "shared/graphics/gl/grPen.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <numbers>

void grDrawEllipseAt(Pt3d centre, int w, int h, bool filled) {
    grSetPrimitive(0);
    GLUquadric *quadric = gluNewQuadric();
    if (filled) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        gluQuadricDrawStyle(quadric, GLU_FILL);
        gluQuadricNormals(quadric, GLU_FLAT);
    } else {
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        gluQuadricDrawStyle(quadric, GLU_LINE);
    }
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const double pixel = vwHasCurrentView() && vwGetViewMode() != 1 ? vwGetPixelSizeX() : 1.0;
    const double width = w * pixel, height = h * pixel;
    const Pt3d view = grPenViewPoint(centre);
    glTranslatef(static_cast<float>(view.x), static_cast<float>(view.y),
                 static_cast<float>(view.z));
    glScalef(1, static_cast<float>(height / width), 1);
    gluDisk(quadric, filled ? 0 : width / 2, width / 2, 40, 1);
    gluDeleteQuadric(quadric);
    glPopMatrix();
}

void grDrawEllipse(int left, int top, int width, int height) {
    // The disk is scaled by height / width.
    if (width <= 0)
        return;
    grDrawEllipseAt(Pt3d(left + width / 2, top + height / 2, 0), width, height, false);
}

void grFillEllipse(int x, int y, int w, int h) {
    const auto *device = grGetCurrentDevice();
    if (!device || !device->HasContext())
        return;
    grDrawEllipseAt(Pt3d(x + w / 2, y + h / 2, 0), w, h, true);
}

void grRectangle(const std::int32_t first[2], const std::int32_t second[2], bool filled) {
    glPolygonMode(GL_FRONT_AND_BACK, filled ? GL_FILL : GL_LINE);
    glRecti(first[0], first[1], second[0], second[1]);
}

void grDrawCylinder(Pt3d a, Pt3d b, int style, double radius, int slices) {
    grSetPrimitive(0);
    GLUquadric *quadric = gluNewQuadric();
    gluQuadricTexture(quadric, GL_TRUE);
    gluQuadricDrawStyle(quadric, style == 1 ? GLU_SILHOUETTE : GLU_FILL);
    glPolygonMode(GL_FRONT_AND_BACK, style == 1 ? GL_LINE : GL_FILL);
    grAddToListExtents(a);
    grAddToListExtents(b);
    a = grPenViewPoint(a);
    b = grPenViewPoint(b);
    Pt3d axis(b.x - a.x, b.y - a.y, b.z - a.z);
    const double length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    axis = Pt3d(axis.x / length, axis.y / length, axis.z / length);
    const double angle = std::acos(axis.z) * 180 / std::numbers::pi;
    // The turn that takes the z axis onto the cylinder's axis.
    Pt3d turn(0, 0, 0);
    if (angle != 0) {
        turn = Pt3d(axis.y, -axis.x, 0);
        const double size = std::hypot(turn.x, turn.y);
        turn = Pt3d(turn.x / size, turn.y / size, 0);
    }
    GLint matrixMode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslated(a.x, a.y, a.z);
    glRotated(-angle, turn.x, turn.y, turn.z);
    gluCylinder(quadric, radius, radius, length, slices, 1);
    if (style == 2) {
        gluDisk(quadric, 0, radius, slices, 1);
        glTranslated(0, 0, length);
        gluDisk(quadric, 0, radius, slices, 1);
    }
    glPopMatrix();
    glMatrixMode(static_cast<GLenum>(matrixMode));
    gluDeleteQuadric(quadric);
}

void grDrawSphere(double radius, Pt3d centre, const zyl::Color4 *colour, bool filled, bool specular,
                  double shininess) {
    grSetPrimitive(0);
    if (colour)
        glColor4ub(colour->r, colour->g, colour->b, zyl::opengl::GlState().penAlpha);
    GLUquadric *quadric = gluNewQuadric();
    gluQuadricDrawStyle(quadric, filled ? GLU_FILL : GLU_SILHOUETTE);
    gluQuadricNormals(quadric, GLU_SMOOTH);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    grAddToListExtents(centre);
    grAddToListExtents(Pt3d(centre.x + radius, centre.y + radius, centre.z + radius));
    grAddToListExtents(Pt3d(centre.x - radius, centre.y - radius, centre.z - radius));
    const Pt3d view = grPenViewPoint(centre);
    glTranslated(view.x, view.y, view.z);
    if (specular) {
        static const GLfloat white[4] = {1, 1, 1, 1};
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, white);
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, static_cast<GLfloat>(shininess * 128));
    }
    gluSphere(quadric, radius, 32, 32);
    gluDeleteQuadric(quadric);
    glPopMatrix();
}
