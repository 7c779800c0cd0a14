#include "Shared1/opengl/DisplayList.h"
#include "Shared1/opengl/GlProcessState.h"
#include "shared/graphics/gl/grBodies.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>

namespace {

using yvd_test::GlPixel;
using BodyRgba = std::array<unsigned char, 4>;
const BodyRgba kInk{255, 255, 255, 255};
const BodyRgba kPaper{0, 0, 0, 255};

class BodiesTest : public yvd_test::GlCanvasTest {
  protected:
    BodiesTest() : GlCanvasTest(100, 100) { yvd_test::StartInkPicture(); }

    // The reset view's camera, with room in depth for bodies that are not flat.
    static void DeepCamera() {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 100, 0, 100, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
};

TEST_F(BodiesTest, EllipsesSpanTheirWidthAndHeightInPixels) {
    grDrawEllipseAt({50, 50, 0}, 40, 20, true);
    EXPECT_EQ(GlPixel(50, 50), kInk);
    EXPECT_EQ(GlPixel(67, 50), kInk);
    EXPECT_EQ(GlPixel(50, 57), kInk);
    EXPECT_EQ(GlPixel(50, 63), kPaper);
    EXPECT_EQ(GlPixel(73, 50), kPaper);

    yvd_test::StartInkPicture();
    grDrawEllipseAt({50, 50, 0}, 40, 40, false);
    EXPECT_EQ(GlPixel(50, 50), kPaper);
    EXPECT_EQ(yvd_test::GlInkBox(100, 100), (std::array<int, 4>{30, 30, 69, 69}));
}

TEST_F(BodiesTest, ASphereGrowsTheRecordedListByItsBox) {
    DeepCamera();
    auto list = std::make_shared<zyl::GL_LIST>();
    zyl::opengl::GlState().openList = list;
    const zyl::Color4 red{255, 0, 0, 0};
    grDrawSphere(10, {50, 50, 0}, &red, true, false, 0);
    zyl::opengl::GlState().openList.reset();
    EXPECT_EQ(list->Min(), Pt3d(40, 40, -10));
    EXPECT_EQ(list->Max(), Pt3d(60, 60, 10));
    EXPECT_EQ(GlPixel(50, 50), (BodyRgba{255, 0, 0, 255}));
    EXPECT_EQ(GlPixel(65, 50), kPaper);
}

TEST_F(BodiesTest, ACylinderRunsFromOneEndToTheOther) {
    DeepCamera();
    grDrawCylinder({20, 50, 0}, {80, 50, 0}, 2, 5, 16);
    EXPECT_EQ(GlPixel(50, 50), kInk);
    EXPECT_EQ(GlPixel(25, 53), kInk);
    EXPECT_EQ(GlPixel(50, 58), kPaper);
    EXPECT_EQ(GlPixel(85, 50), kPaper);
}

} // namespace
