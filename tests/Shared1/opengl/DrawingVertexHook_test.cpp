#include "Shared1/latlon/LaICoordSys.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/opengl/DrawingVertexHook.h"
#include "shared/graphics/gl/grRecordVertex.h"
#include "support/ExpectNearPoint.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class DrawingVertexHookTest : public yvd_test::GlCanvasTest {
  protected:
    DrawingVertexHookTest() {
        zyl::LaCoordinateSystem meters;
        meters.SetLocal(GM_PRJ_UNIT_METERS);
        LaGetLatlon().SetCurrentCoordSys(meters);
        zyl::LaCoordinateSystem feet;
        feet.SetLocal(GM_PRJ_UNIT_US_FEET);
        drawing.ChangeCoordSys(feet);
        grSetVertexRecordTarget([this](const Pt3d &point) { recorded.push_back(point); });
    }
    ~DrawingVertexHookTest() override {
        SetVertexTransform(nullptr);
        grSetVertexRecording(false);
        grSetVertexRecordTarget(nullptr);
    }

    zyl::LaICoordSys drawing;
    std::vector<Pt3d> recorded;
};

TEST_F(DrawingVertexHookTest, TransformsRecordsAndShiftsEveryVertex) {
    canvas.view.SetViewBox(1, false, 100, 100, 0, 200, 200, 10, false);
    ASSERT_EQ(canvas.view.GetViewOffset(), Pt3d(150, 150, 0));
    const double usFoot = 1200.0 / 3937.0; // only the horizontal units differ

    SetVertexTransform(&drawing);
    grSetVertexRecording(true);
    Pt3d vertex(1000, 2000, 10);
    PrepareVertex(vertex);
    ASSERT_EQ(recorded.size(), 1u);
    yvd_test::ExpectNearPoint(recorded[0], {1000 * usFoot, 2000 * usFoot, 10}, 1e-6);
    yvd_test::ExpectNearPoint(vertex, {1000 * usFoot - 150, 2000 * usFoot - 150, 10}, 1e-6);

    // Removed, and with recording off: only the view shift is left.
    SetVertexTransform(nullptr);
    grSetVertexRecording(false);
    vertex = {1000, 2000, 10};
    PrepareVertex(vertex);
    EXPECT_EQ(recorded.size(), 1u);
    EXPECT_EQ(vertex, Pt3d(850, 1850, 10));

    // An overlay mode leaves the vertex where it is.
    canvas.view.SetViewMode(1);
    vertex = {1000, 2000, 10};
    PrepareVertex(vertex);
    EXPECT_EQ(vertex, Pt3d(1000, 2000, 10));
}

} // namespace
