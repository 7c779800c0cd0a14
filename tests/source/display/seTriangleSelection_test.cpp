#include "shared/view/vwProjectionKind.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seDragSelectionBox.h"
#include "source/display/seSelectionLists.h"
#include "source/display/seTriangleSelection.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnOptions.h"
#include "support/CapturedMessages.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// An active TIN in a plan view of 10 pixels per world unit.
class TriangleSelection : public ::testing::Test {
  protected:
    void SetUp() override {
        seClearAllSelections();
        tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetActiveTin(tin, tnTinList());
        vwCurrentView().scaleX = vwCurrentView().scaleY = 10;
    }
    void TearDown() override {
        seClearAllSelections();
        tnDeleteAllTins(tnTinList());
        vwCurrentView() = {};
        vwSetProjectionKindProvider(nullptr);
        seDragSelectionBoxHook() = nullptr;
        seTrackSelectionLineHook() = nullptr;
        tnOptions() = {};
    }
    std::vector<trianglerec *> Selected() const { return g_seltrianglelist.Items(); }
    // The triangles in TIN list order.
    std::vector<trianglerec *> InTinOrder() const {
        std::vector<trianglerec *> all;
        for (trianglerec *t = tin->triangles.head; t; t = t->next)
            all.push_back(t);
        return all;
    }
    void DragBoxTo(Pt2i end) {
        seDragSelectionBoxHook() = [end](const Pt2i &, Pt2i &, Pt2i &second) { second = end; };
    }

    yvd_test::CapturedMessages messages;
    tinrecord *tin = nullptr;
};

// The apex above the middle of a base of 10 that makes the base `ratio`
// times the sum of the two other edges.
Pt3d ApexFor(double ratio) {
    const double side = 10 / (2 * ratio);
    return Pt3d(5, std::sqrt(side * side - 25), 0);
}

TEST_F(TriangleSelection, ThinMeansTheLongestEdgeAtLeastTheRatioOfTheOtherTwo) {
    const auto v = yvd_test::AddTinVertices(*tin, {{0, 0, 0},
                                                   {10, 0, 0},
                                                   ApexFor(0.98),
                                                   {20, 0, 0},
                                                   {30, 0, 0},
                                                   {25, 5 * std::sqrt(3.0), 0}});
    const auto t = yvd_test::AddTinTriangles(*tin, v, {{0, 2, 1}, {3, 5, 4}});
    seSelectThinTriangles(*tin);
    EXPECT_EQ(Selected(), std::vector<trianglerec *>{t[0]}) << "the equilateral one is 0.5";

    seClearSelectedTriangles();
    tnOptions().minLengthRatio = 0.99;
    seSelectThinTriangles(*tin);
    EXPECT_TRUE(Selected().empty());
}

TEST_F(TriangleSelection, TheBoundarySelectionSpreadsOnlyIntoNeighboursThinAlongTheSharedEdge) {
    // A sliver on the base A B with apex C; beyond C A a fat neighbour, and
    // beyond B C a sliver along B C.
    const Pt3d c = ApexFor(0.98);
    const Pt3d middle((10 + c.x) / 2, c.y / 2, 0);
    const auto v = yvd_test::AddTinVertices(
        *tin, {{0, 0, 0}, {10, 0, 0}, c, {-2, 5, 0}, {middle.x + 0.05, middle.y + 0.1, 0}});
    // Made last, the sliver on the base heads the TIN's list.
    const auto beyondBC = yvd_test::AddTinTriangles(*tin, v, {{1, 2, 4}})[0];
    const auto beyondCA = yvd_test::AddTinTriangles(*tin, v, {{0, 3, 2}})[0];
    const auto base = yvd_test::AddTinTriangles(*tin, v, {{0, 2, 1}})[0];
    seSelectThinBoundaryTriangles(*tin);
    EXPECT_EQ(Selected(), (std::vector<trianglerec *>{base, beyondBC}));
    EXPECT_EQ(beyondCA->mark, 1) << "entered and refused";

    // With the far corner beyond B C moved out, its shared edge fails: the
    // base sliver alone.
    v[4]->x = 14;
    v[4]->y = 6;
    seSelectThinBoundaryTriangles(*tin);
    EXPECT_EQ(Selected(), std::vector<trianglerec *>{base});
}

TEST_F(TriangleSelection, SelectAllOnAnEmptyListReversesAndOnAFullOneAppendsTheMissing) {
    const auto v = yvd_test::AddTinVertices(*tin, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}, {0, 2, 3}, {1, 2, 3}});
    const auto order = InTinOrder();
    seSelectAllTriangles();
    EXPECT_EQ(Selected(), (std::vector<trianglerec *>{order[2], order[1], order[0]}));
    EXPECT_EQ(g_alltrianglesselected, 1);

    seClearAllSelections();
    seToggleSelectedTriangle(order[1], 0);
    seSelectAllTriangles();
    EXPECT_EQ(Selected(), (std::vector<trianglerec *>{order[1], order[0], order[2]}));
}

TEST_F(TriangleSelection, ABoxTwoPixelsWideIsABoxAndTwoByTwoIsAClick) {
    const auto v = yvd_test::AddTinVertices(*tin, {{0, 0, 0}, {0.1, 0, 0}, {0, 4, 0}});
    yvd_test::AddTinTriangles(*tin, v, {{0, 2, 1}});
    DragBoxTo(Pt2i(2, 2));
    seBoxSelectTriangles(Pt2i(0, 0));
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(messages.beeps, 1);

    DragBoxTo(Pt2i(2, 50));
    seBoxSelectTriangles(Pt2i(0, 0));
    EXPECT_EQ(Selected().size(), 1u);
    EXPECT_EQ(messages.beeps, 1);
}

TEST_F(TriangleSelection, DraggingTheSameLineTwiceRestoresTheSelection) {
    const auto v = yvd_test::AddTinVertices(*tin, {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}});
    const auto t = yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}, {0, 2, 3}});
    seToggleSelectedTriangle(t[0], 0);
    // Across the lower part of the square: only the triangle below the
    // diagonal.
    seTrackSelectionLineHook() = [](const Pt2i &, Pt2i &end) {
        end = Pt2i(25, 5);
        return true;
    };
    seLineSelectTriangles(Pt2i(15, -5));
    EXPECT_EQ(Selected(), (std::vector<trianglerec *>{t[0], t[1]}));
    seLineSelectTriangles(Pt2i(15, -5));
    EXPECT_EQ(Selected(), std::vector<trianglerec *>{t[0]});
}

TEST_F(TriangleSelection, PolygonSelectionTakesCornersOnTheBoundaryAndRefusesObliqueViews) {
    const auto v = yvd_test::AddTinVertices(
        *tin, {{2, 2, 0}, {5, 2, 0}, {10, 5, 0}, {2, 6, 0}, {5, 6, 0}, {11, 8, 0}});
    const auto t = yvd_test::AddTinTriangles(*tin, v, {{0, 2, 1}, {3, 5, 4}});
    const std::vector<Pt2i> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    vwSetProjectionKindProvider([] { return 1; });
    sePolygonSelectTriangles(square);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kSePolygonTrianglesPlanOnlyText});

    vwSetProjectionKindProvider(nullptr);
    sePolygonSelectTriangles(square);
    EXPECT_EQ(Selected(), std::vector<trianglerec *>{t[0]}) << "one corner on the boundary";
}

TEST_F(TriangleSelection, APickTogglesTheTriangleUnderTheClickAndAMissBeeps) {
    const auto v = yvd_test::AddTinVertices(*tin, {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}});
    const auto t = yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}, {0, 2, 3}});
    sePickTriangle(Pt2i(15, 5));
    EXPECT_EQ(Selected(), std::vector<trianglerec *>{t[1]});
    sePickTriangle(Pt2i(15, 5));
    EXPECT_TRUE(Selected().empty());
    sePickTriangle(Pt2i(50, 50));
    EXPECT_EQ(messages.beeps, 1);
}

} // namespace
