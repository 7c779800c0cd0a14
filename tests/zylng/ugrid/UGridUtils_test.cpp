#include "zylng/ugrid/UGridUtils.h"

#include "Shared1/vtk/Vptr.h"
#include "support/KernelLogLines.h"
#include "support/TestFiles.h"
#include "support/ToolRun.h"
#include "support/UGridFixtures.h"

#include <vtkCellData.h>
#include <vtkCellType.h>
#include <vtkDoubleArray.h>
#include <vtkIdTypeArray.h>
#include <vtkPointData.h>
#include <vtkUnstructuredGrid.h>
#include <vtkXMLUnstructuredGridReader.h>

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Texts and progress values in the order they arrive.
class RecordingObserver : public zyl::Observer {
  public:
    void ReportProgress(double a_fraction) override {
        events.push_back(std::to_string(a_fraction));
    }
    void BeginOperation(const std::string &a_text) override { events.push_back(a_text); }
    std::vector<std::string> events;
};

using Grid = yvd_test::UGrid;
using yvd_test::kThreeTriangleCells;
using yvd_test::kThreeTrianglePts;

Grid NewGrid() { return Grid(vtkUnstructuredGrid::New()); }

// The values of the "ZYL:Index" array, which must be the pedigree ids.
std::vector<vtkIdType> IndexValues(vtkDataSetAttributes *a_data) {
    vtkDataArray *index = a_data->GetArray("ZYL:Index");
    if (!index)
        return {};
    EXPECT_EQ(a_data->GetPedigreeIds(), index);
    std::vector<vtkIdType> values;
    for (vtkIdType k = 0; k < index->GetNumberOfTuples(); ++k)
        values.push_back(static_cast<vtkIdType>(index->GetTuple1(k)));
    return values;
}

} // namespace

TEST(ugBuildUGrid, FillsPointsCellsLinksAndIndexes) {
    const Grid grid = yvd_test::ThreeTriangleUGrid();
    std::vector<Pt3d> points;
    ugGetPointLocations(grid.Get(), points);
    EXPECT_EQ(points, kThreeTrianglePts);
    std::vector<std::vector<int>> cells{{7}};
    ugGetAllCellPointIdxs(grid.Get(), cells);
    EXPECT_EQ(cells, (std::vector<std::vector<int>>{{7}, {0, 2, 3}, {0, 3, 1}, {1, 3, 4}}));
    EXPECT_EQ(grid->GetCellType(2), VTK_TRIANGLE);
    EXPECT_NE(grid->GetCellLinks(), nullptr);
    EXPECT_EQ(IndexValues(grid->GetCellData()), (std::vector<vtkIdType>{0, 1, 2}));
    EXPECT_EQ(IndexValues(grid->GetPointData()), (std::vector<vtkIdType>{0, 1, 2, 3, 4}));
    EXPECT_EQ(ugGetPointLocation(grid.Get(), 4), Pt3d(20, 0, 0));
    ugGetCellPointLocations(grid.Get(), 2, points);
    EXPECT_EQ(points, (std::vector<Pt3d>{{10, 10}, {10, 0}, {20, 0}}));
}

TEST(ugBuildUGrid, ReportsEveryPointAndCellToAnObserver) {
    auto observer = std::make_shared<RecordingObserver>();
    Grid grid = NewGrid();
    ASSERT_TRUE(ugBuildUGrid(grid.Get(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
                             {5, 3, 0, 1, 2, 5, 3, 1, 3, 2}, observer));
    auto f = [](double a_value) { return std::to_string(a_value); };
    EXPECT_EQ(observer->events,
              (std::vector<std::string>{"Adding points...", f(0), f(0.25), f(0.5), f(0.75), f(1),
                                        "Adding cells...", f(0), f(0.5), f(1)}));
    EXPECT_EQ(grid->GetNumberOfCells(), 2);
}

TEST(ugBuildUGrid, ReadsPolyhedraAsFaceStreams) {
    // A tetrahedron as a polyhedron of four triangular faces.
    const Grid grid = yvd_test::BuiltUGrid({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                           {42, 4, 3, 0, 2, 1, 3, 0, 1, 3, 3, 1, 2, 3, 3, 0, 3, 2});
    ASSERT_EQ(grid->GetNumberOfCells(), 1);
    EXPECT_EQ(grid->GetCellType(0), VTK_POLYHEDRON);
    EXPECT_EQ(grid->GetCell(0)->GetNumberOfFaces(), 4);
    EXPECT_EQ(grid->GetCell(0)->GetNumberOfPoints(), 4);
}

TEST(ugBuildUGrid, RefusesAMissingGridAndMalformedStreams) {
    yvd_test::KernelLogLines log;
    EXPECT_FALSE(ugBuildUGrid(nullptr, kThreeTrianglePts, kThreeTriangleCells, nullptr));
    EXPECT_TRUE(log.Messages().empty());
    const std::vector<std::vector<int>> malformed = {
        {9},                          // no point count
        {9, 4, 0, 1, 2},              // fewer positions than counted
        {9, -1},                      // negative count
        {9, 4, 0, 1, 2, 6},           // position beyond the points
        {42, 2, 3, 0, 1, 2, 3, 0, 1}, // second face short of its points
        {42, 1, 3, 0, 1, 9}};         // face position beyond the points
    for (const std::vector<int> &stream : malformed) {
        Grid grid = NewGrid();
        EXPECT_FALSE(ugBuildUGrid(grid.Get(), kThreeTrianglePts, stream, nullptr)) << stream.size();
        EXPECT_EQ(grid->GetNumberOfPoints(), 0);
    }
}

TEST(ugAddIndexArrays, KeepsRenewsOrReplacesTheIndexArrays) {
    Grid grid = yvd_test::ThreeTriangleUGrid();
    // Right length, other values: left as it is.
    auto *cellIndex = vtkIdTypeArray::SafeDownCast(grid->GetCellData()->GetArray("ZYL:Index"));
    cellIndex->SetValue(0, 7);
    // Wrong length: refilled.
    auto *pointIndex = vtkIdTypeArray::SafeDownCast(grid->GetPointData()->GetArray("ZYL:Index"));
    pointIndex->SetNumberOfValues(2);
    ugAddIndexArrays(grid.Get());
    EXPECT_EQ(IndexValues(grid->GetCellData()), (std::vector<vtkIdType>{7, 1, 2}));
    EXPECT_EQ(IndexValues(grid->GetPointData()), (std::vector<vtkIdType>{0, 1, 2, 3, 4}));
    EXPECT_EQ(grid->GetPointData()->GetArray("ZYL:Index"), pointIndex);
    // Another type: replaced by an id array.
    zyl::Vptr<vtkDoubleArray> other(vtkDoubleArray::New());
    other->SetName("ZYL:Index");
    other->SetNumberOfValues(3);
    grid->GetCellData()->AddArray(other.Get());
    ugAddIndexArrays(grid.Get());
    EXPECT_EQ(IndexValues(grid->GetCellData()), (std::vector<vtkIdType>{0, 1, 2}));
    EXPECT_EQ(grid->GetCellData()->GetNumberOfArrays(), 1);
}

TEST(ugGetCellDimensionCounts, CountsCellsByDimension) {
    std::vector<int> counts{9};
    ugGetCellDimensionCounts(yvd_test::MixedUGrid().Get(), counts);
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 2, 2}));
    ugGetCellDimensionCounts(yvd_test::ThreeTriangleUGrid().Get(), counts);
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 3, 0}));
    ugGetCellDimensionCounts(NewGrid().Get(), counts);
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 0, 0}));
    // The quadratic polygon counts as three-dimensional; a vertex and a line
    // are of dimension 0 and 1.
    ugGetCellDimensionCounts(
        yvd_test::BuiltUGrid({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 0}, {2, 1}, {1, 2}, {0, 1}},
                             {36, 8, 0, 1, 2, 3, 4, 5, 6, 7, 1, 1, 0, 3, 2, 0, 1})
            .Get(),
        counts);
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 0, 1}));
    yvd_test::KernelLogLines log;
    ugGetCellDimensionCounts(nullptr, counts);
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"ZY_ENSURE_TRUE_VOID(a_vtuGrid) failed"}));
}

TEST(ugGetCellCentroid, GivesTheAreaCentroidAndTheMiddleOfTheZRange) {
    const Grid square =
        yvd_test::BuiltUGrid({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {9, 4, 0, 1, 2, 3});
    EXPECT_EQ(ugGetCellCentroid(square.Get(), 0), Pt3d(5, 5, 0));
    const Grid tilted = yvd_test::BuiltUGrid({{0, 0, 0}, {10, 0, 0}, {10, 10, 10}, {0, 10, 10}},
                                             {9, 4, 0, 1, 2, 3});
    EXPECT_EQ(ugGetCellCentroid(tilted.Get(), 0), Pt3d(5, 5, 5));
}

TEST(ugWriteVtkXml, WritesAFileThatReadsBackWithOrWithoutItsData) {
    yvd_test::ScratchFolder folder;
    const Grid grid = yvd_test::ThreeTriangleUGrid();
    for (bool structureOnly : {false, true}) {
        SCOPED_TRACE(structureOnly);
        const std::string path = (folder.Path() / "grid.vtu").string();
        ASSERT_TRUE(ugWriteVtkXml(grid.Get(), path, structureOnly));
        const std::string text = yvd_test::ReadWholeFile(path);
        EXPECT_NE(text.find("format=\"ascii\""), std::string::npos);
        EXPECT_EQ(yvd_test::RunTool({"xmllint", "--noout", path}).status, 0);
        zyl::Vptr<vtkXMLUnstructuredGridReader> reader(vtkXMLUnstructuredGridReader::New());
        reader->SetFileName(path.c_str());
        reader->Update();
        vtkUnstructuredGrid *read = reader->GetOutput();
        std::vector<Pt3d> points;
        ugGetPointLocations(read, points);
        EXPECT_EQ(points, kThreeTrianglePts);
        std::vector<std::vector<int>> cells, expected;
        ugGetAllCellPointIdxs(read, cells);
        ugGetAllCellPointIdxs(grid.Get(), expected);
        EXPECT_EQ(cells, expected);
        if (structureOnly) {
            EXPECT_EQ(read->GetPointData()->GetNumberOfArrays(), 0);
            EXPECT_EQ(read->GetCellData()->GetNumberOfArrays(), 0);
        } else {
            // The index arrays go out as 32-bit ids.
            EXPECT_NE(text.find("<DataArray type=\"Int32\" IdType=\"1\" Name=\"ZYL:Index\""),
                      std::string::npos);
            EXPECT_EQ(IndexValues(read->GetCellData()), (std::vector<vtkIdType>{0, 1, 2}));
            EXPECT_EQ(IndexValues(read->GetPointData()), (std::vector<vtkIdType>{0, 1, 2, 3, 4}));
        }
    }
}

TEST(ugWriteVtkXml, ReportsAMissingGridAndAFailedWrite) {
    yvd_test::KernelLogLines log;
    EXPECT_FALSE(ugWriteVtkXml(nullptr, "unused.vtu", false));
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"ZY_ENSURE_TRUE(a_vugrid, false) failed"}));
    yvd_test::ScratchFolder folder;
    const std::string path = (folder.Path() / "missing" / "grid.vtu").string();
    EXPECT_FALSE(ugWriteVtkXml(yvd_test::ThreeTriangleUGrid().Get(), path, true));
    std::ostringstream others;
    zyl::ZyLog::Instance().ReportOtherErrors(others);
    EXPECT_NE(others.str().find("---Unable to write VTK file " + path), std::string::npos);
}
