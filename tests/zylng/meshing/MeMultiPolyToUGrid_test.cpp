#include "zylng/meshing/MeMultiPolyToUGrid.h"

#include "support/KernelLogLines.h"
#include "zylng/geometry/GmPolygon.h"
#include "zylng/meshing/MeMultiPolyMesher.h"
#include "zylng/meshing/MeMultiPolyMesherIo.h"

#include <gtest/gtest.h>
#include <vtkCellType.h>
#include <vtkIdList.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkSmartPointer.h>
#include <vtkUnstructuredGrid.h>

#include <cmath>

using zyl::MeMultiPolyMesherInput;
using zyl::MeMultiPolyToUGrid;

namespace {

vtkSmartPointer<vtkUnstructuredGrid> Generate(const MeMultiPolyMesherInput &a_input) {
    vtkSmartPointer<vtkUnstructuredGrid> grid;
    grid.TakeReference(MeMultiPolyToUGrid::New()->GenerateUGrid(a_input));
    return grid;
}

// Two polygons touching along x = 30, each with two square holes.
MeMultiPolyMesherInput UGridTwoPolygons() {
    MeMultiPolyMesherInput input;
    input.oPolys = {{{0, 60},
                     {10, 60},
                     {20, 60},
                     {30, 60},
                     {30, 50},
                     {30, 40},
                     {30, 30},
                     {30, 20},
                     {30, 10},
                     {30, 0},
                     {20, 0},
                     {10, 0},
                     {0, 0},
                     {0, 10},
                     {0, 20},
                     {0, 30},
                     {0, 40},
                     {0, 50}},
                    {{30, 60}, {40, 60}, {50, 60}, {60, 60}, {70, 60}, {70, 50},
                     {70, 40}, {70, 30}, {70, 20}, {70, 10}, {70, 0},  {60, 0},
                     {50, 0},  {40, 0},  {40, 10}, {30, 10}, {30, 20}, {40, 20},
                     {40, 30}, {30, 30}, {30, 40}, {40, 40}, {40, 50}, {30, 50}}};
    input.iPolys = {
        {{{10, 50}, {10, 40}, {20, 40}, {20, 50}}, {{10, 20}, {10, 10}, {20, 10}, {20, 20}}},
        {{{50, 50}, {50, 40}, {60, 40}, {60, 50}}, {{50, 20}, {50, 10}, {60, 10}, {60, 20}}}};
    input.bias = {1.0, 1.0};
    return input;
}

int CountCovered(const std::vector<Pt3d> &a_outer, vtkUnstructuredGrid *a_grid) {
    const std::shared_ptr<zyl::GmPolygon> polygon = zyl::GmPolygon::New();
    polygon->Setup(a_outer, {});
    int count = 0;
    for (vtkIdType i = 0; i < a_grid->GetNumberOfPoints(); ++i) {
        double p[3];
        a_grid->GetPoint(i, p);
        count += polygon->CoveredBy(Pt3d(p[0], p[1], p[2])) ? 1 : 0;
    }
    return count;
}

} // namespace

TEST(MeMultiPolyToUGrid, TheMeshComesOutAsTriangleCells) {
    const MeMultiPolyMesherInput input = UGridTwoPolygons();
    std::vector<Pt3d> points;
    std::vector<int> triangles;
    ASSERT_TRUE(zyl::MeMultiPolyMesher::New()->MeshIt(input, points, triangles));
    const vtkSmartPointer<vtkUnstructuredGrid> grid = Generate(input);
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->GetNumberOfPoints(), static_cast<vtkIdType>(points.size()));
    EXPECT_EQ(grid->GetPoints()->GetDataType(), VTK_DOUBLE);
    ASSERT_EQ(grid->GetNumberOfCells(), static_cast<vtkIdType>(triangles.size() / 3));
    vtkNew<vtkIdList> ids;
    for (vtkIdType c = 0; c < grid->GetNumberOfCells(); ++c) {
        ASSERT_EQ(grid->GetCellType(c), VTK_TRIANGLE);
        grid->GetCellPoints(c, ids);
        ASSERT_EQ(ids->GetNumberOfIds(), 3);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(ids->GetId(k), triangles[3 * c + k]);
    }
    for (vtkIdType i = 0; i < grid->GetNumberOfPoints(); ++i) {
        double p[3];
        grid->GetPoint(i, p);
        EXPECT_EQ(Pt3d(p[0], p[1], p[2]), points[i]);
        for (vtkIdType j = i + 1; j < grid->GetNumberOfPoints(); ++j) {
            double q[3];
            grid->GetPoint(j, q);
            EXPECT_GT(std::hypot(p[0] - q[0], p[1] - q[1]), 1e-9) << i << " " << j;
        }
    }
    EXPECT_EQ(CountCovered(input.oPolys[0], grid), 29);
    EXPECT_EQ(CountCovered(input.oPolys[1], grid), 35);
}

TEST(MeMultiPolyToUGrid, BiasListsOfTheWrongLengthMeanOneEach) {
    MeMultiPolyMesherInput input = UGridTwoPolygons();
    const vtkSmartPointer<vtkUnstructuredGrid> expected = Generate(input);
    input.oPolys.push_back({{100, 0}, {100, 4}, {104, 4}, {104, 0}});
    input.iPolys.emplace_back();
    input.bias = {1.0, 1.0};
    std::vector<Pt3d> points;
    std::vector<int> triangles;
    EXPECT_FALSE(zyl::MeMultiPolyMesher::New()->MeshIt(input, points, triangles));
    const vtkSmartPointer<vtkUnstructuredGrid> grid = Generate(input);
    ASSERT_TRUE(grid);
    EXPECT_GT(grid->GetNumberOfCells(), expected->GetNumberOfCells());
    input.bias.clear();
    EXPECT_EQ(Generate(input)->GetNumberOfCells(), grid->GetNumberOfCells());
}

TEST(MeMultiPolyToUGrid, NoPolygonGivesNoGrid) {
    yvd_test::KernelLogLines log;
    EXPECT_FALSE(Generate(MeMultiPolyMesherInput()));
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"ZY_ENSURE_TRUE(!oPolys.empty(), false) failed",
                                        "Failed to generate mesh from polygons."}));
}
