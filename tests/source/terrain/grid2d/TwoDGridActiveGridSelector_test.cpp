#include "source/terrain/grid2d/TwoDGridActiveGridSelector.h"

#include "shared/datasets/fdgridrecord.h"
#include "shared/etree/ETreeItem.h"
#include "source/terrain/grid2d/fdGridFrames.h"

#include "GridFixtures.h"

#include <gtest/gtest.h>

namespace {

using TwoDGridActiveGridSelector::EActiveGridSelector;

// Two grids, each bound to a frame of the list; the explorer's selection is
// the set of items given.
class SelectorGrids : public ::testing::Test {
  protected:
    void SetUp() override {
        first.grid = firstGrid.get();
        second.grid = secondGrid.get();
        fdGridFrameList() = {&first, &second};
        fdCurrentGrid = nullptr;
        saved = fdSetCurrentGridFrame(nullptr);
    }
    void TearDown() override {
        ProjectTree::IsItemSelectedHook() = nullptr;
        fdGridFrameList().clear();
        fdSetCurrentGridFrame(saved);
        fdCurrentGrid = nullptr;
    }
    void Select(std::vector<const zyl::ETreeItem *> items) {
        ProjectTree::IsItemSelectedHook() = [items](const zyl::ETreeItem *item) {
            return std::find(items.begin(), items.end(), item) != items.end();
        };
    }
    std::unique_ptr<fdgridrecord> firstGrid = yvd_test::PlanGrid(1, 1, 1, 1);
    std::unique_ptr<fdgridrecord> secondGrid = yvd_test::PlanGrid(1, 1, 1, 1);
    fdgridframe first;
    fdgridframe second;
    fdgridframe *saved = nullptr;
};

TEST_F(SelectorGrids, TheEarlierSelectedVisibleGridIsActiveForTheScope) {
    Select({firstGrid->treeitem, secondGrid->treeitem});
    {
        EActiveGridSelector scope;
        EXPECT_EQ(fdCurrentGrid, firstGrid.get());
        EXPECT_EQ(fdSetCurrentGridFrame(nullptr), &first);
        // The work inside activates another grid; the scope restores.
        fdCurrentGrid = secondGrid.get();
    }
    EXPECT_EQ(fdCurrentGrid, nullptr);
    EXPECT_EQ(fdSetCurrentGridFrame(nullptr), saved);

    firstGrid->visible = false;
    {
        EActiveGridSelector scope;
        EXPECT_EQ(fdCurrentGrid, secondGrid.get());
        EXPECT_EQ(fdSetCurrentGridFrame(nullptr), &second);
    }
}

TEST_F(SelectorGrids, NothingSelectedChangesNothing) {
    fdCurrentGrid = secondGrid.get();
    Select({ProjectTree::GetModuleRoot(6)});
    {
        EActiveGridSelector scope;
        EXPECT_EQ(fdCurrentGrid, secondGrid.get());
        EXPECT_EQ(fdSetCurrentGridFrame(nullptr), saved);
    }
    EXPECT_EQ(fdCurrentGrid, secondGrid.get());
}

} // namespace
