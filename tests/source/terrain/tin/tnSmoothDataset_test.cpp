#include "source/terrain/tin/tnSmoothDataset.h"

#include "TinToolFixture.h"
#include "shared/datasets/functionrec.h"
#include "source/terrain/tin/tnLocate.h"
#include "source/terrain/tin/vrPointHash.h"
#include "source/terrain/tin/vrVertexDatasets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using tin_tool_test::TinTool;

class SmoothingDatasets : public TinTool {
  protected:
    // The dataset copy lives below the TIN's item.
    void SetUp() override {
        TinTool::SetUp();
        tnDeleteAllTins(tnTinList());
        tin = tnNewTin(tnTinList(), true, nullptr);
        tnSetActiveTin(tin, tnTinList());
    }
    // The lattice with its heights as the active dataset.
    std::vector<vertexrec *> MakeLattice(int n, const std::function<double(int, int)> &z) {
        auto lattice = yvd_test::AddTinLattice(*tin, n, z);
        vrBuildVertexElevationFunction(tin->vertices, tin->vertices.scalarDatasets, tin, nullptr);
        return lattice;
    }
    // The values the active dataset holds now.
    void ReloadValues() { vrLoadActiveValues(tin->vertices); }
};

TEST_F(SmoothingDatasets, DetachedVerticesStopItAfterTheRename) {
    MakeLattice(3, [](int i, int j) { return i + j; });
    vertexrec *detached = nullptr;
    const Pt3d away(10, 10, 0);
    vrNewVertex(tin->vertices, detached, tin, false, &away);
    vrBuildVertexElevationFunction(tin->vertices, tin->vertices.scalarDatasets, tin, nullptr);
    functionrec *source = tin->vertices.scalarDatasets.GetActiveFunction();
    const std::string name(source->GetName().GetString());

    tnSmoothActiveDataset();

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].second, "Cannot filter a TIN when detatched vertices exist");
    EXPECT_EQ(std::string(source->GetName().GetString()), name + "_orig");
    functionrec *active = tin->vertices.scalarDatasets.GetActiveFunction();
    ASSERT_NE(active, source);
    EXPECT_EQ(std::string(active->GetName().GetString()), name);
}

TEST_F(SmoothingDatasets, AFlatHollowHasItsCentreLoweredAndLocked) {
    // A 3 x 3 flat at 0 inside a ring at 1 (or, in the second case, a ring
    // partly at -1, which leaves the flat alone).
    struct Case {
        double otherSide;
        double centre;
    };
    for (const Case &c : {Case{1, -0.4}, Case{-1, 0}}) {
        SCOPED_TRACE(c.otherSide);
        const auto lattice = MakeLattice(5, [&](int i, int j) {
            if (i == 0 || j == 0 || i == 4 || j == 4)
                return i == 4 ? c.otherSide : 1.0;
            return 0.0;
        });
        vertexrec *centre = lattice[2 * 5 + 2];
        tnSmoothActiveDataset();
        EXPECT_DOUBLE_EQ(centre->z, c.centre);
        EXPECT_EQ(centre->locked != 0, c.centre != 0);
        yvd_test::ExpectTinInvariants(*tin);
        yvd_test::ClearTin(*tin);
    }
}

TEST_F(SmoothingDatasets, ValuesMoveAtMostFourTenthsAndLockedOnesStay) {
    // A deep hole at the centre of a plane: its neighbours' mean lies far
    // above it, so it rises by 0.4 only; locked, it keeps its value.
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        const auto lattice = MakeLattice(
            5, [](int i, int j) { return i == 2 && j == 2 ? -10.0 : 0.1 * i + 0.2 * j; });
        vertexrec *hole = lattice[2 * 5 + 2];
        hole->locked = locked;
        tnSmoothActiveDataset();
        ReloadValues();
        EXPECT_NEAR(hole->activeValue, locked ? -10 : -9.6, 1e-6);
        for (const vertexrec *v = tin->vertices.head; v; v = v->next)
            if (v != hole) {
                EXPECT_LE(std::abs(v->activeValue - (0.1 * v->x + 0.2 * v->y)), 0.4 + 1e-6);
            }
        yvd_test::ClearTin(*tin);
    }
}

TEST_F(SmoothingDatasets, ALakeSizedFlatSpreadsWithoutDeepRecursion) {
    // Everything but one edge row is one flat, about 80 000 triangles.
    {
        vrPointHashScope hash(tin->vertices);
        yvd_test::AddTinLattice(*tin, 200, [](int i, int) { return i == 0 ? 1.0 : 0.0; });
    }
    tnSmoothingState state;
    vrInitSmoothingRecords(tin->vertices, state);
    tnRaiseFlatAreas(tin->triangles, state);
    for (const trianglerec *t = tin->triangles.head; t; t = t->next)
        if (trIsFlat(t)) {
            ASSERT_EQ(t->mark, 1);
        }
    // Marks and heights are all that changed, and the pairwise overlap check
    // of the invariants is too slow at this size.
    yvd_test::ClearTin(*tin);
}

TEST_F(SmoothingDatasets, WithoutVerticesOrTinItSaysSo) {
    tnSmoothActiveDataset();
    tnDeleteAllTins(tnTinList());
    tin = nullptr;
    tnSmoothActiveDataset();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].second, "No TIN vertices exist for smoothing.");
    EXPECT_EQ(messages.shown[1].second, "No TIN exists.");
}

} // namespace
