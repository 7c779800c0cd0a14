#include "source/Feature/CoverageLookup.h"

#include "Models/kv4/CrossingData.h"
#include "Shared1/util/EGuidManager.h"
#include "Shared1/util/GuidText.h"
#include "shared/feature/ArcEditing.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"
#include "shared/mfc/EGraphicsWindowRefreshPauser.h"
#include "shared/rivmod/RivModRivSchematic.h"
#include "source/Feature/CoverageAtts.h"
#include "source/Feature/CoverageType.h"
#include "source/Feature/DrainageOutlets.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/StreamCellSnap.h"
#include "source/Main/FrameCoverageHooks.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

TEST(CoverageLookup, FeaturesById) {
    zyl::coveragerec *coverage =
        feNewFeatureCoverage(&feCoverageList(), false, nullptr, false, "ids", 0);
    fpointrec *point = nullptr;
    feNewFeaturePoint(coverage, point, 'p', nullptr);
    farcrec *arc = feNewArcFromPointVector(coverage, {{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(cov::GetPtFromId(-1, coverage), nullptr);
    EXPECT_EQ(cov::GetArcFromId(-1, coverage), nullptr);
    EXPECT_EQ(cov::GetPtFromId(point->node->id, coverage), point);
    EXPECT_EQ(cov::GetArcFromId(arc->id, coverage), arc);
    EXPECT_EQ(cov::GetPtFromId(arc->node[1]->node->id, coverage), arc->node[1]);
    // A node and a point sharing an id: the node wins.
    point->node->id = arc->node[0]->node->id;
    EXPECT_EQ(cov::GetPtFromId(point->node->id, coverage), arc->node[0]);
    feDeleteCoverage(coverage, &feCoverageList());
}

TEST(CoverageLookup, UniqueNames) {
    std::vector<zyl::coveragerec *> made;
    const auto add = [&](const char *a_name) {
        made.push_back(feNewFeatureCoverage(&feCoverageList(), false, nullptr, false, a_name, 0));
    };
    EXPECT_EQ(cov::MakeUniqueName("Drainage"), "Drainage");
    add("DRAINAGE");
    EXPECT_EQ(cov::MakeUniqueName("Drainage"), "Drainage (2)");
    add("Drainage (2)");
    EXPECT_EQ(cov::MakeUniqueName("drainage"), "drainage (3)");
    for (zyl::coveragerec *coverage : made)
        feDeleteCoverage(coverage, &feCoverageList());
}

// Coverages of the program's list with counters on what the frame, the
// graphics window and the drainage data are asked to do.
class CoverageLookupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        frameCoverageHooks().updateMenusForCoverageType = [this] { ++menus; };
        frameCoverageHooks().extendZRange = [this](const std::vector<double> &a_z) {
            zRanges.push_back(a_z);
        };
        zyl::EGraphicsWindowRefreshPauser::Hooks().postRefresh = [this] { ++refreshes; };
        feDrainageUpdateHooks().updateStreamOutlets = [this](zyl::coveragerec *) {
            ++drainageUpdates;
        };
        dpClearDisplayFlags();
        feSetActiveCoverage(nullptr, false);
    }
    void TearDown() override {
        feSetActiveCoverage(nullptr, false);
        frameCoverageHooks() = {};
        zyl::EGraphicsWindowRefreshPauser::Hooks().postRefresh = nullptr;
        feDrainageUpdateHooks() = {};
        dmSnapToStreamCellHook() = nullptr;
        rhSchematics().clear();
        kv4Crossings().clear();
        zyl::dem::DeleteAllDems();
        dpClearDisplayFlags();
        while (feCoverageList().count > m_countBefore) {
            zyl::coveragerec *last = feCoverageList().list;
            while (last->next)
                last = last->next;
            feDeleteCoverage(last, &feCoverageList());
        }
    }
    zyl::coveragerec *NewCoverage(const char *a_name, int a_type) {
        return feNewFeatureCoverage(&feCoverageList(), false, nullptr, false, a_name, a_type);
    }

    const int m_countBefore = feCoverageList().count;
    int menus = 0;
    int refreshes = 0;
    int drainageUpdates = 0;
    std::vector<std::vector<double>> zRanges;
};

TEST_F(CoverageLookupTest, ActivationChangesMenusOnlyForANewCoverageButAlwaysItsTreeAndSchematic) {
    zyl::coveragerec *drainage = NewCoverage("Drainage", 17);
    feSetCoverageType(drainage, 0, false);
    zyl::coveragerec *river = NewCoverage("River", 17);
    auto schematic = std::make_shared<RivModRivSchematic::EHydraulicSchematic>();
    schematic->coverageGuid = gnGuidToString(river->guid->GetGuid()).ToStdString();
    rhSchematics().push_back(schematic);

    feActivateCoverage(drainage, false, false);
    EXPECT_EQ(feGetActiveCoverage(), drainage);
    EXPECT_EQ(tiGetActiveTree(), drainage->atts->tree.get());
    EXPECT_TRUE(dpGetDisplayFlag(95));
    EXPECT_FALSE(dpGetDisplayFlag(113));
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(refreshes, 1);

    // Already active: the tree follows, nothing else.
    const auto otherTree = std::make_shared<HydroTree>();
    tiSetActiveTree(otherTree, false);
    dpClearDisplayFlags();
    feActivateCoverage(drainage, false, false);
    EXPECT_EQ(tiGetActiveTree(), drainage->atts->tree.get());
    EXPECT_FALSE(dpGetDisplayFlag(95));
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(refreshes, 1);
    feActivateCoverage(drainage, false, true);
    EXPECT_EQ(menus, 2);
    EXPECT_EQ(refreshes, 2);

    feActivateCoverage(river, false, false);
    EXPECT_EQ(rhSetActiveSchematic(nullptr, false), schematic.get());
    EXPECT_TRUE(dpGetDisplayFlag(113));
    EXPECT_EQ(menus, 3);
    EXPECT_EQ(refreshes, 3);
    // A schematic redraws even when nothing else changed.
    feActivateCoverage(river, false, false);
    EXPECT_EQ(menus, 3);
    EXPECT_EQ(refreshes, 4);
}

TEST_F(CoverageLookupTest, FindOrCreateReturnsTheCoverageOfTheTypeOrAnUniquelyNamedNewOne) {
    zyl::coveragerec *time = NewCoverage("Time", 5);
    zyl::coveragerec *found = feFindOrCreateCoverage(5, "Time Computation");
    EXPECT_EQ(found, time);
    EXPECT_EQ(feGetActiveCoverage(), time);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(feFindOrCreateCoverage(5, "other"), time);
    EXPECT_EQ(menus, 1) << "the active coverage is returned as it is";

    NewCoverage("CULVERTS", 17);
    const int count = feCoverageList().count;
    zyl::coveragerec *made = feFindOrCreateCoverage(25, "Culverts");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(feCoverageList().count, count + 1);
    EXPECT_EQ(made->next, nullptr);
    EXPECT_EQ(made->name, "Culverts (2)");
    EXPECT_EQ(made->atts->GetCoverageType(), 25);
    EXPECT_EQ(cov::Atts(made).Arcs().GetNumCol(), 22);
    EXPECT_EQ(feGetActiveCoverage(), made);
    EXPECT_EQ(feNewPointType(), 30);
    EXPECT_EQ(menus, 2);
}

TEST_F(CoverageLookupTest, OutletPointsReuseThePointAtTheLocationOrAreMade) {
    zyl::coveragerec *coverage = NewCoverage("Drainage", 0);
    fpointrec *generic = nullptr, *outlet = nullptr;
    const Pt3d genericAt(5, 5, 1), outletAt(10, 10, 2);
    feNewFeaturePoint(coverage, generic, 'p', &genericAt);
    feNewFeaturePoint(coverage, outlet, 'p', &outletAt);
    outlet->node->atts->type = kOutletPointType;
    outlet->Select(true);
    feSetActiveCoverage(coverage, false);
    feNewPointType() = 31;

    EXPECT_EQ(feAddOutletPoint(coverage, 5, 5, 1), generic);
    EXPECT_EQ(generic->node->atts->type, kOutletPointType);
    EXPECT_TRUE(generic->selected);
    EXPECT_FALSE(outlet->selected) << "only the new outlet is selected";
    EXPECT_EQ(drainageUpdates, 1);
    EXPECT_EQ(feAddOutletPoint(coverage, 10, 10, 2), outlet);
    EXPECT_EQ(outlet->node->atts->type, kOutletPointType);
    EXPECT_EQ(drainageUpdates, 1);
    EXPECT_EQ(feNewPointType(), 31);

    fpointrec *made = feAddOutletPoint(coverage, 20, 20, 7);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, generic);
    EXPECT_EQ(made->node->atts->type, kOutletPointType);
    EXPECT_EQ(made->location.z, 7);
    EXPECT_EQ(drainageUpdates, 2);
    EXPECT_EQ(zRanges.back(), std::vector<double>{7});
    EXPECT_EQ(feNewPointType(), 31);

    // On a DEM with flow data the location moves to its stream cell first.
    dmSnapToStreamCellHook() = [](Pt3d &a_location) { a_location = Pt3d(5, 5, 3); };
    EXPECT_EQ(feAddOutletPoint(coverage, 40, 40, 0)->location.x, 40) << "no DEM with flow data";
    auto dem = zyl::dem::AddDem(
        std::make_shared<zyl::dem::demrecord>(3, 3, 20, 0, 20, 0, 10, 10, "d", true), false);
    zyl::dem::SetActiveDem(dem);
    EXPECT_EQ(feAddOutletPoint(coverage, 40, 40, 0), generic);

    feSetActiveCoverage(nullptr, false);
    EXPECT_EQ(feAddOutletPoint(nullptr, 1, 1, 1), nullptr);
    EXPECT_EQ(feNewPointType(), 31);
    feNewPointType() = 0;
}

TEST_F(CoverageLookupTest, CrossingsTakeTheDataOfTheArcsThatDefineThem) {
    zyl::coveragerec *culverts = NewCoverage("Culverts", 25);
    farcrec *arc = feNewArcFromPointVector(culverts, {{0, 0, 0}, {1, 0, 0}});
    cov::ECovAtts &atts = cov::Atts(culverts);
    const int id = arc->id;
    atts.SetArcAtt(id, 2, 1);
    atts.SetArcAtt(id, 4, std::string("{C1}"));
    atts.SetArcAtt(id, 8, std::string("Main Street"));
    atts.SetArcAtt(id, 19, 2.8);
    atts.SetArcAtt(id, 20, 30.0);
    for (int column = 10; column <= 15; ++column)
        atts.SetArcAtt(id, column, column * 1.5);
    auto crossing = std::make_shared<ECrossingData>();
    crossing->guid = "{C1}";
    kv4Crossings().push_back(crossing);

    const struct {
        int surface;
        int channelType;
        int surfaceCode;
        int tailwaterType;
    } codes[] = {{0, 0, 1, 1}, {1, 3, 2, 4}, {2, 5, 3, 6}, {7, 9, 7, 9}};
    for (const auto &c : codes) {
        atts.SetArcAtt(id, 18, c.surface);
        atts.SetArcAtt(id, 9, c.channelType);
        cov::UpdateCrossingFromArc(arc);
        EXPECT_EQ(crossing->surface, c.surfaceCode);
        EXPECT_EQ(crossing->tailwaterType, c.tailwaterType);
    }
    EXPECT_EQ(crossing->name, "Main Street");
    EXPECT_EQ(crossing->weirCoeff, 2.8);
    EXPECT_EQ(crossing->roadWidth, 30.0);
    EXPECT_EQ(crossing->channelGeometry, (std::array<double, 5>{15, 16.5, 18, 19.5, 21}));
    // A crossing without a rating curve gets one for the constant tailwater.
    EXPECT_EQ(crossing->twRatingCurve, (std::vector<std::vector<double>>{{22.5}}));
    crossing->twRatingCurve = {{1, 2}, {3, 4}};
    cov::UpdateCrossingFromArc(arc);
    EXPECT_EQ(crossing->twRatingCurve, (std::vector<std::vector<double>>{{22.5, 2}, {3, 4}}));

    // Each unmet condition leaves the crossing as it is.
    const auto unchangedAfter = [&](const std::function<void()> &a_change) {
        crossing->name = "kept";
        a_change();
        cov::UpdateCrossingFromArc(arc);
        return crossing->name == "kept";
    };
    EXPECT_TRUE(unchangedAfter([&] { atts.SetArcAtt(id, 1, 0); }));
    atts.SetArcAtt(id, 1, 4);
    EXPECT_TRUE(unchangedAfter([&] { atts.SetArcAtt(id, 2, 0); }));
    atts.SetArcAtt(id, 2, 1);
    EXPECT_TRUE(unchangedAfter([&] { atts.SetArcAtt(id, 4, std::string()); }));
    EXPECT_TRUE(unchangedAfter([&] { atts.SetArcAtt(id, 4, std::string("{C2}")); }));
    EXPECT_TRUE(unchangedAfter([&] { culverts->atts->coverageType = 17; }));
    culverts->atts->coverageType = 25;
    EXPECT_FALSE(unchangedAfter([&] { atts.SetArcAtt(id, 4, std::string("{C1}")); }));
    cov::UpdateCrossingFromArc(nullptr);
}

} // namespace
