#pragma once
// A 100 x 100 pixel canvas showing the plan box (0, 0) to (100, 100), one
// pixel a unit, on a black background, for probing drawn pixels by world
// or window position.
#include "Shared1/opengl/View.h"
#include "shared/view/vwViewTransform.h"
#include "support/GlCanvasTest.h"

#include <array>
#include <cmath>

namespace yvd_test {

class PlanCanvasTest : public GlCanvasTest {
  protected:
    static constexpr int kPlanSize = 100;

    PlanCanvasTest() : GlCanvasTest(kPlanSize, kPlanSize) {
        vwFitViewToBox(1, true, 0, 0, -10, kPlanSize, kPlanSize, 10, false);
        StartInkPicture();
    }

    // The pixel at a window position (y down).
    static std::array<unsigned char, 4> WindowPixel(int x, int y) {
        glFinish();
        return GlPixel(x, kPlanSize - 1 - y);
    }
    // The pixel at a world point.
    static std::array<unsigned char, 4> WorldPixel(const Pt3d &point) {
        double sx = 0, sy = 0;
        vwWorldToScreen(point, sx, sy);
        return WindowPixel(static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(sy)));
    }
    static std::array<unsigned char, 4> Opaque(const zyl::Color4 &colour) {
        return {colour.r, colour.g, colour.b, 255};
    }
};

} // namespace yvd_test
