#include "source/terrain/pick/tiPickTree.h"

#include "shared/plot/hgPlotBox.h"
#include "shared/view/vwViewTransform.h"
#include "source/Hydrology/HydroTree.h"
#include "source/terrain/pick/vwPickBox.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::shared_ptr<TreeItem> LocatedItem(double a_x, double a_y) {
    auto item = std::make_shared<TreeItem>();
    item->hasLocation = true;
    item->location = Pt3d(a_x, a_y, 0);
    return item;
}

std::shared_ptr<TreeNode> NodeWithObjectAt(double a_x, double a_y) {
    auto node = std::make_shared<TreeNode>();
    node->object = std::make_shared<TreeObject>();
    node->object->hasLocation = true;
    node->object->location = Pt3d(a_x, a_y, 0);
    return node;
}

// The active tree: root -> a -> (b, c), viewed at one pixel per unit.
class TreePicks : public ::testing::Test {
  public:
    void SetUp() override {
        vwCurrentView() = {};
        tree = std::make_shared<HydroTree>();
        tree->root.object = std::make_shared<TreeObject>();
        tree->root.object->hasLocation = true;
        a = NodeWithObjectAt(0, -3);
        b = NodeWithObjectAt(3, 0);
        c = NodeWithObjectAt(0, 3);
        tree->root.firstChild = a;
        a->firstChild = b;
        b->nextSibling = c;
        tiSetActiveTree(tree, false);
    }
    void TearDown() override { tiSetActiveTree(nullptr, false); }

    TreeItem *Nearest(decltype(&tiPickNearestNode) a_pick, const vwPickBox &a_box) {
        TreeItem *result = nullptr;
        bool found = false;
        double best = 0;
        a_pick(&tree->root, a_box, result, found, best);
        EXPECT_EQ(found, result != nullptr);
        return result;
    }
    TreeItem *FirstPlotBox(decltype(&tiPickPlotBox) a_pick, int a_x, int a_y) {
        TreeItem *result = nullptr;
        bool found = false;
        a_pick(&tree->root, a_x, a_y, result, found);
        EXPECT_EQ(found, result != nullptr);
        return result;
    }

    std::shared_ptr<HydroTree> tree;
    std::shared_ptr<TreeNode> a, b, c;
};

TEST_F(TreePicks, NearestNodeObjectInTheBox) {
    // The root's own object sits at the origin and never counts.
    EXPECT_EQ(Nearest(tiPickNearestNode, {0, 0, 1, 1}), nullptr);
    EXPECT_EQ(Nearest(tiPickNearestNode, {0, -2.5, 1, 1}), a->object.get());
    EXPECT_EQ(Nearest(tiPickNearestNode, {2.5, 0, 1, 1}), b->object.get());
    EXPECT_EQ(Nearest(tiPickNearestNode, {10, 10, 1, 1}), nullptr);
    // Equally far from b and c: b is visited first.
    EXPECT_EQ(Nearest(tiPickNearestNode, {1.5, 1.5, 2, 2}), b->object.get());
    // A hidden node's object counts while its right-hand link is shown.
    b->visible = false;
    EXPECT_EQ(Nearest(tiPickNearestNode, {1.5, 1.5, 2, 2}), c->object.get());
    b->rightLink = c.get();
    EXPECT_EQ(Nearest(tiPickNearestNode, {1.5, 1.5, 2, 2}), b->object.get());
}

TEST_F(TreePicks, ItemSearchesSkipHiddenNodesAndTheirDescendants) {
    c->object->items = {LocatedItem(5, 5)};
    b->object->members = {LocatedItem(5, 4)};
    a->object->items = {LocatedItem(4, 4), std::make_shared<TreeItem>()};
    EXPECT_EQ(Nearest(tiPickNearestChild, {5, 5, 2, 2}), c->object->items[0].get());
    EXPECT_EQ(Nearest(tiPickNearestMember, {5, 5, 2, 2}), b->object->members[0].get());
    a->visible = false;
    EXPECT_EQ(Nearest(tiPickNearestChild, {5, 5, 2, 2}), nullptr);
    EXPECT_EQ(Nearest(tiPickNearestMember, {5, 5, 2, 2}), nullptr);
}

TEST_F(TreePicks, FirstShownPlotBoxHoldingThePixel) {
    hgPlotBoxWidth = 20;
    hgPlotBoxHeight = 10;
    // Boxes reach x 3..23 and y -13..-3 from the anchor.
    a->object->plotBoxShown = true;
    b->object->plotBoxShown = true;
    a->object->location = Pt3d(0, 0, 0);
    b->object->location = Pt3d(0, 0, 0);
    EXPECT_EQ(FirstPlotBox(tiPickPlotBox, 3, -3), a->object.get());
    EXPECT_EQ(FirstPlotBox(tiPickPlotBox, 23, -13), a->object.get());
    EXPECT_EQ(FirstPlotBox(tiPickPlotBox, 24, -3), nullptr);
    a->object->plotBoxShown = false;
    EXPECT_EQ(FirstPlotBox(tiPickPlotBox, 3, -3), b->object.get());

    // The alternative box moves left by the box height, or hangs from the
    // second anchor.
    EXPECT_EQ(FirstPlotBox(tiPickPlotBoxAlt, -7, -3), b->object.get());
    EXPECT_EQ(FirstPlotBox(tiPickPlotBoxAlt, 14, -3), nullptr);
    b->object->hasSecondAnchor = true;
    b->object->secondAnchor = Pt3d(100, 100, 0);
    EXPECT_EQ(FirstPlotBox(tiPickPlotBoxAlt, 103, 97), b->object.get());

    auto item = LocatedItem(50, 50);
    item->plotBoxShown = true;
    c->object->items = {item};
    c->object->members = {item};
    EXPECT_EQ(FirstPlotBox(tiPickChildPlotBox, 60, 40), item.get());
    EXPECT_EQ(FirstPlotBox(tiPickMemberPlotBox, 60, 40), item.get());
    c->visible = false;
    EXPECT_EQ(FirstPlotBox(tiPickChildPlotBox, 60, 40), nullptr);
    hgPlotBoxWidth = 100;
    hgPlotBoxHeight = 75;
}

} // namespace
