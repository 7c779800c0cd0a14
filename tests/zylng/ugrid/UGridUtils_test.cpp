#include "zylng/ugrid/UGridUtils.h"

#include "Shared1/vtk/Vptr.h"

#include <vtkCellData.h>
#include <vtkCellType.h>
#include <vtkIdTypeArray.h>
#include <vtkPointData.h>
#include <vtkUnstructuredGrid.h>

#include <gtest/gtest.h>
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

const std::vector<Pt3d> kPoints{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}};

} // namespace

TEST(ugBuildUGrid, FillsPointsCellsLinksAndIndexes) {
    zyl::Vptr<vtkUnstructuredGrid> ugrid(vtkUnstructuredGrid::New());
    auto observer = std::make_shared<RecordingObserver>();
    ASSERT_TRUE(ugBuildUGrid(ugrid.Get(), kPoints, {9, 4, 0, 1, 2, 3, 5, 3, 1, 4, 5}, observer));
    std::vector<Pt3d> points;
    ugGetPoints(ugrid.Get(), points);
    EXPECT_EQ(points, kPoints);
    std::vector<std::vector<int>> cells;
    ugGetCellsPointIndexes(ugrid.Get(), cells);
    EXPECT_EQ(cells, (std::vector<std::vector<int>>{{0, 1, 2, 3}, {1, 4, 5}}));
    EXPECT_EQ(ugrid->GetCellType(0), VTK_QUAD);
    EXPECT_EQ(ugrid->GetCellType(1), VTK_TRIANGLE);
    EXPECT_NE(ugrid->GetCellLinks(), nullptr);
    const std::pair<vtkDataSetAttributes *, vtkIdType> numbered[] = {{ugrid->GetPointData(), 6},
                                                                     {ugrid->GetCellData(), 2}};
    for (const auto &[data, count] : numbered) {
        auto *index = vtkIdTypeArray::SafeDownCast(data->GetArray("ZYL:Index"));
        ASSERT_NE(index, nullptr);
        ASSERT_EQ(index->GetNumberOfValues(), count);
        for (vtkIdType k = 0; k < count; ++k)
            EXPECT_EQ(index->GetValue(k), k);
    }
    const std::string one = std::to_string(1.0);
    EXPECT_EQ(observer->events,
              (std::vector<std::string>{"Adding points...", one, "Adding cells...", one}));
}

TEST(ugBuildUGrid, RefusesAMissingGridAndMalformedStreams) {
    EXPECT_FALSE(ugBuildUGrid(nullptr, kPoints, {9, 4, 0, 1, 2, 3}, nullptr));
    const std::vector<std::vector<int>> malformed = {
        {9},                  // no point count
        {9, 4, 0, 1, 2},      // fewer positions than counted
        {9, -1},              // negative count
        {9, 4, 0, 1, 2, 6},   // position beyond the points
        {42, 4, 0, 1, 2, 3}}; // polyhedron without its faces
    for (const std::vector<int> &stream : malformed) {
        zyl::Vptr<vtkUnstructuredGrid> ugrid(vtkUnstructuredGrid::New());
        EXPECT_FALSE(ugBuildUGrid(ugrid.Get(), kPoints, stream, nullptr)) << stream.size();
    }
}
