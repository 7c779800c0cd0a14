#include "Shared1/opengl/GlProcessState.h"

#include "Shared1/opengl/TransformStack.h"

namespace zyl::opengl {

GlProcessState::GlProcessState() = default;
GlProcessState::~GlProcessState() = default;

GlProcessState &GlState() {
    static GlProcessState state;
    return state;
}

void ResetGlState() {
    GlProcessState &state = GlState();
    state.pushCounter = 0;
    state.lineWidthScale = 1.0;
    state.transformStack.reset();
}

} // namespace zyl::opengl
