#include "shared/graphics/gl/grRasterState.h"

#include "Shared1/opengl/DisplayList.h"
#include "Shared1/opengl/GlProcessState.h"
#include "shared/graphics/gl/grPen.h"

#include <GL/gl.h>

bool grSetDepthWrite(bool off) {
    grSetPrimitive(0);
    GLboolean writing = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writing);
    if (const auto &list = zyl::opengl::GlState().openList) {
        if (off)
            list->SetNoDepthWrite(true);
    } else {
        glDepthMask(off ? GL_FALSE : GL_TRUE);
    }
    return writing == GL_FALSE;
}
