#include "source/Feature/CoverageAtts.h"
#include "source/Feature/GsshaModelControl.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/gl/dpFeaturePointDrawing.h"
#include "source/terrain/grid2d/GridFixtures.h"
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

// Free points of an active GSSHA coverage at z 4, 6 and 9 over one grid
// cell whose elevation is 5 and whose groundwater elevation is 8.
TEST_F(FeaturePointDrawingTest, GsshaPointsAboveTheGridOrGroundwaterElevationTakeItsSymbol) {
    auto grid = yvd_test::PlanGrid(1, 1, 100, 100);
    functionrec *groundwater = yvd_test::AddGridDataset(*grid, {8});
    yvd_test::AddGridDataset(*grid, {5});
    fdgridrecord *savedGrid = fdCurrentGrid;
    fdCurrentGrid = grid.get();
    gsshajobcontrolrecord job;
    gsshajobcontrolrecord *savedJob = gssha::EModelControl::ActiveJobControlSlot();
    gssha::EModelControl::ActiveJobControlSlot() = &job;
    yvd_test::SavedDisplayAttributes symbols{&g_gridelevatt, &g_gwelevatt};

    zyl::coveragerec *coverage = ProgramCoverages::Add(3, true);
    const Pt3d locations[] = {{20, 50, 4}, {50, 50, 6}, {80, 50, 9}};
    for (const Pt3d &at : locations) {
        fpointrec *point = nullptr;
        feNewFeaturePoint(coverage, point, 'p', &at);
    }
    const zyl::Color4 plain{255, 255, 255, 0}, gridColour{255, 0, 0, 0}, wetColour{0, 0, 255, 0};
    g_featurepointatt.on = true;
    g_featurepointatt.color = plain;
    g_featurepointatt.u.point.radius = 4;
    g_gridelevatt.color = gridColour;
    g_gwelevatt.color = wetColour;
    g_gridelevatt.u.symbol = g_gwelevatt.u.symbol = {0, 0, 10};

    struct Case {
        bool gridShown;
        bool groundwaterShown;
        functionrec *groundwaterDataset;
        zyl::Color4 expected[3];
    };
    for (const Case &c : {Case{true, true, groundwater, {plain, gridColour, gridColour}},
                          Case{false, true, groundwater, {plain, plain, wetColour}},
                          Case{false, true, nullptr, {plain, plain, plain}},
                          Case{false, false, groundwater, {plain, plain, plain}}}) {
        g_gridelevatt.on = c.gridShown;
        g_gwelevatt.on = c.groundwaterShown;
        job.groundwaterElevation = c.groundwaterDataset;
        yvd_test::StartInkPicture();
        bool abort = true;
        dpDrawFeaturePoints(abort);
        EXPECT_FALSE(abort);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(WorldPixel(locations[k]), Opaque(c.expected[k]))
                << c.gridShown << c.groundwaterShown << " point " << k;
    }
    // Without a current grid no point qualifies.
    fdCurrentGrid = nullptr;
    g_gridelevatt.on = true;
    yvd_test::StartInkPicture();
    bool abort = true;
    dpDrawFeaturePoints(abort);
    EXPECT_EQ(WorldPixel(locations[2]), Opaque(plain));

    fdCurrentGrid = savedGrid;
    gssha::EModelControl::ActiveJobControlSlot() = savedJob;
}
