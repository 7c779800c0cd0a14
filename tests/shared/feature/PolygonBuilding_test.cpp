#include "shared/feature/PolygonBuilding.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/FeatureDeletion.h"
#include "shared/feature/PolygonGeometry.h"
#include "support/CapturedMessages.h"
#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

#include <sstream>

using yvd_test::CapturedMessages;
using yvd_test::FeatureCoverage;

namespace {

const std::vector<Pt3d> kSquare{{0, 0, 0},   {0, 100, 0}, {100, 100, 0},
                                {100, 0, 0}, {50, 0, 0},  {0, 0, 0}};
const std::vector<Pt3d> kInnerRing{{20, 20, 0}, {20, 80, 0}, {80, 80, 0}, {80, 20, 0}, {20, 20, 0}};

void ExpectOuterExtents(const fpolyrec *a_poly, double a_low, double a_high) {
    Pt3d low, high;
    a_poly->GetOuterExtents(low, high);
    EXPECT_EQ(a_low, low.x);
    EXPECT_EQ(a_low, low.y);
    EXPECT_EQ(a_high, high.x);
    EXPECT_EQ(a_high, high.y);
}

int HoleCount(const fpolyrec *a_poly) {
    int count = 0;
    for (const fpolylooprec *hole = a_poly->inner; hole; hole = hole->next)
        ++count;
    return count;
}

} // namespace

TEST(PolygonBuilding, SquareWithAnInnerRingGivesTwoPolygonsAndAHole) {
    FeatureCoverage coverage;
    farcrec *outer = coverage.Arc(kSquare);
    farcrec *inner = coverage.Arc(kInnerRing);
    CapturedMessages messages;
    EXPECT_TRUE(feBuildPolysFromSelectedArcs(true, coverage.get()));
    EXPECT_TRUE(messages.asked.empty());

    const std::vector<fpolyrec *> polys = coverage.Polys();
    ASSERT_EQ(3u, polys.size());
    EXPECT_EQ(0, polys[0]->id);
    ExpectOuterExtents(polys[1], 0, 100);
    ExpectOuterExtents(polys[2], 20, 80);
    EXPECT_EQ(1, HoleCount(polys[0]));
    ASSERT_EQ(1, HoleCount(polys[1]));
    EXPECT_EQ(0, HoleCount(polys[2]));
    EXPECT_TRUE(polys[0]->InnerHoldsArc(outer));
    EXPECT_TRUE(polys[1]->OuterHoldsArc(outer));
    EXPECT_TRUE(polys[1]->InnerHoldsArc(inner));
    EXPECT_TRUE(polys[2]->OuterHoldsArc(inner));
    EXPECT_EQ(1, polys[1]->buildstatus);
    EXPECT_DOUBLE_EQ(100 * 100 - 60 * 60, fePolyArea(polys[1]));

    // The split vertices are vertices again, the arcs whole and unselected.
    EXPECT_EQ(2, coverage->arclist.numfarcs);
    EXPECT_EQ(4, outer->NumVertices());
    EXPECT_EQ(2, feComputeMaxPointOrNodeId(coverage.get(), true));
    EXPECT_EQ(-1, feComputeMaxPointOrNodeId(coverage.get(), false));
    EXPECT_EQ(0, outer->selected);
    EXPECT_EQ(polys[0], outer->sides[0].fpoly == polys[0] ? polys[0] : outer->sides[1].fpoly);

    // The label of the ring lies inside it and outside the hole.
    EXPECT_EQ(1, feIsPointInPoly(&polys[1]->labelloc, polys[1],
                                 FE_PIP_LOAD | FE_PIP_TEST | FE_PIP_RELEASE));
}

TEST(PolygonBuilding, ClosedPolylineOfSixPointsGivesFiveOuterPoints) {
    FeatureCoverage coverage;
    coverage.Arc({{0, 0, 0}, {0, 10, 0}, {5, 15, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}});
    ASSERT_TRUE(feBuildPolysFromSelectedArcs(true, coverage.get()));
    const std::vector<fpolyrec *> polys = coverage.Polys();
    ASSERT_EQ(2u, polys.size());
    EXPECT_EQ(5, polys[1]->NumLoopPointsOutside());
    EXPECT_EQ(5, polys[1]->NumPointsOutside());
    EXPECT_EQ(5, polys[1]->GetOuterPointCount());
    // Outer loops run clockwise.
    PolygonLoops loops;
    polys[1]->GetLoopPoints(loops, false);
    EXPECT_LT(gmPolygonArea(loops.outer.locations.data(), 5), 0.0);
}

TEST(PolygonBuilding, ZeroLengthArcIsReportedAndDeleted) {
    FeatureCoverage coverage;
    farcrec *ring = coverage.Arc({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}});
    farcrec *zero = nullptr;
    feNewFeatureArc(coverage.get(), zero);
    zero->node[0] = zero->node[1] = ring->node[0];
    feLinkArcToNodes(zero);
    zyl::ErrorStack::Instance().Clear();
    ASSERT_TRUE(feBuildPolysFromSelectedArcs(true, coverage.get()));
    std::ostringstream errors;
    zyl::ErrorStack::Instance().Print(errors);
    EXPECT_EQ("Arc 2 is a zero-length arc. This arc will be deleted.\r\n\n", errors.str());
    EXPECT_EQ(1, coverage->arclist.numfarcs);
    EXPECT_EQ(2u, coverage.Polys().size());
}

TEST(PolygonBuilding, QuestionAndFailureWarning) {
    {
        // Cancel: nothing changes.
        FeatureCoverage coverage;
        coverage.Arc(kInnerRing);
        CapturedMessages messages(false);
        EXPECT_FALSE(feBuildPolysFromSelectedArcs(false, coverage.get()));
        EXPECT_EQ((std::vector<std::string>{"There are no arcs selected, use all arcs?"}),
                  messages.asked);
        EXPECT_EQ(1u, coverage.Polys().size());
    }
    {
        // All arcs but streams, after OK.
        FeatureCoverage coverage;
        coverage.Arc(kInnerRing);
        feDefaultArcType() = 3;
        farcrec *stream = coverage.Arc(kSquare);
        feDefaultArcType() = 0;
        CapturedMessages messages(true);
        EXPECT_TRUE(feBuildPolysFromSelectedArcs(false, coverage.get()));
        EXPECT_EQ(2u, coverage.Polys().size());
        EXPECT_EQ(nullptr, stream->sides[0].fpoly);
        EXPECT_EQ(nullptr, stream->sides[1].fpoly);
    }
    {
        // A selection that closes nothing: the warning, and false.
        FeatureCoverage coverage;
        coverage.Arc({{0, 0, 0}, {10, 0, 0}})->SetSelected(1);
        CapturedMessages messages;
        EXPECT_FALSE(feBuildPolysFromSelectedArcs(false, coverage.get()));
        ASSERT_EQ(1u, messages.shown.size());
        EXPECT_EQ(2, messages.shown[0].first);
        EXPECT_EQ("Could not build polygons from selected arcs.\nCheck that arcs are connected.",
                  messages.shown[0].second);
    }
    {
        // Quiet, or all arcs: no warning, and still false.
        FeatureCoverage coverage;
        farcrec *open = coverage.Arc({{0, 0, 0}, {10, 0, 0}});
        CapturedMessages messages;
        EXPECT_FALSE(feBuildPolysFromSelectedArcs(false, coverage.get()));
        open->SetSelected(1);
        EXPECT_FALSE(feBuildPolysFromSelectedArcs(true, coverage.get()));
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(0, open->selected);
    }
}

TEST(PolygonBuilding, DanglingArcStaysOutOfTheLoops) {
    FeatureCoverage coverage;
    farcrec *ring = coverage.Arc(kInnerRing);
    farcrec *dangle = coverage.Arc({{20, 20, 0}, {0, 0, 0}});
    ASSERT_TRUE(feBuildPolysFromSelectedArcs(true, coverage.get()));
    EXPECT_EQ(2u, coverage.Polys().size());
    EXPECT_EQ(nullptr, dangle->sides[0].fpoly);
    EXPECT_EQ(nullptr, dangle->sides[1].fpoly);
    EXPECT_NE(nullptr, ring->sides[0].fpoly);
    EXPECT_NE(nullptr, ring->sides[1].fpoly);
}

TEST(PolygonBuilding, SharedEdgesBoundTwoPolygons) {
    // Two squares side by side, made of straight arcs between shared nodes.
    FeatureCoverage coverage;
    fpointrec *n[6];
    const Pt3d at[6] = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {0, 10, 0}, {10, 10, 0}, {20, 10, 0}};
    for (int i = 0; i < 6; ++i)
        feNewFeaturePoint(coverage.get(), n[i], 'n', &at[i]);
    const int edges[7][2] = {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {0, 3}, {1, 4}, {2, 5}};
    for (const auto &edge : edges)
        feNewArcBetweenNodes(coverage.get(), n[edge[0]], n[edge[1]]);
    ASSERT_TRUE(feBuildPolysFromSelectedArcs(true, coverage.get()));
    const std::vector<fpolyrec *> polys = coverage.Polys();
    ASSERT_EQ(3u, polys.size());
    EXPECT_DOUBLE_EQ(100, fePolyArea(polys[1]));
    EXPECT_DOUBLE_EQ(100, fePolyArea(polys[2]));
    const farcrec *middle = n[1]->FindArcToNode(n[4]);
    EXPECT_NE(nullptr, middle->sides[0].fpoly);
    EXPECT_NE(nullptr, middle->sides[1].fpoly);
    EXPECT_NE(middle->sides[0].fpoly, middle->sides[1].fpoly);
    ASSERT_EQ(1, HoleCount(polys[0]));
    PolygonLoops universal;
    polys[0]->GetLoopPoints(universal, false);
    EXPECT_EQ(6, universal.inner[0].count);
    EXPECT_DOUBLE_EQ(200, gmPolygonArea(universal.inner[0].locations.data(), 6));
}

TEST(PolygonBuilding, UniversalPolygonIsRebuiltWithoutAProgressDisplay) {
    FeatureCoverage coverage;
    coverage.Arc(kSquare);
    coverage.Arc(kInnerRing);
    ASSERT_TRUE(feBuildPolysFromSelectedArcs(true, coverage.get()));
    // Deleting the outer ring removes its polygon; the universal polygon
    // takes the inner ring as its hole.
    farcrec *outer = coverage->arclist.list;
    feRemoveArc(coverage.get(), outer, true);
    const std::vector<fpolyrec *> polys = coverage.Polys();
    ASSERT_EQ(2u, polys.size());
    ASSERT_EQ(1, HoleCount(polys[0]));
    EXPECT_TRUE(polys[0]->InnerHoldsArc(coverage->arclist.list));
    EXPECT_EQ(3, coverage->arclist.list->NumVertices());
}

TEST(PolygonBuilding, EscapeStopsTheBuild) {
    FeatureCoverage coverage;
    coverage.Arc(kSquare);
    coverage.Arc(kInnerRing);
    for (farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
        arc->SetSelected(1);
    std::function<bool()> saved = feBuildCancelRequest();
    feBuildCancelRequest() = [] { return true; };
    EXPECT_EQ(0, feBuildPolygons(coverage.get()));
    feBuildCancelRequest() = saved;
    EXPECT_EQ(1u, coverage.Polys().size());
    EXPECT_EQ(4, coverage->arclist.list->NumVertices());
}
