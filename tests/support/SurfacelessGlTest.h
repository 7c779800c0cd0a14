#pragma once

#include "Shared1/opengl/GlProcessState.h"
#include "platform/gl/SurfacelessGlContext.h"
#include "support/GlReadBack.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace yvd_test {

// A test with its own current EGL context of 64 x 64 pixels and the display
// layer's process-wide values as at start.
class SurfacelessGlTest : public ::testing::Test {
  protected:
    SurfacelessGlTest() : m_context(64, 64) {
        m_context.MakeCurrent();
        zyl::opengl::ResetGlState();
    }
    ~SurfacelessGlTest() override { m_context.DoneCurrent(); }

    platform::SurfacelessGlContext m_context;
};

} // namespace yvd_test
