#include "shared/graphics/gl/grDrawBuffer.h"

#include "Shared1/logging/DebugLog.h"
#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/View.h"
#include "shared/graphics/gl/grPen.h"

#include <GL/gl.h>
#include <GL/glext.h>

namespace {

bool DrawIntoBothBuffers() {
    static const bool both = zyl::DebugSwitchIsOn("zyl_graphics_DrawBuffer");
    return both;
}

void SetDepthTest(bool on) {
    if (on)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
}

} // namespace

void grSelectDrawBuffer(int buffer) {
    const bool both = DrawIntoBothBuffers();
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    const auto *device = grGetCurrentDevice();
    if (framebuffer != 0 && device && device->HasContext()) {
        device->SelectDrawBuffer(buffer, both);
        return;
    }
    glDrawBuffer(both ? GL_FRONT_AND_BACK : buffer == 1 ? GL_BACK : GL_FRONT);
}

void grSetDrawBuffer(int buffer) {
    grSetPrimitive(0);
    grSelectDrawBuffer(buffer);
    SetDepthTest(buffer != 0);
}

void grSetViewMode(int mode) {
    grSetPrimitive(0);
    vwGetCurrentView()->SetViewMode(mode == 1 ? 1 : 0);
    SetDepthTest(mode != 1);
}

void grSetDrawTarget(int buffer, int mode) {
    grSetPrimitive(0);
    grSelectDrawBuffer(buffer);
    SetDepthTest(buffer != 0);
    grSetViewMode(mode);
    SetDepthTest(buffer != 0 && mode != 1);
}

bool grIsBackBuffer() {
    GLint buffer = 0;
    glGetIntegerv(GL_DRAW_BUFFER, &buffer);
    return buffer != GL_FRONT && buffer != GL_COLOR_ATTACHMENT1;
}
