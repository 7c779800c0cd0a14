#include "shared/contours/cnContourOptions.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/gl/dpTinDrawing.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/GlCanvasTest.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using yvd_test::CountGlCalls;
using yvd_test::StartGlCallLog;
using yvd_test::StopGlCallLog;

zyl::displayattribute *const kTinAttributes[] = {&g_trianglesatt,
                                                 &g_boundariesatt,
                                                 &g_flattrianglesatt,
                                                 &g_ridgeedgesatt,
                                                 &g_flatridgeedgesatt,
                                                 &g_channeledgesatt,
                                                 &g_flatchanneledgesatt,
                                                 &g_splitflowatt,
                                                 &g_pitsatt,
                                                 &g_unlockverticesatt,
                                                 &g_lockverticesatt,
                                                 &g_terminiatt,
                                                 &g_tinvertexnumberdisplayatt,
                                                 &g_tintrianglenumberdisplayatt};

class TinDrawingTest : public yvd_test::GlCanvasTest {
  protected:
    TinDrawingTest() : GlCanvasTest(200, 100) {
        for (zyl::displayattribute *attribute : kTinAttributes)
            attribute->on = false;
    }
    ~TinDrawingTest() override {
        for (zyl::displayattribute *attribute : kTinAttributes)
            *attribute = zyl::displayattribute();
        yvd_test::ClearTin(tin);
    }

    // Vertices logged while the TIN's triangles are drawn.
    int VerticesDrawn() {
        StartGlCallLog();
        dpDrawTinTriangles(tin);
        StopGlCallLog();
        return CountGlCalls("glVertex3d");
    }

    static zyl::Font TextFont() {
        zyl::Font font;
        font.kind = zyl::Font::CUSTOM;
        std::strcpy(font.description.lfFaceName, "Arial");
        font.description.lfHeight = -20;
        font.description.lfWeight = 400;
        return font;
    }

    tinrecord tin;
};

} // namespace

TEST_F(TinDrawingTest, OnlyTrianglesFlatWithinAMillionthAreFilled) {
    g_flattrianglesatt.on = true;
    struct Case {
        double slope;
        int vertices;
    };
    for (const Case c : {Case{0, 3}, Case{1e-7, 3}, Case{1e-5, 0}}) {
        auto v = yvd_test::AddTinVertices(tin, {{0, 0, 5}, {0, 10, 5}, {10, 0, 5 + 10 * c.slope}});
        yvd_test::AddTinTriangles(tin, v, {{0, 1, 2}});
        EXPECT_EQ(VerticesDrawn(), c.vertices) << c.slope;
        yvd_test::ClearTin(tin);
    }
}

TEST_F(TinDrawingTest, BoundaryEdgesAreTheEdgesWithoutNeighbour) {
    g_boundariesatt.on = true;
    auto v = yvd_test::AddTinVertices(tin, {{0, 0}, {0, 10}, {10, 0}, {10, 10}});
    yvd_test::AddTinTriangles(tin, v, {{0, 1, 2}});
    // One triangle: all three edges, two vertices each.
    EXPECT_EQ(VerticesDrawn(), 6);
    yvd_test::AddTinTriangles(tin, v, {{1, 3, 2}});
    EXPECT_EQ(VerticesDrawn(), 8);
    g_trianglesatt.on = true;
    // Three segments of two vertices each per outline.
    EXPECT_EQ(VerticesDrawn(), 8 + 2 * 6);
}

TEST_F(TinDrawingTest, LockedCornersUseTheLockedSymbolEvenWhenOnlyUnlockedAreShown) {
    g_unlockverticesatt.on = true;
    g_unlockverticesatt.type = zyl::SYMBOL_ATT;
    g_unlockverticesatt.u.symbol = {15, 0, 2};
    g_lockverticesatt.type = zyl::SYMBOL_ATT;
    g_lockverticesatt.u.symbol = {15, 0, 2};
    g_lockverticesatt.color = zyl::Color4{255, 0, 0, 0};
    auto v = yvd_test::AddTinVertices(tin, {{20, 20}, {20, 60}, {60, 20}});
    v[2]->locked = 1;
    auto t = yvd_test::AddTinTriangles(tin, v, {{0, 1, 2}});
    yvd_test::StartInkPicture();
    dpDrawTriangleVertexSymbols(t[0]);
    double sx = 0, sy = 0;
    vwWorldToScreen({60, 20, 0}, sx, sy);
    const auto pixel = yvd_test::GlPixel(static_cast<int>(sx), 100 - 1 - static_cast<int>(sy));
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
}

TEST_F(TinDrawingTest, NumbersSitBesideTheVertexAndOnTheCentroid) {
    ASSERT_TRUE(grSetFont(TextFont(), nullptr));
    g_tinvertexnumberdisplayatt.type = zyl::COLOR_ATT;
    g_tinvertexnumberdisplayatt.color = zyl::Color4{255, 255, 255, 0};
    g_tintrianglenumberdisplayatt = g_tinvertexnumberdisplayatt;
    auto v = yvd_test::AddTinVertices(tin, {{40, 30}});
    v[0]->id = 12;
    yvd_test::StartInkPicture();
    grDrawText("12", {40, 30, 0}, 0, nullptr);
    const auto plain = yvd_test::GlInkBox(200, 100);
    ASSERT_GE(plain[2], plain[0]);
    yvd_test::StartInkPicture();
    dpDrawTinVertexNumbers(tin);
    const auto moved = yvd_test::GlInkBox(200, 100);
    EXPECT_EQ(moved[0] - plain[0], 1);
    EXPECT_EQ(moved[1] - plain[1], 1);
    yvd_test::ClearTin(tin);

    v = yvd_test::AddTinVertices(tin, {{60, 20}, {90, 80}, {120, 20}});
    auto t = yvd_test::AddTinTriangles(tin, v, {{0, 1, 2}});
    t[0]->id = 7;
    yvd_test::StartInkPicture();
    dpDrawTinTriangleNumbers(tin);
    const auto centred = yvd_test::GlInkBox(200, 100);
    double sx = 0, sy = 0;
    vwWorldToScreen({90, 40, 0}, sx, sy);
    EXPECT_NEAR((centred[0] + centred[2]) / 2.0, sx, 2.0);
    EXPECT_NEAR((centred[1] + centred[3]) / 2.0, 100 - sy, 3.0);
}

TEST_F(TinDrawingTest, DrawnTrianglesMarkTheContoursWhenTheyAreShown) {
    auto v = yvd_test::AddTinVertices(tin, {{0, 0}, {0, 10}, {10, 0}});
    yvd_test::AddTinTriangles(tin, v, {{0, 1, 2}});
    for (const bool shown : {false, true}) {
        dpClearDisplayFlags();
        cnGetGeneralContourOptions()->contoursatt.on = shown;
        dpDrawTinTriangles(tin);
        EXPECT_EQ(dpIsListDirty("TIN Contours"), shown);
    }
    dpClearDisplayFlags();
}
