#include "shared/view/vwViewTransform.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Main/frameModules.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seDragSelectionBox.h"
#include "source/display/seSelectionLists.h"
#include "source/display/seVertexSelection.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/CapturedMessages.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The active TIN's vertices (0, 0), (1, 0) and (2, 0) in a plan view of 10
// pixels per unit; an outlet of the active tree stands at the last one.
class VertexSelection : public ::testing::Test {
  protected:
    void SetUp() override {
        frameInitModuleState(0);
        tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetActiveTin(tin, tnTinList());
        v = yvd_test::AddTinVertices(*tin, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
        vwCurrentView().scaleX = vwCurrentView().scaleY = 10;
        auto tree = std::make_shared<HydroTree>();
        outlet = std::make_shared<Terminus>();
        outlet->vertex = v[2];
        tree->outlets.push_back(outlet);
        tiTreeList().push_back(tree);
        tiSetActiveTree(tree, false);
    }
    void TearDown() override {
        seClearAllSelections();
        tnDeleteAllTins(tnTinList());
        tiTreeList().clear();
        vwCurrentView() = {};
        seDragSelectionBoxHook() = nullptr;
    }
    const std::vector<vertexrec *> &Selected() const { return seGetSelectedNodeList(); }

    yvd_test::CapturedMessages messages;
    tinrecord *tin = nullptr;
    std::vector<vertexrec *> v;
    std::shared_ptr<Terminus> outlet;
};

TEST_F(VertexSelection, SelectAllOnAnEmptyListReversesTheVerticesAndLeavesTheOutlets) {
    seSelectAllVertices();
    // The TIN's list holds its vertices newest first.
    EXPECT_EQ(Selected(), (std::vector<vertexrec *>{v[0], v[1], v[2]}));
    EXPECT_FALSE(seIsOutletSelected(nullptr));
    EXPECT_EQ(g_allverticesselected, 1);

    seClearAllSelections();
    seToggleSelectedNode(v[1]);
    seSelectAllVertices();
    EXPECT_EQ(Selected(), (std::vector<vertexrec *>{v[1], v[2], v[0]}));
    EXPECT_TRUE(seIsOutletSelected(outlet.get()));
    seUnselectNodes();
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(seIsOutletSelected(nullptr));
    EXPECT_EQ(g_allverticesselected, 0);
}

TEST_F(VertexSelection, AVertexOnTheBoxEdgeIsTakenAndASmallBoxBeeps) {
    seDragSelectionBoxHook() = [](const Pt2i &, Pt2i &first, Pt2i &second) {
        first = Pt2i(5, -5);
        second = Pt2i(20, 5);
    };
    seBoxSelectVertices(Pt2i(5, -5));
    EXPECT_EQ(Selected(), (std::vector<vertexrec *>{v[2], v[1]}));
    EXPECT_TRUE(seIsOutletSelected(outlet.get()));
    seDragSelectionBoxHook() = nullptr;
    seBoxSelectVertices(Pt2i(5, -5));
    EXPECT_EQ(messages.beeps, 1);
}

TEST_F(VertexSelection, APolygonTakesVerticesInsideOrOnItAndAPickToggles) {
    sePolygonSelectVertices({{-5, -5}, {10, -5}, {10, 5}, {-5, 5}});
    EXPECT_EQ(Selected(), (std::vector<vertexrec *>{v[1], v[0]}));
    sePickVertex(Pt2i(12, 1));
    EXPECT_EQ(Selected(), std::vector<vertexrec *>{v[0]});
    frameInitModuleState(7);
    sePickVertex(Pt2i(12, 1));
    EXPECT_EQ(messages.beeps, 1) << "no scatter set in the 2-D scatter module";
    frameInitModuleState(0);
}

} // namespace
