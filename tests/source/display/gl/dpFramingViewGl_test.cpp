#include "Shared1/opengl/View.h"
#include "source/display/dpFrameImage.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/GlCanvasTest.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

namespace {

class FramingViewGlTest : public ::testing::Test, private yvd_test::FreshGlState {
  protected:
    void TearDown() override { tnDeleteAllTins(tnTinList()); }

    zyl::opengl::View view;
};

} // namespace

TEST_F(FramingViewGlTest, FramingZoomsTheCurrentViewOntoTheData) {
    view.MakeCurrent();
    view.SetViewportSize(400, 300);
    tinrecord *tin = tnNewTin(tnTinList(), false, nullptr);
    yvd_test::AddTinVertices(*tin, {{0, 0, 10}, {100, 200, 20}});
    vrCopyElevationsToActiveValues(tin->vertices);
    ASSERT_TRUE(dpIsViewSet());

    dpFrameImage(false, true, true);
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    ASSERT_FALSE(vwGetPlanExtents(&xmin, &ymin, &xmax, &ymax)) << "a plan view";
    // The box -10 .. 110 by -20 .. 220 fills the window's height.
    EXPECT_NEAR(ymin, -20, 1e-6);
    EXPECT_NEAR(ymax, 220, 1e-6);
    EXPECT_LT(xmin, -10);
    EXPECT_GT(xmax, 110);
    EXPECT_NEAR(xmin + xmax, 100, 1e-6) << "centred on the data";
    EXPECT_NEAR(vwGetZMagnification(), 1.5, 1e-6);
}
