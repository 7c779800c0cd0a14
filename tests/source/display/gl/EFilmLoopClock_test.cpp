#include "source/display/gl/EFilmLoopClock.h"

#include "Shared1/settings/SettingsFile.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "source/display/filmlooprec.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

constexpr int kClockCanvasWidth = 200;
constexpr int kClockCanvasHeight = 100;

// Draws a clock on black and reads pixels back with rows from the top, as the
// clock places itself.
class FilmLoopClockTest : public yvd_test::GlCanvasTest {
  protected:
    FilmLoopClockTest() : GlCanvasTest(kClockCanvasWidth, kClockCanvasHeight) {
        flmFilmLoop() = filmlooprec();
        clock.font.kind = zyl::Font::CUSTOM;
        std::strcpy(clock.font.description.lfFaceName, "Arial");
        clock.font.description.lfHeight = -16;
        clock.font.description.lfWeight = 400;
        clock.fontcolor = {255, 255, 255, 0};
        clock.barcolor = {255, 0, 0, 0};
    }
    ~FilmLoopClockTest() override { flmFilmLoop() = filmlooprec(); }

    void DrawAt(int frame, int frameCount) {
        flmFilmLoop().frameCount = frameCount;
        flmFilmLoop().currentFrame = frame;
        clock.Layout();
        yvd_test::StartInkPicture();
        clock.Draw();
        glFinish();
    }

    static std::array<unsigned char, 4> Pixel(int x, int yFromTop) {
        return yvd_test::GlPixel(x, kClockCanvasHeight - 1 - yFromTop);
    }
    static bool IsWhite(const std::array<unsigned char, 4> &p) {
        return p[0] > 200 && p[1] > 200 && p[2] > 200;
    }
    static bool IsRed(const std::array<unsigned char, 4> &p) {
        return p[0] > 200 && p[1] < 60 && p[2] < 60;
    }
    static int RedPixels() {
        std::vector<unsigned char> rgba(kClockCanvasWidth * kClockCanvasHeight * 4);
        glReadPixels(0, 0, kClockCanvasWidth, kClockCanvasHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                     rgba.data());
        int count = 0;
        for (std::size_t i = 0; i < rgba.size(); i += 4)
            count += rgba[i] > 200 && rgba[i + 1] < 60 && rgba[i + 2] < 60;
        return count;
    }

    zyl::EFilmLoopClock clock{"Film Loop Clock"};
};

} // namespace

TEST_F(FilmLoopClockTest, TheDialHandPointsStraightUpAtTheFirstAndTheLastFrame) {
    clock.showbar = true;
    clock.barsize = 60;
    // A dial of 50 pixels around (30, 30): the hand to the top ends at y 5.
    for (int frame : {0, 9}) {
        DrawAt(frame, 10);
        EXPECT_TRUE(IsWhite(Pixel(30, 14))) << frame;
        EXPECT_TRUE(IsRed(Pixel(30, 45))) << frame;
    }
    // Frame 5 of 10 turns the hand 200 degrees clockwise: down and a little
    // to the left, through (25, 45).
    DrawAt(5, 10);
    EXPECT_TRUE(IsRed(Pixel(30, 14)));
    EXPECT_TRUE(IsWhite(Pixel(25, 45)));
    DrawAt(10, 10); // past the last frame: nothing
    EXPECT_EQ(RedPixels(), 0);
}

TEST_F(FilmLoopClockTest, TheBarsFillAsFarAsTheFilmHasCome) {
    clock.showbar = true;
    clock.barsize = 90;
    clock.bartype = zyl::EFilmLoopClock::HorizontalBar;
    // The bar sits 3 right and 5 down of the corner: 90 x 25 from (3, 5).
    DrawAt(9, 10);
    EXPECT_TRUE(IsRed(Pixel(88, 17)));
    EXPECT_TRUE(IsRed(Pixel(8, 17)));
    DrawAt(3, 10); // int(3 x 90 / 9) = 30 filled
    EXPECT_TRUE(IsRed(Pixel(28, 17)));
    EXPECT_TRUE(IsWhite(Pixel(38, 17)));
    DrawAt(0, 1); // a one-frame film is complete
    EXPECT_TRUE(IsRed(Pixel(88, 17)));

    clock.bartype = zyl::EFilmLoopClock::VerticalBar;
    // 25 x 90 from (3, 5), filled from its bottom edge (y 95).
    DrawAt(3, 10);
    EXPECT_TRUE(IsRed(Pixel(15, 90)));
    EXPECT_TRUE(IsRed(Pixel(15, 68)));
    EXPECT_TRUE(IsWhite(Pixel(15, 55)));
}

TEST_F(FilmLoopClockTest, WithoutTheProgressBarOnlyTheTimeIsDrawn) {
    clock.visible = true;
    clock.SetTime(12.5);
    for (int type : {0, 1, 2}) {
        clock.bartype = type;
        DrawAt(4, 10);
        EXPECT_EQ(RedPixels(), 0) << type;
        const std::array<int, 4> ink = yvd_test::GlInkBox(kClockCanvasWidth, kClockCanvasHeight);
        EXPECT_LE(ink[0], ink[2]) << type;
    }
}

TEST_F(FilmLoopClockTest, ABottomRightClockRisesByTheTextBlockAndRightAlignsItsTime) {
    clock.showbar = true;
    clock.bartype = zyl::EFilmLoopClock::HorizontalBar;
    clock.barsize = 50;
    clock.location = 3;
    DrawAt(9, 10);
    EXPECT_DOUBLE_EQ(clock.GetBarTop(), kClockCanvasHeight - 25);
    EXPECT_DOUBLE_EQ(clock.GetBarLeft(), kClockCanvasWidth - 50 - 6);
    EXPECT_TRUE(IsRed(Pixel(kClockCanvasWidth - 30, kClockCanvasHeight - 12)));

    clock.visible = true;
    clock.SetTime(3.25);
    DrawAt(9, 10);
    ASSERT_TRUE(grSetFont(clock.font, nullptr));
    float height = 0;
    float descent = 0;
    ASSERT_TRUE(grGetTextExtent("123.4567890", nullptr, &height, &descent, false));
    EXPECT_DOUBLE_EQ(clock.GetBarTop(), kClockCanvasHeight - 25 - (height + descent + 6));

    // The time alone, in white: its ink ends 6 pixels from the right edge.
    clock.showbar = false;
    DrawAt(9, 10);
    const std::array<int, 4> ink = yvd_test::GlInkBox(kClockCanvasWidth, kClockCanvasHeight);
    EXPECT_LE(ink[2], kClockCanvasWidth - 1 - 6);
    EXPECT_GE(ink[2], kClockCanvasWidth - 1 - 6 - 3);
}

TEST_F(FilmLoopClockTest, TheSharedClockKeepsItsSection) {
    EXPECT_EQ(flmGetFilmLoopClock(), flmGetFilmLoopClock());
    EXPECT_EQ(flmGetFilmLoopClock()->GetSection(), "Film Loop Clock");
}

TEST(FilmLoopClockSettings, TheLegendAndBarKeysTravelThroughTheSettings) {
    stClearModules(false);
    zyl::EFilmLoopClock written("Film Loop Clock");
    written.visible = true;
    written.location = 3;
    written.xLoc = 12.5;
    written.fontcolor = {10, 20, 30, 0};
    written.bartype = zyl::EFilmLoopClock::VerticalBar;
    written.barsize = 40;
    written.showbar = true;
    written.barcolor = {200, 100, 50, 0};
    written.Serialize(true);

    zyl::EFilmLoopClock read("Film Loop Clock");
    read.Serialize(false);
    EXPECT_TRUE(read.visible);
    EXPECT_EQ(read.location, 3);
    EXPECT_DOUBLE_EQ(read.xLoc, 12.5);
    EXPECT_EQ(read.fontcolor, written.fontcolor);
    EXPECT_EQ(read.bartype, zyl::EFilmLoopClock::VerticalBar);
    EXPECT_EQ(read.barsize, 40);
    EXPECT_TRUE(read.showbar);
    EXPECT_EQ(read.barcolor, written.barcolor);

    zyl::EFilmLoopClock elsewhere("Another Clock");
    elsewhere.Serialize(false);
    EXPECT_EQ(elsewhere.barsize, 25);
    EXPECT_FALSE(elsewhere.showbar);
    stClearModules(false);
}
