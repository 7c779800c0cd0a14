#include "source/display/gl/dpDragFeaturePoint.h"

#include "shared/feature/coveragerec.h"
#include "shared/graphics/gl/grDrawBuffer.h"
#include "shared/view/grClearScreen.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/dpDisplayFlags.h"
#include "support/CapturedMessages.h"
#include "support/FeatureCoverage.h"
#include "support/GlCanvasTest.h"
#include "support/ScriptedDrag.h"
#include "support/ViewportPicture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

constexpr std::uint32_t kFeatureDragBackground = 0x00402010;
const std::array<std::uint8_t, 4> kFeatureDragBackgroundBgra{0x40, 0x20, 0x10, 255};

// Two nodes joined by an arc on a front image of the background colour, one
// world unit per pixel.
class FeaturePointDragTest : public yvd_test::GlCanvasTest {
  protected:
    FeaturePointDragTest() : GlCanvasTest(200, 100) {
        canvas.device.SetBackgroundColor(kFeatureDragBackground);
        grSetDrawTarget(1, 0);
        grClearScreen();
        canvas.device.FinishFrame();
        dpClearDisplayFlags();
        moved = coverage.Node({40, 50, 0});
        fixed = coverage.Node({160, 50, 0});
        coverage.Joined(moved, fixed, {});
    }
    ~FeaturePointDragTest() override { dpClearDisplayFlags(); }

    yvd_test::ViewportPicture FrontPicture() { return {canvas.device, GL_FRONT}; }

    yvd_test::FeatureCoverage coverage;
    fpointrec *moved = nullptr;
    fpointrec *fixed = nullptr;
};

TEST_F(FeaturePointDragTest, APointDroppedOnAnotherStaysThereAndWarnsOnce) {
    yvd_test::CapturedMessages messages;
    const Pt2i onFixed = yvd_test::WindowPixelOf(fixed->location);
    const Pt2i passed = yvd_test::WindowPixelOf(Pt3d{100, 20, 0});
    {
        yvd_test::ScriptedDrag drag(
            {yvd_test::WindowPixelOf(Pt3d{70, 50, 0}), passed, passed, onFixed});
        dpDragFeaturePoint(moved, false);
    }
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Feature point already exists at that location."});
    EXPECT_NEAR(moved->location.x, fixed->location.x, 1.0);
    EXPECT_NEAR(moved->location.y, fixed->location.y, 1.0);
    EXPECT_TRUE(moved->selected);
    EXPECT_TRUE(dpGetDisplayFlag(68));
    EXPECT_TRUE(dpGetDisplayFlag(73));
    EXPECT_FALSE(dpGetDisplayFlag(77));
    // The band left every place it passed and stays at the drop.
    const yvd_test::ViewportPicture front = FrontPicture();
    EXPECT_EQ(front.At(passed.x, passed.y), kFeatureDragBackgroundBgra);
    EXPECT_NE(front.At(onFixed.x, onFixed.y), kFeatureDragBackgroundBgra);
}

TEST_F(FeaturePointDragTest, ADropOnAFreePlaceIsQuietAndARestingMouseMovesNothing) {
    yvd_test::CapturedMessages messages;
    const Pt2i free = yvd_test::WindowPixelOf(Pt3d{100, 80, 0});
    {
        yvd_test::ScriptedDrag drag({free, free, free});
        dpDragFeaturePoint(moved, false);
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_NEAR(moved->location.x, 100, 1.0);
    EXPECT_NEAR(moved->location.y, 80, 1.0);
    // One band, drawn once: a second drawing would have removed it.
    EXPECT_NE(FrontPicture().At(free.x, free.y), kFeatureDragBackgroundBgra);
}

} // namespace
