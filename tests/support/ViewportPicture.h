#pragma once
// The current device's viewport read back from one of its images, with
// pixels addressed in window pixels (y down) as the pen and the mouse use.
#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/GlBits.h"
#include "shared/view/vwViewTransform.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace yvd_test {

// The window pixel that holds the world point in the current view.
inline Pt2i WindowPixelOf(const Pt3d &world) {
    double x = 0, y = 0;
    vwWorldToScreen(world, x, y);
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

class ViewportPicture {
  public:
    // GL_FRONT or GL_BACK.
    ViewportPicture(zyl::opengl::Device &device, unsigned buffer) {
        glFinish();
        zyl::opengl::GlBits bits;
        device.ReadViewport(buffer, bits);
        bits.GetSize(m_width, m_height);
        m_bgra.assign(bits.Pixels(), bits.Pixels() + std::size_t(m_width) * m_height * 4);
    }

    // BGRA of the pixel.
    std::array<std::uint8_t, 4> At(int x, int yDown) const {
        const std::size_t at = (std::size_t(m_height - 1 - yDown) * m_width + x) * 4;
        return {m_bgra[at], m_bgra[at + 1], m_bgra[at + 2], m_bgra[at + 3]};
    }
    // Pixels that differ from the other picture's.
    int DifferentPixels(const ViewportPicture &other) const {
        int count = 0;
        for (std::size_t i = 0; i + 3 < m_bgra.size() && i + 3 < other.m_bgra.size(); i += 4)
            count += m_bgra[i] != other.m_bgra[i] || m_bgra[i + 1] != other.m_bgra[i + 1] ||
                     m_bgra[i + 2] != other.m_bgra[i + 2];
        return count;
    }
    bool operator==(const ViewportPicture &other) const { return m_bgra == other.m_bgra; }

  private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_bgra;
};

} // namespace yvd_test
