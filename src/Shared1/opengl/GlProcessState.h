#pragma once

#include "Shared1/fonts/Color4.h"
#include "zylng/geometry/Pt.h"

#include <cstdint>

#include <functional>
#include <memory>

namespace zyl {
class DISPLIST;
}
namespace zyl::zyl_graphics {
class Segregated1dTexture;
}

namespace zyl::opengl {

class Device;
class TransformStack;
class View;

// The display layer's process-wide values, held in one place so that a test
// can start from a clean slate. Used on the thread that owns the GL context.
struct GlProcessState {
    Device *currentDevice = nullptr;
    View *currentView = nullptr;

    // The pen: the glBegin batch it has open (0 none), its 2-D position in
    // window pixels and its 3-D position in view coordinates.
    int openPrimitive = 0;
    double penX = 0, penY = 0;
    Pt3d pen3d;
    // The last colour the pen set (fourth byte 0) and the alpha every pen
    // colour carries; transparency and the point size of the raster state.
    Color4 penColour;
    std::uint8_t penAlpha = 255;
    bool transparency = false;
    double pointSize = 0;
    // The colour ramp: mode 0 hue, 1 intensity through the base colour, 2
    // the current palette; the parameter is rampMinimum + rampRange * x.
    int rampMode = 0;
    double rampMinimum = 0, rampRange = 0;
    Color4 rampBase;
    // Screen-to-world factors, raised while printing.
    double pixelScaleX = 1.0, pixelScaleY = 1.0;

    // The display list being recorded, and whether its polygon offset is
    // held at 0 (the "selections" list).
    std::shared_ptr<DISPLIST> openList;
    bool polygonOffsetSuspended = false;
    // The polygon offset the pen has accumulated.
    float polygonOffset = 1.0f;

    // The ramp texture that colours the pen's contour polygons while bound.
    std::shared_ptr<zyl_graphics::Segregated1dTexture> contourTexture;

    // Running serial number of counted attribute pushes; pops leave it alone.
    int pushCounter = 0;
    // Factor on every line width; printing raises it to its output scale.
    double lineWidthScale = 1.0;
    std::unique_ptr<TransformStack> transformStack;
    // Size factor of point sprites, raised while printing.
    double pointSpriteScale = 1.0;

    // The main graphics window's device and a way to render it, installed by
    // the window; a device that goes away re-renders the main window.
    std::function<Device *()> mainWindowDevice;
    std::function<void()> renderMainWindow;

    GlProcessState();
    ~GlProcessState();
    GlProcessState &operator=(GlProcessState &&);
};

GlProcessState &GlState();
// Back to the values at start, without any GL call.
void ResetGlState();

} // namespace zyl::opengl
