#include "shared/feature/PolygonBuilding.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/FeatureDeletion.h"
#include "shared/feature/PolygonGeometry.h"
#include "support/CapturedMessages.h"
#include "support/FeatureCoverage.h"

#include "zylng/geometry/geoms.h"

#include <gtest/gtest.h>

#include <functional>

#include <map>
#include <random>
#include <set>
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

namespace {

// The invariants of a coverage's records: list links and counts, node arc
// lists holding exactly the ends of their arcs, vertices in the node list,
// unique ids, and loop sides naming their polygons.
void ExpectCoverageInvariants(const zyl::coveragerec *a_coverage) {
    std::set<const fpointrec *> listed;
    std::set<std::int32_t> nodeIds;
    int points = 0;
    const fpointrec *previousPoint = nullptr;
    for (const fpointrec *p = a_coverage->nodelist.list; p; p = p->next, ++points) {
        EXPECT_EQ(previousPoint, p->prev);
        previousPoint = p;
        listed.insert(p);
        if (p->node) {
            EXPECT_TRUE(nodeIds.insert(p->node->id).second) << "node id " << p->node->id;
        }
        EXPECT_EQ(p->node ? 'n' : 'v', p->kind);
    }
    EXPECT_EQ(previousPoint, a_coverage->nodelist.tail);
    EXPECT_EQ(points, a_coverage->nodelist.numfpoints);

    std::map<const fpointrec *, std::multiset<const farcptrrec *>> expectedEnds;
    std::set<std::int32_t> arcIds;
    int arcs = 0;
    const farcrec *previousArc = nullptr;
    for (const farcrec *arc = a_coverage->arclist.list; arc; arc = arc->next, ++arcs) {
        EXPECT_EQ(previousArc, arc->prev);
        previousArc = arc;
        EXPECT_TRUE(arcIds.insert(arc->id).second) << "arc id " << arc->id;
        for (int end = 0; end < 2; ++end) {
            ASSERT_NE(nullptr, arc->node[end]);
            EXPECT_TRUE(listed.count(arc->node[end]));
            expectedEnds[arc->node[end]].insert(&arc->ends[end]);
        }
        for (const fpointptrrec *e = arc->points; e; e = e->next) {
            EXPECT_TRUE(listed.count(e->fpoint));
            EXPECT_EQ(nullptr, e->fpoint->node);
            EXPECT_EQ(e, e->next ? e->next->prev : e);
        }
        for (const farcsiderec &side : arc->sides)
            EXPECT_EQ(side.fpoly == nullptr, side.direction == kSideNotInLoop);
    }
    EXPECT_EQ(previousArc, a_coverage->arclist.tail);
    EXPECT_EQ(arcs, a_coverage->arclist.numfarcs);
    for (const fpointrec *p = a_coverage->nodelist.list; p; p = p->next) {
        if (!p->node)
            continue;
        std::multiset<const farcptrrec *> ends;
        for (const farcptrrec *e = p->node->arclist; e; e = e->next)
            ends.insert(e);
        EXPECT_EQ(expectedEnds[p], ends);
    }

    std::set<std::int32_t> polyIds;
    int polys = 0;
    for (const fpolyrec *poly = a_coverage->polylist.list; poly; poly = poly->next, ++polys) {
        EXPECT_TRUE(polyIds.insert(poly->id).second);
        for (const farcsiderec *s = poly->outer; s; s = s->next)
            EXPECT_EQ(poly, s->fpoly);
        for (const fpolylooprec *hole = poly->inner; hole; hole = hole->next)
            for (const farcsiderec *s = hole->sides; s; s = s->next)
                EXPECT_EQ(poly, s->fpoly);
    }
    EXPECT_EQ(polys, a_coverage->polylist.numfpolys);
    EXPECT_EQ(0, a_coverage->polylist.list->id);
}

template <class Record> Record *NthOf(Record *a_first, int a_index) {
    for (; a_first && a_index > 0; --a_index)
        a_first = a_first->next;
    return a_first;
}

int CountOf(const fpointrec *a_first) {
    int count = 0;
    for (; a_first; a_first = a_first->next)
        ++count;
    return count;
}

} // namespace

TEST(PolygonBuilding, RandomEditsKeepTheRecordsSoundAndBuildingEnds) {
    const std::function<bool()> saved = feBuildCancelRequest();
    feBuildCancelRequest() = [] { return false; };
    int built = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        auto pick = [&](int a_count) {
            return static_cast<int>(random() % static_cast<unsigned>(std::max(a_count, 1)));
        };
        auto grid = [&] { return static_cast<double>(pick(6)); };
        FeatureCoverage coverage;
        for (int step = 0; step < 60; ++step) {
            const int points = CountOf(coverage->nodelist.list);
            switch (pick(7)) {
            case 0: {
                std::vector<Pt3d> line;
                for (int i = 0, n = 2 + pick(4); i < n; ++i)
                    line.emplace_back(grid(), grid(), 0);
                coverage.Arc(line);
                break;
            }
            case 1:
            case 6: {
                fpointrec *a = NthOf(coverage->nodelist.list, pick(points));
                fpointrec *b = NthOf(coverage->nodelist.list, pick(points));
                if (a && b && a->node && b->node)
                    feNewArcBetweenNodes(coverage.get(), a, b);
                break;
            }
            case 2:
            case 3:
                if (fpointrec *p = NthOf(coverage->nodelist.list, pick(points)))
                    feSwitchNodeVertex(p, nullptr);
                break;
            case 4: {
                farcrec *arc = NthOf(coverage->arclist.list, pick(coverage->arclist.numfarcs));
                if (arc)
                    feRemoveArc(coverage.get(), arc, pick(2) == 0);
                break;
            }
            default: {
                fpointrec *a = NthOf(coverage->nodelist.list, pick(points));
                fpointrec *b = NthOf(coverage->nodelist.list, pick(points));
                if (a && b && a->node && b->node)
                    feMergeNodes(a, b, {});
                break;
            }
            }
            ExpectCoverageInvariants(coverage.get());
            if (::testing::Test::HasFailure())
                return;
        }
        feBuildPolysFromSelectedArcs(true, coverage.get());
        ExpectCoverageInvariants(coverage.get());
        built += coverage->polylist.numfpolys - 1;
        // A second build over built polygons dissolves and rebuilds them.
        feBuildPolysFromSelectedArcs(true, coverage.get());
        ExpectCoverageInvariants(coverage.get());
        if (::testing::Test::HasFailure())
            break;
    }
    feBuildCancelRequest() = saved;
    // Some of the edited networks enclosed areas.
    EXPECT_GT(built, 0);
}

TEST(PolygonBuilding, RandomPlanarNetworksGiveOnePolygonPerBoundedFace) {
    // Random edges between neighbours of a grid of nodes, some of them bent
    // through a vertex: a planar network whose bounded faces number
    // edges - nodes + components.
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        constexpr int size = 6;
        FeatureCoverage coverage;
        fpointrec *nodes[size][size];
        std::vector<int> component(size * size);
        for (int i = 0; i < size * size; ++i)
            component[i] = i;
        std::function<int(int)> root = [&](int a_i) {
            return component[a_i] == a_i ? a_i : component[a_i] = root(component[a_i]);
        };
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y) {
                const Pt3d at(x * 10.0, y * 10.0, 0);
                feNewFeaturePoint(coverage.get(), nodes[x][y], 'n', &at);
            }
        int edges = 0;
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y)
                for (const auto &[dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                    if (x + dx >= size || y + dy >= size || random() % 10 < 3)
                        continue;
                    farcrec *arc =
                        feNewArcBetweenNodes(coverage.get(), nodes[x][y], nodes[x + dx][y + dy]);
                    if (random() % 3 == 0)
                        feInsertVertexOnArc(
                            coverage.get(), arc, 0,
                            Pt3d(x * 10.0 + dx * 5 + dy * 2, y * 10.0 + dy * 5 + dx * 2, 0), false);
                    ++edges;
                    component[root(x * size + y)] = root((x + dx) * size + y + dy);
                }
        int components = 0;
        for (int i = 0; i < size * size; ++i)
            components += root(i) == i ? 1 : 0;
        const int faces = edges - size * size + components;
        // Without a cycle every arc dangles and no start node is left.
        EXPECT_EQ(faces > 0, feBuildPolysFromSelectedArcs(true, coverage.get()));
        ExpectCoverageInvariants(coverage.get());
        EXPECT_EQ(faces, coverage->polylist.numfpolys - 1);
        // Every polygon holds its label, and the search finds it there.
        feFindPolyContainingPoint({}, FE_PIP_LOAD, coverage.get(), false);
        for (fpolyrec *poly : coverage.Polys())
            if (poly->id != 0) {
                EXPECT_EQ(poly, feFindPolyContainingPoint(poly->labelloc, FE_PIP_TEST,
                                                          coverage.get(), false));
            }
        feFindPolyContainingPoint({}, FE_PIP_RELEASE, coverage.get(), false);
        // Every polygon is a clockwise loop.
        for (const fpolyrec *poly : coverage.Polys()) {
            if (poly->id == 0)
                continue;
            PolygonLoops loops;
            poly->GetLoopPoints(loops, false);
            EXPECT_LT(gmPolygonArea(loops.outer.locations.data(), loops.outer.count), 0.0);
        }
    }
}

TEST(PolygonBuilding, RebuildingFromOneSelectedArcRemakesTheTouchedPolygons) {
    FeatureCoverage coverage;
    coverage.Arc(kSquare);
    farcrec *inner = coverage.Arc(kInnerRing);
    ASSERT_TRUE(feBuildPolysFromSelectedArcs(true, coverage.get()));
    const std::vector<fpolyrec *> before = coverage.Polys();
    // The old polygons hand their attributes to the new ones that hold
    // their labels.
    std::vector<std::pair<fpolyrec *, fpolyrec *>> handed;
    FeatureAttributeHooks &hooks = feAttributeHooks();
    const FeatureAttributeHooks saved = hooks;
    hooks.takePolyAtts = [&](fpolyrec *a_new, fpolyrec *a_old) {
        handed.emplace_back(a_new, a_old);
    };
    inner->SetSelected(1);
    EXPECT_TRUE(feBuildPolysFromSelectedArcs(false, coverage.get()));
    hooks = saved;

    const std::vector<fpolyrec *> after = coverage.Polys();
    ASSERT_EQ(3u, after.size());
    ExpectOuterExtents(after[1], 0, 100);
    ExpectOuterExtents(after[2], 20, 80);
    ASSERT_EQ(1, HoleCount(after[1]));
    EXPECT_TRUE(after[1]->InnerHoldsArc(inner));
    // Only the inner polygon lost its outer loop; the ring kept its own.
    ASSERT_EQ(1u, handed.size());
    EXPECT_EQ(before[2], handed[0].second);
    EXPECT_EQ(after[2], handed[0].first);
    EXPECT_EQ(before[1], after[1]);
    ExpectCoverageInvariants(coverage.get());
    EXPECT_EQ(0, inner->selected);
}
