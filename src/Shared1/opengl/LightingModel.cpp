#include "Shared1/opengl/LightingModel.h"

#include <GL/gl.h>

namespace zyl::opengl {

LightingModel &LightingModel::Instance() {
    static LightingModel model;
    return model;
}

void LightingModel::Apply() {
    const GLfloat white[] = {1, 1, 1, 1};
    glDisable(GL_LIGHTING);
    glLightfv(GL_LIGHT0, GL_AMBIENT, white);
    glEnable(GL_LIGHT0);
}

} // namespace zyl::opengl
