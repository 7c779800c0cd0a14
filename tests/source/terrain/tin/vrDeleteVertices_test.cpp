#include "source/terrain/tin/vrDeleteVertices.h"

#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnOptions.h"
#include "source/terrain/tin/vrNeighbourRings.h"
#include "support/CapturedMessages.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

double TotalArea(const tinrecord &tin) {
    double area = 0;
    for (const trianglerec *t = tin.triangles.head; t; t = t->next)
        area += trSignedArea(t);
    return area;
}

// A vertex at the origin with triangles to each consecutive pair of the
// ring, which runs clockwise around it; closed makes the fan go all round.
std::vector<vertexrec *> Fan(tinrecord &tin, const std::vector<Pt3d> &ring, bool closed) {
    std::vector<Pt3d> points{{0, 0, 0}};
    points.insert(points.end(), ring.begin(), ring.end());
    const auto v = yvd_test::AddTinVertices(tin, points);
    std::vector<std::array<int, 3>> corners;
    const int n = static_cast<int>(ring.size());
    for (int i = 1; i < n + (closed ? 1 : 0); ++i)
        corners.push_back({0, i, i % n + 1});
    yvd_test::AddTinTriangles(tin, v, corners);
    return v;
}

// Eight points clockwise from the top, alternately 10 and 4 from the origin.
std::vector<Pt3d> Star() {
    std::vector<Pt3d> ring;
    for (int i = 0; i < 8; ++i) {
        const double angle = std::numbers::pi / 2 - i * std::numbers::pi / 4;
        const double radius = i % 2 == 0 ? 10 : 4;
        ring.emplace_back(radius * std::cos(angle), radius * std::sin(angle), i);
    }
    return ring;
}

class DeletingVertices : public ::testing::Test {
  protected:
    void SetUp() override { tin = tnNewTin(list, false, nullptr); }
    void TearDown() override {
        tnOptions().retriangulateWhenDeleting = true;
        vrHasStreamsOrOutletsHook() = nullptr;
        seClearAllSelections();
        tnDeleteAllTins(list);
    }
    void DeleteSelected(const std::vector<vertexrec *> &vertices) {
        for (vertexrec *v : vertices)
            seToggleSelectedNode(v);
        vrDeleteSelectedVertices(&tin->vertices, &tin->triangles, tin, nullptr);
    }

    TinList list;
    tinrecord *tin = nullptr;
};

} // namespace

TEST_F(DeletingVertices, AnInteriorVertexLeavesNoHole) {
    const auto v = Fan(*tin, Star(), true);
    const double area = TotalArea(*tin);
    DeleteSelected({v[0]});
    EXPECT_EQ(tin->vertices.count, 8);
    EXPECT_EQ(tin->triangles.count, 6);
    EXPECT_NEAR(TotalArea(*tin), area, 1e-9);
    EXPECT_EQ(seCountSelectedNodes(), 0);
    yvd_test::ExpectTinInvariants(*tin);
}

TEST_F(DeletingVertices, ABoundaryChainIsFilledOnlyWithEarsThatHoldNoOtherVertex) {
    // The fan spans most of the way round; the ear across the second and
    // fourth neighbours would cover the fifth.
    const auto v = Fan(*tin, {{0, -10, 0}, {-10, 0, 0}, {0, 10, 0}, {10, 0, 0}, {2, -3, 0}}, false);
    DeleteSelected({v[0]});
    EXPECT_EQ(tin->vertices.count, 5);
    EXPECT_EQ(tin->triangles.count, 3);
    yvd_test::ExpectTinInvariants(*tin);
}

TEST_F(DeletingVertices, WithoutRefillingTheHoleStaysAndBareVerticesJustGo) {
    tnOptions().retriangulateWhenDeleting = false;
    const auto v = Fan(*tin, Star(), true);
    vertexrec *bare = yvd_test::AddTinVertices(*tin, {{50, 50}}).front();
    DeleteSelected({v[1], bare});
    EXPECT_EQ(tin->vertices.count, 8);
    EXPECT_EQ(tin->triangles.count, 6);
    EXPECT_EQ(v[0]->mark, 1);
    yvd_test::ExpectTinInvariants(*tin);
}

TEST_F(DeletingVertices, VerticesHeldByDrainageStayWithAWarning) {
    struct Case {
        bool refill;
        int triangles;
        std::string warning;
    };
    const Case cases[] = {
        {true, 8,
         "Vertices with streams and/or outlets connected were found.  You must delete the "
         "attached streams before deleting these vertices."},
        {false, 6,
         "Vertices with streams and/or outlets connected were found.  The triangles attached to "
         "the vertices were deleted, but the vertices were not.  You must delete the attached "
         "streams before deleting these vertices."},
    };
    for (const Case &c : cases) {
        yvd_test::ClearTin(*tin);
        tnOptions().retriangulateWhenDeleting = c.refill;
        const auto v = Fan(*tin, Star(), true);
        vrHasStreamsOrOutletsHook() = [&](const vertexrec *vertex) { return vertex == v[1]; };
        yvd_test::CapturedMessages messages;
        DeleteSelected({v[1]});
        EXPECT_EQ(tin->vertices.count, 9);
        EXPECT_EQ(tin->triangles.count, c.triangles);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.warning});
        yvd_test::ExpectTinInvariants(*tin);
    }
}

TEST(NeighbourRings, EarClippingEndsOnARingWithoutEarsAndKeepsItsVertices) {
    tinrecord tin;
    // Counter-clockwise: every corner turns the wrong way.
    auto ring = yvd_test::AddTinVertices(tin, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const auto given = ring;
    vrTriangulateRing(ring, tin.triangles, nullptr, &tin);
    EXPECT_EQ(tin.triangles.count, 0);
    EXPECT_EQ(ring, given);

    std::reverse(ring.begin(), ring.end());
    std::vector<trianglerec *> made;
    vrTriangulateRing(ring, tin.triangles, &made, &tin);
    EXPECT_EQ(tin.triangles.count, 2);
    EXPECT_EQ(made.size(), 2u);
    EXPECT_EQ(ring.size(), 4u);
    yvd_test::ExpectTinInvariants(tin);
    yvd_test::ClearTin(tin);
}
