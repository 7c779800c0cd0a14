#include "source/display/dpHydrographIconBoxes.h"

#include "shared/plot/hgPlotBox.h"
#include "shared/view/vwViewTransform.h"
#include "source/Hydrology/HydroTree.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpTreeDisplayAttributes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Elements at x = 100, 200 ... along y = 50 of a view whose rows run down
// from y = 300, icons 40 by 20 pixels.
class HydrographIconBoxesTest : public ::testing::Test {
  protected:
    HydrographIconBoxesTest() {
        saved = vwCurrentView();
        vwCurrentView().scaleY = -1;
        vwCurrentView().offsetY = 300;
        savedWidth = hgPlotBoxWidth;
        savedHeight = hgPlotBoxHeight;
        hgPlotBoxWidth = 40;
        hgPlotBoxHeight = 20;
        tiSetActiveTree(tree, false);
        g_displaytree = 1;
        g_displayhydroicons = 1;
    }
    ~HydrographIconBoxesTest() override {
        vwCurrentView() = saved;
        hgPlotBoxWidth = savedWidth;
        hgPlotBoxHeight = savedHeight;
        tiSetActiveTree(nullptr, false);
        g_displaytree = 0;
        g_displayhydroicons = 0;
    }

    TreeNode &AddElement(TreeElementKind kind, double x) {
        auto node = std::make_shared<TreeNode>();
        node->object = std::make_shared<TreeObject>();
        node->object->kind = kind;
        node->object->location = Pt3d(x, 50, 0);
        node->object->plotBoxShown = true;
        node->nextSibling = tree->root.firstChild;
        tree->root.firstChild = node;
        return *node;
    }

    vwViewTransform saved;
    int savedWidth = 0;
    int savedHeight = 0;
    std::shared_ptr<HydroTree> tree = std::make_shared<HydroTree>();
};

bool SameBox(const dpIconBox &box, int left, int top, int right, int bottom) {
    return box.left == left && box.top == top && box.right == right && box.bottom == bottom;
}

TEST_F(HydrographIconBoxesTest, BoxesSitRightOfAndAboveTheirElements) {
    AddElement(TreeElementKind::Outlet, 100);
    auto boxes = dpHydrographIconBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The element's pixel is (100, 250).
    EXPECT_TRUE(SameBox(boxes[0], 103, 227, 143, 247));

    // A diversion without a position of its own moves back by the height.
    TreeNode &diversion = AddElement(TreeElementKind::Diversion, 200);
    boxes = dpHydrographIconBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(SameBox(boxes[0], 183, 227, 223, 247));
    diversion.object->hasSecondAnchor = true;
    diversion.object->secondAnchor = Pt3d(200, 100, 0);
    EXPECT_TRUE(SameBox(dpHydrographIconBoxes()[0], 203, 177, 243, 197));
}

TEST_F(HydrographIconBoxesTest, HiddenNodesTheTreeDisplayAndTheSwitchKeepBoxesAway) {
    TreeNode &basin = AddElement(TreeElementKind::Basin, 100);
    auto member = std::make_shared<TreeItem>();
    member->plotBoxShown = true;
    member->location = Pt3d(300, 50, 0);
    basin.object->members.push_back(member);
    AddElement(TreeElementKind::Outlet, 200).visible = false;
    const auto boxes = dpHydrographIconBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(SameBox(boxes[1], 303, 227, 343, 247));
    g_displaytree = 2;
    EXPECT_TRUE(dpHydrographIconBoxes().empty());
    g_displaytree = 1;
    g_displayhydroicons = 0;
    EXPECT_TRUE(dpHydrographIconBoxes().empty());
}

} // namespace
