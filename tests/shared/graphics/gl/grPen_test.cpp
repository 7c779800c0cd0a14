#include "shared/graphics/gl/grDrawBuffer.h"
#include "shared/graphics/gl/grPen.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using yvd_test::CountGlCalls;
using yvd_test::GlCallLog;
using yvd_test::StartGlCallLog;
using Calls = std::vector<std::string>;
using PenTest = yvd_test::GlCanvasTest;

const std::string BEGIN_LINES = "glBegin(" + std::to_string(GL_LINES) + ")";

TEST_F(PenTest, ReusesAnOpenBatchOfTheSameCode) {
    StartGlCallLog();
    grSetPrimitive(3);
    grSetPrimitive(3);
    EXPECT_EQ(GlCallLog(), Calls{BEGIN_LINES});
    grSetPrimitive(12);
    EXPECT_EQ(GlCallLog(), (Calls{BEGIN_LINES, "glEnd()"}));
    grSetPrimitive(0);
    EXPECT_EQ(GlCallLog().size(), 2u);
    EXPECT_EQ(zyl::opengl::GlState().openPrimitive, 0);
}

TEST_F(PenTest, MovesToRoundedPixelsAndDrawsToExactOnes) {
    grMoveTo(10.6, 3.2);
    StartGlCallLog();
    grLineTo(20.4, 7.7);
    EXPECT_EQ(GlCallLog(),
              (Calls{BEGIN_LINES, "glVertex2d(11,3)", "glVertex2d(20.4,7.7)", "glEnd()"}));
    grMoveTo(-2.7, -0.4);
    StartGlCallLog();
    grLineTo(1, 1);
    EXPECT_EQ(GlCallLog()[1], "glVertex2d(-2,0)");
}

TEST(PenWithoutDevice, MoveToLeavesThePen) {
    zyl::opengl::ResetGlState();
    zyl::opengl::GlState().penX = 5;
    grMoveTo(100, 100);
    EXPECT_EQ(zyl::opengl::GlState().penX, 5);
}

TEST_F(PenTest, DrawsASegmentInOneOrderWhicheverEndItStartsFrom) {
    grMoveTo3D(1, 2, 3);
    StartGlCallLog();
    grLineTo3D(4, 0, 0);
    const Calls forward = GlCallLog();
    grMoveTo3D(4, 0, 0);
    StartGlCallLog();
    grLineTo3D(1, 2, 3);
    EXPECT_EQ(GlCallLog(), forward);
    EXPECT_EQ(forward[1], "glVertex3d(1,2,3)");
}

TEST_F(PenTest, RectanglesAndPolygonsUseTheirBatches) {
    StartGlCallLog();
    grFillRect(5, 5, 0, 10);
    EXPECT_TRUE(GlCallLog().empty());
    grFrameRect(5, 5, 0, 10);
    EXPECT_EQ(CountGlCalls("glVertex2i"), 4);

    StartGlCallLog();
    const double pentagon[5][2] = {{0, 0}, {4, 0}, {5, 3}, {2, 5}, {-1, 3}};
    grDrawPolygon(5, pentagon);
    EXPECT_EQ(GlCallLog()[0], "glBegin(" + std::to_string(GL_POLYGON) + ")");

    grSetPrimitive(4);
    StartGlCallLog();
    grDrawPolygon(3, pentagon);
    EXPECT_EQ(CountGlCalls("glBegin"), 0);
    EXPECT_EQ(CountGlCalls("glVertex2d"), 3);
    EXPECT_EQ(CountGlCalls("glEnd"), 1);
}

TEST_F(PenTest, FillsRectanglesInOverlayPixels) {
    grSetDrawTarget(1, 1);
    grClearScreen();
    glColor3ub(255, 0, 0);
    grFillRect(10, 20, 30, 40); // y down from the top of 200 rows
    EXPECT_EQ(yvd_test::GlPixel(20, 200 - 30), (std::array<unsigned char, 4>{255, 0, 0, 255}));
    EXPECT_EQ(yvd_test::GlPixel(20, 200 - 70), (std::array<unsigned char, 4>{0, 0, 0, 255}));
}

TEST_F(PenTest, ClearScreenClearsColourAndDepth) {
    canvas.device.SetBackgroundColor(0x00FF0000);
    glClearDepth(0.25);
    grClearScreen();
    EXPECT_EQ(yvd_test::GlPixel(1, 1), (std::array<unsigned char, 4>{0, 0, 255, 255}));
    GLfloat depth = 0;
    glReadPixels(1, 1, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    EXPECT_NEAR(depth, 0.25, 1e-6);
}

TEST_F(PenTest, FlushWaitsForGlOnlyOnTheFrontBuffer) {
    grSetDrawBuffer(1);
    StartGlCallLog();
    grSetPrimitive(3);
    grFlush();
    EXPECT_EQ(GlCallLog(), (Calls{BEGIN_LINES, "glEnd()"}));
    EXPECT_EQ(canvas.context.PresentRequests(), 0);
    grSetDrawBuffer(0);
    StartGlCallLog();
    grFlush();
    EXPECT_EQ(GlCallLog(), Calls{"glFinish()"});
    EXPECT_EQ(canvas.context.PresentRequests(), 1);
}

} // namespace
