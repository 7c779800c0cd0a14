#include "source/display/gl/dpDragVertex.h"

#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "shared/graphics/gl/grDrawBuffer.h"
#include "shared/view/grClearScreen.h"
#include "shared/view/vwViewTransform.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"
#include "support/CapturedMessages.h"
#include "support/GlCanvasTest.h"
#include "support/ScriptedDrag.h"
#include "support/TinFixtures.h"
#include "support/ViewportPicture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

// An active TIN in the terrain data module: a centre vertex inside a
// rectangle of four triangles, and one vertex outside the triangulation.
class VertexDragTest : public yvd_test::GlCanvasTest {
  protected:
    VertexDragTest() : GlCanvasTest(200, 100) {
        frameCurrentModuleHook() = [] { return 0; };
        seClearAllSelections();
        dpClearDisplayFlags();
        // Bands in colours that show in exclusive-or mode.
        g_trianglesatt.color = {0, 200, 0, 0};
        g_unlockverticesatt.color = {200, 0, 0, 0};
        canvas.device.SetBackgroundColor(0x00402010);
        grSetDrawTarget(1, 0);
        grClearScreen();
        canvas.device.FinishFrame();
        tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetActiveTin(tin, tnTinList());
        vertices = yvd_test::AddTinVertices(
            *tin,
            {{100, 50, 5}, {50, 90, 5}, {150, 90, 5}, {150, 10, 5}, {50, 10, 5}, {15, 50, 5}});
        yvd_test::AddTinTriangles(*tin, vertices, {{1, 2, 0}, {2, 3, 0}, {3, 4, 0}, {4, 1, 0}});
    }
    ~VertexDragTest() override {
        seClearAllSelections();
        dpClearDisplayFlags();
        tnDeleteAllTins(tnTinList());
        frameCurrentModuleHook() = nullptr;
        g_trianglesatt = savedTriangles;
        g_unlockverticesatt = savedVertices;
    }

    static Pt2i PixelOf(double x, double y) { return yvd_test::WindowPixelOf({x, y, 5}); }

    void Drag(vertexrec *vertex, std::vector<Pt2i> pixels) {
        yvd_test::ScriptedDrag drag(std::move(pixels));
        dpDragVertex(vertex, false);
    }

    const zyl::displayattribute savedTriangles = g_trianglesatt;
    const zyl::displayattribute savedVertices = g_unlockverticesatt;
    tinrecord *tin = nullptr;
    std::vector<vertexrec *> vertices;
};

TEST_F(VertexDragTest, AVertexDoesNotFollowTheMouseWhereATriangleWouldFold) {
    vertexrec *centre = vertices[0];
    seToggleSelectedNode(vertices[1]);
    const Pt2i passed = PixelOf(110, 30);
    Drag(centre, {PixelOf(120, 50), passed, PixelOf(140, 60), PixelOf(170, 60), PixelOf(190, 95)});
    EXPECT_NEAR(centre->x, 140, 1.0);
    EXPECT_NEAR(centre->y, 60, 1.0);
    EXPECT_DOUBLE_EQ(centre->z, 5);
    for (trianglenode *node = centre->triangles; node; node = node->next)
        EXPECT_GT(trSignedArea(node->triangle), 0);
    ASSERT_EQ(seCountSelectedNodes(), 1);
    EXPECT_EQ(seSelectedNode(0), centre);
    EXPECT_TRUE(dpGetDisplayFlag(97));
    // The band left the places it passed and stays at the drop.
    const yvd_test::ViewportPicture front(canvas.device, GL_FRONT);
    const std::array<std::uint8_t, 4> background{0x40, 0x20, 0x10, 255};
    EXPECT_EQ(front.At(passed.x, passed.y), background);
    const Pt2i dropped = PixelOf(centre->x, centre->y);
    EXPECT_NE(front.At(dropped.x, dropped.y), background);
}

TEST_F(VertexDragTest, LockedVerticesAndOtherCurrentDatasetsRefuseTheDrag) {
    yvd_test::CapturedMessages messages;
    vertexrec *centre = vertices[0];
    centre->locked = 1;
    Drag(centre, {PixelOf(120, 50)});
    centre->locked = 0;
    functionrec *depth =
        fnNewFunction(&tin->vertices.scalarDatasets, zyl::ETreeItem::TIFUNC, nullptr, 0);
    tin->vertices.scalarDatasets.SetActiveFunction(depth);
    Drag(centre, {PixelOf(120, 50)});
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{
                  "Error: vertex must be unlocked before Dragging it.",
                  "May not drag vertex unless current function is elevation function."}));
    EXPECT_EQ(messages.beeps, 2);
    EXPECT_DOUBLE_EQ(centre->x, 100);
}

TEST_F(VertexDragTest, AnUntriangulatedVertexDroppedOnAnotherOrIntoTheTriangulation) {
    vertexrec *outside = vertices[5];
    // The corner sits exactly where its pixel's drop lands.
    const Pt2i corner = PixelOf(50, 10);
    vertices[4]->x = vwScreenToWorldX(corner.x);
    vertices[4]->y = vwScreenToWorldY(corner.y);
    {
        yvd_test::CapturedMessages messages;
        Drag(outside, {PixelOf(30, 40), corner});
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{"Error: vertex already exists at that location."});
        EXPECT_TRUE(dpGetDisplayFlag(97));
    }
    {
        yvd_test::CapturedMessages cancelled(false);
        Drag(outside, {PixelOf(120, 70)});
        EXPECT_EQ(cancelled.asked.size(), 1u);
        EXPECT_EQ(outside->triangles, nullptr);
        EXPECT_NEAR(outside->x, 120, 1.0);
    }
}

} // namespace
