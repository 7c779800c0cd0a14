#include "source/display/gl/dpSceneOverlays.h"

#include "shared/contours/cnContourLabelOptions.h"
#include "shared/contours/cnContourLabels.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/feature/ArcEditing.h"
#include "shared/feature/ArcRepair.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"
#include "shared/view/vwViewTransform.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/flStreamSegment.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/display/dpBasinLabelAttributes.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "source/terrain/dem/DemEditGrids.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/GlCanvasTest.h"

#include "../../terrain/grid2d/GridFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// An Arial font the given number of pixels high.
std::shared_ptr<zyl::Font> ArialFont(int height) {
    zyl::Font font;
    font.kind = zyl::Font::CUSTOM;
    std::strcpy(font.description.lfFaceName, "Arial");
    font.description.lfHeight = -height;
    return std::make_shared<zyl::Font>(font);
}

constexpr int kOverlayWidth = 200;
constexpr int kOverlayHeight = 100;

// An active coverage with one polygon standing for a basin whose centroid
// is at (40, 30); its labels are white in a 20-pixel font.
class BasinOverlayTest : public yvd_test::GlCanvasTest {
  protected:
    BasinOverlayTest() : GlCanvasTest(kOverlayWidth, kOverlayHeight) {
        basin->id = 3;
        basin->iconPos = Pt3d(40, 30, 0);
        basin->hasLabelPos = true;
        coverage = feNewFeatureCoverage(&feCoverageList(), false, nullptr, false, "basins", 0);
        auto atts = std::make_shared<fpolyattrec>();
        atts->basin = basin;
        auto *polygon = new fpolyrec(atts);
        polygon->id = 1;
        polygon->coverage = coverage;
        coverage->polylist.list = coverage->polylist.tail = polygon;
        coverage->polylist.numfpolys = 1;
        feSetActiveCoverage(coverage, false);
        g_basinattributeatt.color = zyl::Color4{255, 255, 255, 0};
        g_basinattributeatt.m_font = ArialFont(20);
    }
    ~BasinOverlayTest() override {
        feDeleteAllCoverages(&feCoverageList());
        g_basinidsatt.on = false;
        g_basinattributeatt.color = zyl::Color4{};
        g_basinattributeatt.m_font = std::make_shared<zyl::Font>();
    }

    std::array<int, 4> OverlayInk() {
        yvd_test::StartInkPicture();
        dpDrawSceneOverlays();
        return yvd_test::GlInkBox(kOverlayWidth, kOverlayHeight);
    }
    // Whether the pixel at the world point moved by (dx, dy) screen pixels,
    // dy up the screen, is inked.
    static bool InkedBeside(const Pt3d &world, double dx, double dy) {
        double sx = 0, sy = 0;
        vwWorldToScreen(world, sx, sy);
        const auto pixel =
            yvd_test::GlPixel(static_cast<int>(std::lround(sx + dx)),
                              static_cast<int>(std::lround(kOverlayHeight - sy + dy)));
        return pixel[0] > 127;
    }

    std::shared_ptr<DrainageUnit> basin = std::make_shared<DrainageUnit>();
    zyl::coveragerec *coverage = nullptr;
};

} // namespace

TEST_F(BasinOverlayTest, OnlyADrainageCoverageLabelsItsBasins) {
    g_basinidsatt.on = true;
    basin->labelPos = Pt3d(120, 60, 0);
    const auto ink = OverlayInk();
    ASSERT_GE(ink[2], ink[0]);
    // From the leader's foot at the centroid to the text right of the label.
    double sx = 0, sy = 0;
    vwWorldToScreen(basin->iconPos, sx, sy);
    EXPECT_NEAR(ink[0], sx, 2);
    EXPECT_GT(ink[2], 120);

    coverage->atts->coverageType = 1;
    const auto none = OverlayInk();
    EXPECT_LT(none[2], none[0]);
}

TEST_F(BasinOverlayTest, TheLeaderHasAHeadOnlyBeyondTwentyFivePixels) {
    // The label straight up from the centroid, 60 and then 20 pixels away.
    basin->labelPos = Pt3d(40, 90, 0);
    OverlayInk();
    EXPECT_TRUE(InkedBeside(basin->iconPos, 0, 10));
    EXPECT_TRUE(InkedBeside(basin->iconPos, 2, 15));
    EXPECT_FALSE(InkedBeside(basin->iconPos, 2, 35));
    basin->labelPos = Pt3d(40, 50, 0);
    OverlayInk();
    EXPECT_TRUE(InkedBeside(basin->iconPos, 0, 10));
    EXPECT_FALSE(InkedBeside(basin->iconPos, 2, 15));
}

namespace {

// An active tree of one outlet with a plot, at (60, 50).
class IconBoxOverlayTest : public yvd_test::GlCanvasTest {
  protected:
    IconBoxOverlayTest() : GlCanvasTest(kOverlayWidth, kOverlayHeight) {
        auto node = std::make_shared<TreeNode>();
        node->object = std::make_shared<TreeObject>();
        node->object->kind = TreeElementKind::Outlet;
        node->object->location = Pt3d(60, 50, 0);
        node->object->plotBoxShown = true;
        tree->root.firstChild = node;
        tiSetActiveTree(tree, false);
        g_displaytree = 1;
        g_displayhydroicons = 1;
        g_xoratt.color = zyl::Color4{255, 255, 255, 0};
    }
    ~IconBoxOverlayTest() override {
        tiSetActiveTree(nullptr, false);
        g_displaytree = 0;
        g_displayhydroicons = 0;
        g_xoratt.color = zyl::Color4{};
    }
    std::shared_ptr<HydroTree> tree = std::make_shared<HydroTree>();
};

} // namespace

TEST_F(IconBoxOverlayTest, AnIconBoxDrawnTwiceIsGoneAgain) {
    yvd_test::StartInkPicture();
    dpDrawSceneOverlays();
    const auto ink = yvd_test::GlInkBox(kOverlayWidth, kOverlayHeight);
    ASSERT_GE(ink[2], ink[0]);
    double sx = 0, sy = 0;
    vwWorldToScreen({60, 50, 0}, sx, sy);
    // Right of and above the outlet, 3 pixels away.
    EXPECT_NEAR(ink[0], sx + 3, 1);
    EXPECT_NEAR(ink[1], kOverlayHeight - sy + 3, 1);
    dpDrawSceneOverlays();
    const auto cleared = yvd_test::GlInkBox(kOverlayWidth, kOverlayHeight);
    EXPECT_LT(cleared[2], cleared[0]);
}

namespace {

// The active DEM keeps one contour label at (100, 50), drawn white.
class DemLabelOverlayTest : public yvd_test::GlCanvasTest {
  protected:
    DemLabelOverlayTest() : GlCanvasTest(kOverlayWidth, kOverlayHeight) {
        dem = zyl::dem::AddDem(dem_edit_test::GridDem({"1 2", "3 4"}), false);
        zyl::dem::SetActiveDem(dem);
        dem->contourLabels = std::make_unique<cnContourLabelList>();
        dem->contourLabels->labels.push_back({Pt3d(100, 50, 0), 0, 12.5});
        cnContourLabelOptions &labels = cnGetGlobalContourOptions()->contourlabelopts;
        labels.LBDefaultCLR = 1;
        labels.labelatt.color = zyl::Color4{255, 255, 255, 0};
    }
    ~DemLabelOverlayTest() override {
        zyl::dem::DeleteAllDems();
        cnSetGlobalContourOptions(nullptr);
    }

    std::shared_ptr<zyl::dem::demrecord> dem;
};

} // namespace

TEST_F(DemLabelOverlayTest, TheShownActiveDemsLabelsAreDrawnOverTheScene) {
    yvd_test::StartInkPicture();
    dpDrawSceneOverlays();
    const auto ink = yvd_test::GlInkBox(kOverlayWidth, kOverlayHeight);
    ASSERT_LE(ink[0], ink[2]) << "the label is drawn";
    EXPECT_LE(ink[0], 100 + 40);
    EXPECT_GE(ink[2], 100 - 40);

    dem->SetVisible(false, false);
    yvd_test::StartInkPicture();
    dpDrawSceneOverlays();
    const auto hidden = yvd_test::GlInkBox(kOverlayWidth, kOverlayHeight);
    EXPECT_GT(hidden[0], hidden[2]) << "a hidden DEM's labels are not";
}

namespace {

// The active 2-D grid's current frame keeps one contour label at (100, 50);
// the active dataset's record draws it white.
class GridLabelOverlayTest : public yvd_test::GlCanvasTest {
  protected:
    GridLabelOverlayTest() : GlCanvasTest(kOverlayWidth, kOverlayHeight) {
        fdgridrecord *grid = fdSetActiveGrid(yvd_test::PlanGrid(2, 2, 40, 30));
        functionrec *dataset = yvd_test::AddGridDataset(*grid, {1, 2, 3, 4});
        dataset->contourOptions = std::make_unique<cnContourOptions>();
        options = dataset->contourOptions.get();
        options->contoursatt.on = true;
        options->contourlabelopts.LBDefaultCLR = 1;
        options->contourlabelopts.labelatt.color = zyl::Color4{255, 255, 255, 0};
        frame = fdSetCurrentGridFrame(nullptr);
        frame->contourLabels = std::make_unique<cnContourLabelList>();
        frame->contourLabels->labels.push_back({Pt3d(100, 50, 0), 0, 2.5});
    }
    ~GridLabelOverlayTest() override {
        frame->contourLabels.reset();
        cnSetCurrentContourOptions(nullptr);
        daDelete2DGrid();
    }
    cnContourOptions *options = nullptr;
    fdgridframe *frame = nullptr;
};

} // namespace

TEST_F(GridLabelOverlayTest, TheGridFramesLabelsShowWhileItsDatasetShowsContours) {
    yvd_test::StartInkPicture();
    dpDrawSceneOverlays();
    const auto ink = yvd_test::GlInkBox(kOverlayWidth, kOverlayHeight);
    ASSERT_LE(ink[0], ink[2]) << "the label is drawn";
    double sx = 0, sy = 0;
    vwWorldToScreen({100, 50, 0}, sx, sy);
    EXPECT_NEAR((ink[0] + ink[2]) / 2.0, sx, 8) << "centred on its place";

    options->contoursatt.on = false;
    yvd_test::StartInkPicture();
    dpDrawSceneOverlays();
    const auto hidden = yvd_test::GlInkBox(kOverlayWidth, kOverlayHeight);
    EXPECT_GT(hidden[0], hidden[2]) << "not without the contours";
}

TEST_F(GridLabelOverlayTest, TheNodalElevationsOfTheActiveGridAreDrawnOverTheScene) {
    frame->contourLabels.reset();
    fdAttachGridFrame(frame, fdGetActiveGrid(), 2);
    const zyl::displayattribute saved = g_2Dgridnodalelevationsatt;
    g_2Dgridnodalelevationsatt.type = zyl::TEXT_ATT;
    g_2Dgridnodalelevationsatt.m_font = ArialFont(12);
    g_2Dgridnodalelevationsatt.color = zyl::Color4{255, 255, 255, 0};
    yvd_test::StartInkPicture();
    dpDrawSceneOverlays();
    const auto off = yvd_test::GlInkBox(kOverlayWidth, kOverlayHeight);
    EXPECT_GT(off[0], off[2]) << "nothing while switched off";
    g_2Dgridnodalelevationsatt.on = true;
    yvd_test::StartInkPicture();
    dpDrawSceneOverlays();
    const auto ink = yvd_test::GlInkBox(kOverlayWidth, kOverlayHeight);
    g_2Dgridnodalelevationsatt = saved;
    fdResetGridFrame(frame);
    ASSERT_LE(ink[0], ink[2]);
    double sx = 0, sy = 0;
    vwWorldToScreen({20, 45, 0}, sx, sy);
    EXPECT_NEAR(ink[0], sx, 30) << "around the first cell's centre";
}

namespace {

// Stream arc A runs from an outlet node to a confluence where B and C
// start; A's label is at (40, 50), B's at (150, 50), C has none.
class StreamLabelOverlayTest : public yvd_test::GlCanvasTest {
  protected:
    StreamLabelOverlayTest() : GlCanvasTest(kOverlayWidth, kOverlayHeight) {
        coverage = feNewFeatureCoverage(&feCoverageList(), false, nullptr, false, "streams", 0);
        feSetActiveCoverage(coverage, false);
        outletNode = Node(Pt3d(0, 0, 0));
        fpointrec *confluence = Node(Pt3d(50, 0, 0));
        a = Stream(outletNode, confluence, Pt3d(40, 50, 0));
        b = Stream(confluence, Node(Pt3d(90, 10, 0)), Pt3d(150, 50, 0));
        Stream(confluence, Node(Pt3d(90, -10, 0)), std::nullopt);
        outletNode->node->atts->type = 5;
        outletNode->node->atts->outlet = outlet;
        g_streamlengthsatt.on = true;
        g_basinattributeatt.color = zyl::Color4{255, 255, 255, 0};
        flCoverageBasinDataMark() = true;
    }
    ~StreamLabelOverlayTest() override {
        feDeleteAllCoverages(&feCoverageList());
        g_streamlengthsatt.on = false;
        g_basinattributeatt.color = zyl::Color4{};
        flCoverageBasinDataMark() = false;
    }

    fpointrec *Node(const Pt3d &at) {
        fpointrec *node = nullptr;
        feNewFeaturePoint(coverage, node, 'n', &at);
        return node;
    }
    farcrec *Stream(fpointrec *first, fpointrec *second, std::optional<Pt3d> label) {
        farcrec *arc = nullptr;
        feNewFeatureArc(coverage, arc);
        arc->node[0] = first;
        arc->node[1] = second;
        feLinkArcToNodes(arc);
        arc->atts->type = 1;
        if (label) {
            arc->atts->streamSegment = std::make_shared<flStreamSegment>();
            arc->atts->streamSegment->labelPos = *label;
        }
        return arc;
    }
    static bool InkNear(const Pt3d &world) {
        double sx = 0, sy = 0;
        vwWorldToScreen(world, sx, sy);
        const auto ink = yvd_test::GlInkBox(kOverlayWidth, kOverlayHeight);
        for (int x = static_cast<int>(sx); x < static_cast<int>(sx) + 40 && x < kOverlayWidth; ++x)
            for (int dy = -15; dy <= 15; ++dy)
                if (yvd_test::GlPixel(x, kOverlayHeight - static_cast<int>(sy) + dy)[0] > 127)
                    return ink[0] <= ink[2];
        return false;
    }

    zyl::coveragerec *coverage = nullptr;
    fpointrec *outletNode = nullptr;
    farcrec *a = nullptr;
    farcrec *b = nullptr;
    std::shared_ptr<Terminus> outlet = std::make_shared<Terminus>();
};

} // namespace

TEST_F(StreamLabelOverlayTest, StreamsAreLabelledBelowConfluencesAndAtOutlets) {
    yvd_test::StartInkPicture();
    dpDrawSceneOverlays();
    EXPECT_TRUE(InkNear(Pt3d(40, 50, 0))) << "the first stream leaving the outlet";
    EXPECT_TRUE(InkNear(Pt3d(150, 50, 0))) << "a stream below the confluence";

    // Without the outlet's link A is unlabelled; without the basin data
    // nothing is.
    outletNode->node->atts->outlet.reset();
    yvd_test::StartInkPicture();
    dpDrawSceneOverlays();
    EXPECT_FALSE(InkNear(Pt3d(40, 50, 0)));
    EXPECT_TRUE(InkNear(Pt3d(150, 50, 0)));
    flCoverageBasinDataMark() = false;
    yvd_test::StartInkPicture();
    dpDrawSceneOverlays();
    const auto none = yvd_test::GlInkBox(kOverlayWidth, kOverlayHeight);
    EXPECT_GT(none[0], none[2]);
}

namespace {

// The active TIN's drainage outlet drains a basin labelled at (120, 60).
class TinBasinOverlayTest : public yvd_test::GlCanvasTest {
  protected:
    TinBasinOverlayTest() : GlCanvasTest(kOverlayWidth, kOverlayHeight) {
        tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetActiveTin(tin, tnTinList());
        vertex = std::make_unique<vertexrec>();
        auto outlet = std::make_shared<Terminus>();
        outlet->vertex = vertex.get();
        auto basin = std::make_shared<DrainageUnit>();
        basin->id = 4;
        basin->iconPos = Pt3d(40, 30, 0);
        basin->hasLabelPos = true;
        basin->labelPos = Pt3d(120, 60, 0);
        outlet->basins.push_back(basin);
        tree->outlets.push_back(outlet);
        tiSetActiveTree(tree, false);
        g_basinidsatt.on = true;
        g_basinattributeatt.color = zyl::Color4{255, 255, 255, 0};
        g_basinattributeatt.m_font = ArialFont(20);
    }
    ~TinBasinOverlayTest() override {
        tin->drainage = nullptr;
        tnDeleteAllTins(tnTinList());
        tiSetActiveTree(nullptr, false);
        g_basinidsatt.on = false;
        g_basinattributeatt.color = zyl::Color4{};
        g_basinattributeatt.m_font = std::make_shared<zyl::Font>();
    }
    tinrecord *tin = nullptr;
    std::unique_ptr<vertexrec> vertex;
    std::shared_ptr<HydroTree> tree = std::make_shared<HydroTree>();
};

} // namespace

TEST_F(TinBasinOverlayTest, TheBasinsOfTheActiveTinsDrainageAreLabelledWhileItIsShown) {
    yvd_test::StartInkPicture();
    dpDrawSceneOverlays();
    const auto none = yvd_test::GlInkBox(kOverlayWidth, kOverlayHeight);
    EXPECT_GT(none[0], none[2]) << "no labels without drainage data";

    int drainage = 0;
    tin->drainage = &drainage;
    yvd_test::StartInkPicture();
    dpDrawSceneOverlays();
    const auto ink = yvd_test::GlInkBox(kOverlayWidth, kOverlayHeight);
    ASSERT_LE(ink[0], ink[2]);
    double sx = 0, sy = 0;
    vwWorldToScreen(Pt3d(40, 30, 0), sx, sy);
    EXPECT_NEAR(ink[0], sx, 2) << "the leader starts at the centroid";
    EXPECT_GT(ink[2], 120);

    tin->visible = false;
    yvd_test::StartInkPicture();
    dpDrawSceneOverlays();
    const auto hidden = yvd_test::GlInkBox(kOverlayWidth, kOverlayHeight);
    EXPECT_GT(hidden[0], hidden[2]);
}
