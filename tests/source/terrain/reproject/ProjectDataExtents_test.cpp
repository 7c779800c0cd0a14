#include "source/terrain/reproject/ProjectDataExtents.h"

#include "shared/arcgis/EGenericfile.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/coveragerec.h"
#include "source/Feature/GettingDataFromMap.h"
#include "source/Hydrology/ValueGrids.h"
#include "source/modwiz/ModelWizardOpen.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/reproject/YvdLatlonCallbacks.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/FeatureCoverage.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// A value grid's lattice alone: its size, first and last cell centres and
// spacings.
template <class Grid>
Grid ShapedGrid(std::int32_t cols, std::int32_t rows, double xMin, double xMax, double yMin,
                double yMax, double dx, double dy) {
    Grid grid;
    grid.numCols = cols;
    grid.numRows = rows;
    grid.xMin = xMin;
    grid.xMax = xMax;
    grid.yMin = yMin;
    grid.yMax = yMax;
    grid.dx = dx;
    grid.dy = dy;
    return grid;
}

constexpr double kBig = std::numeric_limits<double>::max();

// A project that tests fill kind by kind; everything is taken down again.
class ProjectExtents : public ::testing::Test {
  public:
    void TearDown() override {
        tnDeleteAllTins(tnTinList());
        daDelete2DGrid();
        scScatterSetList = nullptr;
        for (zyl::coveragerec *coverage : coverages)
            feDeleteCoverage(coverage, &feCoverageList());
        coverages.clear();
        zyl::dem::DeleteAllDems();
        dmFreeSoilTypeGrid();
        dmFreeLandUseGrid();
        dmFreeFlowGrids();
        IsModelWizardOpenHook() = nullptr;
        IsGettingDataFromMapHook() = nullptr;
        wizardMapImport = 0;
    }

    // The extents as (x min, x max, y min, y max) and whether data was found.
    std::array<double, 4> Extents(bool &a_found, unsigned char a_ignoreLoneImage = 0,
                                  unsigned char a_skipTree = 1,
                                  unsigned char a_skipOnlineImages = 0) {
        std::array<double, 4> box{};
        a_found = GetProjectDataExtents(&box[0], &box[1], &box[2], &box[3], &a_ignoreLoneImage,
                                        &a_skipTree, &a_skipOnlineImages);
        return box;
    }

    void AddTin(const std::vector<Pt3d> &a_points) {
        tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
        yvd_test::AddTinVertices(*tin, a_points);
    }
    void AddGrid(double a_xBegin, double a_xEnd, double a_yBegin, double a_yEnd, int a_cells) {
        auto grid = std::make_unique<fdgridrecord>();
        grid->fdAllocateRecords(a_cells, 0);
        grid->xmin = a_xBegin;
        grid->xmax = a_xEnd;
        grid->ymin = a_yBegin;
        grid->ymax = a_yEnd;
        fdSetActiveGrid(std::move(grid));
    }
    void AddScatter(const std::vector<Pt3d> &a_points) {
        scatter = std::make_unique<scatterrec>();
        for (const Pt3d &point : a_points) {
            vertexrec *vertex = nullptr;
            vrNewVertex(scatter->vertices, vertex, nullptr, false, &point);
        }
        scScatterSetList = scatter.get();
    }
    zyl::coveragerec *AddCoverage() {
        coverages.push_back(
            feNewFeatureCoverage(&feCoverageList(), false, nullptr, false, "extents", 0));
        return coverages.back();
    }
    std::shared_ptr<zyl::dem::demrecord> AddDem(double a_xMin, double a_xMax, double a_yMin,
                                                double a_yMax) {
        auto dem = std::make_shared<zyl::dem::demrecord>(
            2, 2, a_xMax, a_xMin, a_yMax, a_yMin, a_xMax - a_xMin, a_yMax - a_yMin, "dem", false);
        return zyl::dem::AddDem(dem, false);
    }

    std::unique_ptr<scatterrec> scatter;
    std::vector<zyl::coveragerec *> coverages;
};

TEST_F(ProjectExtents, EmptyProjectHasNoDataAndZeroExtents) {
    bool found = true;
    EXPECT_EQ(Extents(found), (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_FALSE(found);
    // The tree never makes an empty project hold data.
    EXPECT_EQ(Extents(found, 0, 0, 0), (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_FALSE(found);
}

TEST_F(ProjectExtents, EachKindOfDataWidensTheBox) {
    struct Case {
        std::string kind;
        std::function<void(ProjectExtents &)> add;
        std::array<double, 4> box;
    };
    const std::vector<Case> cases = {
        {"TIN",
         [](ProjectExtents &p) {
             p.AddTin({{1, 5, 0}, {3, -2, 9}});
         },
         {1, 3, -2, 5}},
        {"2-D grid", [](ProjectExtents &p) { p.AddGrid(10, 20, -4, 6, 1); }, {10, 20, -4, 6}},
        {"scatter set",
         [](ProjectExtents &p) {
             p.AddScatter({{-1, 0, 0}, {4, 8, 0}});
         },
         {-1, 4, 0, 8}},
        {"coverage",
         [](ProjectExtents &p) {
             fpointrec *node = nullptr;
             const Pt3d at(7, -3, 0);
             feNewFeaturePoint(p.AddCoverage(), node, 'n', &at);
         },
         {7, 7, -3, -3}},
        {"active DEM",
         [](ProjectExtents &p) { zyl::dem::SetActiveDem(p.AddDem(0, 30, 0, 40)); },
         {0, 30, 0, 40}},
        {"soil type grid",
         [](ProjectExtents &) {
             dmSoilTypeGrid() = ShapedGrid<ClassGrid>(2, 3, 100, 110, 200, 220, 10, 10);
         },
         {100, 110, 200, 220}},
        {"rainfall grid",
         [](ProjectExtents &) {
             dmRainfallGrid() = ShapedGrid<RainfallGrid>(1, 1, -5, -5, -6, -6, 1, 1);
         },
         {-5, -5, -6, -6}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        c.add(*this);
        bool found = false;
        EXPECT_EQ(Extents(found), c.box);
        EXPECT_TRUE(found);
        TearDown();
    }
}

TEST_F(ProjectExtents, DataThatDoesNotCount) {
    struct Case {
        std::string kind;
        std::function<void(ProjectExtents &)> add;
    };
    const std::vector<Case> cases = {
        {"coverage without nodes or points", [](ProjectExtents &p) { p.AddCoverage(); }},
        {"2-D grid without cells", [](ProjectExtents &p) { p.AddGrid(0, 1, 0, 1, 0); }},
        {"inactive DEM", [](ProjectExtents &p) { p.AddDem(0, 1, 0, 1); }},
        {"land use grid without cells",
         [](ProjectExtents &) { dmLandUseGrid() = ShapedGrid<ClassGrid>(0, 0, 1, 2, 3, 4, 1, 1); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        c.add(*this);
        bool found = true;
        EXPECT_EQ(Extents(found), (std::array<double, 4>{0, 0, 0, 0}));
        EXPECT_FALSE(found);
        TearDown();
    }
}

TEST_F(ProjectExtents, KindsCombineAndOnlyTheActiveDemCounts) {
    AddTin({{0, 0, 0}, {10, 10, 0}});
    AddScatter({{-3, 4, 0}});
    zyl::dem::SetActiveDem(AddDem(5, 12, 2, 3));
    AddDem(-1000, 1000, -1000, 1000);
    bool found = false;
    EXPECT_EQ(Extents(found), (std::array<double, 4>{-3, 12, 0, 10}));
    EXPECT_TRUE(found);
}

TEST_F(ProjectExtents, TinWithoutVerticesCountsWithStartExtents) {
    tnNewTin(tnTinList(), false, nullptr);
    bool found = false;
    EXPECT_EQ(Extents(found), (std::array<double, 4>{kBig, -kBig, kBig, -kBig}));
    EXPECT_TRUE(found);
}

TEST_F(ProjectExtents, CoverageExtentsWidenAGivenBox) {
    yvd_test::FeatureCoverage coverage;
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    EXPECT_FALSE(GetCoverageExtents(nullptr, xMin, xMax, yMin, yMax));
    EXPECT_FALSE(GetCoverageExtents(coverage.get(), xMin, xMax, yMin, yMax));
    coverage.Node({5, -2, 0});
    EXPECT_TRUE(GetCoverageExtents(coverage.get(), xMin, xMax, yMin, yMax));
    EXPECT_EQ((std::array<double, 4>{xMin, xMax, yMin, yMax}),
              (std::array<double, 4>{0, 5, -2, 1}));
}

TEST_F(ProjectExtents, CallbacksAnswerFromTheProjectAndTheWizard) {
    YvdLatlonCallbacks callbacks;
    EXPECT_FALSE(callbacks.HasData());
    EXPECT_FALSE(callbacks.DisplayProjectionInUse());
    EXPECT_TRUE(callbacks.ProjectHasNoData());
    EXPECT_TRUE(callbacks.ThirdQuery());
    EXPECT_FALSE(callbacks.AppendVerticalToPrj());

    // An open wizard counts as data, except while it imports map data.
    bool wizardOpen = true;
    IsModelWizardOpenHook() = [&] { return wizardOpen; };
    EXPECT_TRUE(callbacks.HasData());
    const unsigned char importing = 1;
    SetWizardMapImportFlag(&importing);
    EXPECT_FALSE(callbacks.HasData());
    bool gettingData = true;
    IsGettingDataFromMapHook() = [&] { return gettingData; };
    EXPECT_TRUE(callbacks.HasData());
    EXPECT_TRUE(callbacks.ProjectHasNoData());

    IsGettingDataFromMapHook() = nullptr;
    wizardOpen = false;
    AddTin({{1, 1, 1}});
    EXPECT_TRUE(callbacks.HasData());
    EXPECT_TRUE(callbacks.DisplayProjectionInUse());
    EXPECT_FALSE(callbacks.ProjectHasNoData());
}

TEST(IsGeographicGisLayer, BothCornersWithinGeographicRanges) {
    class Layer : public zyl::EGenericfile {
      public:
        Layer(Pt3d a_min, Pt3d a_max, bool a_has) : low(a_min), high(a_max), has(a_has) {}
        bool GetExtents(Pt3d &a_min, Pt3d &a_max) const override {
            a_min = low;
            a_max = high;
            return has;
        }
        Pt3d low, high;
        bool has;
    };
    struct Case {
        Pt3d low, high;
        bool hasExtents, geographic;
    };
    const std::vector<Case> cases = {
        {{-120, 30, 0}, {-110, 40, 0}, true, true},
        {{170, -90, 0}, {180, -80, 0}, true, true},
        {{-180.0001, 0, 0}, {0, 0, 0}, true, false},
        {{0, 0, 0}, {10, 90.5, 0}, true, false},
        {{400000, 4e6, 0}, {500000, 4.1e6, 0}, true, false},
        {{0, 0, 0}, {1, 1, 0}, false, false},
    };
    for (const Case &c : cases) {
        const Layer layer(c.low, c.high, c.hasExtents);
        EXPECT_EQ(IsGeographicGisLayer(&layer), c.geographic) << c.low.x << ", " << c.high.y;
    }
    EXPECT_FALSE(IsGeographicGisLayer(nullptr));
}

TEST(YvdLatlonCallbacks, InstallKeepsTheFirstObject) {
    zyl::LaGetCallbacks(nullptr, true);
    YvdLatlonCallbacks::Install();
    const auto installed = zyl::LaGetCallbacks(nullptr, false);
    ASSERT_TRUE(std::dynamic_pointer_cast<YvdLatlonCallbacks>(installed));
    YvdLatlonCallbacks::Install();
    EXPECT_EQ(zyl::LaGetCallbacks(nullptr, false), installed);
    zyl::LaGetCallbacks(nullptr, true);
}

} // namespace
