#include "Shared1/lighting/GlobalLighting.h"
#include "Shared1/opengl/View.h"
#include "support/ExpectNearPoint.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cfloat>

namespace {

using zyl::opengl::View;

// A view whose camera is set directly, as the navigation leaves it.
class ViewTest : public ::testing::Test, private yvd_test::FreshGlState {
  protected:
    void Orient(double rotation, double tilt) {
        view.CurrentParameters().rotation = rotation;
        view.CurrentParameters().tilt = tilt;
        view.UpdateRotation();
        view.UpdateKind();
    }
    void Frame(double width, double height) {
        view.CurrentParameters().width = width;
        view.CurrentParameters().height = height;
        view.UpdateScales();
    }

    View view;
};

TEST_F(ViewTest, PlanViewMapsWorldToScreenPixels) {
    Frame(1000, 1000);
    double sx = 0, sy = 0;
    vwWorldToScreen({0, 0, 0}, sx, sy);
    EXPECT_EQ((std::array{sx, sy}), (std::array{500.0, 500.0}));
    vwWorldToScreen({100, 100, 0}, sx, sy);
    EXPECT_EQ((std::array{sx, sy}), (std::array{600.0, 400.0}));
    int pixel[2];
    vwPointToPixel({100.5, 99.6, 0}, pixel); // halves round away from zero
    EXPECT_EQ((std::array{pixel[0], pixel[1]}), (std::array{601, 400}));
    double vx = 0, vy = 0;
    vwPixelToWorld(600, 400, vx, vy);
    EXPECT_EQ((std::array{vx, vy}), (std::array{100.0, 100.0}));
    EXPECT_EQ(vwScreenToWorldX(vwWorldToScreenX(42)), 42);
}

TEST_F(ViewTest, RotatesIntoViewAxesWithTheMagnification) {
    view.SetZMagnification(2);
    Pt3d point(0, 0, 5);
    vwRotatePoint(point);
    yvd_test::ExpectNearPoint(point, {0, 0, 10}, 1e-9);
    vwUnrotatePoint(point);
    yvd_test::ExpectNearPoint(point, {0, 0, 5}, 1e-9);

    view.SetZMagnification(1);
    Orient(90, 0);
    point = {1, 2, 3};
    vwRotatePoint(point);
    yvd_test::ExpectNearPoint(point, {2, 3, 1}, 1e-9);
    Orient(0, 0);
    point = {1, 2, 3};
    vwRotatePoint(point);
    yvd_test::ExpectNearPoint(point, {1, 3, -2}, 1e-9);
    yvd_test::ExpectNearPoint(view.GetEyePoint(), {0, -2, 0}, 1e-9);
}

TEST_F(ViewTest, ClassifiesOrientations) {
    struct Case {
        double rotation, tilt;
        int kind;
    };
    const Case cases[] = {{0, 0, 0},     {90, 0, 1},  {0, 90, 2}, {45, 30, 3},
                          {180, -90, 5}, {10, 90, 6}, {45, 31, 6}};
    for (const auto &c : cases) {
        Orient(c.rotation, c.tilt);
        EXPECT_EQ(vwGetProjectionKind(), c.kind) << c.rotation << ", " << c.tilt;
    }
}

TEST_F(ViewTest, PixelsMapOntoTheViewedPlaneUnlessOblique) {
    Frame(1000, 1000);
    view.SetSnapIncrement(true, 1);
    const int pixel[2] = {600, 400};
    Pt3d point;
    EXPECT_FALSE(vwPixelToPlane(pixel, point));
    yvd_test::ExpectNearPoint(point, {100, 100, 0}, 1e-9);

    Orient(10, 90); // a rotated plan view still looks at the plane
    Frame(1000, 1000);
    EXPECT_FALSE(vwPixelToPlane(pixel, point));
    EXPECT_EQ(point.z, 0);

    Orient(45, 30);
    Frame(1000, 1000);
    EXPECT_TRUE(vwPixelToPlane(pixel, point));
    EXPECT_EQ(point, Pt3d(600, 400, DBL_MAX));
}

TEST(ViewWithoutCurrent, PixelToPlaneFails) {
    zyl::opengl::ResetGlState();
    const int pixel[2] = {1, 1};
    Pt3d point;
    EXPECT_TRUE(vwPixelToPlane(pixel, point));
}

TEST_F(ViewTest, SnapsToFixedAndAutomaticIncrements) {
    struct Case {
        double height;
        double increment;
    };
    view.CurrentParameters().width = 1e9;
    for (const Case &c : {Case{370, 0.1}, {37, 0.01}, {3700, 1.0}, {0, 1.0}}) {
        Frame(1e9, c.height);
        view.UpdateAutoSnapIncrement();
        EXPECT_DOUBLE_EQ(view.AutoSnapIncrement(), c.increment) << c.height;
    }
    vwSetSnapIncrement(true, 0.5);
    double a = 1.26, b = -1.25;
    view.SnapPoint(a, b);
    EXPECT_EQ((std::array{a, b}), (std::array{1.5, -1.5}));
}

TEST_F(ViewTest, PlanExtentsOnlyInPlanView) {
    view.CurrentParameters().centre = {10, 20, 0};
    Frame(100, 50);
    double ymin = 0;
    EXPECT_FALSE(vwGetPlanExtents(nullptr, &ymin, nullptr, nullptr));
    EXPECT_EQ(ymin, -5);
    Orient(0, 0);
    EXPECT_TRUE(vwGetPlanExtents(nullptr, &ymin, nullptr, nullptr));
}

TEST_F(ViewTest, ZFromScreenYFailsAlongTheLineOfSight) {
    double z = 0;
    bool failed = false;
    vwZFromScreenY(1, 2, 3, z, failed);
    EXPECT_TRUE(failed); // plan view: m9 is cos 90
    Orient(0, 0);
    vwZFromScreenY(1, 2, 3, z, failed);
    EXPECT_FALSE(failed);
    EXPECT_NEAR(z, 3, 1e-9);
}

class ViewProjectionTest : public yvd_test::GlCanvasTest {
  protected:
    ViewProjectionTest() : GlCanvasTest(200, 100) {}

    static std::array<GLfloat, 16> OrthoMatrix(double l, double r, double b, double t, double n,
                                               double f) {
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glOrtho(l, r, b, t, n, f);
        const auto matrix = yvd_test::GlMatrix(GL_PROJECTION_MATRIX);
        glPopMatrix();
        return matrix;
    }
};

TEST_F(ViewProjectionTest, PixelModesProjectTheViewport) {
    View &view = canvas.view;
    EXPECT_EQ(view.GetViewMode(), 2);
    EXPECT_EQ(yvd_test::GlMatrix(GL_PROJECTION_MATRIX), OrthoMatrix(0, 200, 0, 100, 1, -1));
    view.SetViewMode(1);
    EXPECT_EQ(yvd_test::GlMatrix(GL_PROJECTION_MATRIX), OrthoMatrix(0, 199, 99, 0, 1, -1));
    view.SetViewMode(0);
    const auto &p = view.CurrentParameters();
    EXPECT_EQ(yvd_test::GlMatrix(GL_PROJECTION_MATRIX),
              OrthoMatrix(-p.width / 2, p.width / 2, -p.height / 2, p.height / 2,
                          p.eyeDistance * 0.5, p.eyeDistance * 1.5));
}

TEST_F(ViewProjectionTest, ResetViewShowsOneUnitPerPixel) {
    View &view = canvas.view;
    EXPECT_EQ(view.ScaleX(), 1.0);
    EXPECT_EQ(view.ScaleY(), -1.0);
    double sx = 0, sy = 0;
    vwWorldToScreen({20, 30, 0}, sx, sy);
    EXPECT_EQ((std::array{sx, sy}), (std::array{20.0, 70.0}));
    EXPECT_EQ(view.GetViewKind(), 2);
}

TEST_F(ViewProjectionTest, FittingABoxAwayFromTheOffsetMovesIt) {
    View &view = canvas.view;
    int moved = 0;
    view.ConnectOffsetChanged([&moved] { ++moved; });
    EXPECT_TRUE(view.SetViewBox(1, true, 1000, 2000, 0, 1100, 2100, 10, false));
    EXPECT_EQ(moved, 1);
    yvd_test::ExpectNearPoint(view.GetViewOffset(), {1050, 2050, 0}, 1e-9);
    // The whole box shows, the wider side of the viewport grown to fit.
    EXPECT_DOUBLE_EQ(view.CurrentParameters().width, 200);
    EXPECT_DOUBLE_EQ(view.CurrentParameters().height, 100);
    Pt3d corner(1000, 2000, 0);
    EXPECT_EQ(vwSubtractViewOffset(corner), 0);
    yvd_test::ExpectNearPoint(corner, {-50, -50, 0}, 1e-9);
}

TEST_F(ViewProjectionTest, SavedViewsHoldAHundredAndPushingDropsLaterOnes) {
    View &view = canvas.view;
    for (int i = 0; i < 100; ++i) {
        view.CurrentParameters().width = i;
        view.PushSavedView(view.CurrentParameters());
    }
    EXPECT_EQ(view.SavedViewCount(), 100u);
    EXPECT_EQ(view.SavedViewIndex(), 99u);
    EXPECT_FALSE(view.CanGoForward());
    view.NextView();
    EXPECT_EQ(view.SavedViewIndex(), 99u);

    view.PreviousView();
    view.PreviousView();
    EXPECT_TRUE(view.CanGoForward());
    const double kept = view.CurrentParameters().width;
    view.PushSavedView(view.CurrentParameters());
    EXPECT_EQ(view.SavedViewCount(), 99u);
    EXPECT_EQ(view.PreviousParameters().width, kept);

    view.ClearSavedViews();
    EXPECT_FALSE(view.CanGoBack());
    view.PreviousView();
    EXPECT_EQ(view.SavedViewIndex(), 0u);
    EXPECT_EQ(view.CurrentParameters().width, kept);
}

TEST_F(ViewProjectionTest, SizesFollowTheViewportAndTheDrag) {
    View &view = canvas.view;
    view.CurrentParameters().width = 10;
    view.CurrentParameters().height = 10;
    view.FitAspect();
    EXPECT_EQ(view.CurrentParameters().width, 20);
    EXPECT_EQ(view.CurrentParameters().height, 10);

    // A long drag up shrinks to a tenth, never through zero.
    view.ZoomByPixels(-1000, true);
    EXPECT_DOUBLE_EQ(view.CurrentParameters().width, 2);
    EXPECT_DOUBLE_EQ(view.CurrentParameters().height, 1);
    EXPECT_TRUE(view.CanGoBack());
}

TEST_F(ViewProjectionTest, PanAndZoomKeepThePointUnderThePointer) {
    View &view = canvas.view;
    vwFitViewToBox(1, true, 0, 0, -1, 200, 100, 1, false);
    double sx = 0, sy = 0;
    view.Pan(10, 5, false);
    vwWorldToScreen({20, 70, 0}, sx, sy);
    EXPECT_NEAR(sx, 30, 1e-9);
    EXPECT_NEAR(sy, 35, 1e-9);

    vwZoomInAt(30, 35);
    EXPECT_DOUBLE_EQ(view.ScaleX(), 2);
    vwWorldToScreen({20, 70, 0}, sx, sy);
    EXPECT_NEAR(sx, 100, 1e-9);
    EXPECT_NEAR(sy, 50, 1e-9);
    vwZoomOutAt(100, 50);
    EXPECT_DOUBLE_EQ(view.ScaleX(), 1);

    // A rectangle a quarter of the viewport wide and high zooms in four times.
    const int a[2] = {50, 25}, b[2] = {100, 50};
    vwZoomInToRectangle(a, b);
    EXPECT_DOUBLE_EQ(view.ScaleX(), 4);
    vwWorldToScreen({20, 70, 0}, sx, sy);
    EXPECT_NEAR(sx, 100 + (100 - 75) * 4, 1e-9);
    vwZoomOutFromRectangle(a, b);
    EXPECT_DOUBLE_EQ(view.ScaleX(), 1);

    // A rectangle without width or height is a click, not a zoom.
    const std::size_t saved = view.SavedViewCount();
    const int c[2] = {50, 60};
    vwZoomInToRectangle(a, c);
    vwZoomOutFromRectangle(c, c);
    EXPECT_EQ(view.SavedViewCount(), saved);
    EXPECT_DOUBLE_EQ(view.ScaleX(), 1);
}

TEST_F(ViewProjectionTest, StandardViewsOrientAndStep) {
    View &view = canvas.view;
    vwSetStandardView(3);
    EXPECT_EQ(view.GetViewKind(), 3);
    EXPECT_EQ((std::array{view.GetRotation(), view.GetTilt()}), (std::array{45.0, 30.0}));
    const std::size_t count = view.SavedViewCount();
    vwSetStandardView(8);
    EXPECT_EQ(view.SavedViewCount(), count);
    vwSetStandardView(4);
    EXPECT_EQ(view.GetViewKind(), 2);
    vwSetStandardView(7);
    EXPECT_EQ(view.GetViewKind(), 3);

    // Rotating by a full viewport width turns half round, wrapped into [0, 360).
    vwSetStandardView(2);
    vwRotateByPixels(200, 0, true);
    EXPECT_DOUBLE_EQ(view.GetRotation(), 180);
}

TEST_F(ViewProjectionTest, ZMagnificationKeepsThePictureAndNeverReachesZero) {
    View &view = canvas.view;
    view.SetZRange(0, 10);
    const std::size_t count = view.SavedViewCount();
    vwSetZMagnification(1.00005);
    EXPECT_EQ(view.SavedViewCount(), count);
    EXPECT_EQ(view.GetZMagnification(), 1);
    vwSetZMagnification(2);
    EXPECT_EQ(view.GetZMagnification(), 2);
    EXPECT_DOUBLE_EQ(view.GetCentre().z, 10);
    EXPECT_EQ(view.SavedViewCount(), count + 1);
    vwSetZMagnification(0);
    EXPECT_EQ(view.GetZMagnification(), 1e-5);
}

TEST_F(ViewProjectionTest, EveryViewSharesTheGlobalLighting) {
    EXPECT_EQ(canvas.view.GetLighting(), zyl::GlobalLighting::Instance()->GetLighting());
    View other;
    EXPECT_EQ(other.GetLighting(), canvas.view.GetLighting());
}

TEST_F(ViewProjectionTest, DepthFitsOnlyAScene) {
    View &view = canvas.view;
    vwSetStandardView(3);
    const double eye = view.CurrentParameters().eyeDistance;
    EXPECT_FALSE(view.FitDepthToScene());
    EXPECT_EQ(view.CurrentParameters().eyeDistance, eye);
}

// Code below the drawing layer asks the current view through the core
// queries; without a current view those answer from the headless record.
TEST(ViewQueries, CoreQueriesFollowTheCurrentViewAndFallBackWithoutOne) {
    yvd_test::FreshGlState fresh;
    {
        View view;
        view.CurrentParameters().rotation = 30;
        view.CurrentParameters().tilt = 40;
        view.CurrentParameters().width = 1000;
        view.CurrentParameters().height = 500;
        view.UpdateRotation();
        view.UpdateKind();
        view.UpdateScales();
        EXPECT_EQ(vwGetScaleX(), view.ScaleX());
        EXPECT_EQ(vwGetProjectionKind(), view.GetViewKind());
        EXPECT_NE(vwGetProjectionKind(), vwPlanViewKind);
        double x = 1, y = 2, z = 3, rx = 1, ry = 2, rz = 3;
        vwSetViewBox(x, y, z);
        view.RotatePoint(rx, ry, rz);
        EXPECT_EQ((std::array{x, y, z}), (std::array{rx, ry, rz}));
    }
    vwCurrentView().scaleX = 7;
    EXPECT_EQ(vwGetScaleX(), 7);
    EXPECT_EQ(vwGetProjectionKind(), vwPlanViewKind);
    vwCurrentView() = {};
}

} // namespace
