#include "source/display/dpTreeConnections.h"

#include "source/Hydrology/HydroTree.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::shared_ptr<TreeObject> TreeElement(TreeElementKind kind, const Pt3d &location) {
    auto element = std::make_shared<TreeObject>();
    element->kind = kind;
    element->hasLocation = true;
    element->location = location;
    return element;
}

// Appends a node holding the element below the parent.
TreeNode &AddTreeNode(TreeNode &parent, std::shared_ptr<TreeObject> element) {
    auto node = std::make_shared<TreeNode>();
    node->object = std::move(element);
    node->downstream = &parent;
    std::shared_ptr<TreeNode> *slot = &parent.firstChild;
    while (*slot)
        slot = &(*slot)->nextSibling;
    *slot = node;
    return *node;
}

// The outlet at the top drains nowhere; the one below it drains to it; a
// basin lists under the lower outlet.
class TreeConnectionsTest : public ::testing::Test {
  protected:
    TreeConnectionsTest() {
        top = TreeElement(TreeElementKind::Outlet, {0, 0, 0});
        lower = TreeElement(TreeElementKind::Outlet, {10, 0, 0});
        basin = TreeElement(TreeElementKind::Basin, {10, 10, 0});
        lower->members.push_back(basin);
        topNode = &AddTreeNode(tree.root, top);
        lowerNode = &AddTreeNode(*topNode, lower);
        AddTreeNode(*lowerNode, basin);
    }
    HydroTree tree;
    std::shared_ptr<TreeObject> top, lower, basin;
    TreeNode *topNode = nullptr;
    TreeNode *lowerNode = nullptr;
};

TEST_F(TreeConnectionsTest, AnOutletConnectsToItsDownstreamElementButNotToTheRoot) {
    EXPECT_EQ(dpOutletConnectionTarget(tree, *lowerNode), top.get());
    EXPECT_EQ(dpOutletConnectionTarget(tree, *topNode), nullptr);
    // A downstream node without an element ends the connection too.
    auto empty = std::make_shared<TreeNode>();
    lowerNode->downstream = empty.get();
    EXPECT_EQ(dpOutletConnectionTarget(tree, *lowerNode), nullptr);
}

TEST_F(TreeConnectionsTest, ABasinConnectsToTheOutletListingIt) {
    EXPECT_EQ(dpBasinConnectionTarget(tree, *basin), lower.get());
    const auto loose = TreeElement(TreeElementKind::Basin, {5, 5, 0});
    EXPECT_EQ(dpBasinConnectionTarget(tree, *loose), nullptr);
    EXPECT_EQ(tree::FindTreeNode(&tree.root, lower.get()), lowerNode);
}

TEST_F(TreeConnectionsTest, MarkedChildrenOfAMarkedOutletLeaveOutSkippedAndUnmarkedNodes) {
    auto first = TreeElement(TreeElementKind::Outlet, {1, 1, 0});
    auto skipped = TreeElement(TreeElementKind::Outlet, {2, 2, 0});
    auto unmarked = TreeElement(TreeElementKind::Outlet, {3, 3, 0});
    first->marked = skipped->marked = true;
    AddTreeNode(*topNode, first);
    AddTreeNode(*topNode, skipped).skip = true;
    AddTreeNode(*topNode, unmarked);
    EXPECT_TRUE(dpMarkedChildren(*topNode).empty());
    top->marked = true;
    lower->marked = true;
    EXPECT_EQ(dpMarkedChildren(*topNode),
              (std::vector<const TreeObject *>{lower.get(), first.get()}));
}

TEST(DiversionLinks, AFlowLeavingAndReturningToOneOutletDrawsOneLineWithTwoArrowheads) {
    auto outlet = TreeElement(TreeElementKind::Outlet, {0, 0, 0});
    auto diversion = TreeElement(TreeElementKind::Diversion, {5, 5, 0});
    diversion->fromOutlet = diversion->toOutlet = outlet.get();
    const auto links = dpDiversionLinks(*diversion);
    ASSERT_EQ(links.size(), 1u);
    ASSERT_EQ(links[0].arrowheads.size(), 2u);
    EXPECT_EQ(links[0].arrowheads[0], std::pair(outlet->location, diversion->location));
    EXPECT_EQ(links[0].arrowheads[1], std::pair(diversion->location, outlet->location));
    EXPECT_EQ(std::pair(links[0].from, links[0].to),
              std::pair(diversion->location, outlet->location));
}

TEST(DiversionLinks, FlowShowsFromTheFromOutletIntoTheDiversionAndOnToTheToOutlet) {
    auto from = TreeElement(TreeElementKind::Outlet, {0, 0, 0});
    auto to = TreeElement(TreeElementKind::Outlet, {20, 0, 0});
    auto basin = TreeElement(TreeElementKind::Basin, {10, 10, 0});
    auto diversion = TreeElement(TreeElementKind::Diversion, {10, 0, 0});
    diversion->fromOutlet = from.get();
    diversion->toOutlet = to.get();
    diversion->divertBasin = basin.get();
    const auto links = dpDiversionLinks(*diversion);
    ASSERT_EQ(links.size(), 3u);
    const Pt3d &here = diversion->location;
    EXPECT_EQ(links[0].arrowheads, (std::vector<std::pair<Pt3d, Pt3d>>{{here, basin->location}}));
    EXPECT_EQ(links[1].arrowheads, (std::vector<std::pair<Pt3d, Pt3d>>{{here, from->location}}));
    EXPECT_EQ(links[2].arrowheads, (std::vector<std::pair<Pt3d, Pt3d>>{{to->location, here}}));
    for (const auto &link : links)
        EXPECT_EQ(link.from, here);
    // Absent links draw nothing.
    diversion->fromOutlet = diversion->toOutlet = nullptr;
    diversion->divertBasin = nullptr;
    EXPECT_TRUE(dpDiversionLinks(*diversion).empty());
    EXPECT_FALSE(dpDiversionLink(*diversion, dpDiversionLinkKind::Both));
}

} // namespace
