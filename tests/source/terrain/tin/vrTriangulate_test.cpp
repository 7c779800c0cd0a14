#include "source/terrain/tin/vrTriangulate.h"

#include "shared/datasets/functionrec.h"
#include "shared/general/gen_messages.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/CapturedMessages.h"
#include "support/TinFixtures.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace {

using CornerSet = std::array<int, 3>;

CornerSet SortedCorners(int a, int b, int c) {
    CornerSet corners{a, b, c};
    std::sort(corners.begin(), corners.end());
    return corners;
}

std::set<CornerSet> CgalDelaunay(const std::vector<Pt3d> &points) {
    using K = CGAL::Exact_predicates_inexact_constructions_kernel;
    using Vb = CGAL::Triangulation_vertex_base_with_info_2<int, K>;
    using Tds = CGAL::Triangulation_data_structure_2<Vb>;
    using Delaunay = CGAL::Delaunay_triangulation_2<K, Tds>;
    std::vector<std::pair<K::Point_2, int>> input;
    for (std::size_t i = 0; i < points.size(); ++i)
        input.emplace_back(K::Point_2(points[i].x, points[i].y), static_cast<int>(i));
    Delaunay delaunay(input.begin(), input.end());
    std::set<CornerSet> triangles;
    for (auto f = delaunay.finite_faces_begin(); f != delaunay.finite_faces_end(); ++f)
        triangles.insert(
            SortedCorners(f->vertex(0)->info(), f->vertex(1)->info(), f->vertex(2)->info()));
    return triangles;
}

// The TIN's triangles by the indices of the points their corners were made
// from.
std::set<CornerSet> TinTriangles(const tinrecord &tin, const std::vector<vertexrec *> &made) {
    std::map<const vertexrec *, int> index;
    for (std::size_t i = 0; i < made.size(); ++i)
        index[made[i]] = static_cast<int>(i);
    std::set<CornerSet> triangles;
    for (const trianglerec *t = tin.triangles.head; t; t = t->next)
        triangles.insert(
            SortedCorners(index.at(t->corner0), index.at(t->corner1), index.at(t->corner2)));
    return triangles;
}

class Triangulating : public ::testing::Test {
  protected:
    void SetUp() override { tin = tnNewTin(list, false, nullptr); }
    void TearDown() override {
        seClearAllSelections();
        tnDeleteAllTins(list);
    }

    TinList list;
    tinrecord *tin = nullptr;
};

} // namespace

TEST_F(Triangulating, WithoutATinTheTrianglesAreCgalsDelaunayTriangles) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coordinate(0, 1000);
    std::vector<Pt3d> points;
    for (int i = 0; i < 500; ++i)
        points.emplace_back(coordinate(random), coordinate(random), coordinate(random));
    const auto made = yvd_test::AddTinVertices(*tin, points);
    ASSERT_TRUE(vrTriangulate(tin->vertices, tin->triangles, false, nullptr));
    EXPECT_EQ(TinTriangles(*tin, made), CgalDelaunay(points));
    yvd_test::ExpectTinInvariants(*tin);
    std::vector<int> ids;
    for (const vertexrec *v = tin->vertices.head; v; v = v->next)
        ids.push_back(v->id);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids.back(), 500);
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST_F(Triangulating, ALongThinBoundaryTriangleGoesByTheRatioOfItsEdges) {
    struct Case {
        double toLeft, toRight; // edges from the apex to the base's ends
        bool removed;
    };
    // Base 10 long; 10 / 10.3 is about 0.971, 10 / 11 about 0.909.
    for (const Case c : {Case{5.2, 5.1, true}, Case{6, 5, false}}) {
        yvd_test::ClearTin(*tin);
        const double x = (100 + c.toLeft * c.toLeft - c.toRight * c.toRight) / 20;
        const double h = std::sqrt(c.toLeft * c.toLeft - x * x);
        const auto v = yvd_test::AddTinVertices(
            *tin, {{0, 0, 1}, {10, 0, 2}, {x, h, 3}, {0, 8, 4}, {10, 8, 5}});
        ASSERT_TRUE(vrTriangulate(tin->vertices, tin->triangles, false, tin));
        EXPECT_EQ(tin->triangles.count, c.removed ? 3 : 4) << c.toLeft;
        EXPECT_EQ(vrShareTriangle(v[0], v[1]), !c.removed) << c.toLeft;
        EXPECT_EQ(seCountSelectedTriangles(), 0);
        EXPECT_EQ(tin->vertices.modified, 0);
        yvd_test::ExpectTinInvariants(*tin);
    }
}

TEST_F(Triangulating, RefusalsLeaveNoTrianglesOrTheOldOnes) {
    yvd_test::CapturedMessages cancel(false);
    yvd_test::AddTinVertices(*tin, {{0, 0}, {1, 0}});
    EXPECT_FALSE(vrTriangulate(tin->vertices, tin->triangles, true, tin));
    EXPECT_EQ(tin->triangles.count, 0);
    // No triangles yet: nothing is asked.
    EXPECT_TRUE(cancel.asked.empty());

    yvd_test::AddTinVertices(*tin, {{0, 1}});
    ASSERT_TRUE(vrTriangulate(tin->vertices, tin->triangles, true, tin));
    ASSERT_EQ(tin->triangles.count, 1);
    const trianglerec *old = tin->triangles.head;
    EXPECT_FALSE(tnRetriangulate(tin, true));
    EXPECT_EQ(cancel.asked,
              std::vector<std::string>{"Retriangulating will delete existing triangles"});
    EXPECT_EQ(tin->triangles.head, old);
    EXPECT_TRUE(tnRetriangulate(nullptr, true));
}

TEST_F(Triangulating, DuplicatesWithinOneThousandthGoAndTheElevationsFollow) {
    const auto v = yvd_test::AddTinVertices(
        *tin, {{0, 0, 1}, {4, 0, 2}, {0, 4, 3}, {4, 4, 4}, {4.0005, 4, 4.0005}, {2, 2.001, 9}});
    ASSERT_TRUE(vrTriangulate(tin->vertices, tin->triangles, false, tin));
    EXPECT_EQ(tin->vertices.count, 5);
    EXPECT_EQ(tin->triangles.count, 4);
    functionrec *elevation = tin->vertices.scalarDatasets.GetDisplayedFunction();
    ASSERT_NE(elevation, nullptr);
    std::vector<float> values;
    std::vector<unsigned char> flags;
    ASSERT_TRUE(elevation->GetValues(0, values, flags, &tin->vertices.count, &tin->vertices.count));
    for (const vertexrec *p = tin->vertices.head; p; p = p->next)
        EXPECT_EQ(values.at(static_cast<std::size_t>(p->id - 1)), static_cast<float>(p->z));
    yvd_test::ExpectTinInvariants(*tin);
}

TEST_F(Triangulating, BareVerticesAskWhetherToRetriangulate) {
    yvd_test::AddTinVertices(*tin, {{0, 0}, {1, 0}, {0, 1}});
    struct Case {
        int answer;
        bool result;
        int triangles;
    };
    for (const Case c : {Case{-1, false, 0}, Case{0, true, 0}, Case{1, true, 1}}) {
        std::vector<std::string> asked;
        gnGetMessageHooks().askYesNoCancel = [&](const std::string &question) {
            asked.push_back(question);
            return c.answer;
        };
        EXPECT_EQ(tnCheckVerticesWithoutTriangles(tin), c.result) << c.answer;
        EXPECT_EQ(tin->triangles.count, c.triangles) << c.answer;
        EXPECT_EQ(asked.size(), 1u);
    }
    // Every vertex has a triangle now: nothing to ask.
    gnGetMessageHooks().askYesNoCancel = [](const std::string &) {
        ADD_FAILURE() << "asked";
        return -1;
    };
    EXPECT_TRUE(tnCheckVerticesWithoutTriangles(tin));
    gnGetMessageHooks().askYesNoCancel = nullptr;
}
