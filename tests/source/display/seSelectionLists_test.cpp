#include "source/Hydrology/HydroTree.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/trianglelist.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

class SelectionLists : public ::testing::Test {
  protected:
    void SetUp() override { seClearAllSelections(); }
    void TearDown() override { seClearAllSelections(); }

    std::array<vertexrec, 3> vertices{};
    std::array<trianglerec, 3> triangles{};
    DrainageUnit basinRecord;
    Terminus outletRecord;
    DrainageUnit *basin = &basinRecord;
    Terminus *outlet = &outletRecord;
};

TEST_F(SelectionLists, AVertexToggledTwiceLeavesAsItWasWithRemovalAndStaysOnceWithout) {
    seToggleSelectedNode(&vertices[0], true);
    g_allverticesselected = 1;
    seToggleSelectedNode(&vertices[1], true);
    seToggleSelectedNode(&vertices[1], true);
    EXPECT_EQ(seGetSelectedNodeList(), std::vector<vertexrec *>{&vertices[0]});
    EXPECT_EQ(g_allverticesselected, 0) << "a vertex left the list";

    seToggleSelectedNode(&vertices[2], false);
    seToggleSelectedNode(&vertices[2], false);
    EXPECT_EQ(seGetSelectedNodeList(), (std::vector<vertexrec *>{&vertices[0], &vertices[2]}));
}

TEST_F(SelectionLists, ATriangleLeavesOnlyWhenTheRemoveFlagIsExactlyOne) {
    seToggleSelectedTriangle(&triangles[0], 0);
    g_alltrianglesselected = 1;
    seToggleSelectedTriangle(&triangles[0], 2);
    EXPECT_EQ(seCountSelectedTriangles(), 1);
    EXPECT_EQ(g_alltrianglesselected, 1);
    seToggleSelectedTriangle(&triangles[0], 1);
    EXPECT_EQ(seCountSelectedTriangles(), 0);
    EXPECT_EQ(g_alltrianglesselected, 0);
}

TEST_F(SelectionLists, RemovingTheHeadMakesTheSecondTheHeadAndTheOnlyNodeEmptiesTheList) {
    for (trianglerec &t : triangles)
        seToggleSelectedTriangle(&t, 0);
    seToggleSelectedTriangle(&triangles[0], 1);
    EXPECT_EQ(seSelectedTriangle(0), &triangles[1]);
    seToggleSelectedTriangle(&triangles[1], 1);
    seToggleSelectedTriangle(&triangles[2], 1);
    EXPECT_EQ(seCountSelectedTriangles(), 0);
}

TEST_F(SelectionLists, AnEmptyArgumentAsksWhetherAnyBasinOrOutletIsSelected) {
    EXPECT_FALSE(seIsBasinSelected(nullptr));
    seToggleSelectedBasin(basin, true);
    EXPECT_TRUE(seIsBasinSelected(nullptr));
    EXPECT_TRUE(seIsBasinSelected(basin));
    EXPECT_FALSE(seIsOutletSelected(nullptr));
}

TEST_F(SelectionLists, HydrographEntriesHoldOneKeyAndQuietClearingMarksNoRedraw) {
    seToggleGsshaHydrograph(4, true);
    seToggleBasinHydrograph(basin, true);
    seToggleOutletHydrograph(outlet, true, true);
    seToggleOutletHydrograph(outlet, false, true);
    ASSERT_EQ(seCountSelectedHydrographs(), 4) << "the two outlet keys are two entries";
    EXPECT_EQ(g_selhydrographlist[0].gsshaIndex, 4);
    EXPECT_EQ(g_selhydrographlist[1].basin, basin);
    EXPECT_EQ(g_selhydrographlist[1].gsshaIndex, -1);
    EXPECT_EQ(g_selhydrographlist[2].outlet2, outlet);
    EXPECT_EQ(g_selhydrographlist[2].outlet1, nullptr);
    seToggleBasinHydrograph(basin, false);
    EXPECT_EQ(seCountSelectedHydrographs(), 4) << "listed, removal not allowed";

    dpTakeRedrawNeeded();
    seClearSelectedHydrographs(true);
    EXPECT_EQ(seCountSelectedHydrographs(), 0);
    EXPECT_FALSE(dpTakeRedrawNeeded());
    seToggleGsshaHydrograph(1, true);
    seClearSelectedHydrographs(false);
    EXPECT_TRUE(dpTakeRedrawNeeded());
}

TEST_F(SelectionLists, VertexStringsOpenAtTheHeadGrowAtTheTailAndCloseOnTheirLastVertex) {
    seAddStringVertex(&vertices[0], false);
    seAddStringVertex(&vertices[1], false);
    seAddStringVertex(&vertices[1], true);
    EXPECT_FALSE(seIsStringOpen());
    seAddStringVertex(&vertices[1], true);
    EXPECT_TRUE(seIsStringOpen()) << "a double click with no string open starts one";
    seAddStringVertex(&vertices[2], true);
    EXPECT_EQ(seGetOpenStringEnd(), &vertices[2]) << "a double click elsewhere appends";

    ASSERT_EQ(seVertexStrings().size(), 2u);
    EXPECT_EQ(seVertexStrings()[0], (std::list<vertexrec *>{&vertices[1], &vertices[2]}));
    EXPECT_EQ(seVertexStrings()[1], (std::list<vertexrec *>{&vertices[0], &vertices[1]}));
    seClearVertexStrings();
    EXPECT_TRUE(seVertexStrings().empty());
    EXPECT_FALSE(seIsStringOpen());
    EXPECT_EQ(seGetOpenStringEnd(), nullptr);
}

TEST_F(SelectionLists, ClearingEverythingEmptiesEveryListAndBothFlags) {
    seToggleSelectedNode(&vertices[0]);
    seToggleSelectedTriangle(&triangles[0], 0);
    // Diversions are only ever listed by address here.
    seToggleSelectedItem(reinterpret_cast<diversionrec *>(&vertices[1]), true);
    seToggleSelectedOutlet(outlet, true);
    seAddStringVertex(&vertices[0], false);
    g_allverticesselected = g_alltrianglesselected = 1;
    seClearAllSelections(true);
    EXPECT_EQ(seCountSelectedNodes() + seCountSelectedTriangles() + seCountSelectedDiversions() +
                  seCountSelectedOutlets(),
              0);
    EXPECT_TRUE(seVertexStrings().empty());
    EXPECT_EQ(g_allverticesselected + g_alltrianglesselected, 0);
}

} // namespace
