#pragma once

#include <memory>

namespace platform {
class GlContext;
}

namespace zyl::opengl {

class GlBits;

// What stands for a canvas window's buffers: the framebuffer whose back and
// front images the window shows, and the window to ask for a repaint.
struct WindowTarget {
    unsigned framebuffer = 0;
    platform::GlContext *window = nullptr;
};

// A target of fixed size that the scene is drawn into once more and read
// back from (film loops, export, printing). Begin and End bracket the
// drawing; End returns drawing to the window's back image.
class FrameBufferBase {
  public:
    virtual ~FrameBufferBase() = default;
    virtual bool IsValid() const = 0;

    // (Re)creates the target; after false, Begin does nothing and the reads
    // and CopyTo of a frame buffer object return 1.
    bool Create();
    void Begin();
    void End();
    // Rows of whole 32-bit words: the width is cut to a multiple of 4. 0 on
    // success, 1 when the target is not valid.
    int ReadAll(GlBits &bits);
    int ReadArea(GlBits &bits, int y, int x, int width, int height);
    // Rows into the record at (column, row), clipped to the record; 24-bit
    // records get BGR, others BGRA.
    int ReadRows(GlBits &bits, int column, int row, int width, int count);
    // Shows the image in the window; 0 on success.
    virtual int CopyTo(unsigned drawBuffer) = 0;

    bool IsBound() const { return m_bound; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

  protected:
    FrameBufferBase(const WindowTarget &target, int viewportX, int viewportY, int windowX,
                    int windowY, int width, int height);
    // The destructor of each concrete class ends and destroys its target.
    void Release();

    virtual bool CreateTarget() = 0;
    virtual void DestroyTarget() = 0;
    virtual void Bind() = 0;
    virtual void Unbind() = 0;
    virtual void ReadPixels(int y, int x, int width, int height, unsigned format,
                            void *destination) = 0;

    WindowTarget m_target;
    bool m_bound = false;
    int m_pushNumber = 0;
    int m_viewportX, m_viewportY;
    int m_windowX, m_windowY;
    int m_width, m_height;

  private:
    void ReleaseBracket();
};

// The window's own back image used as the target: hidden until presented.
class FrameBuffer : public FrameBufferBase {
  public:
    FrameBuffer(const WindowTarget &target, unsigned buffer, int x, int y, int width, int height);
    ~FrameBuffer() override;
    bool IsValid() const override { return true; }
    // Copying onto its own buffer changes nothing.
    int CopyTo(unsigned drawBuffer) override;

  protected:
    bool CreateTarget() override { return true; }
    void DestroyTarget() override {}
    void Bind() override;
    void Unbind() override;
    void ReadPixels(int y, int x, int width, int height, unsigned format,
                    void *destination) override;

  private:
    unsigned m_buffer;
};

// An off-screen framebuffer object with colour and depth render buffers.
class FrameBufferObject : public FrameBufferBase {
  public:
    FrameBufferObject(const WindowTarget &target, int x, int y, int width, int height);
    ~FrameBufferObject() override;
    bool IsValid() const override { return m_frameBuffer != 0; }
    // Draws the image into the window's front image and asks for a repaint.
    int CopyTo(unsigned drawBuffer) override;

  protected:
    bool CreateTarget() override;
    void DestroyTarget() override;
    void Bind() override;
    void Unbind() override;
    void ReadPixels(int y, int x, int width, int height, unsigned format,
                    void *destination) override;

  private:
    unsigned m_colour = 0;
    unsigned m_depth = 0;
    unsigned m_frameBuffer = 0;
};

} // namespace zyl::opengl
