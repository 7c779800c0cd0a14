#include "Shared1/opengl/View.h"
#include "source/display/gl/dpGetDemDrawRange.h"
#include "source/terrain/dem/DemEditGrids.h"
#include "source/terrain/dem/DemList.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Three by three cells centred 100 to 120 and 200 to 220, covering 95 to 125
// and 195 to 225.
class DemDrawRangeTest : public yvd_test::GlCanvasTest {
  protected:
    DemDrawRangeTest() : GlCanvasTest(60, 60) {
        zyl::dem::SetActiveDem(
            zyl::dem::AddDem(dem_edit_test::GridDem({"1 2 3", "4 5 6", "7 8 9"}), false));
    }
    ~DemDrawRangeTest() override { zyl::dem::DeleteAllDems(); }

    static std::array<std::int32_t, 4> Range(bool &valid) {
        std::array<std::int32_t, 4> range{-1, -1, -1, -1};
        valid = dpGetDemDrawRange(range[0], range[1], range[2], range[3]);
        return range;
    }
};

TEST_F(DemDrawRangeTest, PlanViewTakesTheCellsOverlappingTheVisibleSquare) {
    struct Case {
        double low[2];
        double high[2];
        bool valid;
        std::array<std::int32_t, 4> range; // c0, r0, c1, r1
    };
    const Case cases[] = {
        {{95, 195}, {125, 225}, true, {0, 0, 2, 2}},  {{80, 180}, {140, 240}, true, {0, 0, 2, 2}},
        {{112, 202}, {118, 208}, true, {1, 0, 2, 1}}, {{101, 211}, {104, 214}, true, {0, 1, 0, 1}},
        {{300, 300}, {310, 310}, false, {}},          {{60, 200}, {70, 210}, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.low[0]);
        vwFitViewToBox(1, true, c.low[0], c.low[1], -1, c.high[0], c.high[1], 1, false);
        double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
        ASSERT_FALSE(vwGetPlanExtents(&xmin, &ymin, &xmax, &ymax));
        ASSERT_NEAR(xmin, c.low[0], 1e-9);
        ASSERT_NEAR(ymax, c.high[1], 1e-9);
        bool valid = false;
        const auto range = Range(valid);
        EXPECT_EQ(valid, c.valid);
        if (c.valid) {
            EXPECT_EQ(range, c.range);
        }
    }
}

TEST_F(DemDrawRangeTest, OtherViewsTakeTheWholeDem) {
    vwFitViewToBox(1, true, 112, 212, -1, 118, 218, 1, false);
    vwSetRotationAndTilt(45, 30);
    bool valid = false;
    EXPECT_EQ(Range(valid), (std::array<std::int32_t, 4>{0, 0, 2, 2}));
    EXPECT_TRUE(valid);
}

TEST_F(DemDrawRangeTest, NoActiveDemNoRange) {
    zyl::dem::DeleteAllDems();
    bool valid = true;
    Range(valid);
    EXPECT_FALSE(valid);
}

} // namespace
