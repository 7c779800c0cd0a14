#include "shared/contours/EContoursGlobal.h"

#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/tin/vertexset.h"
#include "support/DatasetFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A 2-D grid dataset "run" at time 1, and in the scatter module a solution
// "run" holding a scatter set of three points whose dataset has steps at 0
// and 2.
class ContourSynchronizers : public ::testing::Test {
  protected:
    void SetUp() override {
        dpClearDisplayFlags();
        points.resize(3);
        for (int i = 0; i < 3; ++i) {
            points[std::size_t(i)].id = i + 1;
            points[std::size_t(i)].activeValue = -1;
            points[std::size_t(i)].next = i + 1 < 3 ? &points[std::size_t(i) + 1] : nullptr;
        }
        scatterPoints.head = points.data();
        scatterPoints.count = 3;
        auto solutionItem = std::make_unique<zyl::ETreeItem>(zyl::ETreeItem::TISOLUTION, 7);
        solutionItem->SetName("run");
        solution = ProjectTree::GetModuleRoot(7)->AddChild(std::move(solutionItem), false);
        auto setItem = std::make_unique<zyl::ETreeItem>(zyl::ETreeItem::TISCAT2D, 7);
        setItem->SetVertices(&scatterPoints);
        zyl::ETreeItem *set = solution->AddChild(std::move(setItem), false);
        functionrec *values = fnNewFunction(&scatterPoints.scalarDatasets, 109, set, 0);
        yvd_test::WriteDatasetSteps(*values, {{0, {0, 10, 20}, {}}, {2, {4, 14, 24}, {}}});
        scatterPoints.scalarDatasets.SetActiveFunction(values);

        gridDataset = fnNewFunction(&gridDatasets, 109, &gridFolder, 0);
        gridDataset->SetName("run");
        yvd_test::WriteDatasetSteps(*gridDataset, {{1, {0}, {}}});
        ProjectTree::IsItemSelectedHook() = [this](const zyl::ETreeItem *item) {
            return item == gridDataset->treeItem;
        };
    }
    void TearDown() override {
        ProjectTree::IsItemSelectedHook() = nullptr;
        fnDeleteAllFunctions(&scatterPoints.scalarDatasets);
        fnDeleteAllFunctions(&gridDatasets);
        ProjectTree::DeleteItemPtr(solution);
        scatterPoints.head = nullptr;
        scatterPoints.count = 0;
        dpClearDisplayFlags();
    }

    std::vector<vertexrec> points;
    vertexset scatterPoints;
    zyl::ETreeItem *solution = nullptr;
    zyl::ETreeItem gridFolder{zyl::ETreeItem::TIFOLDER, 6};
    FunctionList gridDatasets;
    functionrec *gridDataset = nullptr;
};

} // namespace

TEST_F(ContourSynchronizers, TheScatterSetTakesItsValuesAtTheGridsTime) {
    EScatterContourSync sync;
    EXPECT_EQ(sync.FindLinkedItem(gridDataset), solution);
    sync.Synchronize(gridDataset);
    EXPECT_EQ(points[0].activeValue, 2);
    EXPECT_EQ(points[1].activeValue, 12);
    EXPECT_EQ(points[2].activeValue, 22);
    EXPECT_TRUE(dpGetDisplayFlag(48));
}

TEST_F(ContourSynchronizers, OnlyASelectedDatasetOfTheSameNameIsLinked) {
    EScatterContourSync sync;
    EXPECT_EQ(sync.FindLinkedItem(nullptr), nullptr);
    gridDataset->SetName("Run");
    EXPECT_EQ(sync.FindLinkedItem(gridDataset), nullptr) << "names compare with case";
    gridDataset->SetName("run");
    ProjectTree::IsItemSelectedHook() = nullptr;
    sync.Synchronize(gridDataset);
    EXPECT_EQ(points[0].activeValue, -1);
    EXPECT_FALSE(dpGetDisplayFlag(48));
    // The grid module holds no solution of that name.
    E2dGridContourSync gridSync;
    EXPECT_EQ(gridSync.FindLinkedItem(gridDataset), nullptr);
}

TEST_F(ContourSynchronizers, TheGridOfALinkedSolutionIsMarkedForRedrawing) {
    auto gridSolution = std::make_unique<zyl::ETreeItem>(zyl::ETreeItem::TISOLUTION, 6);
    gridSolution->SetName("run");
    zyl::ETreeItem *linked =
        ProjectTree::GetModuleRoot(6)->AddChild(std::move(gridSolution), false);
    E2dGridContourSync sync;
    EXPECT_EQ(sync.FindLinkedItem(gridDataset), linked);
    sync.Synchronize(gridDataset);
    EXPECT_TRUE(dpGetDisplayFlag(50));
    ProjectTree::DeleteItemPtr(linked);
}
