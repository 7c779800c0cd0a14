#pragma once

#include <memory>

namespace platform {
class GlContext;
}

namespace zyl::opengl {

// The double buffering of one canvas, in a framebuffer object of its own:
// two colour images, back and front, share one depth buffer. Windows that
// offer no front buffer to draw into (Qt's OpenGL widget) show the front
// image instead, so marks drawn onto the front buffer reach the screen and
// the read-back alike.
class CanvasFramebuffer {
  public:
    // False when the context lacks framebuffer objects. Needs the context
    // current.
    bool Create(const platform::GlContext &context, int width, int height);
    // Frees the GL objects; needs the context current.
    void Release();
    bool IsCreated() const { return m_framebuffer != 0; }
    unsigned Name() const { return m_framebuffer; }

    // Binds the framebuffer, made anew (and cleared) when the size changed.
    void Bind(int width, int height);
    // The colour attachment that stands for GL_FRONT or GL_BACK; any other
    // buffer name passes unchanged.
    static unsigned AttachmentFor(unsigned buffer);
    // Draw into the back (1), the front (other values) or both images.
    void SelectDrawBuffer(int buffer, bool both) const;
    // Presenting: the back image becomes the front image.
    void CopyBackToFront() const;
    // Copies the front image into another framebuffer (a window's own).
    void ShowFront(unsigned targetFramebuffer, int targetWidth, int targetHeight) const;

  private:
    struct Functions;
    void MakeImages();
    void DeleteImages();

    std::shared_ptr<const Functions> m_gl;
    unsigned m_framebuffer = 0;
    unsigned m_back = 0;
    unsigned m_front = 0;
    unsigned m_depth = 0;
    int m_width = 0;
    int m_height = 0;
};

} // namespace zyl::opengl
