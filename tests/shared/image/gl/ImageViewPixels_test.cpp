#include "shared/image/gl/ImageViewPixels.h"

#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

namespace {

using ImageViewPixelsTest = yvd_test::GlCanvasTest;

TEST_F(ImageViewPixelsTest, ThePlanViewsBoxInPixelsAtAScale) {
    zyl::opengl::View &view = canvas.view;
    view.CurrentParameters().rotation = 0;
    view.CurrentParameters().tilt = 90;
    view.UpdateRotation();
    view.UpdateKind();
    view.CurrentParameters().centre = {500, 1000, 0};
    view.CurrentParameters().width = 600;
    view.CurrentParameters().height = 400;
    view.UpdateScales();

    double box[4] = {0, 0, 0, 0};
    int width = -1, height = -1;
    ASSERT_TRUE(zyl::Image2::GetViewPixelSize(box, width, height, 1.25));
    EXPECT_EQ((std::vector<double>{box[0], box[1], box[2], box[3]}),
              (std::vector<double>{200, 800, 800, 1200}));
    EXPECT_EQ(width, 375);
    EXPECT_EQ(height, 250);

    view.CurrentParameters().tilt = 30;
    view.UpdateRotation();
    view.UpdateKind();
    width = height = -1;
    EXPECT_FALSE(zyl::Image2::GetViewPixelSize(box, width, height, 1.0));
    EXPECT_EQ(width, -1);
}

} // namespace
