#include "shared/feature/PolygonBuilding.h"
#include "shared/graphics/grReservedColors.h"
#include "source/display/dpSoilLandMaps.h"
#include "source/display/gl/dpFeaturePolygonDrawing.h"
#include "support/PlanCanvasTest.h"
#include "support/ProgramCoverages.h"

#include <gtest/gtest.h>

namespace {

using yvd_test::ProgramCoverages;

// A Soil Type coverage, active, with a square ring polygon (10 to 90, a
// hole from 40 to 60) of soil 3; the polygon inside the hole is hidden.
class FeaturePolygonDrawingTest : public yvd_test::PlanCanvasTest {
  protected:
    FeaturePolygonDrawingTest() {
        soil = ProgramCoverages::Add(2, true);
        ProgramCoverages::Arc(soil, 0,
                              {{10, 10, 0}, {10, 90, 0}, {90, 90, 0}, {90, 10, 0}, {10, 10, 0}});
        ProgramCoverages::Arc(soil, 0,
                              {{40, 40, 0}, {40, 60, 0}, {60, 60, 0}, {60, 40, 0}, {40, 40, 0}});
        feBuildPolysFromSelectedArcs(true, soil);
        for (fpolyrec *poly = soil->polylist.list; poly; poly = poly->next) {
            if (!poly->atts)
                poly->atts = std::make_shared<fpolyattrec>();
            poly->atts->soilid = 3;
            if (poly->id != 0 && poly->inner)
                ring = poly;
            else if (poly->id != 0)
                poly->visible = 0;
        }
    }
    ~FeaturePolygonDrawingTest() override {
        soil->visible = 0;
        dpCollectSoilTypeIds();
    }

    // Pixels of the soil's colour and of the background in the ring's band
    // left of the hole.
    void CountBand(int &coloured, int &background) {
        coloured = background = 0;
        for (int x = 15; x < 35; ++x)
            for (int y = 15; y < 85; ++y) {
                const auto pixel = WorldPixel({x + 0.5, y + 0.5, 0});
                coloured += pixel == Opaque(grReservedColorRGB(3));
                background += pixel == Opaque(zyl::Color4{});
            }
    }

    bool AllBackground(int low, int high) {
        for (int x = low; x < high; ++x)
            for (int y = low; y < high; ++y)
                if (WorldPixel({x + 0.5, y + 0.5, 0}) != Opaque(zyl::Color4{}))
                    return false;
        return true;
    }

    ProgramCoverages coverages;
    zyl::coveragerec *soil = nullptr;
    fpolyrec *ring = nullptr;
};

} // namespace

TEST_F(FeaturePolygonDrawingTest, SoilRingIsFilledAroundItsHoleWithItsPattern) {
    ASSERT_TRUE(ring);
    bool abort = true;
    dpFillPolygons(abort);
    EXPECT_FALSE(abort);
    // Soil 3 takes reserved colour 3 and pattern 3: the band is stippled.
    int coloured = 0, background = 0;
    CountBand(coloured, background);
    EXPECT_GT(coloured, 100);
    EXPECT_GT(background, 100);
    EXPECT_EQ(coloured + background, 20 * 70);
    EXPECT_TRUE(AllBackground(42, 58));
    EXPECT_TRUE(AllBackground(0, 8));

    // Without a pattern the band is solid.
    dpSoilTypeMap().at(3).u.kind5.first = 0;
    yvd_test::StartInkPicture();
    dpFillPolygons(abort);
    CountBand(coloured, background);
    EXPECT_EQ(coloured, 20 * 70);
    EXPECT_TRUE(AllBackground(42, 58));
}

TEST_F(FeaturePolygonDrawingTest, OutlinesFollowTheOuterLoopOnly) {
    ASSERT_TRUE(ring);
    bool abort = true;
    dpDrawPolygonOutlines(abort);
    EXPECT_FALSE(abort);
    const std::array<int, 4> ink = yvd_test::GlInkBox(kPlanSize, kPlanSize);
    EXPECT_NEAR(ink[0], 10, 2);
    EXPECT_NEAR(ink[2], 90, 2);
    EXPECT_TRUE(AllBackground(30, 70));
}
