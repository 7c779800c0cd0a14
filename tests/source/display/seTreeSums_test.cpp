#include "source/display/seTreeSums.h"

#include "source/Hydrology/gssha/bsBasinArea.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/vertexset.h"
#include "support/HydroTreeFixture.h"

#include <gtest/gtest.h>

namespace {

class TreeSums : public ::testing::Test {
  protected:
    void TearDown() override {
        seClearAllSelections(true);
        EXPECT_FALSE(seTreeSumInsideFlag()) << "every call ends with the flag clear";
    }
    yvd_test::HydroTreeFixture tree;
};

TEST_F(TreeSums, TargetTotalsItsOwnAndUpstreamBasinsWithWeightedParameters) {
    // Root - A (2, 3) - B (4); C (10) on another branch.
    Terminus *a = tree.Outlet();
    Terminus *b = tree.Outlet(a);
    Terminus *c = tree.Outlet();
    DrainageUnit *a1 = tree.Basin(a, 2);
    DrainageUnit *a2 = tree.Basin(a, 3);
    DrainageUnit *b1 = tree.Basin(b, 4);
    tree.Basin(c, 10);
    a1->weightedParameters[0] = 1;
    a2->weightedParameters[0] = 2;
    b1->weightedParameters[0] = 3;
    b1->weightedParameters[1] = 0.5;
    a1->methodSelector = 4;
    a1->methodParameters[4] = 7;
    a2->methodSelector = 5; // no parameter: its area still counts
    b1->methodSelector = 0;
    b1->methodParameters[0] = 2;

    double sum1 = 0, sum2 = 0, sum3 = 0;
    EXPECT_DOUBLE_EQ(seSumTreeValues(tree.Root(), a, &sum1, &sum2, &sum3, -1), 9);
    EXPECT_DOUBLE_EQ(sum1, 2 * 1 + 3 * 2 + 4 * 3);
    EXPECT_DOUBLE_EQ(sum2, 4 * 0.5);
    EXPECT_DOUBLE_EQ(sum3, 2 * 7 + 4 * 2);
    EXPECT_DOUBLE_EQ(a->nodeTotal, 9);
    EXPECT_DOUBLE_EQ(b->nodeTotal, 4);
    EXPECT_DOUBLE_EQ(c->nodeTotal, 0) << "outside the target nothing is added";

    EXPECT_DOUBLE_EQ(seSumTreeValues(tree.Root(), b, nullptr, nullptr, nullptr, -1), 4);
}

TEST_F(TreeSums, AreasAreInTheModelKindsUnitExceptForKindMinusOneAndAboveTen) {
    Terminus *a = tree.Outlet();
    tree.Basin(a, 2);
    bsSetModelAreaFactor(3, 0.5);
    EXPECT_DOUBLE_EQ(seSumTreeValues(tree.Root(), a, nullptr, nullptr, nullptr, 3), 1);
    EXPECT_DOUBLE_EQ(seSumTreeValues(tree.Root(), a, nullptr, nullptr, nullptr, -1), 2);
    EXPECT_DOUBLE_EQ(seSumTreeValues(tree.Root(), a, nullptr, nullptr, nullptr, 11), 2);
    bsSetModelAreaFactor(3, 1);
}

TEST_F(TreeSums, AnOutletWithoutUpstreamBasinsSumsToZeroAndLeavesTheSumsAsTheyWere) {
    Terminus *a = tree.Outlet();
    Terminus *b = tree.Outlet(a);
    tree.Basin(a, 5);
    double sum1 = 0;
    EXPECT_DOUBLE_EQ(seSumTreeValues(tree.Root(), b, &sum1, nullptr, nullptr, -1), 0);
    EXPECT_DOUBLE_EQ(sum1, 0);
}

TEST_F(TreeSums, SelectedOutletAreasAddUpOverBranchesAndCountNestedSelectionsOnce) {
    vertexrec vertices[3] = {};
    // Root - A (1) - B (2) - C (4); D (8) on a second top-level branch.
    Terminus *a = tree.Outlet();
    Terminus *b = tree.Outlet(a);
    Terminus *c = tree.Outlet(b);
    Terminus *d = tree.Outlet();
    tree.Basin(a, 1);
    tree.Basin(b, 2);
    tree.Basin(c, 4);
    tree.Basin(d, 8);
    b->vertex = &vertices[0];
    d->vertex = &vertices[1];
    a->vertex = &vertices[2];

    EXPECT_DOUBLE_EQ(seSumSelectedOutletAreas(tree.Root()), 0);
    seToggleSelectedNode(b->vertex);
    seToggleSelectedNode(d->vertex);
    EXPECT_DOUBLE_EQ(seSumSelectedOutletAreas(tree.Root()), 2 + 4 + 8);

    // A lies downstream of the selected B: its own basin counts too, and
    // B's are not counted twice.
    seToggleSelectedNode(a->vertex);
    EXPECT_DOUBLE_EQ(seSumSelectedOutletAreas(tree.Root()), 1 + 2 + 4 + 8);
    // The flag is clear again: a later walk without selections finds none.
    seClearAllSelections(true);
    EXPECT_DOUBLE_EQ(seSumSelectedOutletAreas(tree.Root()), 0);
}

} // namespace
