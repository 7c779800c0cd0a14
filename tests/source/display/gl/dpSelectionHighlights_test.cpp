#include "source/display/gl/dpSelectionHighlights.h"

#include "Shared1/fonts/Font.h"
#include "shared/datasets/Gages.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/feature/coveragerec.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grDrawBuffer.h"
#include "shared/view/grClearScreen.h"
#include "shared/view/vwViewTransform.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/MapDrawObjects.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "source/display/gl/dpTinDrawing.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "support/FeatureCoverage.h"
#include "support/GlCanvasTest.h"
#include "support/HydroTreeFixture.h"
#include "support/SavedDisplayAttributes.h"
#include "support/TinFixtures.h"
#include "support/ViewportPicture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr std::uint32_t kHighlightBackground = 0x00402010;
const std::array<std::uint8_t, 4> kRedBgra{0, 0, 255, 255};

// A cleared back image of 200 x 100 pixels, one world unit per pixel.
class SelectionHighlightTest : public yvd_test::GlCanvasTest {
  protected:
    SelectionHighlightTest() : GlCanvasTest(200, 100) {
        seClearAllSelections();
        gaGages() = GageState{};
        g_xoratt.color = {255, 255, 255, 0};
        canvas.device.SetBackgroundColor(kHighlightBackground);
        grSetDrawTarget(1, 0);
        grClearScreen();
    }
    ~SelectionHighlightTest() override {
        seClearAllSelections();
        gaGages() = GageState{};
        feSetActiveCoverage(nullptr, false);
        feCoverageList() = zyl::coveragelisttype{};
        tnDeleteAllTins(tnTinList());
        daDelete2DGrid();
        frameCurrentModuleHook() = nullptr;
        g_2Dgridinactivecellatt.on = false;
        g_trianglesatt = zyl::displayattribute();
    }

    yvd_test::ViewportPicture BackPicture() { return {canvas.device, GL_BACK}; }
};

TEST_F(SelectionHighlightTest, DrawingTheSelectionTwiceLeavesThePictureAsBefore) {
    tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
    tnSetActiveTin(tin, tnTinList());
    auto v = yvd_test::AddTinVertices(*tin, {{20, 20, 0}, {20, 80, 0}, {90, 20, 0}, {90, 80, 0}});
    auto triangles = yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}, {1, 3, 2}});
    // Triangle edges under the highlights, so that they cover more than the
    // background.
    g_trianglesatt.color = {0, 200, 0, 0};
    dpDrawTinTriangles(*tin);
    seToggleSelectedNode(v[0]);
    seToggleSelectedTriangle(triangles[1], 0);

    yvd_test::FeatureCoverage coverage;
    fpointrec *start = coverage.Node({120, 50, 0});
    fpointrec *end = coverage.Node({180, 50, 0});
    farcrec *arc = coverage.Joined(start, end, {{150, 70, 0}});
    coverage.Node({120, 20, 0})->Select(true);
    arc->SetSelected(1);
    feSetActiveCoverage(coverage.get(), false);
    // The direct drawing walks the program's coverages; the test's owns it.
    feCoverageList().list = coverage.get();
    feCoverageList().count = 1;
    gagerec *gage = gaCreateGage();
    gage->location = Pt3d(160, 20, 0);
    gage->selected = true;

    const yvd_test::ViewportPicture before = BackPicture();
    for (void (*draw)() : {&dpBuildSelectionList, &dpToggleSelectionHighlights}) {
        draw();
        const yvd_test::ViewportPicture once = BackPicture();
        EXPECT_GT(once.DifferentPixels(before), 200);
        // The selected vertex, node, arc and triangle.
        for (const Pt3d &at :
             {Pt3d(20, 20, 0), Pt3d(120, 20, 0), Pt3d(135, 60, 0), Pt3d(65, 60, 0)}) {
            const Pt2i pixel = yvd_test::WindowPixelOf(at);
            EXPECT_NE(once.At(pixel.x, pixel.y), before.At(pixel.x, pixel.y)) << at.x;
        }
        draw();
        EXPECT_EQ(BackPicture().DifferentPixels(before), 0);
    }
    // The program lets go of the coverage before the test's copy goes.
    feSetActiveCoverage(nullptr, false);
    feCoverageList() = zyl::coveragelisttype{};
}

TEST_F(SelectionHighlightTest, SelectedInactiveCellsAreMarkedOnlyWhileInactiveCellsAreShown) {
    // A reserved colour, which erasing the marks gives back exactly.
    canvas.device.SetBackgroundColor(0x00999966);
    const std::array<std::uint8_t, 4> background{0x99, 0x99, 0x66, 255};
    auto made = std::make_unique<fdgridrecord>();
    made->ncellsx = made->ncellsy = 2;
    made->xmin = made->ymin = 0;
    made->xmax = 200;
    made->ymax = 100;
    made->fdAllocateRecords(4, 9);
    fdgridrecord *grid = fdSetActiveGrid(std::move(made));
    grid->cells[0]->selected = true;
    grid->cells[1]->selected = true;
    grid->cells[1]->active = false;
    const Pt2i activeCell = yvd_test::WindowPixelOf(fdGetCellCenter(grid, 1));
    const Pt2i inactiveCell = yvd_test::WindowPixelOf(fdGetCellCenter(grid, 2));
    int module = 6;
    frameCurrentModuleHook() = [&module] { return module; };

    struct Case {
        int module;
        bool inactiveShown;
        bool activeMarked;
        bool inactiveMarked;
    };
    for (const Case c :
         {Case{6, false, true, false}, Case{6, true, true, true}, Case{0, true, false, false}}) {
        module = c.module;
        g_2Dgridinactivecellatt.on = c.inactiveShown;
        grClearScreen();
        dpBuildSelectionList();
        const yvd_test::ViewportPicture marked = BackPicture();
        EXPECT_EQ(marked.At(activeCell.x, activeCell.y), c.activeMarked ? kRedBgra : background)
            << c.module << c.inactiveShown;
        EXPECT_EQ(marked.At(inactiveCell.x, inactiveCell.y),
                  c.inactiveMarked ? kRedBgra : background)
            << c.module << c.inactiveShown;
    }
    // Erasing paints the marks in the background colour.
    module = 6;
    dpBuildSelectionList();
    dpToggleSelectionHighlights();
    const yvd_test::ViewportPicture erased = BackPicture();
    EXPECT_EQ(erased.At(activeCell.x, activeCell.y), background);
    EXPECT_EQ(erased.At(inactiveCell.x, inactiveCell.y), background);
    // On a red background the marks are white.
    canvas.device.SetBackgroundColor(0x000000FF);
    grClearScreen();
    dpBuildSelectionList();
    EXPECT_EQ(BackPicture().At(activeCell.x, activeCell.y),
              (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
}

// Tree icons in a plain symbol, a drained TIN of two triangles forming one
// basin, and drawing objects.
class TreeAndDrawingObjectHighlightTest : public SelectionHighlightTest {
  protected:
    TreeAndDrawingObjectHighlightTest() {
        for (zyl::displayattribute *attribute :
             {&g_outlettreeatt, &g_basintreeatt, &g_diversiontreeatt}) {
            attribute->u.symbol.symbolid = kSquareSymbol;
            attribute->u.symbol.size = 9;
        }
        g_outlettreeatt.u.symbol.symbolid = kPlainPointSymbol;
        g_drainageunitsatt.u.line.width = 1;
        g_drainageunitsatt.u.line.style = 0;
        g_displaymapline = g_displaymaprect = g_displaymapoval = g_displaymaptext = true;
    }
    ~TreeAndDrawingObjectHighlightTest() override {
        flTinDrainage().reset();
        mwFreeAllMapObjects();
        g_displaymapline = switches[0];
        g_displaymaprect = switches[1];
        g_displaymapoval = switches[2];
        g_displaymaptext = switches[3];
    }
    static constexpr int kSquareSymbol = 1;
    static constexpr int kPlainPointSymbol = 15;

    const bool switches[4] = {g_displaymapline, g_displaymaprect, g_displaymapoval,
                              g_displaymaptext};
    yvd_test::SavedDisplayAttributes saved{&g_outlettreeatt, &g_basintreeatt, &g_diversiontreeatt,
                                           &g_drainageunitsatt};
    yvd_test::HydroTreeFixture tree;
};

TEST_F(TreeAndDrawingObjectHighlightTest, HighlightsOfTreeElementsAndDrawingObjectsToggle) {
    Terminus *outlet = tree.OutletAt(Pt3d(30, 30, 0));
    DrainageUnit *basin = tree.Basin(outlet, 1, 3);
    basin->iconPos = Pt3d(60, 30, 0);
    tree.OutletAt(Pt3d(30, 50, 0));
    auto diversion = std::make_shared<diversionrec>();
    diversion->iconPos = Pt3d(30, 70, 0);
    seToggleSelectedOutlet(outlet, true);
    seToggleSelectedBasin(basin, true);
    seToggleSelectedItem(diversion.get(), true);

    tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
    tnSetActiveTin(tin, tnTinList());
    auto v =
        yvd_test::AddTinVertices(*tin, {{100, 20, 0}, {100, 60, 0}, {140, 20, 0}, {140, 60, 0}});
    auto triangles = yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}, {1, 3, 2}});
    int drainageMark = 0;
    tin->drainage = &drainageMark;
    tin->visible = 1;
    auto drainage = std::make_unique<flTinDrainageData>();
    drainage->basins.resize(1);
    drainage->basins[0].id = 3;
    drainage->triangles = {{triangles[0], 0, 0}, {triangles[1], 0, 0}};
    flTinDrainage() = std::move(drainage);

    MapDrawObject &line = g_maplines.emplace_back();
    line.vertices = {{Pt3d(160, 10, 0), false}, {Pt3d(190, 10, 0), true}};
    MapDrawObject &rectangle = g_maprects.emplace_back();
    rectangle.kind = MapRectKind;
    rectangle.selected = true;
    rectangle.corners = {Pt3d(150, 60, 0), Pt3d(150, 90, 0), Pt3d(190, 90, 0), Pt3d(190, 60, 0)};
    MapDrawObject &text = g_maptexts.emplace_back();
    text.kind = MapTextKind;
    text.selected = true;
    text.location = Pt3d(100, 85, 0);
    text.text = "text";
    text.font = std::make_shared<zyl::Font>();

    const yvd_test::ViewportPicture before = BackPicture();
    dpBuildSelectionList();
    const yvd_test::ViewportPicture once = BackPicture();
    // Outlet, basin and diversion symbols; the basin's outline on the TIN's
    // boundary; the selected line vertex; a corner and a side midpoint of
    // the rectangle.
    for (const Pt3d &at :
         {Pt3d(30, 30, 0), Pt3d(60, 30, 0), Pt3d(30, 70, 0), Pt3d(120, 20, 0), Pt3d(100, 40, 0),
          Pt3d(190, 10, 0), Pt3d(150, 60, 0), Pt3d(170, 90, 0), Pt3d(190, 75, 0)}) {
        const Pt2i pixel = yvd_test::WindowPixelOf(at);
        EXPECT_NE(once.At(pixel.x, pixel.y), before.At(pixel.x, pixel.y)) << at.x << " " << at.y;
    }
    // Not selected: the other outlet and line vertex; inside the basin the
    // shared diagonal is no boundary.
    for (const Pt3d &at : {Pt3d(30, 50, 0), Pt3d(160, 10, 0), Pt3d(120, 40, 0)}) {
        const Pt2i pixel = yvd_test::WindowPixelOf(at);
        EXPECT_EQ(once.At(pixel.x, pixel.y), before.At(pixel.x, pixel.y)) << at.x << " " << at.y;
    }
    dpBuildSelectionList();
    EXPECT_EQ(BackPicture().DifferentPixels(before), 0);

    // The text alone.
    seClearAllSelections();
    line.selected = line.vertices[1].selected = rectangle.selected = false;
    dpBuildSelectionList();
    EXPECT_GT(BackPicture().DifferentPixels(before), 0);
    dpBuildSelectionList();
    EXPECT_EQ(BackPicture().DifferentPixels(before), 0);

    // The drawing objects wait on the map-line switch.
    g_displaymapline = false;
    dpBuildSelectionList();
    EXPECT_EQ(BackPicture().DifferentPixels(before), 0);
}

} // namespace
