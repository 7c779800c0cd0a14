#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/GlBits.h"
#include "Shared1/opengl/View.h"
#include "shared/graphics/gl/grDrawBuffer.h"
#include "shared/graphics/gl/grPen.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cfloat>

namespace {

using yvd_test::GlInteger;
using zyl::opengl::Device;
using zyl::opengl::GlBits;
using DeviceTest = yvd_test::GlCanvasTest;

std::array<GLint, 4> Viewport() {
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    return viewport;
}

// The BGRA bytes of one pixel of a 32-bit picture.
std::array<std::uint8_t, 4> PicturePixel(GlBits &bits, int x, int y) {
    int width = 0, height = 0;
    bits.GetSize(width, height);
    const std::uint8_t *p = bits.Pixels() + (std::size_t(y) * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST_F(DeviceTest, ViewportSitsAboveTheBottomMargin) {
    Device &device = canvas.device;
    EXPECT_EQ(device.SetBottomMargin(20), 0);
    device.MakeCurrent();
    EXPECT_EQ(Viewport(), (std::array<GLint, 4>{0, 20, 300, 180}));
    int first = -1, second = -1;
    device.GetViewportOffset(first, second);
    EXPECT_EQ(first, 20);
    EXPECT_EQ(second, 0);
    int left, top, right, bottom;
    device.GetViewport(left, top, right, bottom);
    EXPECT_EQ((std::array{left, top, right, bottom}), (std::array{0, 0, 300, 180}));

    device.SetBottomMargin(500);
    int width = -1, height = -1;
    device.GetClientSize(width, height, false);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 0);
}

TEST_F(DeviceTest, FixedSizeTakesEffectAtTheNextMakeCurrent) {
    Device &device = canvas.device;
    device.SetFixedSize({640, 480, 0, 0, 320, 240});
    device.MakeCurrentFixed();
    EXPECT_EQ(Viewport(), (std::array<GLint, 4>{0, 0, 300, 200}));
    device.MakeCurrent();
    EXPECT_EQ(Viewport(), (std::array<GLint, 4>{0, 0, 640, 480}));

    int width = 0, height = 0;
    device.GetClientSize(width, height, false);
    EXPECT_EQ((std::array{width, height}), (std::array{300, 200}));
    device.GetClientSize(width, height, true);
    EXPECT_EQ((std::array{width, height}), (std::array{640, 480}));
    int left, top, right, bottom;
    device.GetViewport(left, top, right, bottom);
    EXPECT_EQ((std::array{left, top, right, bottom}), (std::array{0, 0, 320, 240}));
    device.ClearFixedSize();
    EXPECT_FALSE(device.IsFixedSize());
}

TEST_F(DeviceTest, WithoutAWindowSizesAreZeroAndTheViewStays) {
    Device windowless;
    int width = -1, height = -1;
    windowless.GetClientSize(width, height, true);
    EXPECT_EQ((std::array{width, height}), (std::array{0, 0}));
    const double scale = canvas.view.ScaleX();
    canvas.view.SetViewportSize(10, 10);
    windowless.ResizeView(canvas.view);
    EXPECT_EQ(canvas.view.ScaleX(), scale);
    // Made on a current device, it did not take its place.
    EXPECT_EQ(grGetCurrentDevice(), &canvas.device);
}

TEST_F(DeviceTest, ASecondDeviceLeavesTheFirstCurrent) {
    platform::SurfacelessGlContext otherWindow(50, 50);
    Device other;
    ASSERT_TRUE(other.CreateContext(&otherWindow));
    EXPECT_EQ(grGetCurrentDevice(), &canvas.device);
    EXPECT_TRUE(canvas.context.IsCurrent());
    EXPECT_EQ(Viewport(), (std::array<GLint, 4>{0, 0, 300, 200}));
}

TEST_F(DeviceTest, ClearsToItsBackgroundAndReadsTheViewportBack) {
    Device &device = canvas.device;
    EXPECT_EQ(device.SetBackgroundColor(0x00336699), 0u);
    device.ClearBackground();
    GlBits bits;
    device.ReadViewport(GL_BACK, bits);
    int width = 0, height = 0;
    bits.GetSize(width, height);
    EXPECT_EQ((std::array{width, height}), (std::array{300, 200}));
    EXPECT_EQ(bits.GetBitCount(), 32);
    EXPECT_EQ(PicturePixel(bits, 10, 10), (std::array<std::uint8_t, 4>{0x33, 0x66, 0x99, 255}));
    EXPECT_EQ(GlInteger(GL_ATTRIB_STACK_DEPTH), 0);
}

TEST(DeviceReadBack, ViewportWidthIsCutToAMultipleOfFour) {
    yvd_test::GlCanvas canvas(102, 30);
    GlBits bits;
    canvas.device.ReadViewport(GL_BACK, bits);
    int width = 0, height = 0;
    bits.GetSize(width, height);
    EXPECT_EQ((std::array{width, height}), (std::array{100, 30}));
}

TEST_F(DeviceTest, ReadsRowsIntoTheirPlaceAndNothingOutsideThePicture) {
    Device &device = canvas.device;
    device.SetBackgroundColor(0x0000FF00);
    device.ClearBackground();
    GlBits bits;
    bits.SetSize(8, 4);
    bits.SetBitCount(24);
    std::fill_n(bits.Pixels(), 8 * 4 * 3, 7);
    device.ReadPixelRows(GL_BACK, bits, 2, 1, 3, 10);
    const std::uint8_t *p = bits.Pixels();
    EXPECT_EQ(p[0], 7);                     // row 0 untouched
    EXPECT_EQ(p[(8 * 1 + 2) * 3 + 1], 255); // green read into row 1, column 2
    EXPECT_EQ(p[(8 * 3 + 4) * 3 + 1], 255); // up to the last row
    EXPECT_EQ(p[(8 * 3 + 5) * 3 + 1], 7);   // not past the width asked for
    EXPECT_EQ(GlInteger(GL_ATTRIB_STACK_DEPTH), 0);
}

TEST(DeviceExtents, NothingFoundLeavesTheEmptyBox) {
    yvd_test::FreshGlState fresh;
    Pt3d min, max;
    EXPECT_FALSE(grGetDisplayExtents(min, max, ""));
    yvd_test::GlCanvas canvas(20, 20);
    EXPECT_FALSE(grGetDisplayExtents(min, max, ""));
    EXPECT_EQ(min, Pt3d(DBL_MAX, DBL_MAX, DBL_MAX));
    EXPECT_EQ(max, Pt3d(-DBL_MAX, -DBL_MAX, -DBL_MAX));
}

TEST_F(DeviceTest, DestroyingTheCurrentDeviceRendersTheMainWindowAgain) {
    int renders = 0;
    zyl::opengl::GlState().mainWindowDevice = [this] { return &canvas.device; };
    zyl::opengl::GlState().renderMainWindow = [&renders] { ++renders; };
    {
        platform::SurfacelessGlContext otherWindow(40, 40);
        Device other;
        ASSERT_TRUE(other.CreateContext(&otherWindow));
        other.MakeCurrent();
    }
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(grGetCurrentDevice(), nullptr);
    canvas.device.MakeCurrent();
    { Device notCurrent; }
    EXPECT_EQ(renders, 1);
}

TEST_F(DeviceTest, ReleasingLeavesOtherCanvasesTexturesAlone) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    {
        Device sameWindow;
        ASSERT_TRUE(sameWindow.CreateContext(&canvas.context));
        sameWindow.ReleaseContext();
    }
    canvas.device.MakeCurrent();
    EXPECT_TRUE(glIsTexture(texture));
    glDeleteTextures(1, &texture);
}

TEST_F(DeviceTest, FinishingAFrameShowsTheBackImageAndDrawsOnTheBackAgain) {
    Device &device = canvas.device;
    int finished = 0;
    device.ConnectFrameFinished([&finished] { ++finished; });
    device.SetBackgroundColor(0x000000FF);
    device.ClearBackground();
    glReadBuffer(GL_COLOR_ATTACHMENT1);
    EXPECT_EQ(yvd_test::GlPixel(5, 5), (std::array<unsigned char, 4>{0, 0, 0, 255}));

    grSetDrawBuffer(0);
    EXPECT_FALSE(grIsBackBuffer());
    ASSERT_TRUE(device.FinishFrame());
    EXPECT_TRUE(grIsBackBuffer());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(canvas.context.PresentRequests(), 1);
    GlBits front;
    device.ReadViewport(GL_FRONT, front);
    EXPECT_EQ(PicturePixel(front, 5, 5), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
}

} // namespace
