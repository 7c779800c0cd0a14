#include "Shared1/opengl/FrameBuffers.h"

#include "Shared1/opengl/AddOns.h"
#include "Shared1/opengl/CanvasFramebuffer.h"
#include "Shared1/opengl/GlBits.h"
#include "Shared1/opengl/primitives/AttributeSet.h"
#include "Shared1/vtk/gl/DrainGlErrors.h"
#include "platform/gl/GlContext.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace zyl::opengl {

namespace {

// Restores the read buffer (and the draw buffer, when asked) on leaving.
class SavedGlBuffers {
  public:
    explicit SavedGlBuffers(bool withDrawBuffer) : m_withDrawBuffer(withDrawBuffer) {
        glGetIntegerv(GL_READ_BUFFER, &m_read);
        if (withDrawBuffer)
            glGetIntegerv(GL_DRAW_BUFFER, &m_draw);
    }
    ~SavedGlBuffers() {
        glReadBuffer(static_cast<GLenum>(m_read));
        if (m_withDrawBuffer)
            glDrawBuffer(static_cast<GLenum>(m_draw));
    }
    SavedGlBuffers(const SavedGlBuffers &) = delete;
    SavedGlBuffers &operator=(const SavedGlBuffers &) = delete;

  private:
    bool m_withDrawBuffer;
    GLint m_read = 0;
    GLint m_draw = 0;
};

void BindWindowFramebuffer(const WindowTarget &target) {
    if (AddOns::Get().glBindFramebufferEXT)
        AddOns::Get().glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, target.framebuffer);
}

} // namespace

FrameBufferBase::FrameBufferBase(const WindowTarget &target, int viewportX, int viewportY,
                                 int windowX, int windowY, int width, int height)
    : m_target(target), m_viewportX(viewportX), m_viewportY(viewportY), m_windowX(windowX),
      m_windowY(windowY), m_width(width), m_height(height) {}

void FrameBufferBase::ReleaseBracket() {
    if (!m_bound)
        return;
    glPopAttrib();
    Unbind();
    m_bound = false;
}

void FrameBufferBase::Release() {
    ReleaseBracket();
    DestroyTarget();
}

bool FrameBufferBase::Create() {
    Release();
    if (CreateTarget())
        return true;
    Release();
    return false;
}

void FrameBufferBase::Begin() {
    if (!IsValid())
        return;
    ReleaseBracket();
    Bind();
    m_pushNumber = dsp_att::PushGlAttribCounted(GL_VIEWPORT_BIT);
    glViewport(m_viewportX, m_viewportY, m_width, m_height);
    m_bound = true;
}

void FrameBufferBase::End() { ReleaseBracket(); }

int FrameBufferBase::ReadAll(GlBits &bits) {
    return ReadArea(bits, m_viewportY, m_viewportX, m_width, m_height);
}

int FrameBufferBase::ReadArea(GlBits &bits, int y, int x, int width, int height) {
    if (!IsValid())
        return 1;
    width -= width % 4;
    bits.SetSize(width, height);
    bits.SetBitCount(32);
    std::uint8_t *pixels = bits.Pixels();
    SavedGlBuffers saved(false);
    ReadPixels(y, x, width, height, GL_BGRA, pixels);
    return 0;
}

int FrameBufferBase::ReadRows(GlBits &bits, int column, int row, int width, int count) {
    if (!IsValid())
        return 1;
    const int bytesPerPixel = bits.GetBitCount() / 8;
    int recordWidth = 0, recordHeight = 0;
    bits.GetSize(recordWidth, recordHeight);
    // Rows and columns beyond the record are not read, so nothing is
    // written past its pixels.
    width = std::min(width, recordWidth - column);
    count = std::min(count, std::abs(recordHeight) - row);
    if (bytesPerPixel <= 0 || column < 0 || row < 0 || width <= 0 || count <= 0)
        return 0;
    const GLenum format = bytesPerPixel == 3 ? GL_BGR : GL_BGRA;
    const std::size_t rowBytes = std::size_t(recordWidth) * bytesPerPixel;
    std::uint8_t *destination =
        bits.Pixels() + rowBytes * row + std::size_t(column) * bytesPerPixel;
    SavedGlBuffers saved(false);
    for (int i = 0; i < count; ++i, destination += rowBytes)
        ReadPixels(m_viewportY + i, m_viewportX, width, 1, format, destination);
    return 0;
}

FrameBuffer::FrameBuffer(const WindowTarget &target, unsigned buffer, int x, int y, int width,
                         int height)
    : FrameBufferBase(target, x, y, x, y, width, height), m_buffer(buffer) {}

FrameBuffer::~FrameBuffer() { Release(); }

void FrameBuffer::Bind() { glDrawBuffer(CanvasFramebuffer::AttachmentFor(m_buffer)); }

// The window's drawing goes back to its back image.
void FrameBuffer::Unbind() { glDrawBuffer(CanvasFramebuffer::AttachmentFor(GL_BACK)); }

void FrameBuffer::ReadPixels(int y, int x, int width, int height, unsigned format,
                             void *destination) {
    glReadBuffer(CanvasFramebuffer::AttachmentFor(m_buffer));
    glReadPixels(x, y, width, height, format, GL_UNSIGNED_BYTE, destination);
}

int FrameBuffer::CopyTo(unsigned drawBuffer) {
    if (drawBuffer == m_buffer)
        return 0;
    SavedGlBuffers saved(true);
    glReadBuffer(CanvasFramebuffer::AttachmentFor(m_buffer));
    glDrawBuffer(CanvasFramebuffer::AttachmentFor(drawBuffer));
    glCopyPixels(m_viewportX, m_viewportY, m_width, m_height, GL_COLOR);
    if (m_target.window)
        m_target.window->RequestPresent();
    return 0;
}

FrameBufferObject::FrameBufferObject(const WindowTarget &target, int x, int y, int width,
                                     int height)
    : FrameBufferBase(target, 0, 0, x, y, width, height) {}

FrameBufferObject::~FrameBufferObject() { Release(); }

bool FrameBufferObject::CreateTarget() {
    const AddOns &gl = AddOns::Get();
    if (!gl.glGenFramebuffersEXT || !gl.glBindFramebufferEXT || !gl.glGenRenderbuffersEXT ||
        !gl.glBindRenderbufferEXT || !gl.glRenderbufferStorageEXT ||
        !gl.glFramebufferRenderbufferEXT)
        return false;
    gl.glGenFramebuffersEXT(1, &m_frameBuffer);
    gl.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, m_frameBuffer);
    gl.glGenRenderbuffersEXT(1, &m_depth);
    gl.glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, m_depth);
    gl.glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, GL_DEPTH_COMPONENT, m_width, m_height);
    gl.glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT,
                                    GL_RENDERBUFFER_EXT, m_depth);
    gl.glGenRenderbuffersEXT(1, &m_colour);
    gl.glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, m_colour);
    gl.glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, GL_RGBA, m_width, m_height);
    gl.glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT,
                                    GL_RENDERBUFFER_EXT, m_colour);
    if (!gl.glCheckFramebufferStatusEXT ||
        gl.glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) != GL_FRAMEBUFFER_COMPLETE_EXT)
        return false;
    BindWindowFramebuffer(m_target);
    return true;
}

void FrameBufferObject::DestroyTarget() {
    if (!IsValid())
        return;
    const AddOns &gl = AddOns::Get();
    // Deleting a bound framebuffer falls back to framebuffer 0: the window's
    // own stands in for the window instead.
    BindWindowFramebuffer(m_target);
    if (gl.glDeleteFramebuffersEXT)
        gl.glDeleteFramebuffersEXT(1, &m_frameBuffer);
    if (gl.glDeleteRenderbuffersEXT) {
        gl.glDeleteRenderbuffersEXT(1, &m_depth);
        gl.glDeleteRenderbuffersEXT(1, &m_colour);
    }
    m_frameBuffer = m_depth = m_colour = 0;
}

void FrameBufferObject::Bind() {
    if (AddOns::Get().glBindFramebufferEXT)
        AddOns::Get().glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, m_frameBuffer);
}

void FrameBufferObject::Unbind() { BindWindowFramebuffer(m_target); }

void FrameBufferObject::ReadPixels(int y, int x, int width, int height, unsigned format,
                                   void *destination) {
    DrainGlErrors();
    glReadPixels(x, y, width, height, format, GL_UNSIGNED_BYTE, destination);
    DrainGlErrors();
}

int FrameBufferObject::CopyTo(unsigned) {
    if (!IsValid())
        return 1;
    const AddOns &gl = AddOns::Get();
    GLint boundFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &boundFramebuffer);
    std::vector<std::uint8_t> image(std::size_t(m_width) * m_height * 4);
    Bind();
    glReadBuffer(GL_COLOR_ATTACHMENT0_EXT);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    BindWindowFramebuffer(m_target);
    {
        SavedGlBuffers saved(true);
        glDrawBuffer(CanvasFramebuffer::AttachmentFor(GL_FRONT));
        gl.WindowPos2i(m_windowX, m_windowY);
        glDrawPixels(m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    }
    if (gl.glBindFramebufferEXT)
        gl.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, static_cast<GLuint>(boundFramebuffer));
    if (m_target.window)
        m_target.window->RequestPresent();
    return 0;
}

} // namespace zyl::opengl
