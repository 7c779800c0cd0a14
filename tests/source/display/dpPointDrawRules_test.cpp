#include "source/Feature/CoverageAtts.h"
#include "source/display/dpPointDrawRules.h"
#include "support/ProgramCoverages.h"

#include <gtest/gtest.h>

using yvd_test::ProgramCoverages;

TEST(PointDrawRules, NodesWhereMoreThanTwoStreamsMeetAreLinkBreaks) {
    ProgramCoverages coverages;
    zyl::coveragerec *gssha = ProgramCoverages::Add(3, true);
    farcrec *first = ProgramCoverages::Arc(gssha, 1, {{0, 0, 0}, {10, 0, 0}});
    fpointrec *junction = first->node[1];
    ProgramCoverages::SetPointType(junction, 0);
    EXPECT_FALSE(dpIsLinkBreakNode(junction));
    fpointrec *upper = nullptr;
    const Pt3d upperAt(20, 5, 0), lowerAt(20, -5, 0);
    feNewFeaturePoint(gssha, upper, 'n', &upperAt);
    farcrec *second = feNewArcBetweenNodes(gssha, junction, upper);
    ASSERT_TRUE(second);
    second->atts->type = 1;
    EXPECT_FALSE(dpIsLinkBreakNode(junction));
    fpointrec *lower = nullptr;
    feNewFeaturePoint(gssha, lower, 'n', &lowerAt);
    farcrec *third = feNewArcBetweenNodes(gssha, junction, lower);
    ASSERT_TRUE(third);
    third->atts->type = 0;
    EXPECT_FALSE(dpIsLinkBreakNode(junction));
    third->atts->type = 8;
    EXPECT_TRUE(dpIsLinkBreakNode(junction));
    ProgramCoverages::SetPointType(first->node[0], 1);
    EXPECT_TRUE(dpIsLinkBreakNode(first->node[0]));
}

TEST(PointDrawRules, StormDrainInletsByTypeOrByTheirArcsData) {
    ProgramCoverages coverages;
    zyl::coveragerec *drains = ProgramCoverages::Add(28, true);
    farcrec *pipe = ProgramCoverages::Arc(drains, 45, {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    const fpointrec *vertex = pipe->points->fpoint;
    EXPECT_FALSE(dpIsStormDrainInlet(vertex));
    pipe->atts->stormDrainInlets = {4};
    EXPECT_TRUE(dpIsStormDrainInlet(vertex));
    pipe->atts->stormDrainInlets = {10};
    EXPECT_FALSE(dpIsStormDrainInlet(vertex));

    fpointrec *node = pipe->node[0];
    ProgramCoverages::SetPointType(node, 0);
    cov::ECovAtts &atts = cov::Atts(drains);
    atts.AddPtNode(node->node);
    ASSERT_TRUE(atts.SetPtNodeAtt(node->node->id, 4, 9));
    EXPECT_TRUE(dpIsStormDrainInlet(node));
    ASSERT_TRUE(atts.SetPtNodeAtt(node->node->id, 4, 0));
    EXPECT_FALSE(dpIsStormDrainInlet(node));
}
