#include "source/terrain/reproject/ReprojectProjectData.h"

#include "ReprojectFixtures.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"
#include "shared/rivmod/RivModRivSchematic.h"
#include "source/Hydrology/HydroTree.h"
#include "source/scatter/ScatterCoordSys.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/tin/TinCoordSys.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/ProjectionRecords.h"
#include "support/TinFixtures.h"

#include <cmath>

namespace {

using yvd_test::kFootInMetres;
using yvd_test::LocalSystem;

const zyl::LaCoordinateSystem kMetres = LocalSystem(GM_PRJ_UNIT_METERS);

// Whether the point is the one given in feet, now in metres.
testing::AssertionResult InMetres(const Pt3d &a_point, double a_xFeet, double a_yFeet) {
    if (std::abs(a_point.x - a_xFeet * kFootInMetres) < 1e-9 &&
        std::abs(a_point.y - a_yFeet * kFootInMetres) < 1e-9)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << a_point.x << ", " << a_point.y;
}

class ProjectReprojection : public yvd_test::ReprojectionTest {
  public:
    void TearDown() override {
        tnDeleteAllTins(tnTinList());
        daDelete2DGrid();
        scScatterSetList = nullptr;
        for (zyl::coveragerec *coverage : coverages)
            feDeleteCoverage(coverage, &feCoverageList());
        rhSchematics().clear();
        tiTreeList().clear();
        ReprojectionTest::TearDown();
    }

    tinrecord *AddTin(const std::vector<Pt3d> &a_points) {
        tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
        tin->name = "Terrain";
        yvd_test::AddTinVertices(*tin, a_points);
        return tin;
    }
    zyl::coveragerec *AddCoverageNode(const Pt3d &a_at) {
        coverages.push_back(
            feNewFeatureCoverage(&feCoverageList(), false, nullptr, false, "Roads", 0));
        fpointrec *node = nullptr;
        feNewFeaturePoint(coverages.back(), node, 'n', &a_at);
        return coverages.back();
    }
    void AddGrid() {
        auto grid = std::make_unique<fdgridrecord>();
        grid->fdAllocateRecords(4, 0);
        fdSetActiveGrid(std::move(grid));
    }

    scatterrec scatter;
    std::vector<zyl::coveragerec *> coverages;
};

TEST_F(ProjectReprojection, EmptyProjectHasNothingToReproject) {
    ReprojectProjectData();
    EXPECT_TRUE(dialogCalls.empty());
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"There is nothing to reproject."}));
}

TEST_F(ProjectReprojection, CancelChangesNothing) {
    tinrecord *tin = AddTin({{10, 20, 1}});
    auto dem = AddDem(2, 2);
    answerOk = false;
    ReprojectProjectData();
    ASSERT_EQ(dialogCalls.size(), 1u);
    EXPECT_TRUE(dialogCalls[0].wholeProject);
    EXPECT_EQ(dialogCalls[0].from, LocalSystem(GM_PRJ_UNIT_US_FEET));
    EXPECT_EQ(LaGetLatlon().CurrentCoordSys(), LocalSystem(GM_PRJ_UNIT_US_FEET));
    EXPECT_EQ(tin->vertices.head->x, 10);
    EXPECT_EQ(zyl::dem::GetAllDems(), (std::vector{dem}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ProjectReprojection, EveryKindIsConvertedAndTheGridIsLeft) {
    tinrecord *tin = AddTin({{10, 20, 1}, {30, 20, 1}, {20, 40, 1}});
    for (const Pt3d &at : {Pt3d(5, 5), Pt3d(15, 5)}) {
        vertexrec *vertex = nullptr;
        vrNewVertex(scatter.vertices, vertex, nullptr, false, &at);
    }
    scScatterSetList = &scatter;
    zyl::coveragerec *coverage = AddCoverageNode(Pt3d(100, 200));
    auto dem = AddDem(2, 3);
    zyl::dem::SetActiveDem(dem);
    dmSoilTypeGrid() = {{2, 2, 0, 10, 0, 10, 10, 10}, {{1, 2}, {3, 4}}};
    AddGrid();

    auto schematic = std::make_shared<RivModRivSchematic::EHydraulicSchematic>();
    schematic->linkNodeSchematic = std::make_shared<LinkNodeSchematic::ELinkNodeSchematic>();
    schematic->linkNodeSchematic->firstElements = {nullptr};
    schematic->linkNodeSchematic->secondElements = {
        std::make_shared<LinkNodeSchematic::ELinkNodeElement>(
            LinkNodeSchematic::ELinkNodeElement{{Pt3d(1, 2), Pt3d(3, 4)}})};
    schematic->records.push_back(
        {{Pt3d(5, 6), Pt3d(7, 8)}, {{Pt3d(9, 10), Pt3d(11, 12), Pt3d(13, 14)}}});
    rhSchematics() = {nullptr, schematic};
    auto tree = std::make_shared<HydroTree>();
    auto outlet = std::make_shared<Terminus>();
    outlet->iconPos = Pt3d(50, 60);
    auto basin = std::make_shared<DrainageUnit>();
    basin->iconPos = Pt3d(70, 80);
    basin->hasLabelPos = true;
    basin->labelPos = Pt3d(90, 100);
    outlet->basins.push_back(basin);
    tree->outlets.push_back(outlet);
    tiTreeList().push_back(tree);

    ReprojectProjectData();

    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"2D grid will not be converted."}));
    EXPECT_EQ(LaGetLatlon().CurrentCoordSys(), kMetres);
    EXPECT_TRUE(InMetres(Pt3d(tin->vertices.head->x, tin->vertices.head->y), 20, 40) ||
                InMetres(Pt3d(tin->vertices.head->x, tin->vertices.head->y), 10, 20));
    EXPECT_EQ(*tin->GetCoordSys()->CoordSys(), kMetres);
    EXPECT_TRUE(InMetres(Pt3d(scatter.vertices.head->x, scatter.vertices.head->y), 15, 5) ||
                InMetres(Pt3d(scatter.vertices.head->x, scatter.vertices.head->y), 5, 5));
    EXPECT_EQ(*scGetSurfaceFunction(&scatter).coordSys->CoordSys(), kMetres);
    Pt3d low, high;
    ASSERT_TRUE(coverage->GetExtents(low, high));
    EXPECT_TRUE(InMetres(low, 100, 200));

    const auto dems = zyl::dem::GetAllDems();
    ASSERT_EQ(dems.size(), 1u);
    EXPECT_EQ(dems[0]->GetName(), "Hills (Converted)");
    EXPECT_EQ(zyl::dem::GetActiveDem(), dems[0]);
    EXPECT_EQ(*dems[0]->GetCoordSys()->CoordSys(), kMetres);
    EXPECT_EQ(dmSoilTypeGrid().numCols, 2);
    EXPECT_NEAR(dmSoilTypeGrid().xMax, 10 * kFootInMetres, 1e-9);
    EXPECT_EQ(dmSoilTypeGrid().values, (std::vector<std::vector<int>>{{1, 2}, {3, 4}}));

    EXPECT_TRUE(InMetres(schematic->linkNodeSchematic->secondElements[0]->positions[1], 3, 4));
    EXPECT_TRUE(InMetres(schematic->records[0].positions[0], 5, 6));
    EXPECT_TRUE(InMetres(schematic->records[0].entries[0][2], 13, 14));
    EXPECT_TRUE(InMetres(outlet->iconPos, 50, 60));
    EXPECT_TRUE(InMetres(outlet->basins[0]->iconPos, 70, 80));
    EXPECT_TRUE(InMetres(outlet->basins[0]->labelPos, 90, 100));
}

TEST_F(ProjectReprojection, AProjectOfOnlyA2DGridChangesTheDisplaySystem) {
    AddGrid();
    ReprojectProjectData();
    EXPECT_EQ(dialogCalls.size(), 1u);
    EXPECT_EQ(LaGetLatlon().CurrentCoordSys(), kMetres);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"2D grid will not be converted."}));
}

TEST_F(ProjectReprojection, EachBasinFlagWarnsOnce) {
    const std::string warning = "Basin data must be recomputed after reprojection.";
    struct Case {
        int tinBasins, featureBasins;
        std::size_t warnings;
    };
    for (const Case &test : {Case{1, 0, 1}, Case{0, 1, 1}, Case{1, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << test.tinBasins << test.featureBasins);
        messages.shown.clear();
        tnDeleteAllTins(tnTinList());
        AddTin({{1, 2, 0}});
        AddCoverageNode(Pt3d(3, 4));
        AddCoverageNode(Pt3d(5, 6));
        tinBasinsComputed = test.tinBasins;
        featureBasinsComputed = test.featureBasins;
        LaGetLatlon().SetCurrentCoordSys(LocalSystem(GM_PRJ_UNIT_US_FEET));
        ReprojectProjectData();
        EXPECT_EQ(messages.Texts(), std::vector<std::string>(test.warnings, warning));
        EXPECT_EQ(tinBasinsComputed + featureBasinsComputed, 0);
    }
}

TEST_F(ProjectReprojection, ObjectsThatCannotBeConvertedKeepTheirPlaceAndSystem) {
    // Far outside any UTM zone's reach.
    tinrecord *tin = AddTin({{1e30, 20, 1}});
    const zyl::LaCoordinateSystem utm = yvd_test::Global(yvd_test::kUtm12);
    LaGetLatlon().SetCurrentCoordSys(utm);
    tin->GetCoordSys()->ChangeCoordSys(utm);
    zyl::LaReprojectionDialogSlot() = [&utm](zyl::LaCoordinateSystem &a_from,
                                             zyl::LaCoordinateSystem &a_to, bool) {
        a_from = utm;
        a_to = yvd_test::Geographic();
        return 1;
    };
    const zyl::LaCoordinateSystem before(*tin->GetCoordSys()->CoordSys());
    ReprojectProjectData();
    EXPECT_EQ(tin->vertices.head->x, 1e30);
    EXPECT_EQ(*tin->GetCoordSys()->CoordSys(), before);
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"Error transforming TIN \"Terrain\". Please make sure "
                                        "that the projections chosen are correct."}));
}

TEST_F(ProjectReprojection, OneTinFromTheExplorer) {
    tinrecord *empty = AddTin({});
    ReprojectTinObject(empty);
    EXPECT_TRUE(dialogCalls.empty());
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"There is nothing to reproject."}));

    tinrecord *tin = AddTin({{10, 20, 1}});
    tin->GetCoordSys()->ChangeCoordSys(LocalSystem(GM_PRJ_UNIT_US_FEET));
    ReprojectTinObject(tin);
    ASSERT_EQ(dialogCalls.size(), 1u);
    EXPECT_FALSE(dialogCalls[0].wholeProject);
    EXPECT_EQ(dialogCalls[0].from, LocalSystem(GM_PRJ_UNIT_US_FEET));
    EXPECT_TRUE(InMetres(Pt3d(tin->vertices.head->x, tin->vertices.head->y), 10, 20));
}

TEST_F(ProjectReprojection, ACoverageWithoutAskingConvertsBetweenTheGivenSystems) {
    zyl::coveragerec *coverage = AddCoverageNode(Pt3d(100, 200));
    zyl::LaCoordinateSystem from = LocalSystem(GM_PRJ_UNIT_US_FEET), to = kMetres;
    // The caller has shown the target already; objects are seen in it.
    LaGetLatlon().SetCurrentCoordSys(kMetres);
    EXPECT_TRUE(ReprojectCoverageObject(coverage, from, to, false, false));
    EXPECT_TRUE(dialogCalls.empty());
    Pt3d low, high;
    ASSERT_TRUE(coverage->GetExtents(low, high));
    EXPECT_TRUE(InMetres(low, 100, 200));
}

} // namespace
