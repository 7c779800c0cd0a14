#include "source/Feature/CoverageAtts.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/gl/dpFeaturePointDrawing.h"
#include "support/PlanCanvasTest.h"
#include "support/ProgramCoverages.h"
#include "support/SavedDisplayAttributes.h"

#include <gtest/gtest.h>

namespace {

using yvd_test::ProgramCoverages;

class FeaturePointDrawingTest : public yvd_test::PlanCanvasTest {
  protected:
    FeaturePointDrawingTest() {
        g_inactivecoverageatt.color = zyl::Color4{90, 80, 70, 0};
        // Symbol 0 is filled, so its centre pixel shows its colour.
        g_linkbreaksatt.u.symbol.symbolid = g_inletsatt.u.symbol.symbolid = 0;
    }
    // A GSSHA coverage with a stream arc from (20, 50) to (50, 50) and two
    // more streams from (50, 50) to (80, 30) and (80, 70).
    static fpointrec *StreamJunction(zyl::coveragerec *coverage) {
        farcrec *stream = ProgramCoverages::Arc(coverage, 1, {{20, 50, 0}, {50, 50, 0}});
        fpointrec *junction = stream->node[1];
        ProgramCoverages::SetPointType(junction, 0);
        for (const Pt3d &end : {Pt3d(80, 30, 0), Pt3d(80, 70, 0)}) {
            fpointrec *node = nullptr;
            feNewFeaturePoint(coverage, node, 'n', &end);
            feNewArcBetweenNodes(coverage, junction, node)->atts->type = 1;
        }
        return junction;
    }

    yvd_test::SavedDisplayAttributes saved{&g_featurepointatt, &g_featurearcpointatt,
                                           &g_linkbreaksatt, &g_inletsatt, &g_inactivecoverageatt};
    ProgramCoverages coverages;
};

} // namespace

TEST_F(FeaturePointDrawingTest, LinkBreaksAreDrawnWhereThreeStreamsMeet) {
    StreamJunction(ProgramCoverages::Add(3, true));
    dpDrawLinkBreaks();
    EXPECT_EQ(WorldPixel({50, 50, 0}), Opaque(g_linkbreaksatt.color));
    EXPECT_EQ(WorldPixel({20, 50, 0}), Opaque(zyl::Color4{}));

    // In another coverage the symbol takes the inactive colour.
    feSetActiveCoverage(ProgramCoverages::Add(3, false), false);
    yvd_test::StartInkPicture();
    dpDrawLinkBreaks();
    EXPECT_EQ(WorldPixel({50, 50, 0}), Opaque(g_inactivecoverageatt.color));
}

TEST_F(FeaturePointDrawingTest, StormDrainInletsTakeTheInletSymbolInsteadOfThePoint) {
    zyl::coveragerec *drains = ProgramCoverages::Add(28, true);
    farcrec *pipe = ProgramCoverages::Arc(drains, 45, {{20, 50, 0}, {80, 50, 0}});
    for (fpointrec *node : pipe->node) {
        ProgramCoverages::SetPointType(node, 0);
        cov::Atts(drains).AddPtNode(node->node);
    }
    ASSERT_TRUE(cov::Atts(drains).SetPtNodeAtt(pipe->node[0]->node->id, 4, 3));
    bool abort = true;
    dpDrawFeaturePoints(abort);
    EXPECT_FALSE(abort);
    EXPECT_EQ(WorldPixel({20, 50, 0}), Opaque(g_inletsatt.color));
    EXPECT_EQ(WorldPixel({80, 50, 0}), Opaque(g_featurepointatt.color));

    // Another coverage's nodes are plain points in the inactive colour.
    feSetActiveCoverage(ProgramCoverages::Add(3, false), false);
    yvd_test::StartInkPicture();
    dpDrawFeaturePoints(abort);
    EXPECT_EQ(WorldPixel({20, 50, 0}), Opaque(g_inactivecoverageatt.color));
}
