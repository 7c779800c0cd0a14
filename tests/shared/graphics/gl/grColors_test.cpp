#include "shared/graphics/gl/grColors.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>

namespace {

using zyl::Color4;
using ColorTest = yvd_test::GlCanvasTest;

TEST(ReservedColors, NearestColourAndTies) {
    for (int i = 0; i < grReservedColorCount; ++i)
        EXPECT_EQ(RGBtoReservedIndex(grReservedColorRGB(i)), i);
    const struct {
        Color4 colour;
        int index;
    } cases[] = {
        {{255, 255, 255, 0}, 0},
        {{0, 0, 63, 0}, 1},
        {{0, 0, 127, 0}, 14},
        {{0, 0, 191, 0}, 12},
        {{63, 63, 63, 0}, 19},
        {{127, 127, 127, 0}, 18},
        {{191, 191, 191, 0}, 17},
        {{0, 127, 255, 0}, 11},
        {{191, 255, 255, 0}, 0},
        {{255, 63, 127, 0}, 9},
        {{127, 191, 0, 0}, 5},
        {{63, 127, 191, 0}, 13},
        // ties go to the lower index
        {{0, 127, 127, 0}, 14},
        {{127, 0, 127, 0}, 7},
        {{51, 51, 51, 0}, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RGBtoReservedIndex(c.colour), c.index)
            << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b);
}

TEST(ReservedColors, PackAndAnswerOutOfRange) {
    EXPECT_EQ((Color4{1, 2, 3, 0}).ToColorRef(), 197121u);
    EXPECT_EQ(Color4::FromColorRef(197121), (Color4{1, 2, 3, 0}));
    EXPECT_EQ(grReservedColorRef(0), 0xFFFFFFu);
    EXPECT_EQ(grReservedColorRef(2), 0x66FFFFu);
    EXPECT_EQ(grReservedColorRef(10), 0xFF0099u);
    EXPECT_EQ(grReservedColorRef(16), 3381555u);
    EXPECT_EQ(grReservedColorRef(-1), 0u);
    EXPECT_EQ(grReservedColorRGB(20), Color4{});
    Color4 kept{9, 9, 9, 9};
    EXPECT_EQ(grGetReservedColor(25, kept), 1);
    EXPECT_EQ(kept, (Color4{9, 9, 9, 9}));
    EXPECT_EQ(grGetReservedColor(6, kept), 0);
    EXPECT_EQ(kept, (Color4{255, 0, 0, 0}));
}

TEST(ColorHelpers, AverageAlphaCopyAndSystemColours) {
    EXPECT_EQ(grAverageColor({0x0000FF, 0x000000}), 0x00007Fu);
    EXPECT_EQ(grAverageColor({0x102030, 0x302010, 0x000001}), 0x151515u);
    EXPECT_EQ(grAverageColor({}), 0u);

    yvd_test::FreshGlState fresh;
    Color4 withAlpha;
    grColorWithAlpha(withAlpha, {1, 2, 3, 4});
    EXPECT_EQ(withAlpha, (Color4{1, 2, 3, 255}));
    Color4 target;
    grCopyColor(&target, {5, 6, 7, 8});
    EXPECT_EQ(target, (Color4{5, 6, 7, 8}));

    Color4 untouched{1, 1, 1, 1};
    EXPECT_TRUE(grGetSystemColor(untouched, 5));
    EXPECT_EQ(untouched, (Color4{1, 1, 1, 1}));
}

TEST(ColorHelpers, ChooserReportsOnlyAChangedColour) {
    std::optional<Color4> answer;
    grSetColorWindowServices({[&answer](const Color4 &) { return answer; }, nullptr});
    Color4 colour{10, 20, 30, 77};
    EXPECT_EQ(grChooseColor(colour), 0); // cancelled
    answer = Color4{10, 20, 30, 0};
    EXPECT_EQ(grChooseColor(colour), 0); // the same colour
    answer = Color4{10, 20, 31, 0};
    EXPECT_EQ(grChooseColor(colour), 1);
    EXPECT_EQ(colour, (Color4{10, 20, 31, 77}));
    grSetColorWindowServices({});
}

TEST_F(ColorTest, SetsTheGlColourAndRemembersIt) {
    grSetReservedColor(10);
    Color4 current;
    grGetColorRGB(current);
    EXPECT_EQ(current, (Color4{153, 0, 255, 0}));
    std::array<GLint, 4> gl{};
    glGetIntegerv(GL_CURRENT_COLOR, gl.data());
    EXPECT_EQ(gl[3], 0x7FFFFFFF); // full alpha

    grSetReservedColor(25);
    grGetColorRGB(current);
    EXPECT_EQ(current, Color4{});
    grSetColorIndex(0x030201);
    grGetColorRGB(current);
    EXPECT_EQ(current, (Color4{1, 2, 3, 0}));

    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    grSetColorRGB({0, 200, 0, 0});
    glRectf(0, 0, 300, 200);
    EXPECT_EQ(yvd_test::GlPixel(10, 10), (std::array<unsigned char, 4>{0, 200, 0, 255}));
}

TEST_F(ColorTest, BackgroundGoesToTheMainWindowsDevice) {
    grSetBackgroundReservedColor(6); // no main window: nothing changes
    EXPECT_EQ(grGetBackgroundColor(), 0u);
    zyl::opengl::GlState().mainWindowDevice = [this] { return &canvas.device; };
    grSetBackgroundReservedColor(6);
    EXPECT_EQ(grGetBackgroundColor(), 0x0000FFu);
    grSetBackgroundReservedColor(25);
    EXPECT_EQ(grGetBackgroundColor(), 0u);
    grSetBackgroundColor(0x102030);
    EXPECT_EQ(grGetBackgroundColor(), 0x102030u);
}

TEST(ColorWithoutDevice, SettingChangesNothing) {
    yvd_test::FreshGlState fresh;
    grSetColorRGB({9, 9, 9, 0});
    Color4 current{1, 1, 1, 1};
    grGetColorRGB(current);
    EXPECT_EQ(current, Color4{});
}

} // namespace
