#include "Shared1/opengl/GlBits.h"
#include "shared/graphics/gl/grDrawBuffer.h"
#include "shared/graphics/gl/grPen.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using DrawBufferTest = yvd_test::GlCanvasTest;

std::vector<std::uint8_t> FrontPicture(zyl::opengl::Device &device) {
    zyl::opengl::GlBits bits;
    device.ReadViewport(GL_FRONT, bits);
    int width = 0, height = 0;
    bits.GetSize(width, height);
    return {bits.Pixels(), bits.Pixels() + std::size_t(width) * height * 4};
}

// BGRA of a pixel of the front image, y down from the top like the pen.
std::array<std::uint8_t, 4> FrontPixel(const std::vector<std::uint8_t> &picture, int x, int y) {
    const std::size_t at = (std::size_t(200 - 1 - y) * 300 + x) * 4;
    return {picture[at], picture[at + 1], picture[at + 2], picture[at + 3]};
}

void DrawXorMark() {
    glEnable(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_XOR);
    glColor3ub(255, 255, 255);
    grMoveTo(50, 100);
    grLineTo(250, 100);
    grFillRect(100, 50, 20, 20);
    glDisable(GL_COLOR_LOGIC_OP);
    grFlush();
}

TEST_F(DrawBufferTest, TargetsSetBufferModeAndDepthTest) {
    struct Case {
        int buffer, mode;
        bool back;
        int viewMode;
        bool depth;
    };
    for (const Case &c :
         {Case{0, 1, false, 1, false}, {1, 0, true, 0, true}, {1, 1, true, 1, false}}) {
        grSetDrawTarget(c.buffer, c.mode);
        EXPECT_EQ(grIsBackBuffer(), c.back) << c.buffer << c.mode;
        EXPECT_EQ(vwGetViewMode(), c.viewMode) << c.buffer << c.mode;
        EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST) == GL_TRUE, c.depth) << c.buffer << c.mode;
    }
    grSetDrawBuffer(2);
    EXPECT_FALSE(grIsBackBuffer());
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    grSetViewMode(1);
    grSetViewMode(2);
    EXPECT_EQ(vwGetViewMode(), 0);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
}

TEST_F(DrawBufferTest, MarksOnTheFrontBufferReachTheReadBackAndVanishWhenDrawnTwice) {
    zyl::opengl::Device &device = canvas.device;
    device.SetBackgroundColor(0x00402010);
    grSetDrawTarget(1, 1);
    grClearScreen();
    ASSERT_TRUE(device.FinishFrame());
    const auto before = FrontPicture(device);
    const int presentsBefore = canvas.context.PresentRequests();

    grSetDrawTarget(0, 1);
    DrawXorMark();
    const auto marked = FrontPicture(device);
    EXPECT_EQ(FrontPixel(before, 110, 60), (std::array<std::uint8_t, 4>{0x40, 0x20, 0x10, 255}));
    EXPECT_EQ(FrontPixel(marked, 110, 60), (std::array<std::uint8_t, 4>{0xBF, 0xDF, 0xEF, 255}));
    EXPECT_NE(marked, before);
    EXPECT_GT(canvas.context.PresentRequests(), presentsBefore);

    DrawXorMark();
    EXPECT_EQ(FrontPicture(device), before);
    // The back image never saw the mark.
    zyl::opengl::GlBits back;
    device.ReadViewport(GL_BACK, back);
    EXPECT_EQ(back.Pixels()[(std::size_t(200 - 1 - 60) * 300 + 110) * 4], 0x40);
}

} // namespace
