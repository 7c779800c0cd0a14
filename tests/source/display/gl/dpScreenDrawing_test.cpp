#include "Shared1/opengl/CanvasFramebuffer.h"
#include "shared/datasets/Gages.h"
#include "shared/feature/PolygonBuilding.h"
#include "shared/general/gen_messages.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grDrawBuffer.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "shared/view/vwWindowToWorld.h"
#include "source/Hydrology/HydroTree.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpDragInput.h"
#include "source/display/gl/dpScreenDrawing.h"
#include "support/PlanCanvasTest.h"
#include "support/ProgramCoverages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>

namespace {

using yvd_test::ProgramCoverages;

class ScreenDrawingTest : public yvd_test::PlanCanvasTest {
  protected:
    ~ScreenDrawingTest() override {
        dpDragInputHooks() = {};
        gaDeleteAllGages();
        gaGages().settings = GageSettings();
        vwSetWindowToWorldConverter({});
        gnGetMessageHooks().beep = nullptr;
    }

    // The mouse: the left button down for each scripted cursor position,
    // then released.
    void ScriptDrag(std::deque<Pt2i> positions) {
        script = std::move(positions);
        dpDragInputHooks().isLeftButtonDown = [this] { return !script.empty(); };
        dpDragInputHooks().cursorPosition = [this] {
            const Pt2i at = script.front();
            script.pop_front();
            return at;
        };
    }

    // Window points are plan points, y up from the window's bottom.
    static void PlanWindowToWorld() {
        vwSetWindowToWorldConverter([](const Pt2i &window, Pt3d &world) {
            world = Pt3d(window.x, kPlanSize - window.y, 0);
            return true;
        });
    }

    std::deque<Pt2i> script;
};

} // namespace

TEST_F(ScreenDrawingTest, ArrowheadIsDrawnOnlyOnLinesAsLongAsItsSize) {
    grSetColorRGB(zyl::Color4{255, 255, 255, 0});
    dpDrawArrowhead(Pt2i(10, 30), Pt2i(18, 30), 0, 10);
    EXPECT_EQ(yvd_test::GlInkBox(kPlanSize, kPlanSize)[2], -1);
    dpDrawArrowhead(Pt2i(10, 30), Pt2i(60, 30), 0, 20);
    // Base 20 pixels behind the tip, 6 pixels to each side.
    EXPECT_EQ(WindowPixel(45, 33), Opaque(zyl::Color4{255, 255, 255, 0}));
    EXPECT_EQ(WindowPixel(45, 27), Opaque(zyl::Color4{255, 255, 255, 0}));
    EXPECT_EQ(WindowPixel(35, 30), Opaque(zyl::Color4{}));
    EXPECT_EQ(WindowPixel(62, 30), Opaque(zyl::Color4{}));
}

TEST_F(ScreenDrawingTest, GageVectorIsScaledToItsPixelLength) {
    gaGages().settings.showGages = gaGages().settings.showNames = false;
    gagerec *gage = gaCreateGage();
    gage->location = Pt3d(20, 50, 0);
    gage->direction = Pt3d(1, 0, 0);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    dpDrawGages();
    // 30 pixels in black toward +x, with its head.
    EXPECT_EQ(WorldPixel({35, 50, 0}), Opaque(zyl::Color4{}));
    EXPECT_EQ(WorldPixel({48, 50, 0}), Opaque(zyl::Color4{}));
    EXPECT_EQ(WorldPixel({55, 50, 0}), Opaque(zyl::Color4{255, 255, 255, 0}));
    EXPECT_EQ(WorldPixel({43, 51, 0}), Opaque(zyl::Color4{}));

    // A direction that maps to the same pixel draws nothing.
    gage->direction = Pt3d(0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    dpDrawGages();
    EXPECT_EQ(WorldPixel({35, 50, 0}), Opaque(zyl::Color4{255, 255, 255, 0}));
}

TEST_F(ScreenDrawingTest, LabelDragEndsWhereTheButtonIsReleasedAndLeavesNoTrace) {
    ScriptDrag({Pt2i(30, 30), Pt2i(30, 30), Pt2i(70, 40)});
    // The box and leader show on the front image while the button is down.
    std::array<int, 4> inkWhileDown{};
    const auto cursor = dpDragInputHooks().cursorPosition;
    dpDragInputHooks().cursorPosition = [&] {
        glReadBuffer(zyl::opengl::CanvasFramebuffer::AttachmentFor(GL_FRONT));
        inkWhileDown = yvd_test::GlInkBox(kPlanSize, kPlanSize);
        return cursor();
    };
    zyl::Font font;
    font.kind = zyl::Font::CUSTOM;
    std::strcpy(font.description.lfFaceName, "Arial");
    font.description.lfHeight = -20;
    ASSERT_TRUE(grSetFont(font, nullptr));
    Pt2i anchor(20, 20);
    const zyl::displayattribute savedXor = g_xoratt;
    g_xoratt.color = zyl::Color4{255, 255, 255, 0};
    dpDragLabelBox(anchor, "label");
    g_xoratt = savedXor;
    EXPECT_EQ(anchor, Pt2i(70, 40));
    EXPECT_EQ(grGetLogicOp(), 0);
    // The last look was with the box around (30, 30), its leader from
    // (20, 20).
    EXPECT_LE(inkWhileDown[0], 20);
    EXPECT_GE(inkWhileDown[2], 40);
    glReadBuffer(zyl::opengl::CanvasFramebuffer::AttachmentFor(GL_FRONT));
    EXPECT_EQ(yvd_test::GlInkBox(kPlanSize, kPlanSize)[2], -1);
}

TEST_F(ScreenDrawingTest, BasinLabelGoesWhereTheDragEnds) {
    ProgramCoverages coverages;
    zyl::coveragerec *drainage = ProgramCoverages::Add(0, true);
    ProgramCoverages::Arc(drainage, 0,
                          {{10, 10, 0}, {10, 50, 0}, {50, 50, 0}, {50, 10, 0}, {10, 10, 0}});
    feBuildPolysFromSelectedArcs(true, drainage);
    auto basin = std::make_shared<DrainageUnit>();
    for (fpolyrec *poly = drainage->polylist.list; poly; poly = poly->next)
        if (poly->id != 0) {
            poly->atts = std::make_shared<fpolyattrec>();
            poly->atts->basin = basin;
        }
    PlanWindowToWorld();
    int beeps = 0;
    gnGetMessageHooks().beep = [&beeps] { ++beeps; };

    dpPlaceBasinLabel(Pt2i(80, 20));
    EXPECT_EQ(beeps, 1);
    EXPECT_FALSE(basin->hasLabelPos);

    ScriptDrag({Pt2i(60, 60), Pt2i(75, 70)});
    dpPlaceBasinLabel(Pt2i(30, 70));
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(basin->hasLabelPos);
    EXPECT_EQ(basin->labelAnchor, Pt3d(30, 30, 0));
    EXPECT_EQ(basin->labelPos, Pt3d(75, 30, 0));
}
