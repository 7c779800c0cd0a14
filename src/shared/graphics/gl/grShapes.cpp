#include "shared/graphics/gl/grShapes.h"

#include "Shared1/opengl/Device.h"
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
