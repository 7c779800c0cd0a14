#include "Shared1/opengl/GlProcessState.h"

#include "Shared1/opengl/DisplayList.h"
#include "Shared1/opengl/Segregated1dTexture.h"
#include "Shared1/opengl/TransformStack.h"

namespace zyl::opengl {

GlProcessState::GlProcessState() = default;
GlProcessState::~GlProcessState() = default;
GlProcessState &GlProcessState::operator=(GlProcessState &&) = default;

GlProcessState &GlState() {
    static GlProcessState state;
    return state;
}

void ResetGlState() { GlState() = GlProcessState(); }

} // namespace zyl::opengl
