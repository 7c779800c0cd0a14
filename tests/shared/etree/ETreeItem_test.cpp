#include "shared/etree/ETreeItem.h"

#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/grid2d/fdGridFrames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

// The current grid of one cell with current contours and two datasets in
// each list, the first of each active.
std::unique_ptr<fdgridrecord> GridWithDatasets() {
    auto grid = std::make_unique<fdgridrecord>();
    grid->fdAllocateRecords(1, 4);
    for (FunctionList *list : {&grid->scalarlist, &grid->vectorlist}) {
        const int kind =
            list == &grid->vectorlist ? zyl::ETreeItem::TIVFUNC : zyl::ETreeItem::TIFUNC;
        fnNewFunction(list, kind, grid->treeitem, 0);
        fnNewFunction(list, kind, grid->treeitem, 0);
        list->SetActiveFunction(list->GetHead());
    }
    grid->contoursbuilt = true;
    fdCurrentGrid = grid.get();
    dpClearDisplayFlags();
    return grid;
}

int ChildCount(const zyl::ETreeItem *item) {
    int count = 0;
    for (const zyl::ETreeItem *child = item->GetFirstChild(); child;
         child = child->GetNextSibling())
        ++count;
    return count;
}

} // namespace

TEST(ETreeItemFunc, DeletingADatasetItemDeletesItsDatasetAndRedrawsWhenTheActiveOneWent) {
    struct Case {
        bool vectors;
        bool active;
        // The grid's display data follow only a new active scalar dataset.
        bool contoursMarked;
    };
    for (const Case &c : {Case{false, true, true}, Case{false, false, false},
                          Case{true, true, false}, Case{true, false, false}}) {
        SCOPED_TRACE(testing::Message() << "vectors " << c.vectors << ", active " << c.active);
        auto grid = GridWithDatasets();
        FunctionList &list = c.vectors ? grid->vectorlist : grid->scalarlist;
        functionrec *dataset = c.active ? list.GetHead() : list.GetHead()->next;
        functionrec *const kept = c.active ? list.GetHead()->next : list.GetHead();
        const std::string path = dataset->path;
        zyl::ETreeItem *item = dataset->treeItem;

        ProjectTree::DeleteItemAndObject(item);

        EXPECT_EQ(item, nullptr);
        EXPECT_EQ(list.GetCount(), 1);
        EXPECT_EQ(list.GetHead(), kept);
        EXPECT_EQ(list.GetActiveFunction(), kept);
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(ChildCount(grid->treeitem), 3);
        EXPECT_EQ(dpGetDisplayFlag(50), c.active);
        EXPECT_EQ(dpGetDisplayFlag(86), c.active);
        EXPECT_EQ(grid->contoursbuilt, !c.contoursMarked);
        fdCurrentGrid = nullptr;
        fnDeleteAllFunctions(&grid->vectorlist);
    }
}

TEST(ETreeItemFunc, TheItemOutlivesItsDatasetUntilTheExplorerRemovesIt) {
    auto grid = GridWithDatasets();
    functionrec *dataset = grid->scalarlist.GetHead();
    zyl::ETreeItem *item = dataset->treeItem;
    item->DeleteObject();
    EXPECT_EQ(item->GetDataSet(), nullptr);
    EXPECT_EQ(item->GetParent(), grid->treeitem);
    EXPECT_EQ(grid->scalarlist.GetCount(), 1);
    // A second deletion finds nothing to delete.
    item->DeleteObject();
    EXPECT_EQ(grid->scalarlist.GetCount(), 1);

    zyl::ETreeItem *folder = grid->treeitem->AddChild(
        std::make_unique<zyl::ETreeItem>(zyl::ETreeItem::TIFOLDER, 6), false);
    ProjectTree::DeleteItemAndObject(folder);
    EXPECT_EQ(folder, nullptr);
    EXPECT_EQ(ChildCount(grid->treeitem), 4);
    fdCurrentGrid = nullptr;
    fnDeleteAllFunctions(&grid->vectorlist);
}

TEST(ETreeItem, CheckStatesFollowChildrenUpToTheFirstFolder) {
    // folder > grid > (scalar, vector, sub-folder)
    zyl::ETreeItem folder(zyl::ETreeItem::TIFOLDER, 6);
    zyl::ETreeItem *grid =
        folder.AddChild(std::make_unique<zyl::ETreeItem>(zyl::ETreeItem::TI2DGRID, 6), true);
    zyl::ETreeItem *scalar =
        grid->AddChild(std::make_unique<zyl::ETreeItem>(zyl::ETreeItem::TIFUNC, 6), true);
    zyl::ETreeItem *vector =
        grid->AddChild(std::make_unique<zyl::ETreeItem>(zyl::ETreeItem::TIVFUNC, 6), true);
    zyl::ETreeItem *subFolder =
        grid->AddChild(std::make_unique<zyl::ETreeItem>(zyl::ETreeItem::TIFOLDER, 6), true);
    const auto states = [&] {
        return std::vector<int>{folder.GetCheck(), grid->GetCheck(), scalar->GetCheck(),
                                vector->GetCheck(), subFolder->GetCheck()};
    };
    ASSERT_EQ(states(), (std::vector<int>{1, 1, 1, 1, 1}));

    scalar->SetChecked(0, false, false);
    EXPECT_EQ(states(), (std::vector<int>{1, 1, 0, 1, 1})) << "the parent left alone";
    vector->SetChecked(0, false, true);
    // The sub-folder is a boundary, so its box does not count for the grid.
    EXPECT_EQ(states(), (std::vector<int>{0, 0, 0, 0, 1}));
    scalar->SetChecked(1, false, true);
    EXPECT_EQ(states(), (std::vector<int>{2, 2, 1, 0, 1}));
    EXPECT_TRUE(grid->IsChecked()) << "partly checked counts as checked";
    subFolder->SetChecked(0, false, true);
    EXPECT_EQ(states(), (std::vector<int>{2, 2, 1, 0, 0})) << "a folder does not reach up";
    grid->SetChecked(1, true, true);
    EXPECT_EQ(states(), (std::vector<int>{1, 1, 1, 1, 1}));
    grid->SetChecked(0, true, true);
    EXPECT_EQ(states(), (std::vector<int>{0, 0, 0, 0, 0}));
    // A box that shows the state already is left as it is, children too.
    scalar->SetChecked(1, false, false);
    grid->SetChecked(0, true, true);
    EXPECT_EQ(states(), (std::vector<int>{0, 0, 1, 0, 0}));
}
