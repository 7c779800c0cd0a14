#include "source/display/gl/mwDrawMapObjects.h"

#include "Shared1/fonts/Font.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "source/display/MapDrawObjects.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpScreenLabel.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

constexpr int kMapWidth = 200;
constexpr int kMapHeight = 100;
const zyl::Color4 kWhite{255, 255, 255, 0};
const zyl::Color4 kRed{255, 0, 0, 0};

class MapObjectDrawing : public yvd_test::GlCanvasTest {
  protected:
    MapObjectDrawing() : GlCanvasTest(kMapWidth, kMapHeight) { yvd_test::StartInkPicture(); }
    ~MapObjectDrawing() override { mwFreeAllMapObjects(); }

    // The colour at a world point, rows counted from the bottom.
    static std::array<unsigned char, 4> PixelAt(const Pt3d &world) {
        const Pt3d pixel = dpWorldToScreenPoint(world);
        return yvd_test::GlPixel(static_cast<int>(std::lround(pixel.x)),
                                 kMapHeight - 1 - static_cast<int>(std::lround(pixel.y)));
    }
    static MapDrawObject Box(int kind, int pattern) {
        MapDrawObject box;
        box.kind = kind;
        box.color = kWhite;
        box.fillColor = kRed;
        box.fillPattern = pattern;
        box.corners = {Pt3d(40, 20, 0), Pt3d(40, 80, 0), Pt3d(160, 80, 0), Pt3d(160, 20, 0)};
        return box;
    }
};

} // namespace

TEST_F(MapObjectDrawing, ARectangleFillsWithItsPatternOnlyWhenItHasOne) {
    g_maprects.push_back(Box(MapRectKind, mwNoFillPattern));
    mwDrawMapRects();
    EXPECT_EQ(PixelAt(Pt3d(100, 50, 0))[0], 0) << "999 draws the outline only";
    const Pt3d left = dpWorldToScreenPoint(Pt3d(40, 50, 0));
    EXPECT_GT(yvd_test::GlInkBox(kMapWidth, kMapHeight)[2], static_cast<int>(left.x));

    yvd_test::StartInkPicture();
    g_maprects.front().fillPattern = 0;
    mwDrawMapRects();
    const auto inside = PixelAt(Pt3d(100, 50, 0));
    EXPECT_EQ(inside[0], 255);
    EXPECT_EQ(inside[1], 0) << "filled in the fill colour";

    yvd_test::StartInkPicture();
    g_displaymaprect = false;
    mwDrawMapRects();
    g_displaymaprect = true;
    const auto none = yvd_test::GlInkBox(kMapWidth, kMapHeight);
    EXPECT_LT(none[2], none[0]) << "not while rectangles are switched off";
}

TEST_F(MapObjectDrawing, AnOvalFillsItsRingInsideTheBox) {
    g_maprects.push_back(Box(MapOvalKind, 0));
    mwDrawMapRects();
    EXPECT_EQ(PixelAt(Pt3d(100, 50, 0))[1], 0);
    EXPECT_EQ(PixelAt(Pt3d(100, 50, 0))[0], 255) << "the centre is filled";
    EXPECT_EQ(PixelAt(Pt3d(45, 25, 0))[0], 0) << "the box's corner is not";
}

TEST_F(MapObjectDrawing, ALineDrawsItsHeadsOnlyWithTwoVertices) {
    MapDrawObject line;
    line.color = kWhite;
    line.arrowType = 3;
    line.arrowLength = 20;
    line.arrowWidth = 10;
    line.vertices = {{Pt3d(20, 50, 0)}, {Pt3d(180, 50, 0)}};
    g_maplines.push_back(line);
    mwDrawMapLines();
    // Beside both ends, within the heads (12 pixels from a tip they are 6
    // pixels wide to either side).
    EXPECT_EQ(PixelAt(Pt3d(168, 54, 0))[0], 255);
    EXPECT_EQ(PixelAt(Pt3d(32, 46, 0))[0], 255);
    EXPECT_EQ(PixelAt(Pt3d(100, 56, 0))[0], 0) << "the middle is a plain line";

    yvd_test::StartInkPicture();
    g_maplines.front().vertices.pop_back();
    mwDrawMapLines();
    const auto none = yvd_test::GlInkBox(kMapWidth, kMapHeight);
    EXPECT_LT(none[2], none[0]) << "one vertex draws nothing";
}

TEST_F(MapObjectDrawing, ATextIsCentredOnItsPlaceOverItsBox) {
    zyl::Font font;
    font.kind = zyl::Font::CUSTOM;
    std::strcpy(font.description.lfFaceName, "Arial");
    font.description.lfHeight = -20;
    MapDrawObject text;
    text.kind = MapTextKind;
    text.text = "WWWW";
    text.font = std::make_shared<zyl::Font>(font);
    text.color = kWhite;
    text.location = Pt3d(100, 50, 0);
    g_maptexts.push_back(text);
    mwDrawMapTexts();
    const auto ink = yvd_test::GlInkBox(kMapWidth, kMapHeight);
    ASSERT_LE(ink[0], ink[2]);
    const Pt3d place = dpWorldToScreenPoint(text.location);
    EXPECT_NEAR((ink[0] + ink[2]) / 2.0, place.x, 3);

    // The box reaches 3 pixels beyond the text's extent, the baseline half
    // the height with descent below the place (window rows run down).
    yvd_test::StartInkPicture();
    g_maptexts.front().box = true;
    g_maptexts.front().boxColor = kRed;
    mwDrawMapTexts();
    float width = 0, height = 0, descent = 0;
    ASSERT_TRUE(grGetTextExtent("WWWW", &width, &height, &descent, false));
    const int left = static_cast<int>(place.x) - static_cast<int>(width / 2) - 3;
    const int baseline = static_cast<int>(place.y) + static_cast<int>((height + descent) / 2);
    const int top = baseline - static_cast<int>(height) - 3;
    const int bottom = baseline + static_cast<int>(std::fabs(descent)) + 3;
    const auto boxed = yvd_test::GlInkBox(kMapWidth, kMapHeight);
    EXPECT_NEAR(boxed[0], left, 1);
    EXPECT_NEAR(boxed[2], left + static_cast<int>(width) + 6 - 1, 1);
    EXPECT_NEAR(boxed[3], kMapHeight - 1 - top, 1);
    EXPECT_NEAR(boxed[1], kMapHeight - bottom, 1);
}
