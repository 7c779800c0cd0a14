#include "source/display/gl/dpTreeDrawing.h"

#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/gl/tiDrawTree.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using yvd_test::CountGlCalls;

// A tree of an outlet draining to a top outlet, and a diversion below it
// that takes from and gives to the lower outlet (or a second outlet).
class TreeDrawingTest : public yvd_test::GlCanvasTest {
  protected:
    TreeDrawingTest() {
        tree = std::make_shared<HydroTree>();
        top = AddNode(tree->root, TreeElementKind::Outlet, {10, 10, 0});
        lower = AddNode(*top, TreeElementKind::Outlet, {50, 10, 0});
        diversion = AddNode(*lower, TreeElementKind::Diversion, {50, 50, 0});
        other = AddNode(*top, TreeElementKind::Outlet, {90, 10, 0});
        tiSetActiveTree(tree, false);
        g_displaytree = 1;
    }
    ~TreeDrawingTest() override {
        tiSetActiveTree(nullptr, false);
        g_displaytree = 0;
        g_outlettreeatt.on = true;
    }

    TreeNode *AddNode(TreeNode &parent, TreeElementKind kind, const Pt3d &location) {
        auto node = std::make_shared<TreeNode>();
        node->object = std::make_shared<TreeObject>();
        node->object->kind = kind;
        node->object->location = location;
        node->downstream = &parent;
        std::shared_ptr<TreeNode> *slot = &parent.firstChild;
        while (*slot)
            slot = &(*slot)->nextSibling;
        *slot = node;
        return node.get();
    }

    // The GL calls of recording the tree whose text begins with the prefix.
    int CallsDrawingTree(const std::string &prefix) {
        yvd_test::StartGlCallLog();
        tiDrawTree(*tree);
        yvd_test::StopGlCallLog();
        return CountGlCalls(prefix);
    }

    std::shared_ptr<HydroTree> tree;
    TreeNode *top = nullptr;
    TreeNode *lower = nullptr;
    TreeNode *diversion = nullptr;
    TreeNode *other = nullptr;
};

} // namespace

TEST_F(TreeDrawingTest, NothingIsDrawnWhileTheTreeIsNotShown) {
    int module = 0;
    frameCurrentModuleHook() = [&module] { return module; };
    struct Case {
        int displayTree;
        int module;
        bool drawn;
    };
    for (const Case c :
         {Case{1, 0, true}, Case{0, 0, false}, Case{0, 3, true}, Case{2, 3, false}}) {
        g_displaytree = c.displayTree;
        module = c.module;
        EXPECT_EQ(CallsDrawingTree("glVertex") > 0, c.drawn) << c.displayTree << ' ' << c.module;
    }
    frameCurrentModuleHook() = nullptr;
}

TEST_F(TreeDrawingTest, ADiversionBackToItsOwnOutletDrawsOneLineAndTwoArrowheads) {
    g_outlettreeatt.on = false;
    diversion->object->fromOutlet = diversion->object->toOutlet = lower->object.get();
    const int sameVertices = CallsDrawingTree("glVertex");
    EXPECT_EQ(CountGlCalls("glBegin(4)"), 2);
    diversion->object->toOutlet = other->object.get();
    const int separateVertices = CallsDrawingTree("glVertex");
    EXPECT_EQ(CountGlCalls("glBegin(4)"), 2);
    // A second line of two points.
    EXPECT_EQ(separateVertices, sameVertices + 2);
}

TEST_F(TreeDrawingTest, AnOutletDrainingToTheRootDrawsNoConnection) {
    // Symbols alone: one point for each element.
    g_displayoutletconnections.on = false;
    const int symbolsOnly = CallsDrawingTree("glVertex");
    g_displayoutletconnections.on = true;
    // Only the lower and the other outlet connect, to the top outlet.
    EXPECT_EQ(CallsDrawingTree("glVertex"), symbolsOnly + 4);
}
