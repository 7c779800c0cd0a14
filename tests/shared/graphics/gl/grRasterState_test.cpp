#include "Shared1/opengl/primitives/AttributeSet.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using yvd_test::GlCallLog;
using yvd_test::GlInteger;
using yvd_test::StartGlCallLog;
using Calls = std::vector<std::string>;
using RasterStateTest = yvd_test::GlCanvasTest;
namespace dsp_att = zyl::opengl::dsp_att;

TEST(LineStyles, PatternsAndFactors) {
    const struct {
        int style;
        unsigned short pattern;
        int factor;
    } cases[] = {
        {0, 0xFFFF, 1},  {7, 0xFFFF, 1},  {14, 0xFFFF, 1}, {1, 0x0F0F, 1}, {16, 0x3333, 1},
        {10, 0x18FF, 3}, {18, 0x34FF, 3}, {19, 0x0000, 1}, {6, 0xF000, 1}, {13, 0xF000, 1},
        {21, 0xF000, 1}, {-1, 0xF000, 1}, {20, 0x993C, 3},
    };
    for (const auto &c : cases) {
        unsigned short pattern = 0;
        int factor = 0;
        grLineStylePattern(c.style, pattern, factor);
        EXPECT_EQ(pattern, c.pattern) << c.style;
        EXPECT_EQ(factor, c.factor) << c.style;
    }
}

TEST_F(RasterStateTest, LineStyleEndsTheBatchAndScalesTheWidth) {
    dsp_att::SetLineWidthScale(1.5);
    grSetPrimitive(3);
    StartGlCallLog();
    grSetLineStyle(1, 2);
    EXPECT_EQ(GlCallLog(), (Calls{"glEnd()", "glLineWidth(3)",
                                  "glEnable(" + std::to_string(GL_LINE_STIPPLE) + ")"}));
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 3.0f);
    EXPECT_EQ(GlInteger(GL_LINE_STIPPLE_PATTERN), 0x0F0F);
    EXPECT_EQ(GlInteger(GL_LINE_STIPPLE_REPEAT), 1);
    dsp_att::SetLineWidthScale(1.0);

    // Into a set: the set's line is replaced and GL is left alone.
    dsp_att::AttributeSet set;
    set.Add(std::make_shared<dsp_att::Line>(7.0f, 0xFFFF, 1, 1e-6f));
    StartGlCallLog();
    grAddLineStyle(20, -4, set);
    EXPECT_TRUE(GlCallLog().empty());
    ASSERT_NE(set.GetAttributeOfType<dsp_att::Line>(), nullptr);
    EXPECT_EQ(*set.GetAttributeOfType<dsp_att::Line>(), dsp_att::Line(0.0f, 0x993C, 3, 1e-6f));
}

TEST_F(RasterStateTest, PatternsOutsideTheTableSwitchTheStippleOff) {
    for (int pattern : {24, -3}) {
        glEnable(GL_POLYGON_STIPPLE);
        grSetPolygonPattern(pattern);
        EXPECT_FALSE(glIsEnabled(GL_POLYGON_STIPPLE)) << pattern;
    }
    grSetPolygonPattern(3);
    EXPECT_TRUE(glIsEnabled(GL_POLYGON_STIPPLE));
    grSetPolygonStipple(false);
    EXPECT_FALSE(glIsEnabled(GL_POLYGON_STIPPLE));

    dsp_att::AttributeSet set;
    grApplyPolygonPattern(30, &set);
    EXPECT_EQ(*set.GetAttributeOfType<dsp_att::Surface>(), dsp_att::Surface(nullptr, 0));
    grAddColorRef(0x030201, set);
    EXPECT_EQ(*set.GetAttributeOfType<dsp_att::Color>(), dsp_att::Color({1, 2, 3, 255}));
}

TEST_F(RasterStateTest, LogicOperationReturnsTheOneBefore) {
    EXPECT_EQ(grSetLogicOp(1), 0);
    EXPECT_EQ(GlInteger(GL_LOGIC_OP_MODE), GL_XOR);
    EXPECT_EQ(grSetLogicOp(3), 1);
    EXPECT_EQ(grGetLogicOp(), 3);
    EXPECT_EQ(grSetLogicOp(9), 3);
    EXPECT_FALSE(glIsEnabled(GL_COLOR_LOGIC_OP));
    EXPECT_EQ(GlInteger(GL_LOGIC_OP_MODE), GL_COPY);
}

TEST_F(RasterStateTest, TransparencyGivesTheNextColoursTheirAlpha) {
    grSetTransparency(true, 0.5);
    std::uint8_t transparency = 0;
    bool on = false;
    grGetTransparency(transparency, on);
    EXPECT_EQ(transparency, 128);
    EXPECT_TRUE(on);

    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    grSetColorRGB({254, 0, 0, 0});
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[3], 127 / 255.0f);
    grFillRect(0, 0, 50, 50);
    grFlush();
    EXPECT_NEAR(yvd_test::GlPixel(10, 10)[0], 127, 1);

    grSetTransparency(false, 0.5);
    grGetTransparency(transparency, on);
    EXPECT_EQ(transparency, 0);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(RasterStateTest, PointSizeAndDepthWrites) {
    grSetPointSize(2.5);
    EXPECT_EQ(grGetPointSize(), 2.5);
    GLfloat size = 0;
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_EQ(size, 5.0f);

    const bool wereOff = grSetDepthWrite(true);
    EXPECT_FALSE(wereOff);
    EXPECT_TRUE(grSetDepthWrite(wereOff));
    GLboolean writing = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writing);
    EXPECT_EQ(writing, GL_TRUE);
}

TEST_F(RasterStateTest, PolygonOffsetStartsAgainBelowZero) {
    StartGlCallLog();
    grPushPolygonOffset(false);
    grPushPolygonOffset(false);
    const std::string fill = "glEnable(" + std::to_string(GL_POLYGON_OFFSET_FILL) + ")";
    EXPECT_EQ(GlCallLog(), (Calls{fill, "glPolygonOffset(0,0)", fill, "glPolygonOffset(1,1)"}));
    StartGlCallLog();
    grSetPolygonOffsetZero(true);
    EXPECT_EQ(GlCallLog(), Calls{"glPolygonOffset(0,0)"});
    EXPECT_EQ(zyl::opengl::GlState().polygonOffset, 1.0f);
}

} // namespace
