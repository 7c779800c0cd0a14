#include "source/terrain/reproject/ReprojectLattice.h"

#include "ReprojectFixtures.h"
#include "support/ProjectionRecords.h"

namespace {

// Enough points for every thread a machine may bring.
std::vector<Pt3d> ManyUtmPoints() {
    std::vector<Pt3d> points;
    for (int col = 0; col < 400; ++col)
        for (int row = 0; row < 400; ++row)
            points.emplace_back(500000 + col * 100.0, 4000000 + row * 100.0, row);
    return points;
}

TEST(ConvertReprojectedPoints, ABatchInBlocksConvertsAsPointByPoint) {
    const zyl::LaCoordinateSystem utm = yvd_test::Global(yvd_test::kUtm12);
    const zyl::LaCoordinateSystem geographic = yvd_test::Geographic();
    const std::vector<Pt3d> original = ManyUtmPoints();
    std::vector<Pt3d> points = original;
    ASSERT_TRUE(ConvertReprojectedPoints(points, utm, geographic));
    for (std::size_t i = 0; i < points.size(); i += 997) {
        Pt3d single = original[i];
        ASSERT_TRUE(LaGetLatlon().ConvertSingleCoord(single, utm, geographic));
        EXPECT_EQ(points[i].x, single.x) << i;
        EXPECT_EQ(points[i].y, single.y) << i;
        EXPECT_EQ(points[i].z, single.z) << i;
    }
    // The last point of the last block too.
    Pt3d last = original.back();
    ASSERT_TRUE(LaGetLatlon().ConvertSingleCoord(last, utm, geographic));
    EXPECT_EQ(points.back().x, last.x);

    points = original;
    EXPECT_FALSE(
        ConvertReprojectedPoints(points, yvd_test::LocalSystem(GM_PRJ_UNIT_US_FEET), geographic));
    EXPECT_EQ(points.back().x, original.back().x);
}

} // namespace
