#include "source/terrain/tin/tnSmoothPits.h"

#include "TinToolFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using tin_tool_test::TinTool;

class SmoothingPits : public TinTool {
  protected:
    // A centre at z inside a hexagon of the given heights, counter-clockwise
    // from the positive x axis; the centre is result[0].
    std::vector<vertexrec *> MakeHexagon(double centre, const std::vector<double> &ring) {
        std::vector<Pt3d> points{{0, 0, centre}};
        for (int k = 0; k < 6; ++k) {
            const double angle = k * std::numbers::pi / 3;
            points.emplace_back(std::cos(angle), std::sin(angle), ring[k]);
        }
        const auto made = yvd_test::AddTinVertices(*tin, points);
        std::vector<std::array<int, 3>> corners;
        for (int k = 0; k < 6; ++k)
            corners.push_back({0, (k + 1) % 6 + 1, k + 1});
        yvd_test::AddTinTriangles(*tin, made, corners);
        return made;
    }
};

TEST_F(SmoothingPits, APitRisesOnlyWhenItsHighNeighbourIsTheSecondMet) {
    // All neighbours at 10 but one at 12: the pit at 9 goes to 11 when the 12
    // is the second corner of the walk round it, and stays otherwise, so
    // exactly one of the six placings moves it.
    int raised = 0;
    for (int high = 0; high < 6; ++high) {
        SCOPED_TRACE(high);
        std::vector<double> ring(6, 10);
        ring[high] = 12;
        const auto hexagon = MakeHexagon(9, ring);
        tnSmoothPits();
        const double z = hexagon[0]->z;
        EXPECT_TRUE(z == 9 || z == 11) << z;
        raised += z == 11;
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(hexagon[k + 1]->z, ring[k]);
        yvd_test::ExpectTinInvariants(*tin);
        yvd_test::ClearTin(*tin);
    }
    EXPECT_EQ(raised, 1);
}

TEST_F(SmoothingPits, BoundaryVerticesAndFlatTinsAreLeftAlone) {
    // The lowest vertex lies on the boundary, so nothing is a pit.
    const auto hexagon = MakeHexagon(9, {5, 10, 11, 12, 13, 14});
    tnSmoothPits();
    EXPECT_EQ(hexagon[0]->z, 9);
    EXPECT_EQ(hexagon[1]->z, 5);
    EXPECT_TRUE(messages.shown.empty());
    yvd_test::ClearTin(*tin);

    const auto flat = MakeHexagon(9, {9, 9, 12, 12, 12, 12});
    tnSmoothPits();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].second, "Flat triangles must be removed before smoothing pits.");
}

TEST_F(SmoothingPits, WithoutATinItSaysSo) {
    tnDeleteAllTins(tnTinList());
    tin = nullptr;
    tnSmoothPits();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, gnMessageInformation);
    EXPECT_EQ(messages.shown[0].second, "No TIN defined.");
}

} // namespace
