#include "Shared1/opengl/Callbacks.h"
#include "shared/graphics/gl/GraphicsCallbacks.h"
#include "support/GlCanvasTest.h"
#include "vtkext/gl/ZylWindow.h"

#include <gtest/gtest.h>

namespace {

using CallbacksTest = yvd_test::GlCanvasTest;

TEST_F(CallbacksTest, InstallKeepsTheFirstAndForwardsToPenAndView) {
    zyl::opengl::SetCallbacks(nullptr);
    EXPECT_EQ(zyl::opengl::GetCallbacks(nullptr), nullptr);
    zyl::zyl_graphics::Callbacks::Install();
    zyl::opengl::Callbacks *first = zyl::opengl::GetCallbacks(nullptr);
    ASSERT_NE(first, nullptr);
    zyl::zyl_graphics::Callbacks::Install();
    EXPECT_EQ(zyl::opengl::GetCallbacks(nullptr), first);

    first->SetTransparency(true, 0.5);
    EXPECT_TRUE(zyl::opengl::GlState().transparency);
    EXPECT_EQ(zyl::opengl::GlState().penAlpha, 127);
    first->SetTransparency(false, 1.0);
    EXPECT_FALSE(zyl::opengl::GlState().transparency);

    EXPECT_EQ(first->GetCurrentView(), &canvas.view);
    int moved = 0;
    first->ConnectOffsetChanged([&moved] { ++moved; });
    canvas.view.SetViewBox(1, false, 100, 100, 0, 200, 200, 10, false);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(first->GetViewOffset(), Pt3d(150, 150, 0));
    // A window for a VTK renderer layer, whose render window is handed out.
    const auto window = first->NewWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->renderWindow, nullptr);
    EXPECT_EQ(first->GetRenderWindow(window), window->renderWindow);
    zyl::opengl::SetCallbacks(nullptr);
}

} // namespace
