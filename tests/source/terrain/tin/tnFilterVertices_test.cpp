#include "source/terrain/tin/tnFilterVertices.h"

#include "TinToolFixture.h"
#include "source/display/seSelectionLists.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using tin_tool_test::TinTool;

class FilteringVertices : public TinTool {
  protected:
    void MakeLattice(int n, const std::function<double(int, int)> &z) {
        lattice = yvd_test::AddTinLattice(*tin, n, z);
    }
    bool Holds(const vertexrec *wanted) const {
        for (const vertexrec *v = tin->vertices.head; v; v = v->next)
            if (v == wanted)
                return true;
        return false;
    }
    std::vector<vertexrec *> lattice;
};

TEST_F(FilteringVertices, RefusalsLeaveTheTinAsItWas) {
    struct Case {
        std::string name;
        std::vector<Pt3d> points;
        std::vector<std::array<int, 3>> triangles;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no vertices", {}, {}, "There are no points to filter."},
        {"three vertices",
         {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}},
         {{0, 1, 2}},
         "There must be at least 4 points to filter."},
        {"no triangles",
         {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}},
         {},
         "There are no triangles. Unable to filter."},
        // Two triangles meeting at one corner: the boundary passes it twice.
        {"touching loops",
         {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {2, 2, 0}},
         {{0, 1, 2}, {2, 4, 3}},
         "At least two boundaries share one point (there is a hole near the boundary). Unable "
         "to filter."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto made = yvd_test::AddTinVertices(*tin, c.points);
        yvd_test::AddTinTriangles(*tin, made, c.triangles);
        messages.shown.clear();
        EXPECT_FALSE(tnFilterVertices(tin));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].first, gnMessageError);
        EXPECT_EQ(messages.shown[0].second, c.message);
        EXPECT_EQ(tin->vertices.count, static_cast<int>(c.points.size()));
        EXPECT_EQ(tin->triangles.count, static_cast<int>(c.triangles.size()));
        yvd_test::ClearTin(*tin);
    }
}

TEST_F(FilteringVertices, APlaneThinsToItsCornersAndASecondRunDeletesNothing) {
    MakeLattice(5, [](int i, int j) { return 0.5 * i + 2.0 * j; });
    const std::vector<vertexrec *> corners = {lattice[0], lattice[4], lattice[20], lattice[24]};

    EXPECT_TRUE(tnFilterVertices(tin));
    EXPECT_EQ(messages.Texts().back(), "21 points of 25 were deleted.");
    EXPECT_EQ(tin->vertices.count, 4);
    EXPECT_EQ(tin->triangles.count, 2);
    for (const vertexrec *corner : corners)
        EXPECT_TRUE(Holds(corner));
    yvd_test::ExpectTinInvariants(*tin);

    EXPECT_TRUE(tnFilterVertices(tin));
    EXPECT_EQ(messages.Texts().back(), "No points were deleted.");
    EXPECT_EQ(tin->vertices.count, 4);
}

TEST_F(FilteringVertices, APeakStaysBelowItsAngleAndGoesAboveIt) {
    struct Case {
        double angle;
        bool peakKept;
    };
    // The triangles around the peak of height 0.2 lean by 11 to 16 degrees;
    // the straight edges between the corners go even at an angle of 0.
    for (const Case c : {Case{0, true}, Case{5, true}, Case{45, false}}) {
        SCOPED_TRACE(c.angle);
        MakeLattice(3, [](int i, int j) { return i == 1 && j == 1 ? 0.2 : 0.0; });
        tnOptions().maxFilterAngle = c.angle;
        EXPECT_TRUE(tnFilterVertices(tin));
        EXPECT_EQ(Holds(lattice[4]), c.peakKept);
        EXPECT_EQ(tin->vertices.count, c.peakKept ? 5 : 4);
        yvd_test::ExpectTinInvariants(*tin);
        yvd_test::ClearTin(*tin);
    }
}

TEST_F(FilteringVertices, OnlySelectedVerticesAreCandidatesAndStaySelected) {
    MakeLattice(5, [](int i, int j) { return 0.5 * i + 2.0 * j; });
    // Along the boundary the turn is taken between candidates: of the three
    // on the edge x = 0 only the middle one lies between two others.
    const std::vector<vertexrec *> chosen = {lattice[1], lattice[2], lattice[3], lattice[6]};
    for (vertexrec *v : chosen)
        seToggleSelectedNode(v);

    EXPECT_TRUE(tnFilterVertices(tin));
    EXPECT_EQ(messages.Texts().back(), "2 points of 4 selected were deleted.");
    EXPECT_FALSE(Holds(lattice[2]));
    EXPECT_FALSE(Holds(lattice[6]));
    EXPECT_EQ(tin->vertices.count, 23);
    ASSERT_EQ(seCountSelectedNodes(), 2);
    EXPECT_EQ(seSelectedNode(0), lattice[1]);
    EXPECT_EQ(seSelectedNode(1), lattice[3]);
}

TEST_F(FilteringVertices, AVertexWithoutTrianglesIsAlwaysDeleted) {
    MakeLattice(3, [](int i, int j) { return i == 1 && j == 1 ? 5.0 : 0.0; });
    vertexrec *bare = yvd_test::AddTinVertices(*tin, {{10, 10, 50}}).front();
    tnOptions().maxFilterAngle = 0;
    seToggleSelectedNode(bare);

    EXPECT_TRUE(tnFilterVertices(tin));
    EXPECT_EQ(messages.Texts().back(), "One point of 1 selected was deleted.");
    EXPECT_FALSE(Holds(bare));
    EXPECT_EQ(tin->vertices.count, 9);
}

TEST(FilterTurnCosine, SnapsNearlyStraightTurnsAndUsesActiveValues) {
    vertexrec q{}, p{}, r{};
    q.x = 0;
    p.x = 1;
    r.x = 2;
    r.y = 1e-3;
    EXPECT_EQ(vrTurnCosine(&q, &p, &r), 1);
    r.y = 1;
    EXPECT_NEAR(vrTurnCosine(&q, &p, &r), std::sqrt(0.5), 1e-12);
    // The stored z plays no part; the active value bends the run upwards.
    r.y = 0;
    r.z = 100;
    r.activeValue = 1;
    EXPECT_NEAR(vrTurnCosine(&q, &p, &r), std::sqrt(0.5), 1e-12);
    EXPECT_EQ(vrTurnCosine(&q, &p, &q), -1);
}

} // namespace
