#include "source/terrain/tin/tnAddVertex.h"

#include "TinToolFixture.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/tin/tnAdjacency.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace {

using tin_tool_test::TinTool;

// The vertex at (x, y), or none.
vertexrec *VertexAt(tinrecord &tin, double x, double y) {
    for (vertexrec *v = tin.vertices.head; v; v = v->next)
        if (v->x == x && v->y == y)
            return v;
    return nullptr;
}

} // namespace

TEST_F(TinTool, AnOutsideVertexJoinsTheBoundaryOnlyWhenAskedAndNotWhileDigitizing) {
    struct Case {
        bool adjust;
        bool digitizing;
        bool joined;
        double z;
    };
    const Case cases[] = {
        {false, false, false, 7},
        {true, false, true, 7},
        {true, true, false, -2},
    };
    for (const Case &k : cases) {
        yvd_test::ClearTin(*tin);
        MakeSquare();
        tnOptions().confirmZ = false;
        tnOptions().extrapolateZOnExterior = false;
        tnOptions().defaultZ = 7;
        tnOptions().adjustBoundaryToIncludeNewVertices = k.adjust;
        tnOptions().digitizingMode = k.digitizing;
        tnOptions().digitizingZ = -2;
        EXPECT_EQ(tnAddVertexAtCursor(At(3, 1)), k.z);
        vertexrec *added = VertexAt(*tin, 3, 1);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->z, k.z);
        EXPECT_EQ(added->activeValue, k.z) << "the elevation dataset holds the new vertex";
        EXPECT_EQ(added->triangles != nullptr, k.joined);
        EXPECT_EQ(tin->triangles.count, k.joined ? 3 : 2);
        EXPECT_EQ(tin->vertices.datasetsBound, 1);
        EXPECT_EQ(tin->vertices.modified, 0);
        yvd_test::ExpectTinInvariants(*tin);
    }
    EXPECT_TRUE(messages.prompts.empty()) << "digitizing and unconfirmed z values ask nothing";
}

TEST_F(TinTool, ZComesFromTheDemWhenOneIsActiveElseFromTheTin) {
    // A 3 x 3 lattice on the plane z = x + y: enough points around each for
    // a gradient fit.
    std::vector<Pt3d> points;
    std::vector<std::array<int, 3>> corners;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            points.emplace_back(col, row, col + row);
            if (row < 2 && col < 2) {
                const int a = row * 3 + col;
                corners.push_back({a, a + 3, a + 4});
                corners.push_back({a, a + 4, a + 1});
            }
        }
    yvd_test::AddTinTriangles(*tin, yvd_test::AddTinVertices(*tin, points), corners);
    tnOptions().confirmZ = false;
    // Inside: the plane z = x + y; outside: the same plane extrapolated.
    EXPECT_DOUBLE_EQ(tnAddVertexAtCursor(At(1.5, 0.5)), 2);
    EXPECT_EQ(tin->triangles.count, 10) << "split inside its triangle";
    EXPECT_NEAR(tnAddVertexAtCursor(At(3, 1)), 4, 1e-4);

    auto dem = zyl::dem::AddDem(
        std::make_shared<zyl::dem::demrecord>(3, 3, 2, 0, 2, 0, 1, 1, "dem", false), false);
    for (auto &cell : dem->cells.Values())
        cell.SetElevation(42);
    zyl::dem::SetActiveDem(dem);
    EXPECT_EQ(tnAddVertexAtCursor(At(0.5, 1.5)), 42) << "the DEM wins inside the TIN";
    tnOptions().defaultZ = 5;
    EXPECT_EQ(tnAddVertexAtCursor(At(-1, 1)), 5) << "off the DEM: the default, not extrapolated";
    zyl::dem::DeleteAllDems();
}

TEST_F(TinTool, TheZPromptCanChangeOrCancelAndAnExistingVertexIsRefused) {
    MakeSquare();
    tnOptions().defaultZ = 3;
    tnOptions().interpolateZOnInterior = false;
    EXPECT_EQ(tnAddVertexAtCursor(At(1.5, 0.5)), 3);
    EXPECT_EQ(tin->vertices.count, 4) << "cancelled";
    EXPECT_EQ(messages.prompts, std::vector<std::string>{"Confirm Z value"});

    messages.numberAnswer = 9;
    EXPECT_EQ(tnAddVertexAtCursor(At(1.5, 0.5)), 9);
    EXPECT_EQ(tin->vertices.count, 5);

    EXPECT_EQ(tnAddVertexAtCursor(At(2, 2)), 3);
    EXPECT_EQ(tin->vertices.count, 5);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Vertex already exists at that location."});

    tnActivateTin(nullptr);
    EXPECT_EQ(tnAddVertexAtCursor(At(5, 5)), 3);
    EXPECT_EQ(messages.beeps, 1);
    tnActivateTin(tin);
}
