#pragma once

#include "Shared1/fonts/Color4.h"
#include "Shared1/opengl/CanvasFramebuffer.h"
#include "Shared1/opengl/PlainSignal.h"
#include "zylng/geometry/Pt.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class GlContext;
}
namespace zyl {
class DISPLIST;
}

namespace zyl::opengl {

class FrameBufferBase;
class GlBits;
class PointSprites;
class View;
namespace priv {
class FontCache;
}

// The target of a fixed-size drawing (printing, pictures): its size and the
// tile being drawn, y downward.
struct FixedSize {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Binds one window's OpenGL context to the canvas: the viewport inside the
// window (above a bottom margin), the background, presenting, read-back, and
// the display lists drawn on it. One device is current in the process; the
// pen functions and the current view act on it.
class Device {
  public:
    // Becomes the current device when none is.
    Device();
    virtual ~Device();
    Device(const Device &) = delete;
    Device &operator=(const Device &) = delete;

    // Binds the device to a window's context, which must outlive the binding
    // (ReleaseContext ends it). False when the context cannot be made current
    // or lacks framebuffer objects.
    bool CreateContext(platform::GlContext *window);
    // Frees what the device and its display lists made in the context.
    void ReleaseContext();

    void MakeCurrent();
    // The fixed size takes effect at the next MakeCurrent.
    void MakeCurrentFixed();
    void SetFixedSize(const FixedSize &size) { m_fixed = size; }
    void ClearFixedSize() { m_fixedSizeMode = false; }
    bool IsFixedSize() const { return m_fixedSizeMode; }

    void GetClientSize(int &width, int &height, bool useFixed) const;
    void GetViewport(int &left, int &top, int &right, int &bottom) const;
    void GetViewportOffset(int &first, int &second) const;
    // Returns the previous margin.
    int SetBottomMargin(int pixels);
    // Hands the viewport size to the view and refits it.
    void ResizeView(View &view);

    // Colours as Windows colour values, red in the low byte.
    std::uint32_t SetBackgroundColor(std::uint32_t colour);
    std::uint32_t GetBackgroundColor() const { return m_background.ToColorRef(); }
    void ClearBackground();

    // A target for drawing the viewport once more off screen: a framebuffer
    // object when the extension table has them, else the back image.
    std::shared_ptr<FrameBufferBase> CreateFrameBuffer();
    // Presents the back image and draws into the back buffer again.
    bool FinishFrame();
    // Copies rows of the viewport from GL_FRONT or GL_BACK into the picture
    // (bottom row first), at a column and first row of it. Returns 0.
    int ReadPixelRows(unsigned buffer, GlBits &bits, int column, int firstRow, int width,
                      int rowCount);
    // The whole viewport at 32 bits, its width cut to a multiple of 4.
    void ReadViewport(unsigned buffer, GlBits &bits);

    // Sprite batches of the device's point sprites; nothing while the device
    // has none.
    // The fonts drawn in this device's context.
    priv::FontCache &GetFontCache() { return *m_fontCache; }
    // Null when the context is missing or its sprite textures failed.
    PointSprites *GetPointSprites() const { return m_pointSprites.get(); }
    void BeginPointSprite(int kind, float size, bool flag);
    void EndPointSprite();
    static void SetPointSpriteScale(double scale);
    static double GetPointSpriteScale();

    std::vector<std::shared_ptr<DISPLIST>> &DisplayLists() { return m_displayLists; }
    platform::GlContext *Window() const { return m_window; }
    bool HasContext() const { return m_window != nullptr; }
    int ConnectFrameFinished(std::function<void()> slot);
    // Copies the front image into a window's own framebuffer (for painting).
    void ShowFrontBuffer(unsigned targetFramebuffer, int width, int height) const;
    // Draw into the back (1) or front image, or both.
    void SelectDrawBuffer(int buffer, bool both) const;

  private:
    void ViewportSize(int &width, int &height) const;
    void InitGLState();

    std::vector<std::shared_ptr<DISPLIST>> m_displayLists;
    bool m_fixedSizeMode = false;
    FixedSize m_fixed;
    int m_bottomMargin = 0;
    platform::GlContext *m_window = nullptr;
    CanvasFramebuffer m_framebuffer;
    // Made with the context; none when its textures could not be made.
    std::unique_ptr<PointSprites> m_pointSprites;
    std::unique_ptr<priv::FontCache> m_fontCache;
    Color4 m_background{0, 0, 0, 255};
    PlainSignal m_frameFinished;
};

} // namespace zyl::opengl

zyl::opengl::Device *grGetCurrentDevice();
void grBeginPointSprite(int kind, float size, bool flag);
void grEndPointSprite();
// The box of the shown lists opened with their second flag whose names hold
// the filter; false when there is none.
bool grGetDisplayExtents(Pt3d &min, Pt3d &max, const char *nameFilter);
