#include "source/display/dpFrameImage.h"

#include "Shared1/settings/SettingsAccess.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/feature/coveragerec.h"
#include "shared/plot/hgHydrographIcons.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/MapDrawObjects.h"
#include "source/display/dpDataExtents.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpFrameAll.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/reproject/YvdLatlonCallbacks.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/FeatureCoverage.h"
#include "support/HydroTreeFixture.h"
#include "support/SavedDisplayAttributes.h"
#include "support/ScratchProfile.h"
#include "support/TinFixtures.h"
#include "zylng/geometry/geoms.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The graphics window's view as framing sees it, recording the zooms.
class FramingTestView : public dpFramingView {
  public:
    struct Zoom {
        Pt3d min, max;
        bool record;
    };

    void GetClientSize(int &a_width, int &a_height) const override {
        a_width = width;
        a_height = height;
    }
    Pt3d GetCameraDirection() const override { return direction; }
    void GetViewExtents(Pt3d &a_min, Pt3d &a_max) const override {
        a_min = viewMin;
        a_max = viewMax;
    }
    bool GetAutoZMagnification() const override { return autoZ; }
    void SetZMagnification(double a_factor) override { zMagnifications.push_back(a_factor); }
    void ZoomToRectangle(const Pt3d &a_min, const Pt3d &a_max, bool a_record) override {
        zooms.push_back({a_min, a_max, a_record});
    }

    int width = 400, height = 300;
    Pt3d direction{0, 0, -1};
    Pt3d viewMin{-7, -8, -9}, viewMax{70, 80, 90};
    bool autoZ = true;
    std::vector<double> zMagnifications;
    std::vector<Zoom> zooms;
};

FramingTestView *g_framingTestView = nullptr;
dpFramingView *FramingTestViewSource() { return g_framingTestView; }

void ExpectBox(const Pt3d &a_min, const Pt3d &a_max, const Pt3d &a_wantMin, const Pt3d &a_wantMax) {
    EXPECT_NEAR(a_min.x, a_wantMin.x, 1e-9);
    EXPECT_NEAR(a_min.y, a_wantMin.y, 1e-9);
    EXPECT_NEAR(a_min.z, a_wantMin.z, 1e-9);
    EXPECT_NEAR(a_max.x, a_wantMax.x, 1e-9);
    EXPECT_NEAR(a_max.y, a_wantMax.y, 1e-9);
    EXPECT_NEAR(a_max.z, a_wantMax.z, 1e-9);
}

class FrameImageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        YvdLatlonCallbacks::Install();
        g_framingTestView = &view;
        dpSetFramingViewSource(&FramingTestViewSource);
        vwCurrentView() = vwViewTransform{};
        vwCurrentView().scaleX = 2;
        vwCurrentView().scaleY = -2;
    }
    void TearDown() override {
        dpSetFramingViewSource(nullptr);
        g_framingTestView = nullptr;
        vwCurrentView() = vwViewTransform{};
        tnDeleteAllTins(tnTinList());
        feCoverageList().list = nullptr;
        g_displaytree = 0;
        g_displayhydroicons = 0;
        gmXyTol(true, 1e-9);
    }

    tinrecord &Tin(const std::vector<Pt3d> &a_points) {
        tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
        yvd_test::AddTinVertices(*tin, a_points);
        vrCopyElevationsToActiveValues(tin->vertices);
        return *tin;
    }
    const FramingTestView::Zoom &OnlyZoom() {
        EXPECT_EQ(view.zooms.size(), 1u);
        static const FramingTestView::Zoom none{};
        return view.zooms.empty() ? none : view.zooms.back();
    }

    yvd_test::ScratchProfile profile;
    FramingTestView view;
};

} // namespace

TEST_F(FrameImageTest, NothingLoadedGivesTheBoxZeroToHundred) {
    dpFrameImage(false, true, true);
    const FramingTestView::Zoom &zoom = OnlyZoom();
    ExpectBox(zoom.min, zoom.max, {0, 0, 0}, {100, 100, 100});
    EXPECT_FALSE(zoom.record) << "an empty frame is not recorded in the history";
    const dpDataExtentsRecord &data = dpDataExtents();
    ExpectBox(data.min, data.max, {0, 0, 0}, {100, 100, 100});
    Pt3d boxMin, boxMax;
    dpGetViewBox(boxMin, boxMax);
    ExpectBox(boxMin, boxMax, {0, 0, 0}, {100, 100, 100});
    // The repaired ranges set the magnification as data would.
    ASSERT_EQ(view.zMagnifications.size(), 1u);
    EXPECT_FLOAT_EQ(float(view.zMagnifications[0]), 0.1f);
}

TEST_F(FrameImageTest, AHiddenTinLeavesTheViewAlone) {
    Tin({{0, 0, 1}, {10, 10, 2}}).visible = 0;
    dpFrameImage(false, true, true);
    EXPECT_TRUE(view.zooms.empty());
}

TEST_F(FrameImageTest, ASinglePointKeepsTheScale) {
    yvd_test::FeatureCoverage coverage;
    fpointrec *point = nullptr;
    const Pt3d at(50, 50, 0);
    feNewFeaturePoint(coverage.get(), point, 'p', &at);
    feCoverageList().list = coverage.get();
    // Two pixels per unit: the 400 x 300 window shows 200 x 150 units.
    dpFrameImage(false, true, false);
    const FramingTestView::Zoom &zoom = OnlyZoom();
    ExpectBox(zoom.min, zoom.max, {-50, -25, 0}, {150, 125, 0});
    EXPECT_FALSE(zoom.record);
}

TEST_F(FrameImageTest, DataGetsATenthOfItsSpanOnEachSide) {
    Tin({{0, 0, 10}, {100, 200, 20}});
    dpFrameImage(false, true, true);
    const FramingTestView::Zoom &zoom = OnlyZoom();
    ExpectBox(zoom.min, zoom.max, {-10, -20, 10}, {110, 220, 20});
    EXPECT_TRUE(zoom.record);
    ASSERT_EQ(view.zMagnifications.size(), 1u);
    EXPECT_DOUBLE_EQ(view.zMagnifications[0], 1.5) << "(200 + 100) * 0.1 / (10 * 2)";
    double stored = 0;
    EXPECT_TRUE(stGetDoubleSetting("Viewing", "ZMag", stored, false, false));
    EXPECT_DOUBLE_EQ(stored, 1.5);

    // Hydrograph icons beside a drawn tree widen the box up and right.
    view.zooms.clear();
    g_displaytree = 1;
    g_displayhydroicons = 1;
    dpFrameImage(false, true, false);
    const double grow = 120.0 / view.width * 22;
    ExpectBox(OnlyZoom().min, OnlyZoom().max, {-10, -20, 10}, {110 + grow, 220 + grow, 20});
}

TEST_F(FrameImageTest, TheZMagnificationStaysWithoutAutomaticOrZRange) {
    Tin({{0, 0, 10}, {100, 200, 20}});
    view.autoZ = false;
    dpFrameImage(false, true, false);
    Tin({{0, 0, 5}, {100, 200, 5}});
    tnTinList().head->next->visible = 0;
    view.autoZ = true;
    dpFrameImage(false, true, false);
    EXPECT_TRUE(view.zMagnifications.empty());
    EXPECT_EQ(view.zooms.size(), 2u);
}

TEST_F(FrameImageTest, WithoutReframeASetViewKeepsItsPlanExtents) {
    Tin({{0, 0, 10}, {100, 200, 20}});
    dpFrameImage(true, false, false);
    ExpectBox(OnlyZoom().min, OnlyZoom().max, {-7, -8, 10}, {70, 80, 20});
    EXPECT_TRUE(view.zMagnifications.empty());

    // A view that was never set takes the data's box.
    view.zooms.clear();
    view.direction = {0, 0, 1e-7};
    dpFrameImage(true, false, false);
    ExpectBox(OnlyZoom().min, OnlyZoom().max, {-10, -20, 10}, {110, 220, 20});
}

TEST_F(FrameImageTest, TheXyToleranceFollowsTheDataButNotBelowAMillionth) {
    struct Case {
        Pt3d high;
        double tolerance;
    };
    for (const Case c : {Case{{100, 200, 0}, 1e-6}, Case{{1e6, 2e6, 0}, 1.5e-3}}) {
        tnDeleteAllTins(tnTinList());
        Tin({{0, 0, 0}, c.high});
        dpFrameAll();
        EXPECT_DOUBLE_EQ(gmXyTol(), c.tolerance) << c.high.x;
    }
}

TEST_F(FrameImageTest, WithoutAViewOnlyTheExtentsAreComputed) {
    dpSetFramingViewSource(nullptr);
    Tin({{0, 0, 10}, {100, 200, 20}});
    EXPECT_FALSE(dpIsViewSet());
    dpFrameImage(false, true, true);
    Pt3d boxMin, boxMax;
    dpGetViewBox(boxMin, boxMax);
    ExpectBox(boxMin, boxMax, {-10, -20, 10}, {110, 220, 20});
    dpResetViewBox();
    dpGetViewBox(boxMin, boxMax);
    ExpectBox(boxMin, boxMax, {0, 0, -1000}, {0, 0, 1000});
}

// A DEM counts while its contours are shown, or while its drainage shows
// for a DEM that has drainage.
TEST_F(FrameImageTest, ADemCountsByItsContoursOrItsDrainage) {
    auto dem = zyl::dem::AddDem(
        std::make_shared<zyl::dem::demrecord>(2, 2, 40.0, 0.0, 30.0, 0.0, 40.0, 30.0, "dem", false),
        false);
    zyl::dem::SetActiveDem(dem);
    dem->cells[1][1].SetElevation(5.0f);
    cnContourOptions &contours = *cnGetGlobalContourOptions();
    const bool contoursWereOn = contours.contoursatt.on;
    yvd_test::SavedDisplayAttributes saved{
        &g_dempointatt,     &g_demflatcellatt, &g_demnodatacellatt,    &g_demdepressioncellatt,
        &g_demwatershedatt, &g_demstreamatt,   &g_demflowdirectionatt, &g_demflowaccumulationatt};
    for (zyl::displayattribute *attribute :
         {&g_dempointatt, &g_demflatcellatt, &g_demnodatacellatt, &g_demdepressioncellatt,
          &g_demwatershedatt, &g_demstreamatt, &g_demflowaccumulationatt})
        attribute->on = false;
    g_demflowdirectionatt.on = true;
    struct Case {
        bool contours, cellData, counts;
    };
    for (const Case c :
         {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        contours.contoursatt.on = c.contours;
        if (c.cellData)
            dem->AllocCellData();
        bool empty = false;
        dpComputeDataExtents(empty, false);
        EXPECT_EQ(empty, !c.counts) << c.contours << c.cellData;
    }
    contours.contoursatt.on = contoursWereOn;
    zyl::dem::DeleteAllDems();
}

// Shown drawing objects widen the extents; a hidden one still makes the data
// not empty.
TEST_F(FrameImageTest, DrawingObjectsCountAndShownOnesAddTheirPoints) {
    const bool lineShown = g_displaymapline, rectShown = g_displaymaprect;
    MapDrawObject &rectangle = g_maprects.emplace_back();
    rectangle.corners = {Pt3d(10, 20, 0), Pt3d(10, 60, 0), Pt3d(50, 60, 0), Pt3d(50, 20, 0)};
    MapDrawObject &line = g_maplines.emplace_back();
    line.vertices = {{Pt3d(-100, -100, 0), false}, {Pt3d(0, 0, 0), false}};
    g_displaymaprect = true;
    g_displaymapline = false;
    bool empty = true;
    dpComputeDataExtents(empty, false);
    EXPECT_FALSE(empty);
    ExpectBox(dpDataExtents().min, dpDataExtents().max, Pt3d(10, 20, 0), Pt3d(50, 60, 0));

    g_displaymaprect = false;
    dpComputeDataExtents(empty, false);
    EXPECT_FALSE(empty) << "hidden objects still count";
    mwFreeAllMapObjects();
    g_displaymapline = lineShown;
    g_displaymaprect = rectShown;
}

// A drawn tree adds the places of its shown elements; a hidden element and
// one without a place add nothing.
TEST_F(FrameImageTest, ADrawnTreeAddsItsShownElements) {
    yvd_test::HydroTreeFixture tree;
    Terminus *top = tree.Outlet();
    Terminus *below = tree.Outlet(top);
    Terminus *hidden = tree.Outlet(top);
    tree.Outlet(below);
    for (const auto &[outlet, place] :
         {std::pair{top, Pt3d(10, 20, 0)}, std::pair{below, Pt3d(40, 5, 0)},
          std::pair{hidden, Pt3d(500, 500, 0)}}) {
        TreeObject &element = *tree.Node(outlet)->object;
        element.hasLocation = true;
        element.location = place;
    }
    tree.Node(hidden)->visible = false;
    bool empty = true;
    dpComputeDataExtents(empty, false);
    EXPECT_TRUE(empty) << "the tree is not drawn";
    g_displaytree = 1;
    dpComputeDataExtents(empty, false);
    EXPECT_FALSE(empty);
    ExpectBox(dpDataExtents().min, dpDataExtents().max, Pt3d(10, 5, 0), Pt3d(40, 20, 0));
}
