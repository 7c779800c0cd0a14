#pragma once

#include <memory>

namespace zyl::opengl {

class TransformStack;

// The display layer's process-wide values, held in one place so that a test
// can start from a clean slate. Used on the thread that owns the GL context.
struct GlProcessState {
    // Running serial number of counted attribute pushes; pops leave it alone.
    int pushCounter = 0;
    // Factor on every line width; printing raises it to its output scale.
    double lineWidthScale = 1.0;
    std::unique_ptr<TransformStack> transformStack;

    GlProcessState();
    ~GlProcessState();
};

GlProcessState &GlState();
// Back to the values at start, without any GL call.
void ResetGlState();

} // namespace zyl::opengl
