#include "shared/contours/gl/cnContourColorWalk.h"

#include "Shared1/plot/paCurrentPalette.h"
#include "shared/contours/cnContourIntervals.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/graphics/gl/grColors.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

class ContourColorWalk : public yvd_test::GlCanvasTest {
  protected:
    ContourColorWalk() : options(*cnGetCurrentContourOptions()), saved(options) {
        options.values = {10, 20, 30, 40};
        options.colors = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
        options.ramptype = 2;
        cnContourTolerance = 1e-8;
    }
    ~ContourColorWalk() override { options = saved; }

    static unsigned char Red() {
        zyl::Color4 colour;
        grGetColorRGB(colour);
        return colour.r;
    }

    struct Step {
        double value;
        int index;
        bool bold;
        unsigned char red;
    };
    // Every level from the first above `start`, as the walkers give them.
    static std::vector<Step> Walk(double start) {
        std::vector<Step> steps;
        double value = 0;
        bool end = false;
        for (cnFirstContourValue(value, start, end); !end; cnNextContourValue(value, end))
            steps.push_back({value, cnCurrentValueIndex, cnBoldContour, Red()});
        return steps;
    }

    cnContourOptions &options;
    const cnContourOptions saved;
};

} // namespace

TEST_F(ContourColorWalk, LinesTakeTheirOwnColourFillLevelsTheBandBelow) {
    options.bold = true;
    options.boldevery = 2;
    options.boldstart = 1;
    std::vector<Step> steps = Walk(15);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].value, 20);
    EXPECT_EQ(steps[0].index, 1);
    EXPECT_FALSE(steps[0].bold);
    EXPECT_TRUE(steps[1].bold);
    EXPECT_EQ((std::vector<unsigned char>{steps[0].red, steps[1].red, steps[2].red}),
              (std::vector<unsigned char>{2, 3, 4}));

    options.contourmethod = 1;
    steps = Walk(5);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ((std::vector<unsigned char>{steps[0].red, steps[1].red, steps[2].red, steps[3].red}),
              (std::vector<unsigned char>{1, 1, 2, 3}));

    // One colour for all, and the line attribute's colour for fills with lines.
    options.contourmethod = 2;
    options.contoursatt.color = zyl::Color4{9, 0, 0, 0};
    EXPECT_EQ(Walk(5).back().red, 9);
    options.ramptype = 0;
    options.color = {7, 0, 0};
    EXPECT_EQ(Walk(5).back().red, 7);
}

TEST_F(ContourColorWalk, AWalkEndsAtOnceWithoutLevelsAboveOrWithCollapsedLevels) {
    EXPECT_TRUE(Walk(40).empty());
    options.values = {5, 5 + 1e-9};
    EXPECT_TRUE(Walk(0).empty());
    options.values = {5};
    EXPECT_EQ(Walk(0).size(), 1u);
}

TEST_F(ContourColorWalk, RampColoursByIndexOrByThePalettesRange) {
    options.ramptype = 2;
    options.rampmin = 0;
    options.rampmax = 240;
    options.numinterval = 4;
    cnSetContourRamp();
    // Hue 0 is red, hue 240 blue; index 4 of 4 lines is the end.
    cnRampColorOfLevel(0, 0);
    EXPECT_EQ(Red(), 255);
    cnRampColorOfLevel(4, 0);
    zyl::Color4 end;
    grGetColorRGB(end);
    EXPECT_EQ(end.b, 255);
    EXPECT_EQ(end.r, 0);
    // Past the end is the end; a fill has one more interval.
    cnRampColorOfLevel(9, 0);
    grGetColorRGB(end);
    EXPECT_EQ(end.b, 255);
    options.contourmethod = 1;
    cnRampColorOfLevel(4, 0);
    zyl::Color4 before;
    grGetColorRGB(before);
    EXPECT_NE(before.g, end.g);

    paPalette palette;
    palette.useValueRange = true;
    palette.minimum = 100;
    palette.maximum = 200;
    palette.values = {100, 200};
    palette.colours = {zyl::Color4{10, 0, 0, 0}, zyl::Color4{250, 0, 0, 0}};
    paSetCurrentPaletteSource([&palette] { return &palette; });
    options.ramptype = 3;
    cnSetContourRamp();
    cnRampColorOfLevel(0, 200);
    const unsigned char top = Red();
    cnRampColorOfLevel(0, 100);
    EXPECT_LT(Red(), top);
    paSetCurrentPaletteSource(nullptr);
}
