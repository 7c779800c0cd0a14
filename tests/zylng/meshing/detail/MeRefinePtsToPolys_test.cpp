#include "zylng/meshing/detail/MeRefinePtsToPolys.h"

#include "support/ExpectNearPoint.h"
#include "support/KernelLogLines.h"

#include <gtest/gtest.h>

using zyl::MeRefinePtsToPolysImpl;

namespace {

const std::vector<Pt3d> kRefineOuter = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
const std::vector<std::vector<Pt3d>> kRefineHoles = {{{6, 6}, {8, 6}, {8, 8}, {6, 8}}};

void ExpectNearPoints(const std::vector<Pt3d> &a_actual, const std::vector<Pt3d> &a_expected) {
    ASSERT_EQ(a_actual.size(), a_expected.size());
    for (size_t k = 0; k < a_expected.size(); ++k)
        yvd_test::ExpectNearPoint(a_actual[k], a_expected[k], 0.001);
}

} // namespace

TEST(MeRefinePtsToPolys, ShapesAroundAPoint) {
    const MeRefinePtsToPolysImpl refiner;
    ExpectNearPoints(refiner.TrianglePolyAtPoint({1, 1, 2}, 1),
                     {{0.5, 0.7113, 2}, {1.5, 0.7113, 2}, {1, 1.5774, 2}});
    ExpectNearPoints(
        refiner.HexagonPolyAtPoint({1, 1}, 1),
        {{1, 1}, {2, 1}, {1.5, 1.866}, {0.5, 1.866}, {0, 1}, {0.5, 0.134}, {1.5, 0.134}, {2, 1}});
}

TEST(MeRefinePtsToPolys, FlaggedPointsStrictlyInsideBecomeTriangles) {
    yvd_test::KernelLogLines log;
    MeRefinePtsToPolysImpl refiner;
    // Inside with flag, inside without flag, too large, the limit itself,
    // outside and too large, on the boundary, in a hole.
    refiner.SetRefinePoints({{2, 3}, {4, 4}, {2, 3}, {3, 2}, {20, 3}, {0, 5}, {7, 7}},
                            {1, 1, 600, 500, 900, 1, 1}, {1, 0, 1, 1, 1, 1, 1});
    std::vector<std::vector<Pt3d>> polys;
    refiner.AddRefinePolys(kRefineOuter, kRefineHoles, polys);
    ASSERT_EQ(polys.size(), 3u);
    EXPECT_EQ(polys[0], kRefineHoles[0]);
    ExpectNearPoints(polys[1], refiner.TrianglePolyAtPoint({2, 3}, 1));
    ExpectNearPoints(polys[2], refiner.TrianglePolyAtPoint({3, 2}, 500));
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{
                  "Refine point at location: (2, 3) is too close to the polygon boundary with "
                  "specified size: 600. The point was not inserted by the meshing process. "
                  "Specify a size smaller than 500 for the point to be included by the meshing "
                  "process."});

    // Accepted points accumulate until the refine points are replaced.
    refiner.AddRefinePolys(kRefineOuter, kRefineHoles, polys);
    EXPECT_EQ(polys.size(), 5u);
    refiner.SetRefinePoints({}, {}, {});
    refiner.AddRefinePolys(kRefineOuter, kRefineHoles, polys);
    EXPECT_EQ(polys, kRefineHoles);
}
