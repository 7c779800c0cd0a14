#include "shared/contours/gl/cnFillContours.h"

#include "Shared1/opengl/GlProcessState.h"
#include "Shared1/opengl/Segregated1dTexture.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/view/vwViewTransform.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/GlCanvasTest.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace {

using Pixel = std::array<unsigned char, 4>;
using Rgb = std::array<unsigned char, 3>;
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kWhite{255, 255, 255};

Pixel Opaque(const Rgb &rgb) { return {rgb[0], rgb[1], rgb[2], 255}; }

// Fills with the current record's levels and colours, banded, on a black
// 100 x 100 canvas whose world units are its pixels.
class FillContourTest : public yvd_test::GlCanvasTest {
  protected:
    FillContourTest()
        : GlCanvasTest(100, 100), options(*cnGetCurrentContourOptions()), saved(options) {
        options.contourmethod = 1;
        options.fillcontinuous = false;
        options.specifyrange = false;
        options.transparency = 0;
        yvd_test::StartInkPicture();
    }
    ~FillContourTest() override {
        options = saved;
        yvd_test::ClearTin(tin);
    }

    void SetLevels(std::vector<double> levels, std::vector<Rgb> colours) {
        options.values = std::move(levels);
        options.colors = std::move(colours);
    }

    // A triangle with the given value at each corner.
    void AddTriangle(const std::array<Pt3d, 3> &corners, const std::array<double, 3> &values) {
        auto v = yvd_test::AddTinVertices(tin, {corners[0], corners[1], corners[2]});
        for (int k = 0; k < 3; ++k)
            v[k]->activeValue = values[k];
        yvd_test::AddTinTriangles(tin, v, {{0, 1, 2}});
    }

    static Pixel PixelAt(const Pt3d &point) {
        double sx = 0, sy = 0;
        vwWorldToScreen(point, sx, sy);
        return yvd_test::GlPixel(int(sx), 100 - 1 - int(sy));
    }

    static std::vector<std::pair<double, Pixel>> TextureStops() {
        std::vector<std::pair<double, Pixel>> stops;
        for (const auto &point : zyl::opengl::GlState().contourTexture->Points())
            stops.emplace_back(point.value, Pixel{point.colour[0], point.colour[1], point.colour[2],
                                                  point.colour[3]});
        return stops;
    }

    cnContourOptions &options;
    const cnContourOptions saved;
    tinrecord tin;
};

} // namespace

TEST_F(FillContourTest, BreaksFallWhereAnIntervalOutgrowsTheSmallestTenfold) {
    struct Case {
        std::vector<double> levels;
        std::vector<double> breaks;
    };
    const Case cases[] = {
        {{0, 10, 20, 30}, {0, 30}},
        // 98 exceeds 10 x 1; the gap 1 after it is the new smallest.
        {{0, 1, 2, 100, 101}, {0, 100, 101}},
        // A break on the last gap is the last level already.
        {{0, 1, 2, 100}, {0, 100}},
        {{0, 1, 50, 51, 52, 2000}, {0, 50, 2000}},
        {{7}, {7, 7}},
    };
    for (const Case &c : cases) {
        options.values = c.levels;
        cnBuildFillBreaks();
        EXPECT_EQ(cnFillBreaks(), c.breaks) << c.levels.size();
    }
}

TEST_F(FillContourTest, ATriangleBelongsToTheFirstInnerBreakItStraddles) {
    // Breaks 0, 100, 5000, 5001.
    options.values = {0, 1, 2, 100, 101, 102, 5000, 5001};
    AddTriangle({{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, {0, 1, 2});
    AddTriangle({{{2, 0, 0}, {3, 0, 0}, {2, 1, 0}}}, {50, 99, 120});
    AddTriangle({{{4, 0, 0}, {5, 0, 0}, {4, 1, 0}}}, {90, 4000, 6000});
    AddTriangle({{{6, 0, 0}, {7, 0, 0}, {6, 1, 0}}}, {4990, 4995, 5001});
    cnBuildFillBreaks();
    ASSERT_EQ(cnFillBreaks(), (std::vector<double>{0, 100, 5000, 5001}));
    cnCollectBoundaryRanges(tin);
    const std::vector<std::pair<double, double>> ranges{{50, 6000}, {4990, 5001}};
    EXPECT_EQ(cnFillBoundaryRanges(), ranges);
    std::vector<int> marks;
    for (const trianglerec *t = tin.triangles.head; t; t = t->next)
        marks.push_back(t->mark);
    // Newest first.
    EXPECT_EQ(marks, (std::vector<int>{1, 1, 1, 0}));
}

TEST_F(FillContourTest, TheWholeRangeTextureStopsFollowTheFillKind) {
    struct Case {
        bool continuous;
        std::vector<Rgb> colours;
        std::vector<std::pair<double, Pixel>> stops;
    };
    const Case cases[] = {
        // One colour: that colour from the first level to the last.
        {false, {kRed}, {{0, Opaque(kRed)}, {20, Opaque(kRed)}}},
        {true, {kRed, kBlue}, {{0, Opaque(kRed)}, {10, Opaque(kBlue)}}},
        // Banded: one more stop closes the last band.
        {false, {kRed, kBlue}, {{0, Opaque(kRed)}, {10, Opaque(kBlue)}, {20, Opaque(kBlue)}}},
    };
    for (const Case &c : cases) {
        SetLevels({0, 10, 20}, c.colours);
        options.fillcontinuous = c.continuous;
        cnSetupFillTexture();
        EXPECT_EQ(TextureStops(), c.stops) << c.continuous << " " << c.colours.size();
    }
    // A smooth sub-range keeps the stops up to the level that closes it.
    SetLevels({0, 10, 20, 30}, {kRed, kGreen, kBlue});
    options.fillcontinuous = true;
    cnSetupFillTextureRange(12, 18);
    EXPECT_EQ(TextureStops(),
              (std::vector<std::pair<double, Pixel>>{{10, Opaque(kGreen)}, {20, Opaque(kBlue)}}));
}

TEST_F(FillContourTest, BandsPaintTheTinAndASpecifiedRangeHidesItsEnds) {
    // Values -20 to 60 from left to right over levels 0, 20, 40.
    AddTriangle({{{20, 20, 0}, {20, 80, 0}, {80, 20, 0}}}, {-20, -20, 60});
    AddTriangle({{{20, 80.001, 0}, {80, 80, 0}, {80.001, 20, 0}}}, {-20, 60, 60});
    SetLevels({0, 20, 40}, {kRed, kBlue});
    struct Case {
        bool specifyRange;
        bool below;
        bool above;
        Pixel belowPixel;
        Pixel abovePixel;
    };
    const Pixel black{0, 0, 0, 255};
    const Case cases[] = {
        {false, false, false, Opaque(kRed), Opaque(kBlue)},
        {true, true, true, Opaque(kRed), Opaque(kBlue)},
        {true, false, true, black, Opaque(kBlue)},
        {true, true, false, Opaque(kRed), black},
    };
    for (const Case &c : cases) {
        yvd_test::StartInkPicture();
        options.specifyrange = c.specifyRange;
        options.fillbelow = c.below;
        options.fillabove = c.above;
        bool abort = true;
        cnFillTin(tin, abort);
        EXPECT_FALSE(abort);
        const std::string label = std::to_string(c.below) + std::to_string(c.above);
        EXPECT_EQ(PixelAt({27.5, 50, 0}), c.belowPixel) << label;  // value -10
        EXPECT_EQ(PixelAt({42.5, 50, 0}), Opaque(kRed)) << label;  // 10
        EXPECT_EQ(PixelAt({57.5, 50, 0}), Opaque(kBlue)) << label; // 30
        EXPECT_EQ(PixelAt({72.5, 50, 0}), c.abovePixel) << label;  // 50
    }
}

TEST_F(FillContourTest, ATriangleOnABoundaryIsPaintedWithATextureOfItsOwnSpan) {
    // Breaks 0, 100, 200; the triangle's values 50 to 150 straddle 100.
    SetLevels({0, 1, 2, 100, 200}, {kRed, kGreen, kBlue, kWhite});
    AddTriangle({{{20, 20, 0}, {20, 80, 0}, {80, 20, 0}}}, {50, 50, 150});
    AddTriangle({{{80, 80, 0}, {90, 80, 0}, {90, 90, 0}}}, {0.5, 0.5, 0.5});
    bool abort = false;
    cnFillTin(tin, abort);
    EXPECT_EQ(cnFillBoundaryRanges(), (std::vector<std::pair<double, double>>{{50, 150}}));
    EXPECT_EQ(PixelAt({35, 25, 0}), Opaque(kBlue));  // 75
    EXPECT_EQ(PixelAt({65, 25, 0}), Opaque(kWhite)); // 125
    EXPECT_EQ(PixelAt({88, 82, 0}), Opaque(kRed));
}
