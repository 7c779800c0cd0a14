#include "source/terrain/tin/tnRefineFlatTriangles.h"

#include "TinToolFixture.h"
#include "source/scatter/inInterpolation.h"
#include "source/terrain/tin/tnLocate.h"
#include "zylng/geometry/geoms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using tin_tool_test::TinTool;

class RefineFlatTriangles : public TinTool {
  protected:
    void SetUp() override {
        TinTool::SetUp();
        inSettings() = {};
        inSettings().method = 3;
        inSettings().variant = 2;
    }
    void TearDown() override {
        EXPECT_EQ(inSettings().method, 3);
        EXPECT_EQ(inSettings().variant, 2);
        EXPECT_TRUE(inSettings().allVertices);
        inSettings() = {};
        TinTool::TearDown();
    }
    // A 6 x 6 lattice rising away from a flat top of 3 x 3 cells at 10.
    void Plateau() {
        yvd_test::AddTinLattice(*tin, 6, [](int i, int j) {
            const double di = std::max(std::abs(i - 2.5) - 1.5, 0.0);
            const double dj = std::max(std::abs(j - 2.5) - 1.5, 0.0);
            return 10 + di * di + 2 * dj * dj;
        });
    }
    std::vector<const vertexrec *> Vertices() const {
        std::vector<const vertexrec *> all;
        for (const vertexrec *v = tin->vertices.head; v; v = v->next)
            all.push_back(v);
        return all;
    }
};

TEST_F(RefineFlatTriangles, FlatTrianglesEndWithinTheToleranceOfTheSurface) {
    Plateau();
    const auto before = Vertices();
    int flatBefore = 0;
    for (const trianglerec *t = tin->triangles.head; t; t = t->next)
        flatBefore += trIsFlat(t);
    ASSERT_EQ(flatBefore, 18);

    tnRefineFlatTriangles();

    yvd_test::ExpectTinInvariants(*tin);
    const std::set<const vertexrec *> original(before.begin(), before.end());
    int added = 0;
    for (const vertexrec *v : Vertices()) {
        if (original.count(v)) {
            EXPECT_EQ(v->locked, 1);
        } else {
            ++added;
            EXPECT_EQ(v->locked, 0) << "an added vertex is no data point";
        }
    }
    EXPECT_GT(added, 0);
    EXPECT_EQ(tin->vertices.count, 36 + added);
    // The surface again, through the original vertices only.
    inSettings().allVertices = false;
    ASSERT_TRUE(inComputeQuadraticsUsingLeastSquares(tin->vertices, 16));
    for (trianglerec *t = tin->triangles.head; t; t = t->next) {
        if (!trIsFlat(t))
            continue;
        double deviation = 0, x = 0, y = 0, z = 0;
        int edge = 0;
        trComputeDeviation(t, deviation, x, y, z, edge);
        EXPECT_LT(deviation, gmZTol()) << "flat triangle " << t->id;
    }
    inSettings().allVertices = true;
}

TEST_F(RefineFlatTriangles, ATinWithoutFlatTrianglesOnlyGetsItsVerticesLocked) {
    MakeSquare();
    square[1]->activeValue = 99;
    tnRefineFlatTriangles();
    EXPECT_EQ(tin->vertices.count, 4);
    EXPECT_EQ(tin->triangles.count, 2);
    for (const vertexrec *v : square) {
        EXPECT_EQ(v->locked, 1);
        EXPECT_EQ(v->activeValue, v->z);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RefineFlatTriangles, RefusesLocalSearchWithDetachedVerticesAndATinWithoutTriangles) {
    MakeSquare();
    yvd_test::AddTinVertices(*tin, {{5, 5, 5}});
    inSettings().searchSetting = 1;
    tnRefineFlatTriangles();
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Can't use local search method when detatched nodes exist"});
    EXPECT_EQ(tin->triangles.count, 2);
    EXPECT_EQ(tin->vertices.head->locked, 1);

    yvd_test::ClearTin(*tin);
    square.clear();
    yvd_test::AddTinVertices(*tin, {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}});
    inSettings().searchSetting = 0;
    messages.shown.clear();
    tnRefineFlatTriangles();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"you must have a valid triangulation."});
    EXPECT_EQ(tin->vertices.count, 3);
}

TEST_F(RefineFlatTriangles, TheRecordedTrianglesStayAtTheFrontInDescendingOrder) {
    yvd_test::AddTinLattice(*tin, 3, [](int, int) { return 0; });
    tnRefinementState state{*tin, {}, nullptr};
    std::vector<trianglerec *> list;
    for (trianglerec *t = tin->triangles.head; t; t = t->next)
        list.push_back(t);
    state.tail = list.back();
    // The first three get 1, 2 and 3 and move forward; a fourth of 2 does
    // not pass the equal one; the 3 dropped to 0.5 moves back behind them.
    const double deviations[] = {1, 2, 3, 2};
    for (std::size_t k = 0; k < 4; ++k) {
        state.records[list[k]].maxDeviation = deviations[k];
        trResortByDeviation(list[k], state);
    }
    state.records[list[2]].maxDeviation = 0.5;
    trResortByDeviation(list[2], state);
    std::vector<trianglerec *> order;
    for (trianglerec *t = tin->triangles.head; t; t = t->next) {
        if (t->next) {
            EXPECT_EQ(t->next->prev, t);
        }
        order.push_back(t);
    }
    EXPECT_EQ(order, (std::vector<trianglerec *>{list[1], list[3], list[0], list[2], list[4],
                                                 list[5], list[6], list[7]}));
    EXPECT_EQ(state.tail, list[7]);
    EXPECT_EQ(tin->triangles.head->prev, nullptr);
}

TEST(RefinementSliver, ALongBoundaryEdgeMakesASliver) {
    tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
    // Clockwise: (0, 0), (10, h), (20, 0); edge 2 runs from (20, 0) to (0, 0).
    struct Case {
        double height;
        bool sliver;
    };
    for (const Case &c : {Case{0.1, true}, Case{1, true}, Case{3, false}, Case{10, false}}) {
        const auto v = yvd_test::AddTinVertices(*tin, {{0, 0, 0}, {10, c.height, 0}, {20, 0, 0}});
        const auto t = yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}});
        EXPECT_EQ(trIsBoundarySliver(t[0], 2), c.sliver) << c.height;
        EXPECT_FALSE(trIsBoundarySliver(t[0], 0)) << c.height;
        yvd_test::ClearTin(*tin);
    }
    tnDeleteAllTins(tnTinList());
}

TEST_F(RefineFlatTriangles, ASliverRecordsItsWorstPointOnItsBoundaryEdge) {
    // A flat sliver below a ridge: the surface bulges over all of it.
    const auto v = yvd_test::AddTinVertices(
        *tin, {{0, 0, 0}, {10, 0.5, 0}, {20, 0, 0}, {10, 5, 4}, {-5, 3, 2}, {25, 3, 2}});
    yvd_test::AddTinTriangles(*tin, v, {{0, 3, 1}, {1, 3, 2}, {0, 1, 2}, {0, 4, 3}, {3, 5, 2}});
    trianglerec *sliver = nullptr;
    for (trianglerec *t = tin->triangles.head; t; t = t->next)
        if (t->corner0 == v[0] && t->corner1 == v[1])
            sliver = t;
    ASSERT_NE(sliver, nullptr);
    ASSERT_TRUE(trIsBoundarySliver(sliver, 2));
    inSettings().allVertices = false;
    for (vertexrec *vertex : v) {
        vertex->locked = 1;
        vertex->activeValue = vertex->z;
    }
    ASSERT_TRUE(inComputeQuadraticsUsingLeastSquares(tin->vertices, 16));
    double deviation = 0, x = 0, y = 0, z = 0;
    int edge = 0;
    trComputeDeviation(sliver, deviation, x, y, z, edge);
    inSettings().allVertices = true;
    EXPECT_GT(deviation, 0);
    EXPECT_EQ(edge, 2);
    EXPECT_EQ(y, 0);
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 20);
}

} // namespace
