#include "Shared1/vtk/gl/DrainGlErrors.h"

#include <GL/gl.h>

bool DrainGlErrors() {
    bool pending = false;
    while (glGetError() != GL_NO_ERROR)
        pending = true;
    return pending;
}
