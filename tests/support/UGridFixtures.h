#pragma once
// The small unstructured grids the grid tests share, built through
// ugBuildUGrid (so they carry the index arrays).
#include "Shared1/vtk/Vptr.h"
#include "zylng/ugrid/UGridUtils.h"

#include <vtkUnstructuredGrid.h>

#include <gtest/gtest.h>
#include <vector>

namespace yvd_test {

using UGrid = zyl::Vptr<vtkUnstructuredGrid>;

inline UGrid BuiltUGrid(const std::vector<Pt3d> &a_points, const std::vector<int> &a_cells) {
    UGrid grid(vtkUnstructuredGrid::New());
    EXPECT_TRUE(ugBuildUGrid(grid.Get(), a_points, a_cells, nullptr));
    return grid;
}

inline const std::vector<Pt3d> kThreeTrianglePts{{0, 10}, {10, 10}, {0, 0}, {10, 0}, {20, 0}};
inline const std::vector<int> kThreeTriangleCells{5, 3, 0, 2, 3, 5, 3, 0, 3, 1, 5, 3, 1, 3, 4};

inline UGrid ThreeTriangleUGrid() { return BuiltUGrid(kThreeTrianglePts, kThreeTriangleCells); }

// Three 10 by 10 squares.
inline UGrid ThreeQuadUGrid() {
    return BuiltUGrid({{0, 10}, {10, 10}, {20, 10}, {0, 0}, {10, 0}, {20, 0}, {0, -10}, {10, -10}},
                      {9, 4, 0, 3, 4, 1, 9, 4, 1, 4, 5, 2, 9, 4, 3, 6, 7, 4});
}

inline const std::vector<Pt3d> kTwoHexahedronPts{
    {0, 10, 10}, {10, 10, 10}, {20, 10, 10}, {0, 0, 10}, {10, 0, 10}, {20, 0, 10},
    {0, 10, 0},  {10, 10, 0},  {20, 10, 0},  {0, 0, 0},  {10, 0, 0},  {20, 0, 0}};
inline const std::vector<int> kTwoHexahedronCells{12, 8, 0, 1, 4, 3, 6, 7, 10, 9,
                                                  12, 8, 1, 2, 5, 4, 7, 8, 11, 10};

// Two 10 by 10 by 10 cubes.
inline UGrid TwoHexahedronUGrid() { return BuiltUGrid(kTwoHexahedronPts, kTwoHexahedronCells); }

// The two cubes and two 10 by 10 quads.
inline UGrid MixedUGrid() {
    std::vector<Pt3d> points = kTwoHexahedronPts;
    points.insert(points.end(), {{30, 0, 0}, {40, 0, 0}, {40, 10, 0}, {30, 10, 0}});
    std::vector<int> cells = kTwoHexahedronCells;
    cells.insert(cells.end(), {9, 4, 11, 12, 15, 8, 9, 4, 12, 13, 14, 15});
    return BuiltUGrid(points, cells);
}

} // namespace yvd_test
