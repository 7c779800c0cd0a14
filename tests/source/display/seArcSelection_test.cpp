#include "seFeatureSelectionFixture.h"
#include "source/display/seArcSelection.h"

namespace {

using ArcSelection = se_test::FeatureSelection;

TEST_F(ArcSelection, AClickFivePixelsFromASegmentMissesAndFourPointNineHits) {
    farcrec *arc = Arc({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    EXPECT_FALSE(sePickArc(Pt2i(70, 5)));
    EXPECT_EQ(messages.beeps, 1);

    vwCurrentView().offsetY = 0.1;
    farcrec *found = nullptr;
    bool hit = false;
    EXPECT_EQ(seFindClosestArc(Pt2i(70, 5), found, hit), 1) << "the second segment";
    EXPECT_TRUE(hit);
    EXPECT_EQ(found, arc);
    EXPECT_TRUE(sePickArc(Pt2i(70, 5)));
    EXPECT_TRUE(arc->selected);
    EXPECT_TRUE(sePickArc(Pt2i(70, 5)));
    EXPECT_FALSE(arc->selected);
}

TEST_F(ArcSelection, ABoxTakesArcsWithEveryPointOnOrInsideAndAPolygonOnlyStrictlyInside) {
    farcrec *onEdge = Arc({{0, 0, 0}, {0, 3, 0}});
    farcrec *inside = Arc({{1, 1, 0}, {2, 2, 0}});
    farcrec *halfOut = Arc({{2, 2, 0}, {8, 2, 0}});
    DragBox(Pt2i(0, 0), Pt2i(30, 30));
    seBoxSelectArcs(Pt2i(0, 0));
    EXPECT_TRUE(onEdge->selected && inside->selected);
    EXPECT_FALSE(halfOut->selected);

    seUnselectArcs(nullptr);
    sePolygonSelectArcs({{0, 0}, {30, 0}, {30, 30}, {0, 30}});
    EXPECT_FALSE(onEdge->selected) << "on the polygon's boundary";
    EXPECT_TRUE(inside->selected);
}

TEST_F(ArcSelection, TheSelectedArcQueriesAnswerInListOrder) {
    farcrec *first = Arc({{0, 0, 0}, {1, 0, 0}});
    Arc({{0, 1, 0}, {1, 1, 0}});
    farcrec *third = Arc({{0, 2, 0}, {1, 2, 0}}, 1);
    seToggleArc(third, false);
    seToggleArc(first, false);
    seToggleArc(first, false);
    int count = 0;
    EXPECT_EQ(seGetLastSelectedCovItem(count), third);
    EXPECT_EQ(count, 2);
    seUnselectArcs(nullptr);
    seSelectAllArcs(true);
    EXPECT_EQ(seCountSelectedArcs(), 1) << "streams only";
}

} // namespace
