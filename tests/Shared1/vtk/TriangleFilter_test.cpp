#include "Shared1/vtk/TriangleFilter.h"

#include "Shared1/vtk/Vptr.h"
#include "zylng/geometry/Pt.h"

#include <vtkBitArray.h>
#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkDoubleArray.h>
#include <vtkFieldData.h>
#include <vtkIdTypeArray.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <gtest/gtest.h>
#include <sstream>

using namespace zyl;

namespace {

Vptr<vtkIdTypeArray> IndexArray(vtkIdType a_count, const std::vector<vtkIdType> &a_values = {}) {
    Vptr<vtkIdTypeArray> index(vtkIdTypeArray::New());
    index->SetName("ZYL:Index");
    for (vtkIdType i = 0; i < a_count; ++i)
        index->InsertNextValue(a_values.empty() ? i : a_values[i]);
    return index;
}

Vptr<vtkPolyData> Mesh(const std::vector<Pt3d> &a_points,
                       const std::vector<std::vector<vtkIdType>> &a_quads,
                       const std::vector<vtkIdType> &a_pointIndex = {}) {
    Vptr<vtkPolyData> mesh(vtkPolyData::New());
    Vptr<vtkPoints> points(vtkPoints::New());
    points->SetDataTypeToDouble();
    for (const Pt3d &p : a_points)
        points->InsertNextPoint(p.x, p.y, p.z);
    mesh->SetPoints(points.Get());
    Vptr<vtkCellArray> polys(vtkCellArray::New());
    for (const auto &quad : a_quads)
        polys->InsertNextCell(vtkIdType(quad.size()), quad.data());
    mesh->SetPolys(polys.Get());
    mesh->GetPointData()->AddArray(IndexArray(vtkIdType(a_points.size()), a_pointIndex).Get());
    mesh->GetCellData()->AddArray(IndexArray(vtkIdType(a_quads.size())).Get());
    return mesh;
}

// Mesh A as the surface filter lists it: its points in the order 0, 3, 4,
// 1, 5, 2, 6, 7, 8, 9 of the grid, its cells renumbered to match.
Vptr<vtkPolyData> MeshA() {
    return Mesh({{0, 10},
                 {0, 0},
                 {10, 0},
                 {10, 10},
                 {20, 0},
                 {20, 10},
                 {0, -10},
                 {10, -10},
                 {0, -20},
                 {10, -20}},
                {{0, 1, 2, 3}, {3, 2, 4, 5}, {1, 6, 7, 2}, {6, 8, 9, 7}},
                {0, 3, 4, 1, 5, 2, 6, 7, 8, 9});
}

Vptr<vtkPolyData> MeshB(const std::vector<double> &a_elevations,
                        const std::vector<int> &a_activities = {}) {
    std::vector<Pt3d> points;
    for (double y : {10, 0, -10, -20})
        for (double x : {0, 10, 20})
            points.emplace_back(x, y, 0);
    auto mesh = Mesh(
        points,
        {{0, 3, 4, 1}, {1, 4, 5, 2}, {3, 6, 7, 4}, {4, 7, 8, 5}, {6, 9, 10, 7}, {7, 10, 11, 8}});
    Vptr<vtkDoubleArray> elevations(vtkDoubleArray::New());
    elevations->SetName("ZYL:Elevations");
    for (double e : a_elevations)
        elevations->InsertNextValue(e);
    mesh->GetCellData()->AddArray(elevations.Get());
    if (!a_activities.empty()) {
        Vptr<vtkBitArray> active(vtkBitArray::New());
        active->SetName("ZYL:Elevation Activities");
        for (int a : a_activities)
            active->InsertNextValue(a);
        mesh->GetCellData()->AddArray(active.Get());
    }
    return mesh;
}

std::vector<double> Values(vtkDataArray *a_array) {
    std::vector<double> values;
    if (a_array)
        for (vtkIdType k = 0; k < a_array->GetNumberOfTuples(); ++k)
            values.push_back(a_array->GetTuple1(k));
    return values;
}

void ExpectNear(const std::vector<double> &a_actual, const std::vector<double> &a_expected) {
    ASSERT_EQ(a_actual.size(), a_expected.size());
    for (size_t k = 0; k < a_actual.size(); ++k)
        EXPECT_NEAR(a_actual[k], a_expected[k], 0.01) << k;
}

struct FilterRun {
    Vptr<TriangleFilter> filter{TriangleFilter::New()};
    vtkPolyData *Update(vtkPolyData *a_input) {
        filter->SetInputData(a_input);
        filter->Update();
        return filter->GetOutput();
    }
};

std::vector<double> PointZ(vtkPolyData *a_data, vtkIdType a_count) {
    std::vector<double> z;
    for (vtkIdType i = 0; i < a_count; ++i)
        z.push_back(a_data->GetPoint(i)[2]);
    return z;
}

} // namespace

TEST(TriangleFilter, EmptyInputGivesAnEmptyOutput) {
    FilterRun run;
    run.filter->BuildPointSourceOn();
    Vptr<vtkPolyData> empty(vtkPolyData::New());
    vtkPolyData *out = run.Update(empty.Get());
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->GetNumberOfPoints(), 0);
    EXPECT_EQ(out->GetNumberOfCells(), 0);
}

TEST(TriangleFilter, MeshAPointSourcesWithoutMidsides) {
    FilterRun run;
    run.filter->MidsidesOff();
    run.filter->CellDataToPointDataOff();
    run.filter->BuildPointSourceOn();
    auto mesh = MeshA();
    vtkPolyData *out = run.Update(mesh.Get());
    ASSERT_EQ(out->GetNumberOfPoints(), 14);
    vtkPointData *pd = out->GetPointData();
    ExpectNear(Values(pd->GetArray("ZYL:Point Source Type")),
               {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1});
    ExpectNear(Values(pd->GetArray("ZYL:Point Source 1")),
               {0, 3, 4, 1, 5, 2, 6, 7, 8, 9, 0, 1, 2, 3});
    ExpectNear(Values(pd->GetArray("ZYL:Point Source 2")), std::vector<double>(14, -1));
}

TEST(TriangleFilter, MeshAPointSourcesWithMidsides) {
    FilterRun run;
    run.filter->CellDataToPointDataOff();
    run.filter->BuildPointSourceOn();
    auto mesh = MeshA();
    vtkPolyData *out = run.Update(mesh.Get());
    ASSERT_EQ(out->GetNumberOfPoints(), 27);
    vtkPointData *pd = out->GetPointData();
    ExpectNear(Values(pd->GetArray("ZYL:Point Source Type")),
               {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 1, 2, 2, 2, 1, 2, 2, 2, 1, 2, 2, 2, 1});
    ExpectNear(Values(pd->GetArray("ZYL:Point Source 1")),
               {0, 3, 4, 1, 5, 2, 6, 7, 8, 9, 0, 3, 4, 1, 0, 4, 5, 2, 1, 3, 6, 7, 2, 6, 8, 9, 3});
    ExpectNear(Values(pd->GetArray("ZYL:Point Source 2")),
               {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 3, 4, 1, 0,
                -1, 5,  2,  1,  -1, 6,  7,  4,  -1, 8,  9, 7, -1});
}

TEST(TriangleFilter, MeshBSavedElevations) {
    FilterRun run;
    run.filter->SaveElevationsOn();
    run.filter->CellDataToPointDataOff();
    auto mesh = MeshB({1, 2, 3, 4, 5, 6});
    vtkPolyData *out = run.Update(mesh.Get());
    vtkFieldData *field = out->GetFieldData();
    ExpectNear(Values(field->GetArray("ZYL:Point Elevation")),
               {1, 1.5, 2, 2, 2.5, 3, 4, 4.5, 5, 5, 5.5, 6});
    ExpectNear(Values(field->GetArray("ZYL:Center Elevation")), {1, 2, 3, 4, 5, 6});
    ExpectNear(Values(field->GetArray("ZYL:Midside 0")),
               {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 6, 6, 7, 7, 8, 9, 10});
    ExpectNear(Values(field->GetArray("ZYL:Midside 1")),
               {1, 3, 2, 4, 5, 4, 6, 5, 7, 8, 7, 9, 8, 10, 11, 10, 11});
    ExpectNear(Values(field->GetArray("ZYL:Midside Elevation")),
               {1, 1, 2, 1.5, 2, 2, 3, 3, 3.5, 4, 4, 5, 5, 5.5, 6, 5, 6});
    EXPECT_EQ(out->GetNumberOfCells(), 6); // the input's own mesh
    EXPECT_EQ(run.filter->GetBuildPointSource(), 1);
}

TEST(TriangleFilter, MeshBInactiveCellsAndDepths) {
    const std::vector<double> elevations{1, 2, -9, 4, -9, 6};
    const std::vector<int> active{1, 1, 0, 1, 0, 1};
    {
        FilterRun run;
        run.filter->SaveElevationsOn();
        run.filter->CellDataToPointDataOff();
        auto mesh = MeshB(elevations, active);
        vtkFieldData *field = run.Update(mesh.Get())->GetFieldData();
        ExpectNear(Values(field->GetArray("ZYL:Point Elevation")),
                   {1, 1.5, 2, 1, 2.33, 3, -999, 5, 5, -999, 6, 6});
        ExpectNear(Values(field->GetArray("ZYL:Center Elevation")), {1, 2, -999, 4, -999, 6});
        ExpectNear(Values(field->GetArray("ZYL:Midside Elevation")),
                   {1, 1, 2, 1.5, 2, 1, -999, 3, 4, 4, -999, -999, 5, 6, 6, -999, 6});
    }
    FilterRun run;
    run.filter->SaveElevationsOn();
    run.filter->SaveDepthsOn();
    run.filter->SetNoDataValue(-99);
    run.filter->CellDataToPointDataOff();
    auto mesh = MeshB(elevations, active);
    vtkPolyData *out = run.Update(mesh.Get());
    vtkFieldData *field = out->GetFieldData();
    ExpectNear(Values(field->GetArray("ZYL:Point Elevation")),
               {-1, -1.5, -2, -1, -2.33, -3, -99, -5, -5, -99, -6, -6});
    ExpectNear(Values(field->GetArray("ZYL:Center Elevation")), {-1, -2, -99, -4, -99, -6});
    ExpectNear(Values(field->GetArray("ZYL:Midside Elevation")),
               {-1, -1, -2, -1.5, -2, -1, -99, -3, -4, -4, -99, -99, -5, -6, -6, -99, -6});
    ExpectNear(PointZ(out, 12), {1, 1.5, 2, 1, 2.33, 3, 99, 5, 5, 99, 6, 6});
    // The input keeps its own points.
    ExpectNear(PointZ(mesh.Get(), 12), std::vector<double>(12, 0));
}

TEST(TriangleFilter, MeshBTriangulatedWithElevations) {
    FilterRun run;
    run.filter->SetNoDataValue(-99);
    auto mesh = MeshB({1, 2, -9, 4, -9, 6}, {1, 1, 0, 1, 0, 1});
    vtkPolyData *out = run.Update(mesh.Get());
    ASSERT_EQ(out->GetNumberOfPoints(), 35);
    ASSERT_EQ(out->GetNumberOfCells(), 48);
    ExpectNear(PointZ(out, 12), {1, 1.5, 2, 1, 2.33, 3, -99, 5, 5, -99, 6, 6});
    const std::vector<Pt3d> added{{0, 5, 1},    {5, 0, 1},    {10, 5, 1.5},  {5, 10, 1},
                                  {5, 5, 1},    {15, 0, 3},   {20, 5, 2},    {15, 10, 2},
                                  {15, 5, 2},   {0, -5, -99}, {5, -10, -99}, {10, -5, 4},
                                  {5, -5, -99}, {15, -10, 5}, {20, -5, 4},   {15, -5, 4}};
    for (size_t k = 0; k < added.size(); ++k) {
        const double *p = out->GetPoint(vtkIdType(12 + k));
        EXPECT_NEAR(p[0], added[k].x, 0.01) << 12 + k;
        EXPECT_NEAR(p[1], added[k].y, 0.01) << 12 + k;
        EXPECT_NEAR(p[2], added[k].z, 0.01) << 12 + k;
    }
    auto triangle = [out](vtkIdType a_cell) {
        vtkIdType n;
        const vtkIdType *ids;
        out->GetCellPoints(a_cell, n, ids);
        return std::vector<vtkIdType>(ids, ids + n);
    };
    const std::vector<std::vector<vtkIdType>> first{{0, 12, 16}, {12, 3, 16}, {3, 13, 16},
                                                    {13, 4, 16}, {4, 14, 16}, {14, 1, 16},
                                                    {1, 15, 16}, {15, 0, 16}, {1, 14, 20}};
    for (size_t k = 0; k < first.size(); ++k)
        EXPECT_EQ(triangle(vtkIdType(k)), first[k]) << k;
    const std::vector<std::vector<vtkIdType>> last{{7, 30, 34},  {30, 10, 34}, {10, 32, 34},
                                                   {32, 11, 34}, {11, 33, 34}, {33, 8, 34},
                                                   {8, 25, 34},  {25, 7, 34}};
    for (size_t k = 0; k < last.size(); ++k)
        EXPECT_EQ(triangle(vtkIdType(40 + k)), last[k]) << k;
}

TEST(TriangleFilter, PolygonsPassWholeWithoutCenterPoints) {
    FilterRun run;
    run.filter->CenterPointsOff();
    run.filter->MidsidesOff();
    auto mesh = MeshA();
    vtkPolyData *out = run.Update(mesh.Get());
    EXPECT_EQ(out->GetNumberOfCells(), 4);
    EXPECT_EQ(out->GetCell(0)->GetNumberOfPoints(), 4);
    run.filter->MidsidesOn();
    out = run.Update(mesh.Get());
    EXPECT_EQ(out->GetNumberOfCells(), 4);
    EXPECT_EQ(out->GetCell(0)->GetNumberOfPoints(), 8);
}

TEST(TriangleFilter, TrianglesAndVerticalPolygons) {
    FilterRun run;
    run.filter->MidsidesOff();
    auto triangle = Mesh({{0, 0}, {10, 0}, {0, 10}}, {{0, 1, 2}});
    EXPECT_EQ(run.Update(triangle.Get())->GetNumberOfCells(), 1);
    run.filter->MidsidesOn();
    vtkPolyData *out = run.Update(triangle.Get());
    EXPECT_EQ(out->GetNumberOfCells(), 6);
    EXPECT_EQ(out->GetNumberOfPoints(), 7);
    // A vertical square gets no centre point.
    auto wall = Mesh({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, {{0, 1, 2, 3}});
    out = run.Update(wall.Get());
    EXPECT_EQ(out->GetNumberOfPoints(), 8);
    EXPECT_EQ(out->GetNumberOfCells(), 6);
}

TEST(TriangleFilter, PrintSelfEndsWithThePassSettings) {
    Vptr<TriangleFilter> filter(TriangleFilter::New());
    std::ostringstream text;
    filter->PrintSelf(text, vtkIndent(2));
    const std::string printed = text.str();
    const std::string tail = "  Pass Verts: On\n  Pass Lines: On\n";
    ASSERT_GE(printed.size(), tail.size());
    EXPECT_EQ(printed.substr(printed.size() - tail.size()), tail);
    EXPECT_STREQ(filter->GetClassName(), "TriangleFilter");
}
