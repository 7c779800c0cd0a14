#include "source/Hydrology/tiRebuildTree.h"

#include "source/Hydrology/HydroTree.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::shared_ptr<DrainageUnit> Basin(const char *name, double x) {
    auto basin = std::make_shared<DrainageUnit>();
    basin->name = name;
    basin->iconPos = Pt3d(x, 5, 0);
    return basin;
}

} // namespace

TEST(TreeRelayout, OutletsAndTheirBasinsBecomeTheTreesNodes) {
    HydroTree tree;
    auto first = std::make_shared<Terminus>();
    first->iconPos = Pt3d(1, 2, 0);
    first->basins = {Basin("B1", 10), Basin("B2", 20)};
    auto second = std::make_shared<Terminus>();
    second->iconPos = Pt3d(3, 4, 0);
    tree.outlets = {first, second};
    tree.root.firstChild = std::make_shared<TreeNode>();

    tiRebuildTree(tree, 1);
    const TreeNode *outlet = tree.root.firstChild.get();
    ASSERT_NE(outlet, nullptr);
    EXPECT_EQ(outlet->object->kind, TreeElementKind::Outlet);
    EXPECT_EQ(outlet->object->location, Pt3d(1, 2, 0));
    EXPECT_EQ(outlet->downstream, &tree.root);
    const TreeNode *basin = outlet->firstChild.get();
    ASSERT_NE(basin, nullptr);
    EXPECT_EQ(basin->object->kind, TreeElementKind::Basin);
    EXPECT_EQ(basin->object->name, "B1");
    EXPECT_EQ(basin->downstream, outlet);
    ASSERT_NE(basin->nextSibling, nullptr);
    EXPECT_EQ(basin->nextSibling->object->location, Pt3d(20, 5, 0));
    EXPECT_EQ(basin->nextSibling->nextSibling, nullptr);
    ASSERT_NE(outlet->nextSibling, nullptr);
    EXPECT_EQ(outlet->nextSibling->object->location, Pt3d(3, 4, 0));
    EXPECT_EQ(outlet->nextSibling->firstChild, nullptr);
    EXPECT_EQ(outlet->nextSibling->nextSibling, nullptr);
}

TEST(TreeRelayout, ATreeWithoutDrainageRecordsKeepsItsNodes) {
    HydroTree tree;
    auto node = std::make_shared<TreeNode>();
    tree.root.firstChild = node;
    tiRebuildTree(tree, 1);
    EXPECT_EQ(tree.root.firstChild, node);
}
