#include "Shared1/vtk/TriangleFilterWeights.h"

#include <vtkBitArray.h>
#include <vtkDoubleArray.h>
#include <vtkIdList.h>
#include <vtkIdTypeArray.h>
#include <vtkIntArray.h>
#include <vtkPoints.h>

#include <gtest/gtest.h>

using namespace zyl;

namespace {

Vptr<vtkIdList> List(std::initializer_list<vtkIdType> a_ids) {
    Vptr<vtkIdList> list(vtkIdList::New());
    for (vtkIdType id : a_ids)
        list->InsertNextId(id);
    return list;
}

Vptr<vtkIntArray> Levels(std::initializer_list<int> a_levels) {
    Vptr<vtkIntArray> array(vtkIntArray::New());
    for (int level : a_levels)
        array->InsertNextValue(level);
    return array;
}

void ExpectWeights(const std::vector<double> &a_weights, const std::vector<double> &a_expected) {
    ASSERT_EQ(a_weights.size(), a_expected.size());
    for (size_t k = 0; k < a_weights.size(); ++k)
        EXPECT_NEAR(a_weights[k], a_expected[k], 1e-12) << k;
}

} // namespace

TEST(TriangleFilterWeights, LevelWeights) {
    struct Case {
        std::initializer_list<int> levels;
        std::vector<double> weights;
    } cases[] = {{{1, 1, 0}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
                 {{1, 1, 1, 0}, {2.0 / 7, 2.0 / 7, 2.0 / 7, 1.0 / 7}},
                 {{0, 1}, {1.0 / 3, 2.0 / 3}},
                 {{4, 4}, {0.5, 0.5}}};
    for (const Case &c : cases) {
        const auto levels = Levels(c.levels);
        RefinementLevels refinement;
        refinement.levelsInt = levels.Get();
        auto cells = List({});
        for (vtkIdType k = 0; k < levels->GetNumberOfTuples(); ++k)
            cells->InsertNextId(k);
        std::vector<double> weights;
        ASSERT_TRUE(ComputeLevelWeights(cells.Get(), refinement, weights));
        ExpectWeights(weights, c.weights);
    }
    const auto apart = Levels({0, 2});
    RefinementLevels refinement;
    refinement.levelsInt = apart.Get();
    std::vector<double> untouched{7};
    EXPECT_FALSE(ComputeLevelWeights(List({0, 1}).Get(), refinement, untouched));
    ExpectWeights(untouched, {7});
    ASSERT_TRUE(ComputeLevelWeights(List({0, 1, 2}).Get(), RefinementLevels(), untouched));
    ExpectWeights(untouched, {1.0 / 3, 1.0 / 3, 1.0 / 3});
}

TEST(TriangleFilterWeights, DistanceWeights) {
    Vptr<vtkPoints> points(vtkPoints::New());
    points->InsertNextPoint(0, 0, 0);
    points->InsertNextPoint(1, 0, 0);
    CellCenters centers{{10, 11, -1}, {{1, 0, 0}, {0, 2, 0}, {0, 0, 0}}};
    std::vector<double> weights;
    ComputeDistanceWeights(0, List({0, 1}).Get(), centers, points.Get(), weights);
    ExpectWeights(weights, {0.8, 0.2});
    ComputeDistanceWeights(1, List({1, 0}).Get(), centers, points.Get(), weights);
    ExpectWeights(weights, {0, 1}); // on the centre of cell 0
    ComputeDistanceWeights(0, List({0, 2}).Get(), centers, points.Get(), weights);
    ExpectWeights(weights, {0.5, 0.5}); // cell 2 has no centre
    ComputePointWeights(0, List({2}).Get(), centers, points.Get(), weights);
    ExpectWeights(weights, {1});
}

TEST(TriangleFilterWeights, InactiveCellsLeaveWhileOneIsActive) {
    Vptr<vtkBitArray> active(vtkBitArray::New());
    for (int bit : {1, 0, 1, 0, 0})
        active->InsertNextValue(bit);
    auto cells = List({2, 0, 1});
    EXPECT_TRUE(RemoveInactiveCells(cells.Get(), active.Get()));
    ASSERT_EQ(cells->GetNumberOfIds(), 2);
    EXPECT_EQ(cells->GetId(0), 2);
    EXPECT_EQ(cells->GetId(1), 0);
    cells = List({3, 4});
    EXPECT_FALSE(RemoveInactiveCells(cells.Get(), active.Get()));
    EXPECT_EQ(cells->GetNumberOfIds(), 2);
    EXPECT_TRUE(RemoveInactiveCells(cells.Get(), nullptr));

    Vptr<vtkDoubleArray> values(vtkDoubleArray::New());
    for (double v : {1.0, 2.0, 3.0})
        values->InsertNextValue(v);
    EXPECT_DOUBLE_EQ(WeightedCellValue(values.Get(), List({0, 2}).Get(), {1, 3}), 2.5);
}

TEST(TriangleFilterWeights, CenterPointOnlyStrictlyInside) {
    Pt3d center;
    ASSERT_TRUE(ComputeCenterPoint({{0, 0, 0}, {10, 0, 0}, {10, 10, 4}, {0, 10, 4}}, center));
    EXPECT_DOUBLE_EQ(center.x, 5);
    EXPECT_DOUBLE_EQ(center.y, 5);
    EXPECT_DOUBLE_EQ(center.z, 2);
    // A U whose centroid falls in its notch.
    EXPECT_FALSE(ComputeCenterPoint(
        {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 2}, {10, 2}, {10, 30}, {0, 30}}, center));
}
