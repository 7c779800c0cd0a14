#include "shared/feature/CleanOptions.h"

#include "shared/feature/coveragerec.h"
#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

using yvd_test::FeatureCoverage;

TEST(CleanOptions, SelectionPresetsItsChoiceAndIsResolvedAfterwards) {
    FeatureCoverage coverage;
    farcrec *first = coverage.Arc({{0, 0, 0}, {10, 0, 0}});
    farcrec *second = coverage.Arc({{5, -5, 0}, {5, 5, 0}});

    first->node[0]->selected = 1;
    first->SetSelected(1);
    second->SetSelected(1);
    CleanOptions nodes = feCleanOptionsForRun(coverage.get());
    EXPECT_TRUE(nodes.nodesSelected && nodes.snapSelectedNodes);
    EXPECT_FALSE(nodes.snapNodes || nodes.removeDanglingArcs || nodes.intersectSelectedArcs ||
                 nodes.arcsSelected);
    nodes.snapSelectedNodes = false; // no snapping point can be picked here
    feApplyCleanOptions(nodes, coverage.get());
    EXPECT_EQ(0, first->node[0]->selected);

    CleanOptions arcs = feCleanOptionsForRun(coverage.get());
    EXPECT_TRUE(arcs.arcsSelected && arcs.intersectSelectedArcs && !arcs.nodesSelected);
    arcs.tolerance = 0.5;
    feApplyCleanOptions(arcs, coverage.get());
    EXPECT_EQ(4, coverage.Arcs());
    for (const farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
        EXPECT_EQ(1, arc->selected);

    for (farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
        arc->SetSelected(0);
    const CleanOptions plain = feCleanOptionsForRun(coverage.get());
    // Runs with a selection change the remembered tolerance but not the
    // remembered check boxes.
    EXPECT_EQ(0.5, plain.tolerance);
    EXPECT_TRUE(plain.snapNodes && plain.removeDanglingArcs && plain.intersectArcs);
    EXPECT_FALSE(plain.nodesSelected || plain.arcsSelected);
}
