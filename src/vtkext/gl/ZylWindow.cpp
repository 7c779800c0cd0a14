#include "vtkext/gl/ZylWindow.h"

#include <GL/gl.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkOpenGLFramebufferObject.h>
#include <vtkOpenGLState.h>

// Entry points of OpenGL 2 and 3 that VTK uses and leaves bound; VTK needs
// them to run at all, so they are there whenever this code runs.
extern "C" {
void glUseProgram(GLuint program);
void glBindVertexArray(GLuint array);
void glBindBuffer(GLenum target, GLuint buffer);
void glActiveTexture(GLenum texture);
}

namespace zyl::graphics::vtk {

namespace {

constexpr GLenum kZylArrayBuffer = 0x8892;        // GL_ARRAY_BUFFER
constexpr GLenum kZylElementArrayBuffer = 0x8893; // GL_ELEMENT_ARRAY_BUFFER
constexpr GLenum kZylTexture0 = 0x84C0;           // GL_TEXTURE0
constexpr GLenum kZylDrawFramebuffer = 0x8CA9;    // GL_DRAW_FRAMEBUFFER
constexpr GLenum kZylReadFramebuffer = 0x8CA8;    // GL_READ_FRAMEBUFFER
constexpr GLenum kZylDrawFramebufferBinding = 0x8CA6;
constexpr GLenum kZylReadFramebufferBinding = 0x8CAA;

vtkGenericOpenGLRenderWindow *GenericWindow(const std::shared_ptr<vtkRenderWindow> &window) {
    return vtkGenericOpenGLRenderWindow::SafeDownCast(window.get());
}

} // namespace

ZylWindow::ZylWindow()
    : renderWindow(vtkGenericOpenGLRenderWindow::New(),
                   [](vtkRenderWindow *window) { window->Delete(); }) {
    vtkGenericOpenGLRenderWindow *window = GenericWindow(renderWindow);
    window->SetOwnContext(0);
    window->SetIsDirect(1);
    window->SetSupportsOpenGL(1);
    window->SetIsCurrent(true);
    window->SetReadyForRendering(true);
    window->SetFrameBlitModeToBlitToCurrent();
}

void ZylWindow::RenderIntoCurrentContext() {
    vtkGenericOpenGLRenderWindow *window = GenericWindow(renderWindow);
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (viewport[2] <= 0 || viewport[3] <= 0)
        return;
    GLint drawFramebuffer = 0, readFramebuffer = 0;
    glGetIntegerv(kZylDrawFramebufferBinding, &drawFramebuffer);
    glGetIntegerv(kZylReadFramebufferBinding, &readFramebuffer);
    if (!m_initialized)
        m_initialized = window->InitializeFromCurrentContext();
    if (!m_initialized)
        return;
    window->SetPosition(viewport[0], viewport[1]);
    window->SetSize(viewport[2], viewport[3]);
    // Whatever we did since the last render, VTK's record of the state is old.
    vtkOpenGLState *state = window->GetState();
    state->Reset();

    // VTK renders into a frame buffer of its own: it starts from our picture,
    // so that it draws over it, and is copied back after. Our depths cannot
    // go with it (the two buffers' depth formats differ): a layer is an
    // overlay, with depths of its own.
    window->Start();
    state->vtkglBindFramebuffer(kZylReadFramebuffer, GLuint(drawFramebuffer));
    window->BlitToRenderFramebuffer(viewport[0], viewport[1], viewport[2], viewport[3], 0, 0,
                                    viewport[2], viewport[3], GL_COLOR_BUFFER_BIT, GL_NEAREST);
    state->vtkglDepthMask(GL_TRUE);
    state->vtkglClearDepth(1.0);
    state->vtkglClear(GL_DEPTH_BUFFER_BIT);
    window->End();
    state->vtkglBindFramebuffer(kZylDrawFramebuffer, GLuint(drawFramebuffer));
    window->Render();

    glUseProgram(0);
    glBindVertexArray(0);
    glBindBuffer(kZylArrayBuffer, 0);
    glBindBuffer(kZylElementArrayBuffer, 0);
    glActiveTexture(kZylTexture0);
    state->vtkglBindFramebuffer(kZylDrawFramebuffer, GLuint(drawFramebuffer));
    state->vtkglBindFramebuffer(kZylReadFramebuffer, GLuint(readFramebuffer));
    state->Reset();
}

} // namespace zyl::graphics::vtk
