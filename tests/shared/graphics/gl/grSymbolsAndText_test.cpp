#include "Shared1/fonts/gl/FontCache.h"
#include "Shared1/opengl/DisplayList.h"
#include "shared/graphics/gl/grDisplayLists.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

using yvd_test::CountGlCalls;
using yvd_test::GlCallLog;
using yvd_test::StartGlCallLog;

class SymbolsAndTextTest : public yvd_test::GlCanvasTest {
  protected:
    SymbolsAndTextTest() : GlCanvasTest(200, 100) { yvd_test::StartInkPicture(); }

    static std::array<int, 4> InkBox() { return yvd_test::GlInkBox(200, 100); }

    static zyl::Font Arial(int height) {
        zyl::Font font;
        font.kind = zyl::Font::CUSTOM;
        std::strcpy(font.description.lfFaceName, "Arial");
        font.description.lfHeight = height;
        font.description.lfWeight = 400;
        return font;
    }
};

TEST_F(SymbolsAndTextTest, PointTypesAndTheRoundedPenSize) {
    const std::string push = "glPushAttrib";
    StartGlCallLog();
    grDrawPointAt(10, 10, 0, 2);
    EXPECT_EQ(CountGlCalls(push), 0); // a plain point starts no sprite
    grDrawPointAt2D(10, 10, 2);
    EXPECT_EQ(CountGlCalls(push), 1);

    const struct {
        double penSize;
        int side;
    } cases[] = {{2.5, 3}, {2.4, 2}};
    for (const auto &c : cases) {
        glClear(GL_COLOR_BUFFER_BIT);
        grSetPointSize(c.penSize);
        grDrawPointAt(50, 50, 0, 3);
        const auto box = InkBox();
        EXPECT_EQ(box[2] - box[0] + 1, c.side) << c.penSize;
        EXPECT_EQ(box[3] - box[1] + 1, c.side) << c.penSize;
    }
}

TEST_F(SymbolsAndTextTest, OnlyWorldAndUpwardPixelModesGrowTheListExtents) {
    ASSERT_EQ(grBeginList("points", true, true, nullptr), 1);
    const auto list = grGetCurrentList();
    canvas.view.SetViewMode(1);
    grDrawPointSymbol({500, 500, 0}, 1, 3);
    EXPECT_GT(list->Min().x, list->Max().x); // nothing added
    canvas.view.SetViewMode(2);
    grDrawPointSymbol({20, 30, 0}, 1, 3);
    EXPECT_EQ(list->Min(), Pt3d(20, 30, 0));
    grEndList();
}

TEST_F(SymbolsAndTextTest, FontTypesFollowTheDevice) {
    auto &cache = canvas.device.GetFontCache();
    ASSERT_TRUE(grSetFont(Arial(-14), nullptr));
    EXPECT_EQ(cache.CurrentFont()->GetType(), 4);
    const int pixmap = 5;
    ASSERT_TRUE(grSetFont(Arial(-14), &pixmap));
    EXPECT_EQ(cache.CurrentFont()->GetType(), 5);
    canvas.device.MakeCurrentFixed();
    const int bitmap = 4;
    ASSERT_TRUE(grSetFont(Arial(-14), &bitmap));
    EXPECT_EQ(cache.CurrentFont()->GetType(), 3);
    canvas.device.ClearFixedSize();
}

TEST_F(SymbolsAndTextTest, TextExtentMeasuresInTheCurrentFont) {
    ASSERT_TRUE(grSetFont(Arial(-20), nullptr));
    float shortWidth = 0, height = 0, descent = -1;
    ASSERT_TRUE(grGetTextExtent("Hx", &shortWidth, &height, &descent, false));
    float longWidth = 0;
    ASSERT_TRUE(grGetTextExtent("HxHx", &longWidth, nullptr, nullptr, false));
    EXPECT_GT(shortWidth, 0);
    EXPECT_NEAR(longWidth, 2 * shortWidth, 1.0);
    EXPECT_GT(height, 0);
    EXPECT_GE(descent, 0);

    ASSERT_TRUE(grSetFont(Arial(-40), nullptr));
    float largeWidth = 0;
    ASSERT_TRUE(grGetTextExtent("Hx", &largeWidth, nullptr, nullptr, false));
    EXPECT_GT(largeWidth, shortWidth) << "the font selected now measures";
}

TEST_F(SymbolsAndTextTest, TextOffsetsMoveByScreenPixels) {
    ASSERT_TRUE(grSetFont(Arial(-20), nullptr));
    grSetPrimitive(3);
    StartGlCallLog();
    grDrawText("", {10, 10, 0}, 0, nullptr);
    EXPECT_EQ(GlCallLog(), std::vector<std::string>{"glEnd()"});

    canvas.view.SetViewMode(1);
    grDrawText("Hx", {100, 50, 0}, 0, nullptr);
    const auto plain = InkBox();
    ASSERT_GE(plain[2], plain[0]);
    glClear(GL_COLOR_BUFFER_BIT);
    grDrawTextOffsetPixels("Hx", {100, 50, 0}, 0, nullptr, 5, -3);
    const auto moved = InkBox();
    // Drawn at (105, 47) with y downward: 5 right and 3 up on the screen.
    EXPECT_EQ(moved[0] - plain[0], 5);
    EXPECT_EQ(moved[1] - plain[1], 3);

    glClear(GL_COLOR_BUFFER_BIT);
    zyl::opengl::Device::SetPointSpriteScale(2);
    grDrawTextOffsetScaled("Hx", {100, 50, 0}, 0, nullptr, 5, -3);
    zyl::opengl::Device::SetPointSpriteScale(1);
    EXPECT_EQ(InkBox()[0] - plain[0], 10);
}

} // namespace
