#include "seFeatureSelectionFixture.h"
#include "shared/feature/PolygonBuilding.h"
#include "source/Hydrology/HydroTree.h"
#include "source/display/seFeaturePointSelection.h"
#include "source/display/seSelectionLists.h"
#include "source/display/seToolSelectCommands.h"
#include "source/terrain/tin/vertexset.h"

namespace {

using FeaturePointSelection = se_test::FeatureSelection;

TEST_F(FeaturePointSelection, ABoxThreeByOneSelectsAndTwoByTwoIsAMiss) {
    fpointrec *node = coverage.Node({0.3, 0.1, 0});
    DragBox(Pt2i(0, 0), Pt2i(2, 2));
    seBoxSelectFeaturePoints(Pt2i(0, 0), 0);
    EXPECT_FALSE(node->selected);
    EXPECT_EQ(messages.beeps, 1);
    DragBox(Pt2i(0, 0), Pt2i(3, 1));
    seBoxSelectFeaturePoints(Pt2i(0, 0), 0);
    EXPECT_TRUE(node->selected) << "on the box's corner";
    EXPECT_EQ(messages.beeps, 1);
}

TEST_F(FeaturePointSelection, APolygonTakesOnlyPointsStrictlyInside) {
    fpointrec *onBoundary = coverage.Node({0, 1, 0});
    fpointrec *inside = coverage.Node({1, 1, 0});
    sePolygonSelectFeaturePoints({{0, 0}, {20, 0}, {20, 20}, {0, 20}}, 0);
    EXPECT_FALSE(onBoundary->selected);
    EXPECT_TRUE(inside->selected);
}

TEST_F(FeaturePointSelection, TheNearestWithinFivePixelsByKindWinsAndTheFirstOnATie) {
    farcrec *arc = Arc({{0, 0, 0}, {0.2, 0, 0}, {10, 0, 0}});
    fpointrec *vertex = arc->points->fpoint;
    fpointrec *node = arc->node[0];
    fpointrec *point = nullptr;
    bool found = false;
    EXPECT_EQ(seFindClosestFeaturePoint(Pt2i(1, 0), point, found, -1), 2);
    EXPECT_EQ(point, node) << "equally near: the node before the vertex";
    EXPECT_EQ(seFindClosestFeaturePoint(Pt2i(1, 0), point, found, 1), 3);
    EXPECT_EQ(point, vertex);
    EXPECT_EQ(seFindClosestFeaturePoint(Pt2i(56, 0), point, found, -1), 255);
    EXPECT_FALSE(found);
    EXPECT_EQ(sePickFeaturePoint(Pt2i(56, 0), 0), nullptr);
    EXPECT_EQ(messages.beeps, 1);
}

TEST_F(FeaturePointSelection, AnOutletPointTakesItsOutletAndItsVertexAlong) {
    fpointrec *node = coverage.Node({1, 1, 0});
    auto outlet = std::make_shared<Terminus>();
    vertexrec vertex{};
    outlet->vertex = &vertex;
    node->node->atts = std::make_shared<fnodeattrec>();
    node->node->atts->type = 5;
    node->node->atts->outlet = outlet;
    EXPECT_EQ(sePickFeaturePoint(Pt2i(10, 10), 0), node);
    EXPECT_TRUE(seIsOutletSelected(outlet.get()));
    EXPECT_TRUE(seIsNodeSelected(&vertex));
    seUnselectFeaturePoints(true);
    EXPECT_FALSE(seIsOutletSelected(nullptr));
    EXPECT_EQ(seCountSelectedNodes(), 0);
}

TEST_F(FeaturePointSelection, SelectAllOfTheFeatureObjectsToolTakesPolygonsPointsAndArcs) {
    farcrec *arc = Arc({{0, 0, 0}, {0, 5, 0}, {5, 5, 0}, {5, 0, 0}, {0, 0, 0}});
    ASSERT_TRUE(feBuildPolysFromSelectedArcs(true, coverage.get()));
    seSelectAllForTool(25);
    EXPECT_TRUE(arc->selected && arc->node[0]->selected);
    EXPECT_TRUE(coverage.Polys()[1]->selected);
    EXPECT_FALSE(coverage.Polys()[0]->selected) << "the universal polygon";
    seSelectAllForTool(0);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kSeChooseSelectToolText});
}

} // namespace
