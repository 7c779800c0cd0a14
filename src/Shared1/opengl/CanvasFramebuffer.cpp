#include "Shared1/opengl/CanvasFramebuffer.h"

#include "platform/gl/GlContext.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

namespace zyl::opengl {

struct CanvasFramebuffer::Functions {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
    PFNGLDRAWBUFFERSPROC drawBuffers = nullptr;

    bool Complete() const {
        return genFramebuffers && deleteFramebuffers && bindFramebuffer && genRenderbuffers &&
               deleteRenderbuffers && bindRenderbuffer && renderbufferStorage &&
               framebufferRenderbuffer && blitFramebuffer && drawBuffers;
    }
};

namespace {

template <typename Function>
void ResolveCanvasFunction(const platform::GlContext &context, const char *name,
                           Function &function) {
    function = reinterpret_cast<Function>(context.GetProcAddress(name));
}

} // namespace

bool CanvasFramebuffer::Create(const platform::GlContext &context, int width, int height) {
    auto gl = std::make_shared<Functions>();
    ResolveCanvasFunction(context, "glGenFramebuffers", gl->genFramebuffers);
    ResolveCanvasFunction(context, "glDeleteFramebuffers", gl->deleteFramebuffers);
    ResolveCanvasFunction(context, "glBindFramebuffer", gl->bindFramebuffer);
    ResolveCanvasFunction(context, "glGenRenderbuffers", gl->genRenderbuffers);
    ResolveCanvasFunction(context, "glDeleteRenderbuffers", gl->deleteRenderbuffers);
    ResolveCanvasFunction(context, "glBindRenderbuffer", gl->bindRenderbuffer);
    ResolveCanvasFunction(context, "glRenderbufferStorage", gl->renderbufferStorage);
    ResolveCanvasFunction(context, "glFramebufferRenderbuffer", gl->framebufferRenderbuffer);
    ResolveCanvasFunction(context, "glBlitFramebuffer", gl->blitFramebuffer);
    ResolveCanvasFunction(context, "glDrawBuffers", gl->drawBuffers);
    if (!gl->Complete())
        return false;
    m_gl = std::move(gl);
    m_gl->genFramebuffers(1, &m_framebuffer);
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
    MakeImages();
    return true;
}

void CanvasFramebuffer::Release() {
    if (!IsCreated())
        return;
    m_gl->bindFramebuffer(GL_FRAMEBUFFER, 0);
    DeleteImages();
    m_gl->deleteFramebuffers(1, &m_framebuffer);
    m_framebuffer = 0;
}

void CanvasFramebuffer::MakeImages() {
    m_gl->bindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    const auto attach = [this](unsigned &image, GLenum format, GLenum attachment) {
        m_gl->genRenderbuffers(1, &image);
        m_gl->bindRenderbuffer(GL_RENDERBUFFER, image);
        m_gl->renderbufferStorage(GL_RENDERBUFFER, format, m_width, m_height);
        m_gl->framebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, image);
    };
    // No alpha, as the windows' pixel formats have none: XOR marks leave the
    // picture opaque.
    attach(m_back, GL_RGB8, GL_COLOR_ATTACHMENT0);
    attach(m_front, GL_RGB8, GL_COLOR_ATTACHMENT1);
    attach(m_depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    // New images start black in both buffers.
    SelectDrawBuffer(1, true);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SelectDrawBuffer(1, false);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
}

void CanvasFramebuffer::DeleteImages() {
    const GLuint images[] = {m_back, m_front, m_depth};
    m_gl->deleteRenderbuffers(3, images);
    m_back = m_front = m_depth = 0;
}

void CanvasFramebuffer::Bind(int width, int height) {
    if (!IsCreated())
        return;
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width != m_width || height != m_height) {
        m_gl->bindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        DeleteImages();
        m_width = width;
        m_height = height;
        MakeImages();
        return;
    }
    m_gl->bindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
}

unsigned CanvasFramebuffer::AttachmentFor(unsigned buffer) {
    if (buffer == GL_FRONT)
        return GL_COLOR_ATTACHMENT1;
    if (buffer == GL_BACK)
        return GL_COLOR_ATTACHMENT0;
    return buffer;
}

void CanvasFramebuffer::SelectDrawBuffer(int buffer, bool both) const {
    if (both) {
        const GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
        m_gl->drawBuffers(2, attachments);
        return;
    }
    glDrawBuffer(buffer == 1 ? GL_COLOR_ATTACHMENT0 : GL_COLOR_ATTACHMENT1);
}

void CanvasFramebuffer::CopyBackToFront() const {
    GLint drawBuffer = 0, readBuffer = 0;
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glDrawBuffer(GL_COLOR_ATTACHMENT1);
    m_gl->blitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    glDrawBuffer(drawBuffer);
    glReadBuffer(readBuffer);
}

void CanvasFramebuffer::ShowFront(unsigned targetFramebuffer, int targetWidth,
                                  int targetHeight) const {
    if (!IsCreated())
        return;
    m_gl->bindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    m_gl->bindFramebuffer(GL_DRAW_FRAMEBUFFER, targetFramebuffer);
    GLint readBuffer = 0;
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    glReadBuffer(GL_COLOR_ATTACHMENT1);
    m_gl->blitFramebuffer(0, 0, m_width, m_height, 0, 0, targetWidth, targetHeight,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glReadBuffer(readBuffer);
    m_gl->bindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
}

} // namespace zyl::opengl
