#include "source/terrain/tin/bkBreaklines.h"

#include "Shared1/settings/SettingsAccess.h"
#include "Shared1/settings/SettingsFile.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/bkEdgeTable.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/vrTriangulate.h"
#include "support/CapturedMessages.h"
#include "support/TinFixtures.h"
#include "zylng/geometry/geoms.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The plane every fixture's vertices lie on, so that a z taken from the
// surface can be told from one taken along a breakline.
double PlaneZ(double x, double y) { return 2 * x + 3 * y + 1; }

class Breaklines : public ::testing::Test {
  protected:
    void SetUp() override {
        tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetActiveTin(tin, tnTinList());
    }
    void TearDown() override {
        yvd_test::ExpectTinInvariants(*tin);
        seClearAllSelections();
        tnDeleteAllTins(tnTinList());
        stClearModules(false);
        bkFreeNodePool();
    }

    std::vector<vertexrec *> Triangulated(const std::vector<Pt3d> &points) {
        const auto made = yvd_test::AddTinVertices(*tin, points);
        EXPECT_TRUE(vrTriangulate(tin->vertices, tin->triangles, false, nullptr));
        return made;
    }
    // The points of an n x n lattice of unit spacing, on the plane.
    static std::vector<Pt3d> Lattice(int n) {
        std::vector<Pt3d> points;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                points.emplace_back(i, j, PlaneZ(i, j));
        return points;
    }
    // Random points on the plane in the square (0, 0)-(100, 100).
    static std::vector<Pt3d> Scattered(int count) {
        std::mt19937 random(17);
        std::uniform_real_distribution<double> coordinate(0, 100);
        std::vector<Pt3d> points;
        for (int i = 0; i < count; ++i) {
            const double x = coordinate(random), y = coordinate(random);
            points.emplace_back(x, y, PlaneZ(x, y));
        }
        return points;
    }

    // Whether the TIN's vertices on the segment from s to e, taken in order
    // along it, are joined by edges: the segment is forced.
    bool Forced(const vertexrec *s, const vertexrec *e) const {
        std::vector<std::pair<double, const vertexrec *>> along;
        const double dx = e->x - s->x, dy = e->y - s->y;
        for (const vertexrec *v = tin->vertices.head; v; v = v->next)
            if (gmPointOnSegmentWithTol(Pt3d(s->x, s->y, 0), Pt3d(e->x, e->y, 0), v->x, v->y, 1e-7))
                along.emplace_back((v->x - s->x) * dx + (v->y - s->y) * dy, v);
        std::sort(along.begin(), along.end());
        for (std::size_t i = 1; i < along.size(); ++i)
            if (!vrAreNeighbours(along[i - 1].second, along[i].second))
                return false;
        return along.size() >= 2;
    }
    std::set<std::set<const vertexrec *>> Triangles() const {
        std::set<std::set<const vertexrec *>> triangles;
        for (const trianglerec *t = tin->triangles.head; t; t = t->next)
            triangles.insert({t->corner0, t->corner1, t->corner2});
        return triangles;
    }
    void RunCommand(int method, std::vector<bkBreakline> strings) {
        stSetIntSetting("TINS", "g_breaklinemethod", method);
        seVertexStrings() = std::move(strings);
        bkInsertBreaklinesCommand();
    }

    yvd_test::CapturedMessages messages;
    tinrecord *tin = nullptr;
};

TEST_F(Breaklines, EveryMethodForcesAPolylineAcrossScatteredPoints) {
    for (int method : {bkSubdivide, bkSwap, bkSplit}) {
        SCOPED_TRACE(method);
        yvd_test::ClearTin(*tin);
        auto points = Scattered(300);
        points.insert(points.end(), {{1, 3, 50}, {97, 40, 70}, {20, 98, 10}});
        const auto made = Triangulated(points);
        const std::vector<vertexrec *> line(made.end() - 3, made.end());
        EXPECT_FALSE(Forced(line[0], line[1]) && Forced(line[1], line[2]));
        messages.shown.clear();
        RunCommand(method, {{line.begin(), line.end()}});
        EXPECT_TRUE(Forced(line[0], line[1]));
        EXPECT_TRUE(Forced(line[1], line[2]));
        EXPECT_TRUE(messages.shown.empty());
        // Vertex ids are dense again and the selections are gone.
        std::set<int> ids;
        for (const vertexrec *v = tin->vertices.head; v; v = v->next)
            ids.insert(v->id);
        EXPECT_EQ(*ids.rbegin(), tin->vertices.count);
        EXPECT_TRUE(seVertexStrings().empty());
        yvd_test::ExpectTinInvariants(*tin);
    }
}

TEST_F(Breaklines, NewVerticesTakeTheirZFromTheEdgeWhenSplitAndFromTheLineWhenSubdivided) {
    for (int method : {bkSplit, bkSubdivide}) {
        SCOPED_TRACE(method);
        yvd_test::ClearTin(*tin);
        auto points = Scattered(60);
        // The ends lie off the plane.
        points.insert(points.end(), {{2, 50, 0}, {98, 52, 1000}});
        const auto made = Triangulated(points);
        vertexrec *s = made[made.size() - 2];
        vertexrec *e = made.back();
        const int vertexCount = tin->vertices.count;
        const int triangleCount = tin->triangles.count;
        bkBreakline breakline{s, e};
        bool error = true;
        const int unforced = method == bkSplit ? bkProcessBreakline(*tin, breakline, error)
                                               : bkProcessBreaklineBySubdividing(*tin, breakline);
        EXPECT_EQ(unforced, 0);
        EXPECT_TRUE(Forced(s, e));
        const int added = tin->vertices.count - vertexCount;
        ASSERT_GT(added, 0);
        if (method == bkSplit) {
            EXPECT_FALSE(error);
            EXPECT_EQ(tin->triangles.count, triangleCount + 2 * added);
        }
        for (const vertexrec *v = tin->vertices.head; v != made.back(); v = v->next) {
            const double t = (v->x - s->x) / (e->x - s->x);
            const double expected = method == bkSplit ? PlaneZ(v->x, v->y) : 1000 * t;
            EXPECT_NEAR(v->z, expected, 1e-6) << v->x << ", " << v->y;
        }
    }
}

TEST_F(Breaklines, ASegmentThroughAVertexGetsThatVertexAndExistingEdgesStay) {
    const auto made = Triangulated(Lattice(5));
    // (0, 0), (2, 2) and (4, 4); the lattice's own diagonals may run the
    // other way.
    bkBreakline breakline{made[0], made[24]};
    bool error = true;
    bkPreProcessBreaklineForSwapping(breakline, error);
    EXPECT_FALSE(error);
    EXPECT_EQ(breakline, (bkBreakline{made[0], made[6], made[12], made[18], made[24]}));

    // Along lattice edges nothing changes by any method.
    const auto before = Triangles();
    for (int method : {bkSubdivide, bkSwap, bkSplit}) {
        RunCommand(method, {{made[0], made[1], made[2], made[7]}});
        EXPECT_EQ(Triangles(), before) << method;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Breaklines, ABreaklineOffTheTrianglesIsRefusedAndTheNextOneStillRuns) {
    for (int method : {bkSwap, bkSplit}) {
        SCOPED_TRACE(method);
        yvd_test::ClearTin(*tin);
        auto points = Scattered(80);
        points.insert(points.end(), {{5, 5, 0}, {95, 90, 0}, {90, 7, 0}, {8, 93, 0}});
        const auto made = Triangulated(points);
        // A vertex outside the triangles.
        vertexrec *outside = yvd_test::AddTinVertices(*tin, {{150, 50, 0}})[0];
        const std::size_t n = made.size();
        const auto before = Triangles();
        stSetIntSetting("TINS", "g_breaklinemethod", method);
        bkBreakline refused{made[n - 4], outside};
        bool error = false;
        if (method == bkSwap)
            bkProcessBreaklineBySwapping(refused, error);
        else
            bkProcessBreakline(*tin, refused, error);
        EXPECT_TRUE(error);
        EXPECT_EQ(Triangles(), before);

        messages.shown.clear();
        RunCommand(method, {{made[n - 4], outside}, {made[n - 2], made[n - 1]}});
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Cannot process breakline."});
        EXPECT_TRUE(Forced(made[n - 2], made[n - 1]));
        vrUnlinkVertex(tin->vertices, outside, tin, false);
    }
}

TEST_F(Breaklines, OneCrossedDiagonalAndNoEncroachingVertex) {
    // A convex quadrilateral whose diagonal (5, 6)-(5, -6) crosses the
    // breakline (0, 0)-(10, 0); neither of its ends lies in the breakline's
    // diametral circle.
    const auto v = yvd_test::AddTinVertices(*tin, {{0, 0, 0}, {5, 6, 0}, {10, 0, 0}, {5, -6, 0}});
    yvd_test::AddTinTriangles(*tin, v, {{0, 1, 3}, {1, 2, 3}});
    EXPECT_FALSE(bkIsVertexEncroaching(v[1], v[0], v[2]));
    EXPECT_TRUE(bkIsVertexEncroaching(v[0], v[1], v[3]));

    RunCommand(bkSubdivide, {{v[0], v[2]}});
    EXPECT_FALSE(vrAreNeighbours(v[0], v[2]));
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"1 breakline segment could not be forced into the TIN."});

    bkBreakline breakline{v[0], v[2]};
    bool error = true;
    EXPECT_EQ(bkProcessBreaklineBySwapping(breakline, error), 0);
    EXPECT_FALSE(error);
    EXPECT_TRUE(vrAreNeighbours(v[0], v[2]));
    EXPECT_FALSE(vrAreNeighbours(v[1], v[3]));
    EXPECT_EQ(tin->triangles.count, 2);
}

TEST_F(Breaklines, ShortStringsAndAnEmptyListDoNothing) {
    const auto made = Triangulated(Lattice(3));
    const auto before = Triangles();
    bkBreakline single{made[4]};
    bool error = true;
    EXPECT_EQ(bkProcessBreaklineBySwapping(single, error), 0);
    EXPECT_EQ(bkProcessBreakline(*tin, single, error), 0);
    EXPECT_EQ(bkProcessBreaklineBySubdividing(*tin, single), 0);
    EXPECT_EQ(Triangles(), before);
    RunCommand(bkSwap, {});
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"You must select one or more vertex strings first."});
}

// The swap method's forced edges are the constrained edges of CGAL's
// constrained Delaunay triangulation of the same points and breaklines,
// segments through lattice points split there as CGAL splits them.
TEST_F(Breaklines, SwappedEdgesAreCgalsConstrainedEdges) {
    using K = CGAL::Exact_predicates_inexact_constructions_kernel;
    using Vb = CGAL::Triangulation_vertex_base_with_info_2<int, K>;
    using Fb = CGAL::Constrained_triangulation_face_base_2<K>;
    using Tds = CGAL::Triangulation_data_structure_2<Vb, Fb>;
    using Cdt = CGAL::Constrained_Delaunay_triangulation_2<K, Tds, CGAL::Exact_predicates_tag>;

    const auto points = Lattice(21);
    const auto made = Triangulated(points);
    const auto at = [&](int i, int j) { return 21 * i + j; };
    const std::vector<std::vector<int>> lines = {{at(0, 2), at(13, 5), at(20, 1)},
                                                 {at(0, 18), at(10, 8), at(20, 18)}};

    std::map<const vertexrec *, int> index;
    for (std::size_t i = 0; i < made.size(); ++i)
        index[made[i]] = static_cast<int>(i);
    std::set<std::pair<int, int>> ours;
    for (const auto &line : lines) {
        bkBreakline breakline;
        for (int i : line)
            breakline.push_back(made[i]);
        bool error = true;
        EXPECT_EQ(bkProcessBreaklineBySwapping(breakline, error), 0);
        EXPECT_FALSE(error);
        for (auto it = breakline.begin(); std::next(it) != breakline.end(); ++it) {
            EXPECT_TRUE(vrAreNeighbours(*it, *std::next(it)));
            const int a = index.at(*it), b = index.at(*std::next(it));
            ours.emplace(std::min(a, b), std::max(a, b));
        }
    }

    Cdt cdt;
    std::vector<Cdt::Vertex_handle> handles;
    for (std::size_t i = 0; i < points.size(); ++i) {
        handles.push_back(cdt.insert(K::Point_2(points[i].x, points[i].y)));
        handles.back()->info() = static_cast<int>(i);
    }
    for (const auto &line : lines)
        for (std::size_t k = 1; k < line.size(); ++k)
            cdt.insert_constraint(handles[line[k - 1]], handles[line[k]]);
    std::set<std::pair<int, int>> cgal;
    for (auto edge = cdt.finite_edges_begin(); edge != cdt.finite_edges_end(); ++edge)
        if (cdt.is_constrained(*edge)) {
            const int a = edge->first->vertex(Cdt::cw(edge->second))->info();
            const int b = edge->first->vertex(Cdt::ccw(edge->second))->info();
            cgal.emplace(std::min(a, b), std::max(a, b));
        }
    EXPECT_EQ(ours, cgal);
}

} // namespace
