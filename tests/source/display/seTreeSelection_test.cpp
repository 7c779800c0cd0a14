#include "source/display/seTreeSelection.h"

#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/PolygonBuilding.h"
#include "shared/view/vwProjectionKind.h"
#include "shared/view/vwViewTransform.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/CapturedMessages.h"
#include "support/FeatureCoverage.h"
#include "support/HydroTreeFixture.h"
#include "support/SavedDisplayAttributes.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

namespace {

// A plan view of 10 pixels per world unit; icon symbols of 5 pixels (half a
// world unit).
class TreeSelection : public ::testing::Test {
  protected:
    void SetUp() override {
        seClearAllSelections(true);
        vwCurrentView().scaleX = vwCurrentView().scaleY = 10;
        for (zyl::displayattribute *attribute :
             {&g_outlettreeatt, &g_reservoirtreeatt, &g_basintreeatt}) {
            attribute->on = true;
            attribute->u.symbol.size = 5;
        }
    }
    void TearDown() override {
        seClearAllSelections(true);
        vwCurrentView() = {};
        vwSetProjectionKindProvider(nullptr);
    }

    yvd_test::SavedDisplayAttributes saved{&g_outlettreeatt, &g_reservoirtreeatt, &g_basintreeatt};
    yvd_test::CapturedMessages messages;
    yvd_test::HydroTreeFixture tree;
};

TEST_F(TreeSelection, AClickBetweenTwoOutletIconsPicksTheNearerAndTheFirstOnATie) {
    Terminus *first = tree.OutletAt(Pt3d(1, 0, 0));
    Terminus *upstream = tree.OutletAt(Pt3d(1.6, 0, 0), first);
    vertexrec vertex = {};
    upstream->vertex = &vertex;
    struct Case {
        int clickX;
        Terminus *expected;
    };
    for (const Case &c : {Case{12, first}, Case{14, upstream}, Case{13, first}}) {
        seClearAllSelections(true);
        Terminus *picked = nullptr;
        ASSERT_TRUE(sePickTreeOutlet(picked, Pt2i(c.clickX, 0), true)) << c.clickX;
        EXPECT_EQ(picked, c.expected) << c.clickX;
        EXPECT_TRUE(seIsOutletSelected(c.expected));
        EXPECT_EQ(seCountSelectedOutlets(), 1);
    }
    // The drainage vertex follows its outlet, and a second click unselects
    // both unless removing is off.
    Terminus *picked = nullptr;
    sePickTreeOutlet(picked, Pt2i(16, 0), true);
    EXPECT_TRUE(seIsNodeSelected(&vertex));
    sePickTreeOutlet(picked, Pt2i(16, 0), false);
    EXPECT_TRUE(seIsOutletSelected(upstream));
    sePickTreeOutlet(picked, Pt2i(16, 0), true);
    EXPECT_FALSE(seIsOutletSelected(upstream));
    EXPECT_FALSE(seIsNodeSelected(&vertex));

    EXPECT_FALSE(sePickTreeOutlet(picked, Pt2i(30, 0), true)) << "outside every box";
    g_outlettreeatt.on = false;
    EXPECT_FALSE(sePickTreeOutlet(picked, Pt2i(10, 0), true)) << "icons hidden";
}

TEST_F(TreeSelection, AReservoirIsFoundOnlyWithinTheReservoirSymbolSize) {
    Terminus *reservoir = tree.OutletAt(Pt3d(1, 0, 0));
    reservoir->hasReservoir = true;
    g_outlettreeatt.u.symbol.size = 10;
    g_reservoirtreeatt.u.symbol.size = 2;
    Terminus *picked = nullptr;
    EXPECT_FALSE(sePickTreeOutlet(picked, Pt2i(15, 0), true))
        << "inside the outlet symbol's box only";
    EXPECT_TRUE(sePickTreeOutlet(picked, Pt2i(11, 0), true));
    EXPECT_EQ(picked, reservoir);
    g_reservoirtreeatt.on = false;
    EXPECT_FALSE(sePickTreeOutlet(picked, Pt2i(11, 0), true));
}

TEST_F(TreeSelection, HiddenNodesHideTheirIconsUnlessTheirDownstreamNodeIsShown) {
    Terminus *top = tree.OutletAt(Pt3d(1, 0, 0));
    Terminus *upstream = tree.OutletAt(Pt3d(3, 0, 0), top);
    tree.Node(upstream)->visible = false;
    Terminus *picked = nullptr;
    EXPECT_TRUE(sePickTreeOutlet(picked, Pt2i(30, 0), true)) << "its downstream node is shown";
    tree.Node(top)->visible = false;
    EXPECT_FALSE(sePickTreeOutlet(picked, Pt2i(30, 0), true));
}

TEST_F(TreeSelection, BasinIconsAndSelectAll) {
    Terminus *a = tree.Outlet();
    Terminus *b = tree.Outlet(a);
    vertexrec vertex = {};
    a->vertex = &vertex;
    DrainageUnit *near = tree.Basin(a, 1);
    DrainageUnit *far = tree.Basin(b, 1);
    near->iconPos = Pt3d(2, 2, 0);
    far->iconPos = Pt3d(2.3, 2, 0);
    DrainageUnit *picked = nullptr;
    ASSERT_TRUE(sePickTreeBasin(picked, Pt2i(21, 20), true));
    EXPECT_EQ(picked, near);
    EXPECT_TRUE(seIsBasinSelected(near));

    EXPECT_EQ(seSelectAllBasins(), 2);
    EXPECT_EQ(g_selbasinlist.Items(), (std::vector<DrainageUnit *>{near, far}));
    seSelectAllOutlets();
    EXPECT_EQ(g_seloutletlist.Items(), (std::vector<Terminus *>{a, b}));
    EXPECT_TRUE(seIsNodeSelected(&vertex));

    seClearAllSelections(true);
    seSetNodeOutletSelection(&vertex, true);
    EXPECT_EQ(g_seloutletlist.Items(), (std::vector<Terminus *>{a}));
    vertexrec other = {};
    seSetNodeOutletSelection(&other, true);
    EXPECT_EQ(seCountSelectedOutlets(), 1) << "a vertex of no outlet is ignored";
}

TEST_F(TreeSelection, PicksAndSelectAllBringTheDrainageCoverageInStep) {
    yvd_test::FeatureCoverage coverage;
    fpointrec *corner = coverage.Node({0, 0, 0});
    coverage.Joined(corner, corner, {{0, 4, 0}, {4, 4, 0}, {4, 0, 0}});
    ASSERT_TRUE(feBuildPolysFromSelectedArcs(true, coverage.get()));
    fpolyrec *polygon = coverage.Polys().at(1);
    fpointrec *outletPoint = coverage.Node({9, 9, 0});
    feSetActiveCoverage(coverage.get(), false);

    Terminus *outlet = tree.OutletAt(Pt3d(9, 9, 0));
    DrainageUnit *basin = tree.Basin(outlet, 1);
    basin->iconPos = Pt3d(2, 2, 0);
    outletPoint->node->atts = std::make_shared<fnodeattrec>();
    outletPoint->node->atts->type = 5;
    outletPoint->node->atts->outlet = tree.tree->outlets.back();
    polygon->atts->kind = 1;
    polygon->atts->basin = outlet->basins.back();

    Terminus *pickedOutlet = nullptr;
    DrainageUnit *pickedBasin = nullptr;
    ASSERT_TRUE(sePickTreeOutlet(pickedOutlet, Pt2i(90, 90), true));
    EXPECT_TRUE(outletPoint->selected);
    ASSERT_TRUE(sePickTreeBasin(pickedBasin, Pt2i(20, 20), true));
    EXPECT_TRUE(polygon->selected);
    sePickTreeOutlet(pickedOutlet, Pt2i(90, 90), true);
    sePickTreeBasin(pickedBasin, Pt2i(20, 20), true);
    EXPECT_FALSE(outletPoint->selected);
    EXPECT_FALSE(polygon->selected);

    seSelectAllOutlets();
    seSelectAllBasins();
    EXPECT_TRUE(outletPoint->selected);
    EXPECT_TRUE(polygon->selected);
    polygon->atts->kind = 0;
    seSyncBasinPolygons(basin, true);
    EXPECT_TRUE(polygon->selected) << "only drainage boundary and lake polygons follow";
    feSetActiveCoverage(nullptr, false);
}

TEST_F(TreeSelection, SelectedBasinSetHoldsTheListedBasins) {
    Terminus *a = tree.Outlet();
    DrainageUnit *one = tree.Basin(a, 1);
    DrainageUnit *two = tree.Basin(a, 1);
    seToggleSelectedBasin(two, true);
    seToggleSelectedBasin(one, true);
    std::unordered_set<DrainageUnit *> basins = {nullptr};
    seGetSelectedBasinSet(basins);
    EXPECT_EQ(basins, (std::unordered_set<DrainageUnit *>{one, two}));
    EXPECT_FLOAT_EQ(basins.max_load_factor(), 1.0f);
}

// A 2 x 2 lattice of unit cells; triangles left of x = 1 drain to basin 7,
// the others to basin 0.
class BasinAtTriangle : public TreeSelection {
  protected:
    void SetUp() override {
        TreeSelection::SetUp();
        tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetActiveTin(tin, tnTinList());
        yvd_test::AddTinLattice(*tin, 3, [](int, int) { return 0.0; });
        Terminus *outlet = tree.Outlet();
        seven = tree.Basin(outlet, 1, 7);
        zero = tree.Basin(outlet, 1, 0);
        auto drainage = std::make_unique<flTinDrainageData>();
        drainage->basins.resize(2);
        drainage->basins[0].id = 7;
        drainage->basins[1].id = 0;
        for (trianglerec *t = tin->triangles.head; t; t = t->next) {
            const double cx = (t->corner0->x + t->corner1->x + t->corner2->x) / 3;
            drainage->triangles.push_back({t, cx < 1 ? 0u : 1u, 0});
        }
        flTinDrainage() = std::move(drainage);
        otherOutlet = tree.Outlet();
    }
    void TearDown() override {
        flTinDrainage().reset();
        tnDeleteAllTins(tnTinList());
        TreeSelection::TearDown();
    }

    tinrecord *tin = nullptr;
    DrainageUnit *seven = nullptr;
    DrainageUnit *zero = nullptr;
    Terminus *otherOutlet = nullptr;
};

TEST_F(BasinAtTriangle, ShiftTogglesTheBasinAndAPlainClickStartsANewSelection) {
    seToggleSelectedOutlet(otherOutlet, true);
    sePickBasinAtTriangle(Pt2i(5, 3), false);
    EXPECT_EQ(g_selbasinlist.Items(), (std::vector<DrainageUnit *>{seven}));
    EXPECT_EQ(seCountSelectedOutlets(), 0) << "every selection was cleared first";

    seToggleSelectedOutlet(otherOutlet, true);
    sePickBasinAtTriangle(Pt2i(5, 15), true);
    EXPECT_FALSE(seIsBasinSelected(seven)) << "Shift on a selected basin unselects it";
    EXPECT_EQ(seCountSelectedOutlets(), 1) << "Shift keeps the other selections";
    sePickBasinAtTriangle(Pt2i(5, 15), true);
    EXPECT_TRUE(seIsBasinSelected(seven));
    // The remembered triangle is used by the next walk; a deletion makes it
    // stale, and the pick still finds the triangle.
    ++tin->triangles.generation;
    sePickBasinAtTriangle(Pt2i(3, 12), true);
    EXPECT_FALSE(seIsBasinSelected(seven));
}

TEST_F(BasinAtTriangle, BasinZeroIsNeverAddedAndMissesBeep) {
    sePickBasinAtTriangle(Pt2i(15, 5), true);
    EXPECT_FALSE(seIsBasinSelected(zero));
    EXPECT_EQ(messages.beeps, 0);

    sePickBasinAtTriangle(Pt2i(50, 5), true);
    EXPECT_EQ(messages.beeps, 1) << "outside the TIN";
    vwSetProjectionKindProvider([] { return 1; });
    sePickBasinAtTriangle(Pt2i(5, 5), true);
    EXPECT_EQ(messages.beeps, 2) << "not the plan view";
    EXPECT_EQ(seCountSelectedBasins(), 0);
}

} // namespace
