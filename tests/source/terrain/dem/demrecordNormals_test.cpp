#include "source/terrain/dem/demrecord.h"

#include "source/display/grNormalCode.h"
#include "source/terrain/dem/DemEditGrids.h"

#include <gtest/gtest.h>

#include <cmath>

using dem_edit_test::GridDem;

namespace {

int Code(double a_x, double a_y, double a_z) {
    const double length = std::sqrt(a_x * a_x + a_y * a_y + a_z * a_z);
    return grNormalToCode(Pt3d(a_x / length, a_y / length, a_z / length));
}

} // namespace

TEST(DemNormals, AFlatDemPointsDownWhereACellHasATriangle) {
    // The upper right cell has no active neighbour in the four directions,
    // the upper left one only the cell below it: neither forms a triangle.
    auto dem = GridDem({"5 . 5", "5 5 .", "5 5 ."});
    EXPECT_FALSE(dem->HasNormals());
    dem->ComputeNormals();
    ASSERT_TRUE(dem->HasNormals());
    const int down = Code(0, 0, -1);
    EXPECT_EQ(dem->GetNormalCode(0, 0), down);
    EXPECT_EQ(dem->GetNormalCode(1, 1), down);
    EXPECT_EQ(dem->GetNormalCode(2, 2), -1);
    EXPECT_EQ(dem->GetNormalCode(0, 2), -1);
    EXPECT_EQ(dem->GetNormalCode(2, 0), -1) << "NODATA";
}

TEST(DemNormals, APlaneGivesItsDownwardNormalAndACellAveragesItsTriangles) {
    // z rises 10 per column of 10: the plane's downward normal is (1, 0, -1).
    auto plane = GridDem({"0 10 20", "0 10 20", "0 10 20"});
    plane->ComputeNormals();
    for (std::int32_t c = 0; c < 3; ++c)
        for (std::int32_t r = 0; r < 3; ++r)
            EXPECT_EQ(plane->GetNormalCode(c, r), Code(1, 0, -1)) << c << ", " << r;

    // The middle bottom cell meets a flat triangle on its left and a sloping
    // one on its right.
    auto bend = GridDem({"0 0 10", "0 0 10"});
    bend->ComputeNormals();
    const int codes[] = {Code(1, 0, -1), Code(0, 0, -1)};
    EXPECT_EQ(bend->GetNormalCode(1, 0), grAverageNormalCodes(codes, 2));
}
