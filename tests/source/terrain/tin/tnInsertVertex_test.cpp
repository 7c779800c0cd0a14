#include "source/terrain/tin/tnInsertVertex.h"

#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnLocate.h"
#include "source/terrain/tin/tnOptions.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// A TIN emptied and checked at the end of each test.
class Insertion : public ::testing::Test {
  protected:
    void TearDown() override {
        yvd_test::ExpectTinInvariants(tin);
        yvd_test::ClearTin(tin);
        tnOptions() = TinOptions();
        tnBreaklineProtection = false;
    }

    vertexrec *Add(double x, double y) {
        vertexrec *v = nullptr;
        const Pt3d at(x, y, 0);
        vrNewVertex(tin.vertices, v, &tin, false, &at);
        return v;
    }

    // No triangle's circumcircle holds the far corner of a neighbour (random
    // points have no cocircular ties).
    void ExpectLocallyDelaunay() {
        for (trianglerec *t = tin.triangles.head; t; t = t->next)
            for (int e = 0; e < 3; ++e)
                if (trianglerec *n = trGetNeighbour(t, e)) {
                    const int k = (trEdgeIndexOfNeighbour(n, t) + 2) % 3;
                    EXPECT_FALSE(tnIsInCircumcircle(t, n, k))
                        << "edge " << e << " of triangle " << t->id;
                }
    }

    tinrecord tin;
};

} // namespace

TEST_F(Insertion, SplitsGrowTheCountByTheirCase) {
    struct Case {
        double x, y;
        int added;
        bool refused;
    };
    // Two triangles of the square (0, 0)-(2, 2) sharing the diagonal.
    for (const Case c : {Case{1.5, 0.5, 2, false}, Case{1, 1, 2, false}, Case{1, 0, 1, false},
                         Case{2, 2, 0, true}}) {
        yvd_test::ClearTin(tin);
        auto v = yvd_test::AddTinVertices(tin, {{0, 0}, {0, 2}, {2, 2}, {2, 0}});
        auto t = yvd_test::AddTinTriangles(tin, v, {{0, 1, 2}, {0, 2, 3}});
        vertexrec *inserted = reinterpret_cast<vertexrec *>(1);
        vrNewVertex(tin.vertices, inserted, &tin, false, nullptr);
        inserted->x = c.x;
        inserted->y = c.y;
        bool notFound = true;
        trianglerec *holder = tnFindTriangleLinear(tin.triangles, c.x, c.y, notFound);
        ASSERT_FALSE(notFound);
        EXPECT_EQ(
            tnInsertVertexAndOptimize(tin.vertices, tin.triangles, inserted, holder, false, &tin),
            c.refused);
        EXPECT_EQ(tin.triangles.count, 2 + c.added) << c.x << "," << c.y;
        if (c.refused)
            vrUnlinkVertex(tin.vertices, inserted, &tin, false);
        yvd_test::ExpectTinInvariants(tin);
    }
}

TEST_F(Insertion, ACocircularRectangleTakesOneDiagonalWhicheverWayItIsVisited) {
    auto v = yvd_test::AddTinVertices(tin, {{0, 0}, {0, 1}, {2, 1}, {2, 0}});
    struct Visit {
        std::array<int, 3> first, second;
        bool fromFirst;
    };
    std::vector<std::pair<bool, bool>> diagonals;
    for (const Visit visit :
         {Visit{{0, 1, 2}, {0, 2, 3}, true}, Visit{{0, 1, 2}, {0, 2, 3}, false},
          Visit{{0, 1, 3}, {1, 2, 3}, true}, Visit{{0, 1, 3}, {1, 2, 3}, false}}) {
        vrClearTriangleLinks(tin.vertices);
        trDeleteAllTriangles(tin.triangles);
        auto t = yvd_test::AddTinTriangles(tin, v, {visit.first, visit.second});
        bool swapped = false;
        if (visit.fromFirst)
            tnOptimizeEdge(tin.vertices, t[0], t[1], swapped, false, &tin, false);
        else
            tnOptimizeEdge(tin.vertices, t[1], t[0], swapped, false, &tin, false);
        diagonals.emplace_back(vrAreNeighbours(v[0], v[2]), vrAreNeighbours(v[1], v[3]));
    }
    for (const auto &d : diagonals) {
        EXPECT_EQ(d, diagonals.front());
        EXPECT_NE(d.first, d.second);
    }
}

TEST_F(Insertion, AngleOptimisationKeepsRandomInsertionsDelaunay) {
    auto corners = yvd_test::AddTinVertices(tin, {{-100, -100}, {0, 200}, {100, -100}});
    yvd_test::AddTinTriangles(tin, corners, {{0, 1, 2}});
    std::mt19937 random(5);
    std::uniform_real_distribution<double> within(-20, 20);
    for (int i = 0; i < 200; ++i) {
        vertexrec *v = Add(within(random), within(random));
        ASSERT_NE(v, nullptr);
        trianglerec *t = nullptr;
        bool notFound = true;
        tnFindTriangle(tin.triangles, t, v->x, v->y, notFound);
        ASSERT_FALSE(notFound);
        tnInsertVertexAndOptimize(tin.vertices, tin.triangles, v, t, false, &tin);
    }
    EXPECT_EQ(tin.triangles.count, 1 + 2 * 200);
    ExpectLocallyDelaunay();
}

TEST_F(Insertion, AreaOptimisationAndProtectionRefuseSwaps) {
    // A convex quadrilateral whose diagonal the circumcircle test would swap.
    auto v = yvd_test::AddTinVertices(tin, {{0, 0}, {1, 3}, {2, 0}, {1, -0.5}});
    auto t = yvd_test::AddTinTriangles(tin, v, {{0, 1, 3}, {1, 2, 3}});
    bool swapped = false;
    tnOptions().triangleOptimizationType = 0;
    // Equal areas: below the bias of 5.
    tnOptimizeEdge(tin.vertices, t[0], t[1], swapped, false, &tin, false);
    EXPECT_FALSE(swapped);
    tnOptions().triangleOptimizationType = 1;
    tnBreaklineProtection = true;
    t[0]->mark = 1;
    tnOptimizeEdge(tin.vertices, t[0], t[1], swapped, false, &tin, false);
    EXPECT_FALSE(swapped);
    tnBreaklineProtection = false;
    tnOptimizeEdge(tin.vertices, t[0], t[1], swapped, false, &tin, false);
    EXPECT_TRUE(swapped);
    EXPECT_TRUE(vrAreNeighbours(v[0], v[2]));
}

TEST(NonClockwiseTurn, CollinearAndCounterClockwiseTurnsAreRejected) {
    tinrecord tin;
    auto v = yvd_test::AddTinVertices(tin, {{0, 0}, {1, 0}, {2, 0}, {0.5, 0}, {1, 1}, {1, -1}});
    EXPECT_TRUE(vrIsNonClockwiseTurn(v[0], v[1], v[2]));
    EXPECT_FALSE(vrIsNonClockwiseTurn(v[0], v[1], v[3]));
    EXPECT_TRUE(vrIsNonClockwiseTurn(v[0], v[1], v[4]));
    EXPECT_FALSE(vrIsNonClockwiseTurn(v[0], v[1], v[5]));
    vrClearVertices(tin.vertices, &tin);
}
