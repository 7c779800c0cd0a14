#include "zylng/ugrid/UgInfo.h"

#include "support/KernelLogLines.h"
#include "support/UGridFixtures.h"
#include "zylng/misc/ZyLog.h"

#include <vtkUnstructuredGrid.h>

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using yvd_test::MixedUGrid;
using yvd_test::ThreeQuadUGrid;
using yvd_test::ThreeTriangleUGrid;
using yvd_test::TwoHexahedronUGrid;
using yvd_test::UGrid;

std::string OtherErrors() {
    std::ostringstream text;
    zyl::ZyLog::Instance().ReportOtherErrors(text);
    return text.str();
}

std::string Warning(const std::string &a_text) {
    return "Other errors encountered:\n---" + a_text + "\n\n";
}

struct Kinds {
    bool is2d, is3d, triangular, quad;
    bool operator==(const Kinds &) const = default;
};

Kinds KindsOf(vtkUnstructuredGrid *a_grid) {
    return {ugIs2dGrid(a_grid), ugIs3dGrid(a_grid), ugIsTriangularGrid(a_grid),
            ugIsQuadGrid(a_grid)};
}

} // namespace

TEST(UgInfo, EmptyGridHasNothingAndIsNoKind) {
    UGrid empty(vtkUnstructuredGrid::New());
    OtherErrors();
    EXPECT_EQ(ugNumberOfPoints(empty.Get()), 0);
    EXPECT_EQ(ugNumberOfCells(empty.Get()), 0);
    EXPECT_EQ(ugTotalArea(empty.Get()), 0.0);
    EXPECT_EQ(ugAverageArea(empty.Get()), 0.0);
    EXPECT_EQ(ugTotalVolume(empty.Get()), 0.0);
    EXPECT_EQ(ugAverageVolume(empty.Get()), 0.0);
    EXPECT_EQ(KindsOf(empty.Get()), (Kinds{false, false, false, false}));
    EXPECT_EQ(OtherErrors(), "");
}

TEST(UgInfo, TrianglesHaveAreaAndNoVolume) {
    const UGrid grid = ThreeTriangleUGrid();
    OtherErrors();
    EXPECT_EQ(ugNumberOfPoints(grid.Get()), 5);
    EXPECT_EQ(ugNumberOfCells(grid.Get()), 3);
    EXPECT_NEAR(ugTotalArea(grid.Get()), 150.0, 0.001);
    EXPECT_NEAR(ugAverageArea(grid.Get()), 50.0, 0.001);
    EXPECT_EQ(OtherErrors(), "");
    EXPECT_EQ(KindsOf(grid.Get()), (Kinds{true, false, true, false}));
    EXPECT_EQ(ugTotalVolume(grid.Get()), 0.0);
    EXPECT_EQ(OtherErrors(), Warning("Total volume only calculated for supported cell types."));
    EXPECT_EQ(ugAverageVolume(grid.Get()), 0.0);
    EXPECT_EQ(OtherErrors(), Warning("Average volume only calculated for supported cell types."));
}

TEST(UgInfo, QuadsAndHexahedraAreMeasured) {
    const UGrid quads = ThreeQuadUGrid();
    OtherErrors();
    EXPECT_EQ(ugNumberOfCells(quads.Get()), 3);
    EXPECT_NEAR(ugTotalArea(quads.Get()), 300.0, 0.001);
    EXPECT_NEAR(ugAverageArea(quads.Get()), 100.0, 0.001);
    EXPECT_EQ(KindsOf(quads.Get()), (Kinds{true, false, false, true}));
    const UGrid hexahedra = TwoHexahedronUGrid();
    EXPECT_NEAR(ugTotalVolume(hexahedra.Get()), 2000.0, 0.001);
    EXPECT_NEAR(ugAverageVolume(hexahedra.Get()), 1000.0, 0.001);
    EXPECT_EQ(KindsOf(hexahedra.Get()), (Kinds{false, true, false, false}));
    EXPECT_EQ(OtherErrors(), "");
}

TEST(UgInfo, MixedGridMeasuresEachKindAndWarns) {
    const UGrid grid = MixedUGrid();
    OtherErrors();
    const std::vector<std::pair<double (*)(vtkUnstructuredGrid *), std::pair<double, const char *>>>
        cases = {
            {ugTotalArea, {200.0, "Total area only calculated for supported cell types."}},
            {ugAverageArea, {100.0, "Average area only calculated for supported cell types."}},
            {ugTotalVolume, {2000.0, "Total volume only calculated for supported cell types."}},
            {ugAverageVolume, {1000.0, "Average volume only calculated for supported cell types."}},
        };
    for (const auto &[function, expected] : cases) {
        EXPECT_NEAR(function(grid.Get()), expected.first, 0.001);
        EXPECT_EQ(OtherErrors(), Warning(expected.second));
    }
    EXPECT_EQ(KindsOf(grid.Get()), (Kinds{false, false, false, false}));
}

TEST(UgInfo, NullGridIsReportedAsAFailedCheckOnly) {
    yvd_test::KernelLogLines log;
    OtherErrors();
    EXPECT_EQ(ugNumberOfPoints(nullptr), 0);
    EXPECT_EQ(ugTotalArea(nullptr), 0.0);
    EXPECT_FALSE(ugIsQuadGrid(nullptr));
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"ZY_ENSURE_TRUE(a_ugrid, 0) failed",
                                                        "ZY_ENSURE_TRUE(a_ugrid, 0.0) failed",
                                                        "ZY_ENSURE_TRUE(a_ugrid, false) failed"}));
    EXPECT_EQ(OtherErrors(), "");
}

TEST(UgInfo, PolygonsAreNotMeasured) {
    // VTK has an area for polygons; the grid's area leaves them out.
    const UGrid grid =
        yvd_test::BuiltUGrid({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {7, 4, 0, 1, 2, 3});
    OtherErrors();
    EXPECT_EQ(ugTotalArea(grid.Get()), 0.0);
    EXPECT_EQ(OtherErrors(), Warning("Total area only calculated for supported cell types."));
    EXPECT_TRUE(ugIs2dGrid(grid.Get()));
}
