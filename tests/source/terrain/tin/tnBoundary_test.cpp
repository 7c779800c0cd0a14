#include "shared/datasets/ESegmentIter.h"
#include "shared/feature/PolygonBuilding.h"
#include "shared/feature/PolygonGeometry.h"
#include "shared/feature/coveragerec.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnBoundaryEdgesToArcs.h"
#include "source/terrain/tin/tnBoundaryToCoverage.h"
#include "source/terrain/tin/tnBoundaryVertices.h"
#include "source/terrain/tin/tniBoundaryArcs.h"
#include "support/CapturedMessages.h"
#include "support/FeatureCoverage.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

using PlanPoint = std::pair<double, double>;

std::set<PlanPoint> PlanPoints(const std::vector<Pt3d> &loop) {
    std::set<PlanPoint> points;
    for (const Pt3d &p : loop)
        points.emplace(p.x, p.y);
    return points;
}

class TinBoundary : public ::testing::Test {
  protected:
    void SetUp() override { tin = tnNewTin(tnTinList(), false, nullptr); }
    void TearDown() override {
        yvd_test::ExpectTinInvariants(*tin);
        tnDeleteAllTins(tnTinList());
    }
    // The 4 x 4 lattice (0..3, 0..3) on z = 10 x, triangulated; with `hole`
    // the two triangles of the middle cell are gone.
    std::vector<vertexrec *> Lattice(bool hole) {
        std::vector<Pt3d> points;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                points.emplace_back(i, j, 10.0 * i);
        const std::vector<vertexrec *> made = yvd_test::AddTinVertices(*tin, points);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                if (hole && i == 1 && j == 1)
                    continue;
                const int a = 4 * i + j, b = a + 1, c = a + 5, d = a + 4;
                yvd_test::AddTinTriangles(*tin, made, {{a, b, c}, {a, c, d}});
            }
        return made;
    }

    tinrecord *tin = nullptr;
};

TEST_F(TinBoundary, ASingleTriangleIsOneLoopOfItsThreeEdges) {
    const auto v = yvd_test::AddTinVertices(*tin, {{0, 0, 1}, {0, 4, 2}, {3, 0, 3}});
    yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}});
    zyl::ESegmentIter segments;
    std::vector<std::pair<PlanPoint, PlanPoint>> edges;
    for (tin->BeginBoundarySegments(segments); !segments.Done(); segments.Next())
        edges.push_back({{segments.startX, segments.startY}, {segments.endX, segments.endY}});
    EXPECT_EQ(edges, (std::vector<std::pair<PlanPoint, PlanPoint>>{
                         {{0, 0}, {0, 4}}, {{0, 4}, {3, 0}}, {{3, 0}, {0, 0}}}));
    std::vector<std::vector<Pt3d>> loops;
    ASSERT_TRUE(tin->GetBoundary(loops));
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].size(), 4u);
    EXPECT_EQ(loops[0].front(), loops[0].back());
    EXPECT_EQ(PlanPoints(loops[0]), (std::set<PlanPoint>{{0, 0}, {0, 4}, {3, 0}}));

    yvd_test::ClearTin(*tin);
    EXPECT_FALSE(tin->GetBoundaryLoops(loops));
    EXPECT_TRUE(loops.empty());
}

TEST_F(TinBoundary, ATinWithAHoleHasTheOuterLoopAndTheHole) {
    Lattice(true);
    std::vector<std::vector<Pt3d>> loops;
    ASSERT_TRUE(tin->GetBoundaryLoops(loops));
    std::set<std::set<PlanPoint>> found;
    for (const auto &loop : loops)
        found.insert(PlanPoints(loop));
    std::set<PlanPoint> outer;
    for (int k = 0; k < 3; ++k)
        outer.insert({{k, 0}, {3, k}, {3 - k, 3}, {0, 3 - k}});
    EXPECT_EQ(found, (std::set<std::set<PlanPoint>>{outer, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}}));
}

TEST_F(TinBoundary, WalkingAlongTheBoundaryKeepsTheTinOnTheRight) {
    const auto full = Lattice(false);
    EXPECT_EQ(tnNextBoundaryVertexOrNull(full[5]), nullptr);
    EXPECT_FALSE(vrIsBoundaryVertex(full[5]));
    // Along the bottom row (y = 0) the TIN lies to the left of +x, so the
    // walk from (1, 0) runs to (0, 0).
    EXPECT_EQ(tnNextBoundaryVertexOrNull(full[4]), full[0]);
    EXPECT_EQ(vrBoundaryVertexAfter(full[4]), full[0]);
    EXPECT_EQ(vrBoundaryVertexBefore(full[0]), full[4]);
    EXPECT_EQ(vrBoundaryVertexBefore(vrBoundaryVertexAfter(full[13])), full[13]);
    EXPECT_TRUE(vrIsBoundaryVertex(vrFirstBoundaryVertex(tin->vertices)));
    vertexrec *loose = yvd_test::AddTinVertices(*tin, {{9, 9, 0}})[0];
    EXPECT_EQ(tnNextBoundaryVertexOrNull(loose), nullptr);
    EXPECT_FALSE(vrIsBoundaryVertex(loose));
    vrUnlinkVertex(tin->vertices, loose, tin, false);
}

TEST_F(TinBoundary, TheBoundaryBecomesPolygonsOfANewCoverage) {
    Lattice(true);
    yvd_test::FeatureCoverage active;
    feSetActiveCoverage(active.get(), false);
    zyl::coveragerec *coverage = nullptr;
    tnBoundaryToCoverage(*tin, coverage);
    ASSERT_NE(coverage, nullptr);
    EXPECT_EQ(feGetActiveCoverage(), active.get());
    EXPECT_EQ(coverage->name, "new coverage");
    // One arc per loop, and the polygon between them besides the hole's.
    std::set<std::set<PlanPoint>> arcs;
    for (const farcrec *arc = coverage->arclist.list; arc; arc = arc->next) {
        std::vector<fpointrec *> points;
        arc->GetFpoints(points, nullptr);
        std::vector<Pt3d> locations;
        for (const fpointrec *p : points)
            locations.push_back(p->location);
        arcs.insert(PlanPoints(locations));
    }
    EXPECT_EQ(arcs.size(), 2u);
    EXPECT_TRUE(arcs.count({{1, 1}, {1, 2}, {2, 2}, {2, 1}}));
    int polygons = 0;
    for (const fpolyrec *poly = coverage->polylist.list; poly; poly = poly->next)
        polygons += poly->id != 0;
    EXPECT_EQ(polygons, 2);
    feSetActiveCoverage(nullptr, false);
    feDeleteCoverage(coverage, &feCoverageList());
}

TEST_F(TinBoundary, EachBoundaryEdgeBecomesAnArcAndTheLoopsPolygons) {
    Lattice(true);
    yvd_test::FeatureCoverage coverage;
    // A node a hair off the corner (0, 0) is taken for it; an arc with a
    // vertex on the corner (3, 3) is split there.
    coverage.Node({5e-7, 0, 0});
    farcrec *crossing = coverage.Arc({{3, 5, 0}, {3, 3, 0}, {5, 3, 0}});
    crossing->SetSelected(1);

    fpolyrec *polygon = tnBoundaryEdgesToArcs(*coverage.get(), tin);
    ASSERT_NE(polygon, nullptr);
    EXPECT_NE(polygon->id, 0);
    EXPECT_FALSE(crossing->IsSelected());
    // 12 outer and 4 inner edges, besides the two halves of the split arc;
    // 16 corners, besides the split arc's far ends.
    int arcs = 0, nodes = 0, polygonsWithHole = 0, polygons = 0;
    for (const farcrec *arc = coverage->arclist.list; arc; arc = arc->next)
        ++arcs;
    for (const fpointrec *p = coverage->nodelist.list; p; p = p->next)
        nodes += p->node != nullptr;
    for (fpolyrec *poly = coverage->polylist.list; poly; poly = poly->next) {
        if (poly->id == 0)
            continue;
        ++polygons;
        PolygonLoops loops;
        poly->GetLoopPoints(loops, false);
        if (loops.innercount == 1) {
            ++polygonsWithHole;
            EXPECT_EQ(PlanPoints(loops.inner[0].locations),
                      (std::set<PlanPoint>{{1, 1}, {1, 2}, {2, 2}, {2, 1}}));
        }
    }
    EXPECT_EQ(arcs, 18);
    EXPECT_EQ(nodes, 18);
    EXPECT_EQ(polygons, 2);
    EXPECT_EQ(polygonsWithHole, 1);
}

TEST_F(TinBoundary, NoTinOrNoTrianglesGiveNoPolygon) {
    yvd_test::FeatureCoverage coverage;
    coverage.Arc({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}});
    EXPECT_EQ(tnBoundaryEdgesToArcs(*coverage.get(), nullptr), nullptr);
    yvd_test::AddTinVertices(*tin, {{0, 0, 1}, {0, 4, 2}, {3, 0, 3}});
    EXPECT_EQ(tnBoundaryEdgesToArcs(*coverage.get(), tin), nullptr);
    for (const fpolyrec *poly = coverage->polylist.list; poly; poly = poly->next)
        EXPECT_EQ(poly->id, 0);
    yvd_test::ClearTin(*tin);
}

// A square polygon from (-1, 1.5) to (1.5, 4.5): its left side lies outside
// the lattice, its bottom and right sides cross the lattice's boundary.
class PolygonOverTin : public TinBoundary {
  protected:
    void SetUp() override {
        TinBoundary::SetUp();
        lattice = Lattice(false);
        feSetActiveCoverage(coverage.get(), false);
        arc =
            coverage.Arc({{-1, 1.5, 0}, {1.5, 1.5, 0}, {1.5, 4.5, 0}, {-1, 4.5, 0}, {-1, 1.5, 0}});
        ASSERT_TRUE(feBuildPolysFromSelectedArcs(true, coverage.get()));
        for (fpolyrec *p = coverage->polylist.list; p; p = p->next)
            if (p->id != 0)
                polygon = p;
        ASSERT_NE(polygon, nullptr);
    }
    void TearDown() override {
        feSetActiveCoverage(nullptr, false);
        TinBoundary::TearDown();
    }
    std::vector<Pt3d> ArcPoints() const {
        std::vector<fpointrec *> points;
        arc->GetFpoints(points, nullptr);
        std::vector<Pt3d> locations;
        for (const fpointrec *p : points)
            locations.push_back(p->location);
        return locations;
    }

    yvd_test::FeatureCoverage coverage;
    std::vector<vertexrec *> lattice;
    farcrec *arc = nullptr;
    fpolyrec *polygon = nullptr;
};

TEST_F(PolygonOverTin, ArcsGetVerticesWhereTheyCrossTheBoundaryOnce) {
    tniCheckBoundaries(*polygon, *tin);
    const std::vector<Pt3d> after = ArcPoints();
    // The crossings (0, 1.5) on x = 0, where z is 0, and (1.5, 3) on y = 3,
    // where z is 15.
    std::vector<Pt3d> expected = {{-1, 1.5, 0},  {0, 1.5, 0},  {1.5, 1.5, 0}, {1.5, 3, 15},
                                  {1.5, 4.5, 0}, {-1, 4.5, 0}, {-1, 1.5, 0}};
    ASSERT_EQ(after.size(), expected.size());
    for (std::size_t k = 0; k < after.size(); ++k) {
        EXPECT_NEAR(after[k].x, expected[k].x, 1e-9) << k;
        EXPECT_NEAR(after[k].y, expected[k].y, 1e-9) << k;
        if (k == 1 || k == 3) {
            EXPECT_NEAR(after[k].z, expected[k].z, 1e-9) << k;
        }
    }
    // A second pass finds the vertices already there.
    tniCheckBoundaries(*polygon, *tin);
    EXPECT_EQ(ArcPoints().size(), expected.size());
}

TEST_F(PolygonOverTin, ArcsBecomeVertexStringsAndBreaklines) {
    yvd_test::CapturedMessages messages;
    std::vector<vertexrec *> string = tniGetVertexStringFromArc(*arc, *tin);
    // Four new vertices at the corners, the last repeating the first.
    ASSERT_EQ(string.size(), 5u);
    EXPECT_EQ(string.front(), string.back());
    EXPECT_EQ(tin->vertices.count, 20);
    // (1.5, 1.5) lies inside the lattice and was inserted into it.
    EXPECT_NE(string[1]->triangles, nullptr);
    EXPECT_EQ(string[0]->triangles, nullptr);

    // The arc along lattice vertices adds none.
    yvd_test::FeatureCoverage other;
    farcrec *onVertices = other.Arc({{0, 0, 0}, {1, 1, 10}, {2, 1, 20}});
    const int before = tin->vertices.count;
    EXPECT_EQ(tniGetVertexStringFromArc(*onVertices, *tin),
              (std::vector<vertexrec *>{lattice[0], lattice[5], lattice[9]}));
    EXPECT_EQ(tin->vertices.count, before);
}

TEST_F(PolygonOverTin, PolygonArcsInsideTheTinAreForced) {
    yvd_test::FeatureCoverage inside;
    feSetActiveCoverage(inside.get(), false);
    inside.Arc({{0.5, 0.2, 0}, {2.7, 0.4, 0}, {2.2, 2.9, 0}, {0.3, 2.6, 0}, {0.5, 0.2, 0}});
    ASSERT_TRUE(feBuildPolysFromSelectedArcs(true, inside.get()));
    const fpolyrec *square = nullptr;
    for (const fpolyrec *p = inside->polylist.list; p; p = p->next)
        if (p->id != 0)
            square = p;
    ASSERT_NE(square, nullptr);
    tniSwapTriangles(*square, *tin);
    const std::vector<vertexrec *> string = tniGetVertexStringFromArc(*inside->arclist.list, *tin);
    for (std::size_t k = 1; k < string.size(); ++k)
        EXPECT_TRUE(vrAreNeighbours(string[k - 1], string[k])) << k;
}

} // namespace
