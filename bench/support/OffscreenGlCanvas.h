#pragma once
// The drawing benchmarks' canvas: an EGL surfaceless context of the frame's
// size with a device and a view bound to it, current while it lives.
#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/View.h"
#include "platform/gl/SurfacelessGlContext.h"

namespace yvd_bench {

struct OffscreenGlCanvas {
    OffscreenGlCanvas(int width, int height) : context(width, height) {
        ready = device.CreateContext(&context);
        if (!ready)
            return;
        device.MakeCurrent();
        device.ResizeView(view);
    }
    ~OffscreenGlCanvas() {
        if (ready)
            device.ReleaseContext();
    }
    OffscreenGlCanvas(const OffscreenGlCanvas &) = delete;
    OffscreenGlCanvas &operator=(const OffscreenGlCanvas &) = delete;

    platform::SurfacelessGlContext context;
    zyl::opengl::Device device;
    zyl::opengl::View view;
    bool ready = false;
};

} // namespace yvd_bench
