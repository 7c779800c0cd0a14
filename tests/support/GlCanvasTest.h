#pragma once

#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/GlProcessState.h"
#include "Shared1/opengl/View.h"
#include "platform/gl/SurfacelessGlContext.h"
#include "support/GlCallLog.h"
#include "support/GlReadBack.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace yvd_test {

// The display layer's process-wide values as at start.
struct FreshGlState {
    FreshGlState() { zyl::opengl::ResetGlState(); }
};

// A canvas with no window: an EGL context of the given size, a device bound
// to it and a view, both current, the view reset to one unit per pixel.
class GlCanvas : private FreshGlState {
  public:
    GlCanvas(int width, int height) : context(width, height) {
        if (!device.CreateContext(&context))
            throw std::runtime_error("no device context");
        device.MakeCurrent();
        device.ResizeView(view);
        view.MakeCurrent();
        view.ResetView();
    }
    ~GlCanvas() { StopGlCallLog(); }

    platform::SurfacelessGlContext context;
    zyl::opengl::Device device;
    zyl::opengl::View view;
};

class GlCanvasTest : public ::testing::Test {
  protected:
    explicit GlCanvasTest(int width = 300, int height = 200) : canvas(width, height) {}

    GlCanvas canvas;
};

} // namespace yvd_test
